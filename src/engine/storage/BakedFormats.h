#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// What tools/bake writes and the engine reads. All numbers are little-endian.
namespace pelmora {

enum class PixelFormat : std::uint32_t {
    Srgba8, ///< Colour in sRGB, alpha linear.
    Rgba8,
    R8,
    Rg8,
    Alpha16, ///< One unsigned 16-bit channel, which samples as alpha.
    RgbaHalf,
    RHalf,
    RFloat,
};

constexpr std::size_t BytesPerPixel(PixelFormat format) {
    constexpr std::array<std::size_t, 8> bytes{4, 4, 1, 2, 2, 8, 2, 4};
    return bytes.at(static_cast<std::size_t>(format));
}

/// Opens a .tex file. The raw rows follow, the bottom one first, so that loading is one read and no decoding.
struct TextureFileHeader {
    std::array<char, 4> magic{'P', 'T', 'E', 'X'};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    PixelFormat format = PixelFormat::Srgba8;
};

/// stars.bin is an array of these, the brightest first.
struct StarRecord {
    float x, y, z; ///< Unit direction, +Y to the north celestial pole.
    float magnitude;
    float colourIndex; ///< B - V.
};

/// Lists every baked file as "path<TAB>size<TAB>XXH3 64-bit hash in 16 hexadecimal digits", and is written last.
constexpr const char* manifestFileName = "manifest.tsv";

} // namespace pelmora
