#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/GpuSlot.h"
#include "engine/storage/BakedFormats.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pelmora {

enum class Wrap { Repeat, Clamp };

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture, the bottom row first. Either the processor has its pixels, or it is a target that only shaders write.
class Texture {
public:
    Wrap wrapU = Wrap::Repeat; ///< The defaults suit a map of a globe.
    Wrap wrapV = Wrap::Clamp;
    bool mipmaps = true;
    bool painted = false; ///< Set on a target by a blit, and taken back by clearing it to black.

    /// A baked "textures/NAME.tex", read once and then shared. Throws `AssetError`.
    static TexturePtr Load(std::string_view name);
    /// All zero, to be filled through `EditPixels`.
    static TexturePtr Create(int width, int height, PixelFormat format);
    /// All zero, for `Gpu::Blit` and `Gpu::Dispatch` to write.
    static TexturePtr CreateTarget(int width, int height, PixelFormat format);

    int Width() const { return width; }
    int Height() const { return height; }
    PixelFormat Format() const { return format; }
    bool IsReadable() const { return !Pixels().empty(); }
    /// Rises with every edit.
    std::uint32_t Version() const { return version; }

    std::span<const std::byte> Pixels() const;
    /// The renderer uploads it again at the next draw.
    std::span<std::byte> EditPixels();
    void SetPixel(int x, int y, Color color);
    /// As stored, without decoding sRGB. These wrap or clamp as the shaders do, and take any input, NaN too.
    Color Pixel(int x, int y) const;
    Color SampleBilinear(Vector2 uv) const;

    mutable GpuSlot gpu;

private:
    std::size_t OffsetOf(int x, int y) const;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    std::uint32_t version = 1;
    std::string storage; ///< A whole file, when it was loaded: its rows are too large to copy out.
    std::size_t firstByte = 0;
};

} // namespace pelmora
