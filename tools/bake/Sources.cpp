/*
 * Reads source files whole and turns them into lines, pictures and numbers. Named sources all pass
 * through one call that refuses an empty result, and damage found there or later is thrown as an
 * error that names the file.
 */
#include "Sources.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <charconv>
#include <fstream>
#include <memory>

namespace pelmora::bake {

SourceError::SourceError(const std::string& name, std::string_view fault)
    : std::runtime_error(fmt::format("the source {} {}; delete build/packages and run ./dev run", name, fault)) {}

std::string Sources::Bytes(const std::string& name) const {
    std::string bytes = ReadFile(root / name);
    if (bytes.empty()) throw SourceError(name, "is missing or empty");
    return bytes;
}

std::vector<std::string> Sources::Lines(const std::string& name, std::size_t atLeast) const {
    auto lines = Split(Bytes(name), '\n');
    std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with('#'); });
    // Counted after the removal, which also takes out the empty part that a final newline leaves.
    if (lines.size() < atLeast) throw SourceError(name, "is cut short");
    return lines;
}

Picture Sources::Colour(const std::string& name) const {
    const std::string bytes = Bytes(name);
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height,
                              nullptr, 3),
        stbi_image_free);
    if (!pixels) throw SourceError(name, "is not a readable image");
    return Generate(width, height, [&](int x, int y) {
        // Turns the image over, so that y = 0 is its bottom row: in a picture 4 wide and 2 high,
        // (1, 0) starts at byte 15.
        const stbi_uc* pixel = pixels.get() + (std::size_t(height - 1 - y) * width + x) * 3;
        return vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
    });
}

Field Sources::Grey(const std::string& name) const {
    return Transform(Colour(name), Luma);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    // A read that comes up short puts the stream in a failed state, so half a file is not
    // returned.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return {};
    return bytes;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Going on at `text.size()` keeps the last part even when it is empty: "a," gives "a" and "",
    // and an empty text gives one empty part.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

float ParseNumber(std::string_view text, const std::string& name) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12x" fails. from_chars also accepts "inf" and
    // "nan", which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw SourceError(name, fmt::format("has \"{}\" where a number belongs", text));
    return value;
}

} // namespace pelmora::bake
