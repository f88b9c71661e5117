/*
 * Keeps the storage, pixels, mipmaps and framebuffer of a texture in step with the Texture that
 * holds the upload. The bind and read functions go through Of, which makes the upload when needed
 * and sends pixels whose version has changed. Sent pixels and binding as a target or an image mark
 * the mipmaps as stale, and BindForSampling rebuilds them at the next use. The functions leave
 * their texture or framebuffer bound.
 */
#include "engine/render/gl/TextureUpload.h"

#include <bit>

namespace pelmora::gl {
namespace {

struct Format {
    GLenum stored, channels, type;
};

Format FormatOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::Srgba8: return {GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE};
    case PixelFormat::Rgba8: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    case PixelFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case PixelFormat::Rg8: return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE};
    case PixelFormat::Alpha16:
        if (epoxy_has_gl_extension("GL_EXT_texture_norm16")) return {GL_R16_EXT, GL_RED, GL_UNSIGNED_SHORT};
        // Without the 16-bit format the texture is stored as half floats and fed with floats,
        // which SendPixels has to prepare.
        return {GL_R16F, GL_RED, GL_FLOAT};
    case PixelFormat::RgbaHalf: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    case PixelFormat::RHalf: return {GL_R16F, GL_RED, GL_HALF_FLOAT};
    default: return {GL_R32F, GL_RED, GL_FLOAT};
    }
}

GLint WrapMode(Wrap wrap) {
    return wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

} // namespace

TextureUpload::TextureUpload(const Texture& texture) : hasMipmaps(texture.mipmaps) {
    const auto longest = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    glBindTexture(GL_TEXTURE_2D, name);
    // This storage cannot change its size or format later. A full chain goes down to a single
    // texel: a longest side of 256 gives 9 levels, from 256 to 1.
    glTexStorage2D(GL_TEXTURE_2D, hasMipmaps ? static_cast<GLsizei>(std::bit_width(longest)) : 1,
                   FormatOf(texture.Format()).stored, texture.Width(), texture.Height());

    // Blending two levels would double the cost of every look-up on a software renderer.
    const bool smooth =
        texture.Format() != PixelFormat::RFloat || epoxy_has_gl_extension("GL_OES_texture_float_linear");
    // 32-bit float textures can be filtered linearly only with the extension; otherwise the
    // nearest texel is taken, without mipmaps.
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth && hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (texture.Format() == PixelFormat::Alpha16) {
        // The single channel holds alpha, so the shader is made to read it as (0, 0, 0, alpha).
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ZERO);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }

    // A readable texture gets its pixels from Of. Any other would start with undefined contents,
    // so it is cleared below.
    if (texture.IsReadable()) return;
    // A target may first be met as a source, in the middle of a draw to another.
    GLint drawnTo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnTo);
    const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
    // The scissor would also limit the clear, leaving the rest of the texture undefined. It is put
    // back afterwards, as an overlay may be in the middle of drawing.
    glDisable(GL_SCISSOR_TEST);
    BindFramebuffer();
    glClearBufferfv(GL_COLOR, 0, &Color::clear.r);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnTo));
    if (clipped) glEnable(GL_SCISSOR_TEST);
}

TextureUpload& TextureUpload::Of(const Texture& texture) {
    std::unique_ptr<GpuSlot::Upload>& slot = texture.gpu.upload;
    // An upload whose texture name tests false is replaced as well, so references from earlier
    // calls must not be kept.
    if (!slot || !static_cast<TextureUpload&>(*slot).name) slot = std::make_unique<TextureUpload>(texture);
    auto& upload = static_cast<TextureUpload&>(*slot);
    if (texture.IsReadable() && upload.version != texture.Version()) upload.SendPixels(texture);
    return upload;
}

void TextureUpload::SendPixels(const Texture& texture) {
    const Format format = FormatOf(texture.Format());
    std::vector<float> widened;
    if (texture.Format() == PixelFormat::Alpha16 && format.type == GL_FLOAT)
        for (int y = 0; y < texture.Height(); ++y)
            for (int x = 0; x < texture.Width(); ++x) widened.push_back(texture.Pixel(x, y).a);

    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are packed tightly. With the default alignment of 4, OpenGL would expect rows of three
    // one-byte pixels to start 4 bytes apart instead of 3.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), format.channels, format.type,
                    widened.empty() ? texture.Pixels().data() : std::as_bytes(std::span(widened)).data());
    version = texture.Version();
    mipmapsStale = true;
}

void TextureUpload::BindFramebuffer() {
    const bool isNew = !framebuffer;
    if (isNew) framebuffer = FramebufferName::Generate(glGenFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The framebuffer remembers its attachment, so this is needed only once. Textures that are
    // merely sampled and have readable pixels never get a framebuffer.
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

void TextureUpload::BindForSampling(const Texture& texture) {
    TextureUpload& upload = Of(texture);
    glBindTexture(GL_TEXTURE_2D, upload.name);
    // The wrap modes are set at each binding, so a change to the texture's fields takes effect
    // without a new upload.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(texture.wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(texture.wrapV));
    if (upload.hasMipmaps && std::exchange(upload.mipmapsStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureUpload::BindAsTarget(const Texture& texture) {
    TextureUpload& upload = Of(texture);
    upload.BindFramebuffer();
    // The mark is set on binding, before the draws themselves, because the draws do not report
    // back here.
    upload.mipmapsStale = true;
    glViewport(0, 0, texture.Width(), texture.Height());
}

void TextureUpload::BindAsImage(const Texture& texture, GLuint unit) {
    TextureUpload& upload = Of(texture);
    upload.mipmapsStale = true;
    // Level 0 alone is bound, for reading and writing. The shader's writes leave the smaller
    // levels out of date, hence the mark above.
    glBindImageTexture(unit, upload.name, 0, GL_FALSE, 0, GL_READ_WRITE, FormatOf(texture.Format()).stored);
}

std::vector<Color> TextureUpload::Read(const Texture& texture) {
    Of(texture).BindFramebuffer();
    std::vector<Color> colors(static_cast<std::size_t>(texture.Width() * texture.Height()));
    // Formats not stored as bytes are read straight into the colors, which relies on Color being
    // four floats in a row.
    if (FormatOf(texture.Format()).type != GL_UNSIGNED_BYTE) {
        glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_FLOAT, colors.data());
        return colors;
    }
    std::vector<std::array<std::uint8_t, 4>> bytes(colors.size());
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::ranges::transform(bytes, colors.begin(), [](const auto& pixel) {
        // Bytes are scaled to the range from 0 to 1: 51 becomes 0.2.
        return Color{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
    });
    return colors;
}

} // namespace pelmora::gl
