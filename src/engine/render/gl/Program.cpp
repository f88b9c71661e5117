/*
 * Builds one shader variant into a linked program and feeds its uniforms. The constructor compiles
 * the stages, links them and lists the active uniforms, each with a fallback. Use walks that list
 * before a draw or dispatch, picks a value from the layers and lets Send convert it to the
 * declared type. A failed compile or link throws from Check, so the constructor never finishes
 * with a broken program.
 */
#include "engine/render/gl/Program.h"

#include "engine/render/gl/TextureUpload.h"

namespace pelmora::gl {
namespace {

constexpr std::string_view texelSizeSuffix = "_TexelSize";

// The two getters are parameters so that the same check serves shaders and programs. A log longer
// than the array is cut off, still ending in a zero.
void Check(GLuint name, GLenum step, auto getStatus, auto getLog, const ShaderSource& source) {
    GLint succeeded = 0;
    getStatus(name, step, &succeeded);
    if (succeeded) return;
    std::array<char, 2048> log{};
    getLog(name, log.size(), nullptr, log.data());
    throw std::runtime_error(log.data() + source.FileLegend());
}

TexturePtr PlainTexture(Color color) {
    TexturePtr texture = Texture::Create(1, 1, PixelFormat::Rgba8);
    texture->mipmaps = false;
    texture->SetPixel(0, 0, color);
    return texture;
}

Vector4 AsVector(const ShaderValues::Value& value) {
    if (const auto* number = std::get_if<float>(&value)) return {*number, *number, *number, *number};
    if (const auto* vector = std::get_if<Vector4>(&value)) return *vector;
    if (const auto* texture = std::get_if<TexturePtr>(&value)) {
        const auto width = static_cast<float>((*texture)->Width()), height = static_cast<float>((*texture)->Height());
        // A texture of 256 by 128 gives (1/256, 1/128, 256, 128). The pointer must not be null
        // here; Use replaces a null texture by the fallback beforehand.
        return {1 / width, 1 / height, width, height};
    }
    return {};
}

} // namespace

Program::Program(const ShaderSource& source, std::span<const std::string> keywords)
    : vertexShader(source.vertexShader) {
    // The number of a stage's kind is the index into this array, so the order must match the
    // values of that enumeration.
    constexpr std::array<GLenum, 3> types{GL_VERTEX_SHADER, GL_FRAGMENT_SHADER, GL_COMPUTE_SHADER};
    for (const auto& [kind, text] : source.Variant(keywords)) {
        const ShaderName shader(glCreateShader(types.at(static_cast<std::size_t>(kind))));
        const char* characters = text.c_str();
        glShaderSource(shader, 1, &characters, nullptr);
        glCompileShader(shader);
        Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, source);
        glAttachShader(name, shader);
    }
    glLinkProgram(name);
    Check(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, source);
    FindUniforms(source);
}

void Program::FindUniforms(const ShaderSource& source) {
    // The program must be current, as glUniform1i below writes to the current one.
    glUseProgram(name);
    GLint count = 0, samplers = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Uniform uniform;
        std::array<char, 128> declared{};
        glGetActiveUniform(name, static_cast<GLuint>(i), declared.size(), nullptr, &uniform.length, &uniform.type,
                           declared.data());
        uniform.location = glGetUniformLocation(name, declared.data());
        uniform.source = declared.data();
        // An array is reported with its first index, so "name[0]" is looked up among the values as
        // "name". The location was already asked for with the full text.
        uniform.source = uniform.source.substr(0, uniform.source.find('['));
        uniform.isTexelSize = uniform.source.ends_with(texelSizeSuffix);
        // "u_Noise_TexelSize" becomes "u_Noise": the layers then yield the texture itself, and
        // AsVector turns it into its sizes.
        if (uniform.isTexelSize) uniform.source.resize(uniform.source.size() - texelSizeSuffix.size());

        const auto given = source.defaults.find(uniform.source);
        const auto [x, y, z, w] = given == source.defaults.end() ? std::array<float, 4>{} : given->second;
        uniform.fallback = Vector4{x, y, z, w};
        if (uniform.type == GL_SAMPLER_2D) {
            // Units are dealt out once, 0, 1, 2 and so on, and stay with the samplers; Send
            // activates the same unit before it binds.
            uniform.unit = samplers++;
            glUniform1i(uniform.location, uniform.unit);
            // The first number of the default fills all four channels, so a default of 1 samples
            // as opaque white.
            uniform.fallback = uniform.source == "u_Noise" ? Texture::Load("noise") : PlainTexture({x, x, x, x});
        } else if (uniform.type == GL_IMAGE_2D) {
            // An image's unit is read back from the program and not dealt out here.
            glGetUniformiv(name, uniform.location, &uniform.unit);
        }
        uniforms.push_back(std::move(uniform));
    }
    // A texture's first upload disturbs the active unit, so the images are bound before any sampler is.
    std::ranges::stable_partition(uniforms, [](const Uniform& uniform) { return uniform.type == GL_IMAGE_2D; });
}

