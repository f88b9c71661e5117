#include "engine/storage/Files.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fmt/core.h>
#include <memory>
#include <unistd.h>

namespace pelmora {
namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

bool WriteToDisk(const std::filesystem::path& file, std::string_view bytes) {
    OpenFile out(std::fopen(file.c_str(), "wb"));
    if (!out) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out.get()) == 1;
    const bool synced = written && std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
    // A file system may report a failed write only when the file is closed.
    return std::fclose(out.release()) == 0 && synced;
}

/// Until the folder is synced, a rename may be lost with the power even though the file's bytes are on the device.
bool SyncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

std::optional<std::string> ReadFirst(const std::filesystem::path& file, std::uintmax_t count) {
    const OpenFile in(std::fopen(file.c_str(), "rb"));
    if (!in) return std::nullopt;
    std::string bytes(count, '\0');
    if (std::fread(bytes.data(), 1, count, in.get()) != count) return std::nullopt;
    return bytes;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t most) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure || size > most) return std::nullopt;
    return ReadFirst(file, size);
}

std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::uintmax_t most) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure) return std::nullopt;
    return ReadFirst(file, std::min(size, most));
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path draft = file.string() + ".tmp";
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return SyncFolderOf(file);
    unlink(draft.c_str());
    return false;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
    std::error_code failure;
    std::filesystem::path aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, failure); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::filesystem::rename(file, aside, failure);
    return failure ? std::nullopt : std::optional(aside);
}

} // namespace pelmora
