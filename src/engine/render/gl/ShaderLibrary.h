#pragma once

#include "engine/render/gl/Program.h"

#include <optional>

namespace pelmora::gl {

/// Compiles each variant when it is first asked for.
class ShaderLibrary {
public:
    /// Null for one that is missing or does not compile, which is logged once.
    const Program* Find(const std::string& shader, std::span<const std::string> keywords = {});

private:
    struct Shader {
        std::optional<ShaderSource> source;
        std::map<std::vector<std::string>, std::optional<Program>> variants;
    };

    std::map<std::string, Shader> shaders;
};

} // namespace pelmora::gl
