#pragma once

#include "Raster.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelmora::bake {

/// A source file that cannot be used. The message names the file and the cure.
struct SourceError : std::runtime_error {
    SourceError(const std::string& name, std::string_view fault);
};

/// The unpacked data packages. Names are paths below their usr/share.
class Sources {
public:
    explicit Sources(const std::filesystem::path& packageFolder) : root(packageFolder / "usr/share") {}

    std::string Bytes(const std::string& name) const;

    /// The lines of a text file, less the empty ones and the # comments. Fewer than `atLeast` means damage.
    std::vector<std::string> Lines(const std::string& name, std::size_t atLeast) const;

    Picture Colour(const std::string& name) const;
    Field Grey(const std::string& name) const;

private:
    std::filesystem::path root;
};

/// The whole file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

std::vector<std::string> Split(std::string_view text, char separator);

/// The number that `text`, taken from the source `name`, must be.
float ParseNumber(std::string_view text, const std::string& name);

} // namespace pelmora::bake
