#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace pelmora {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AtomicWalletFile {
    /// SHA-256, in 64 lower-case hexadecimal digits.
    static std::string Hash(std::string_view text);
    /// Makes the folder, and leaves either the old file or the whole new one. Throws when it fails.
    static void Write(const std::filesystem::path& path, std::string_view contents);
};

} // namespace pelmora
