/*
 * Finds the asset folders from where the program stands, reads files from them and checks a folder
 * against its manifest. A read that yields nothing becomes an `AssetError` that says how to get
 * the file back. `Verify` compares size and hash for each file listed and throws at the first that
 * differs.
 */
#include "engine/storage/Assets.h"

#include "engine/storage/BakedFormats.h"
#include "engine/storage/Files.h"

#include <SDL_filesystem.h>
#include <fmt/core.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace pelmora {
namespace {

/// The programs stand in build/PRESET/.
const std::filesystem::path& BuildFolder() {
    // Worked out at the first call and kept; if that throws, the next call tries again.
    static const std::filesystem::path folder = [] {
        const std::unique_ptr<char, decltype(&SDL_free)> programs(SDL_GetBasePath(), SDL_free);
        if (!programs) throw AssetError("The program cannot tell where it stands. Start it with ./dev run.");
        // SDL ends the path with a separator, so the first step up only strips it: build/PRESET/
        // becomes build/PRESET, then build.
        return std::filesystem::path(programs.get()).parent_path().parent_path();
    }();
    return folder;
}

[[noreturn]] void ThrowBadBakedFile(const std::filesystem::path& file) {
    throw AssetError(fmt::format("{} is missing or damaged. Run ./dev run to bake it again.", file.string()));
}

/// In pieces that stay in the cache: the baked files are far larger than what a run holds of them.
bool Matches(const std::filesystem::path& file, std::uint64_t size, std::uint64_t hash) {
    std::error_code failure;
    // A missing file sets `failure` and is refused here too.
    if (std::filesystem::file_size(file, failure) != size || failure) return false; // Before hours of reading.
    std::ifstream in(file, std::ios::binary);
    std::vector<char> piece(128 * 1024);
    XXH3_state_t state{};
    XXH3_64bits_reset(&state);
    std::uint64_t total = 0;
    // The last piece is usually short: the read fails, yet its bytes are counted and still hashed.
    // The next read gets none and ends the loop.
    while (in.read(piece.data(), std::ssize(piece)).gcount() > 0) {
        const auto count = static_cast<std::size_t>(in.gcount());
        XXH3_64bits_update(&state, piece.data(), count);
        total += count;
    }
    // Reaching the end tells a whole read from one broken off by an error or a file that never
    // opened.
    return in.eof() && total == size && XXH3_64bits_digest(&state) == hash;
}

} // namespace

std::filesystem::path Assets::SourceFolder() {
    return BuildFolder().parent_path() / "assets";
}

std::filesystem::path Assets::BakedFolder() {
    return BuildFolder() / "assets";
}

std::string Assets::ReadSource(std::string_view path) {
    const std::filesystem::path file = SourceFolder() / path;
    if (auto bytes = ReadFile(file, mostSourceBytes)) return std::move(*bytes);
    throw AssetError(fmt::format("{} cannot be read. Run git restore assets to bring it back.", file.string()));
}

std::string Assets::ReadBaked(std::string_view path) {
    if (auto bytes = ReadFile(BakedFolder() / path)) return std::move(*bytes);
    ThrowDamaged(path);
}

void Assets::ThrowDamaged(std::string_view path) {
    ThrowBadBakedFile(BakedFolder() / path);
}

void Assets::Verify(const std::filesystem::path& folder) {
    // A manifest that cannot be read counts as an empty one, and both are refused.
    const std::string manifest = ReadFile(folder / manifestFileName, mostSourceBytes).value_or("");
    if (manifest.empty()) ThrowBadBakedFile(folder / manifestFileName);

    std::istringstream lines(manifest);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string path;
        std::uint64_t size = 0, hash = 0;
        // A tab ends the path, so it may hold spaces. The size is decimal and the hash
        // hexadecimal: `16 10` means sixteen bytes and a hash of sixteen.
        if (!(std::getline(fields, path, '\t') >> size >> std::hex >> hash))
            ThrowBadBakedFile(folder / manifestFileName);
        if (!Matches(folder / path, size, hash)) ThrowBadBakedFile(folder / path);
    }
}

} // namespace pelmora