void Program::Use(std::initializer_list<const ShaderValues*> layers) const {
    glUseProgram(name);
    for (const Uniform& uniform : uniforms) {
        const ShaderValues::Value* value = nullptr;
        // The search ends at the first layer that has the name, even if it holds a null texture:
        // the fallback is used then, not a later layer.
        for (const ShaderValues* layer : layers)
            if (layer && !value) value = layer->Find(uniform.source);
        const auto* texture = std::get_if<TexturePtr>(value);
        // A texture suits any uniform type, since a texel size is made from one. A sampler accepts
        // nothing else, because Send takes the texture out of the variant without asking.
        const bool usable = texture ? *texture != nullptr : value && uniform.type != GL_SAMPLER_2D;
        Send(uniform, usable ? *value : uniform.fallback);
    }
}

void Program::Send(const Uniform& uniform, const ShaderValues::Value& value) {
    const Vector4 v = AsVector(value);
    switch (uniform.type) {
    case GL_FLOAT: return glUniform1f(uniform.location, v.x);
    case GL_INT: return glUniform1i(uniform.location, RoundToInt(v.x));
    case GL_BOOL: return glUniform1i(uniform.location, v.x != 0);
    case GL_FLOAT_VEC2: return glUniform2f(uniform.location, v.x, v.y);
    case GL_FLOAT_VEC3: return glUniform3f(uniform.location, v.x, v.y, v.z);
    case GL_FLOAT_VEC4: {
        if (uniform.length == 1 && !std::holds_alternative<std::vector<Vector4>>(value))
            return glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
        const auto* given = std::get_if<std::vector<Vector4>>(&value);
        std::vector<Vector4> padded = given ? *given : std::vector<Vector4>{};
        // glUniform4fv reads as many vectors as the shader declares. For an array of 8 and a list
        // of 3, five default vectors are added; a longer list is cut.
        padded.resize(static_cast<std::size_t>(uniform.length));
        return glUniform4fv(uniform.location, uniform.length, &padded[0].x);
    }
    case GL_FLOAT_MAT4: {
        const auto* given = std::get_if<Matrix4>(&value);
        // The fallback of a matrix uniform is a vector, so without a given matrix this sends one
        // with default columns.
        const Matrix4 matrix = given ? *given : Matrix4{.columns = {}};
        return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix.columns[0].x);
    }
    case GL_SAMPLER_2D:
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
        return TextureUpload::BindForSampling(*std::get<TexturePtr>(value));
    case GL_IMAGE_2D:
        // With no texture given, the image unit keeps whatever was bound to it before.
        if (const auto* texture = std::get_if<TexturePtr>(&value))
            TextureUpload::BindAsImage(**texture, static_cast<GLuint>(uniform.unit));
        return;
    default: return; // Uniforms of other types are left as they stand.
    }
}

} // namespace pelmora::gl
