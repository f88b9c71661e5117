#include "engine/storage/Files.h"

#include <cstdio>
#include <fmt/core.h>
#include <memory>
#include <unistd.h>

namespace pelmora {
namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

bool WriteToDisk(const std::filesystem::path& file, std::string_view bytes) {
    const OpenFile out(std::fopen(file.c_str(), "wb"));
    if (!out) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out.get()) == 1;
    return written && std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure) return std::nullopt;
    const OpenFile in(std::fopen(file.c_str(), "rb"));
    if (!in) return std::nullopt;
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, in.get()) != size) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path draft = file.string() + ".tmp";
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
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
