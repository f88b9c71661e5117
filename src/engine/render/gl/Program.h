#pragma once

#include "engine/render/ShaderSource.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/gl/GlObject.h"

namespace pelmora::gl {

/// One variant of a shader, compiled and linked.
class Program {
public:
    /// Throws with the compiler's messages.
    Program(const ShaderSource& source, std::span<const std::string> keywords);

    /// Makes it current, and gives each uniform the value of the first layer that has one. A layer may be null.
    void Use(std::initializer_list<const ShaderValues*> layers) const;
    const std::string& VertexShader() const { return vertexShader; }

private:
    struct Uniform {
        std::string source; ///< The name of its value.
        bool isTexelSize = false; ///< Then `source` names the texture.
        GLenum type = 0;
        GLint length = 1;
        GLint location = 0;
        GLint unit = 0; ///< Of a sampler or an image.
        ShaderValues::Value fallback;
    };

    void FindUniforms(const ShaderSource& source);
    static void Send(const Uniform& uniform, const ShaderValues::Value& value);

    ProgramName name{glCreateProgram()};
    std::string vertexShader;
    std::vector<Uniform> uniforms;
};

} // namespace pelmora::gl
