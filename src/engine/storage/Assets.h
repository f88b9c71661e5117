#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelmora {

/// Its text names the file and the command that restores it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's read-only files: those written by hand in assets/, and those baked into build/assets/.
struct Assets {
    /// Both are found from where the program stands.
    static std::filesystem::path SourceFolder();
    static std::filesystem::path BakedFolder();

    /// A hand-written file far larger than this is damage.
    static constexpr std::uintmax_t mostSourceBytes = 1 << 20;

    /// These throw `AssetError`, also for a file out of all measure.
    static std::string ReadSource(std::string_view path);
    static std::string ReadBaked(std::string_view path);
    /// Checks every baked file against the manifest.
    static void Verify(const std::filesystem::path& folder = BakedFolder());
    /// For a baked file whose contents make no sense to its reader.
    [[noreturn]] static void ThrowDamaged(std::string_view path);
};

} // namespace pelmora
