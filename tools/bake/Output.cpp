/*
 * Stages named files beside their final places, quantising textures on the way, and later moves
 * the whole set in. Textures end in the same Write as other files, so one map records what waits:
 * the destructor cleans up by it and Commit publishes by it. VerifyAssets rebuilds the same
 * manifest lines from disk and compares them.
 */
#include "Output.h"

#include "Sources.h"

#include <fmt/core.h>
#include <xxhash.h>

#include <bit>
#include <cstdio>
#include <fstream>

namespace pelmora::bake {
namespace {

static_assert(std::endian::native == std::endian::little, "The baked files are written straight from memory.");

std::string ManifestLine(const std::string& name, std::string_view bytes) {
    return fmt::format("{}\t{}\t{:016x}", name, bytes.size(), XXH3_64bits(bytes.data(), bytes.size()));
}

template <class Integer>
void AppendQuantised(std::string& bytes, std::span<const float> channels) {
    // Rounds to the nearest step, so 0.5 becomes 128 of 255 or 32768 of 65535. Values outside 0 to
    // 1 are clamped first.
    constexpr float top = std::numeric_limits<Integer>::max();
    std::vector<Integer> values(channels.size());
    std::ranges::transform(channels, values.begin(),
                           [](float value) { return Integer(std::rint(Saturate(value) * top)); });
    bytes += AsBytes<Integer>(values);
}

} // namespace

Output::~Output() {
    // After Commit the map is empty and nothing is removed. The error code keeps a failed removal
    // from throwing out of the destructor.
    std::error_code ignored;
    for (const auto& [name, line] : manifestLines) remove(StagedPath(name), ignored);
}

void Output::Stage(const std::string& name, std::string_view bytes) const {
    const auto path = StagedPath(name);
    create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!file.write(bytes.data(), std::streamsize(bytes.size())).flush())
        throw std::runtime_error(fmt::format("cannot write {}; is the disk full?", path.string()));
}

void Output::Write(const std::string& name, std::string_view bytes) {
    const std::lock_guard lock(mutex);
    // Recorded before staging, so that the destructor also removes a file that a full disk cut
    // short.
    manifestLines[name] = ManifestLine(name, bytes);
    Stage(name, bytes);
    fmt::print("  baked {:<30} {:>6} kB\n", name, (bytes.size() + 999) / 1000);
    std::fflush(stdout);
}

void Output::WriteTexture(const std::string& name, const TextureFileHeader& header, std::span<const float> channels) {
    std::string bytes(AsBytes<TextureFileHeader>({&header, 1}));
    if (header.format == PixelFormat::Alpha16)
        AppendQuantised<std::uint16_t>(bytes, channels);
    else
        AppendQuantised<std::uint8_t>(bytes, channels);
    Write("textures/" + name + ".tex", bytes);
}

void Output::WriteOpaque(const std::string& name, const Picture& picture) {
    WriteTexture(name, Transform(picture, [](vec3 colour) { return vec4(colour, 1); }), PixelFormat::Srgba8);
}

// Takes no lock, so every writer must have finished.
void Output::Commit() {
    std::string manifest;
    for (const auto& [name, line] : manifestLines) manifest += line + '\n';
    // Staged before the first rename, so that failing to write it leaves the old assets untouched.
    Stage(manifestFileName, manifest);
    for (const auto& [name, line] : manifestLines) rename(StagedPath(name), root / name);
    // Until this rename the old manifest stands, and its hashes expose assets that a broken commit
    // has already replaced.
    rename(StagedPath(manifestFileName), root / manifestFileName);
    manifestLines.clear();
}

void VerifyAssets(const std::filesystem::path& assetFolder) {
    const auto fail = [&](const std::string& name) {
        throw std::runtime_error(fmt::format("{} is missing or damaged", (assetFolder / name).string()));
    };
    std::string manifest = ReadFile(assetFolder / manifestFileName);
    // An empty manifest, or one cut off within a line, fails here.
    if (!manifest.ends_with('\n')) fail(manifestFileName);
    manifest.pop_back();
    for (const std::string& line : Split(manifest, '\n')) {
        const std::string name = Split(line, '\t').front();
        if (line != ManifestLine(name, ReadFile(assetFolder / name))) fail(name);
    }
}

} // namespace pelmora::bake
