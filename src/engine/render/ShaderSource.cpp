#include "engine/render/ShaderSource.h"

#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"

#include <iomanip>
#include <sstream>

namespace pelmora {

ShaderSource::ShaderSource(std::filesystem::path shaderFolder, const std::string& name)
    : folder(std::move(shaderFolder)) {
    if (exists(folder / (name + ".comp"))) {
        stages.push_back({Kind::Compute, ReadStage(name + ".comp")});
        return;
    }
    vertexShader = exists(folder / (name + ".vert")) ? name : "mesh";
    stages.push_back({Kind::Fragment, ReadStage(name + ".frag")});
    stages.push_back({Kind::Vertex, ReadStage(vertexShader + ".vert")});
}

std::string ShaderSource::ReadStage(const std::string& file) {
    // The set lasts for one stage, so the second stage gets its own copy of shared files, under
    // new numbers.
    std::set<std::string> included;
    const std::string builtin = Expand("lib/builtin.glsl", included);
    return builtin + Expand(file, included);
}

std::string ShaderSource::Expand(const std::string& file, std::set<std::string>& included) {
    // A repeated include gives no text, which also ends a circle of includes.
    if (!included.insert(file).second) return {};
    const std::optional<std::string> source = ReadFile(folder / file, Assets::mostSourceBytes);
    if (!source)
        throw AssetError((folder / file).string() + " is missing or damaged. Restore it with: git restore assets");
    std::istringstream input(*source);

    // Taken before any nested include adds its own file to the list.
    const std::string fileNumber = std::to_string(files.size());
    files.push_back(file);
    std::string text = "#line 1 " + fileNumber + '\n';
    int lineNumber = 0;
    for (std::string line; std::getline(input, line); text += '\n') {
        ++lineNumber;
        std::istringstream words(line.substr(0, line.find("//")));
        std::string directive, subject;
        words >> directive >> std::quoted(subject);
        if (directive == "#include") {
            text += Expand(subject, included) + "#line " + std::to_string(lineNumber + 1) + ' ' + fileNumber;
        } else if (directive == "#pragma" && subject == "vertex") {
            words >> vertexShader;
        } else if (directive == "#pragma" && subject == "keywords") {
            for (std::string keyword; words >> keyword;) keywords.insert(keyword);
        } else if (std::string uniform; directive == "#pragma" && subject == "default" && words >> uniform) {
            for (float& number : defaults[uniform]) words >> number;
        } else {
            text += line;
        }
    }
    return text;
}

std::vector<ShaderSource::Stage> ShaderSource::Variant(std::span<const std::string> defined) const {
    constexpr std::array stageNames{"VERTEX", "FRAGMENT", "COMPUTE"};
    std::vector<Stage> variant;
    for (const auto& [kind, text] : stages) {
        // GLSL wants `#version` before all else, so the stored texts leave it out. The names are
        // indexed by `Kind` and must keep its order.
        std::string head = "#version 310 es\n#define " + std::string(stageNames.at(static_cast<std::size_t>(kind)));
        for (const std::string& keyword : defined) head += "\n#define " + keyword;
        variant.push_back({kind, head + '\n' + text});
    }
    return variant;
}

std::string ShaderSource::FileLegend() const {
    std::string legend = "Files:";
    for (std::size_t i = 0; i < files.size(); ++i) legend += ' ' + std::to_string(i) + '=' + files[i];
    return legend;
}

} // namespace pelmora
