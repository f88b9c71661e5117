/*
 * Owns the render targets for one screen size and runs the passes between them. A frame goes
 * through `Expose`, then the drawing of the scene into `light`, then `Develop`, which builds the
 * bloom from `light` and combines both into `picture`.
 */
#include "engine/render/gl/Film.h"

#include "engine/render/gl/TextureUpload.h"

namespace pelmora::gl {
namespace {

TexturePtr ScreenTarget(int width, int height, PixelFormat format) {
    TexturePtr target = Texture::CreateTarget(width, height, format);
    // Keeps a blur at one edge from picking up light from the opposite edge.
    target->wrapU = Wrap::Clamp;
    return target;
}

Material Pass(std::string shader, TexturePtr source) {
    Material pass;
    pass.shader = std::move(shader);
    pass.Set("_MainTex", std::move(source));
    return pass;
}

} // namespace

Film::Film(int width, int height)
    : light(ScreenTarget(width, height, PixelFormat::RgbaHalf)),
      picture(ScreenTarget(width, height, PixelFormat::Rgba8)) {
    constexpr int coarsestLines = 16; // The bloom then spreads over the same share of any screen.
    // At least one level is made, since `Develop` uses the first unasked. A height of 1080 gives
    // five: 270, 135, 67, 33 and 16 lines.
    for (int shrink = 4; bloom.empty() || height / shrink >= coarsestLines; shrink *= 2)
        bloom.push_back(ScreenTarget(width / shrink, height / shrink, PixelFormat::RgbaHalf));

    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, light->Width(), light->Height());
    // The depth buffer is attached to whichever framebuffer is bound, so the binding must come
    // first.
    TextureUpload::BindAsTarget(*light);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void Film::Expose() {
    TextureUpload::BindAsTarget(*light);
    // `glClear` leaves the depth alone while its mask is off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClearDepthf(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Film::Develop(Painter& painter, const PostProcessing& settings) {
    Material bright = Pass("post/bloom_bright", light);
    // `light` is not yet exposed, so the threshold is scaled back: 1 at exposure 2 becomes 0.5.
    // The exposure must not be 0.
    bright.Set("_Threshold", settings.bloomThreshold / settings.exposure);
    painter.Blit(*bloom[0], bright);
    for (std::size_t i = 1; i < bloom.size(); ++i) painter.Blit(*bloom[i], Pass("post/bloom_blur", bloom[i - 1]));
    // Goes back from the coarsest level, blending each into the next finer one, so that the first
    // ends up with a share of all.
    for (std::size_t i = bloom.size() - 1; i > 0; --i) {
        Material spread = Pass("post/bloom_blur", bloom[i]);
        spread.blend = Blend::Alpha;
        painter.Blit(*bloom[i - 1], spread);
    }

    Material develop = Pass("post/develop", light);
    develop.Set("_Bloom", bloom[0]);
    develop.Set("_BloomIntensity", settings.bloomIntensity);
    develop.Set("_Exposure", settings.exposure);
    painter.Blit(*picture, develop);
}

} // namespace pelmora::gl
