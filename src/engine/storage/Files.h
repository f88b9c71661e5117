#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

/// Far more than the largest file that the game ships or writes, and little beside the memory that it runs in.
constexpr std::uintmax_t mostFileBytes = std::uintmax_t{512} << 20;

/// Nothing when the file is missing, holds more than `most` bytes, or cannot be read to its end: a file grown out of
/// all measure is refused before it takes the memory.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t most = mostFileBytes);
/// The first `most` bytes of a file, or all of a shorter one: for what may still be read from the start of a file that
/// has grown out of all measure. Nothing when the file is missing or cannot be read that far.
std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::uintmax_t most);

/// Leaves either the old file or the whole new one, even if the power fails, and tells whether the new one is there
/// for good: false may still leave it in place when only the sync of its folder failed.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file to a name beside it that is still free, and returns that; nothing when it cannot be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

} // namespace pelmora
