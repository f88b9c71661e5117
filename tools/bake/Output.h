#pragma once

#include "Raster.h"
#include "engine/storage/BakedFormats.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

namespace pelmora::bake {

template <class T>
std::string_view AsBytes(std::span<const T> values) {
    return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

/// The asset folder. Files wait under temporary names until Commit, so a failed bake leaves the old assets whole
/// and a running game never reads half a file. Any thread may write.
class Output {
public:
    explicit Output(std::filesystem::path assetFolder) : root(std::move(assetFolder)) {}
    ~Output();

    void Write(const std::string& name, std::string_view bytes);

    /// Writes textures/NAME.tex. The texels have the format's channels, each from 0 to 1.
    template <class T>
    void WriteTexture(const std::string& name, const Raster<T>& map, PixelFormat format) {
        WriteTexture(
            name, {.width = unsigned(map.width), .height = unsigned(map.height), .format = format},
            {reinterpret_cast<const float*>(map.texels.data()), map.texels.size() * sizeof(T) / sizeof(float)});
    }

    void WriteOpaque(const std::string& name, const Picture& picture);

    /// Moves every file into place, and the manifest last.
    void Commit();

private:
    void WriteTexture(const std::string& name, const TextureFileHeader& header, std::span<const float> channels);
    void Stage(const std::string& name, std::string_view bytes) const;
    std::filesystem::path StagedPath(const std::string& name) const { return root / (name + ".new"); }

    std::filesystem::path root;
    std::mutex mutex;
    std::map<std::string, std::string> manifestLines; ///< Of the files that wait, by name.
};

/// Throws, naming the file, unless all that the folder's manifest lists is there and unchanged.
void VerifyAssets(const std::filesystem::path& assetFolder);

} // namespace pelmora::bake
