#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace pelmora {

/// The files of one shader with their includes and pragmas resolved, as assets/shaders/README.md describes them.
class ShaderSource {
public:
    enum class Kind { Vertex, Fragment, Compute };
    struct Stage {
        Kind kind;
        std::string text;
    };

    /// Throws `AssetError` when a file is missing.
    ShaderSource(std::filesystem::path folder, const std::string& name);

    /// What the compiler gets for one variant.
    std::vector<Stage> Variant(std::span<const std::string> defined) const;
    /// Names the files by the numbers that a compiler's messages give them.
    std::string FileLegend() const;

    std::string vertexShader; ///< Empty for a compute shader.
    std::set<std::string> keywords;
    std::map<std::string, std::array<float, 4>> defaults;

private:
    std::string ReadStage(const std::string& file);
    std::string Expand(const std::string& file, std::set<std::string>& included);

    std::filesystem::path folder;
    std::vector<std::string> files;
    std::vector<Stage> stages;
};

} // namespace pelmora
