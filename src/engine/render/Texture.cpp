/*
 * Holds pictures in memory and reads or writes their pixels as colours in any of the stored
 * formats. `Load`, `Create` and `CreateTarget` all make the texture through `CreateTarget`, and
 * the first two then give it bytes; without bytes it is not readable. Pixel access finds the place
 * with `OffsetOf`, which wraps the coordinates, and converts each channel as `LayoutOf` describes.
 * `SampleBilinear` blends four such pixels.
 */
#include "engine/render/Texture.h"

#include "engine/storage/Assets.h"

#include <cstring>
#include <fmt/core.h>
#include <glm/gtc/packing.hpp>
#include <map>
#include <mutex>

namespace pelmora {
namespace {

enum class Channel { Byte, Word, Half, Float };

/// A pixel holds `count` channels, beginning with `first` of red, green, blue and alpha.
struct Layout {
    Channel channel;
    std::size_t first, count;
};

Layout LayoutOf(PixelFormat format) {
    using enum Channel;
    // Indexed by the value of `PixelFormat`, so the entries must keep its order. The fifth holds a
    // single 16-bit channel that counts as alpha.
    constexpr std::array<Layout, 8> layouts{{{Byte, 0, 4},
                                             {Byte, 0, 4},
                                             {Byte, 0, 1},
                                             {Byte, 0, 2},
                                             {Word, 3, 1},
                                             {Half, 0, 4},
                                             {Half, 0, 1},
                                             {Float, 0, 1}}};
    return layouts.at(static_cast<std::size_t>(format));
}

template <class T>
T Get(const std::byte* pixel, std::size_t index) {
    // Copying bytes works at any alignment, where a cast pointer would need one that suits `T`.
    T value;
    std::memcpy(&value, pixel + index * sizeof(T), sizeof(T));
    return value;
}

template <class T>
void Put(std::byte* pixel, std::size_t index, T value) {
    std::memcpy(pixel + index * sizeof(T), &value, sizeof(T));
}

float ReadChannel(Channel channel, const std::byte* pixel, std::size_t index) {
    switch (channel) {
    case Channel::Byte: return Get<std::uint8_t>(pixel, index) / 255.0f;
    case Channel::Word: return Get<std::uint16_t>(pixel, index) / 65535.0f;
    case Channel::Half: return glm::unpackHalf1x16(Get<std::uint16_t>(pixel, index));
    default: return Get<float>(pixel, index);
    }
}

void WriteChannel(Channel channel, std::byte* pixel, std::size_t index, float value) {
    switch (channel) {
    // Clamping first keeps the number in the range of the integer type: 0.2 becomes 51, and 1.5
    // becomes 255.
    case Channel::Byte: return Put(pixel, index, static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255)));
    case Channel::Word: return Put(pixel, index, static_cast<std::uint16_t>(RoundToInt(Clamp01(value) * 65535)));
    case Channel::Half: return Put(pixel, index, glm::packHalf1x16(value));
    default: return Put(pixel, index, value);
    }
}

std::size_t Wrapped(int index, int size, Wrap wrap) {
    if (index < 0 || index >= size)
        index = wrap == Wrap::Clamp ? Clamp(index, 0, size - 1) : (index % size + size) % size;
    return static_cast<std::size_t>(index);
}

/// Where a coordinate lies among the texels' centres, within one texel of the picture.
float TexelCoordinate(float uv, int size, Wrap wrap) {
    // NaN or infinity would otherwise reach the conversion to an integer, which is undefined for
    // them.
    if (!std::isfinite(uv)) uv = 0;
    // Centres lie at half texels. With 4 texels, 0.125 gives 0, the first centre, and 0 gives
    // -0.5, halfway to the neighbour before it.
    return (wrap == Wrap::Clamp ? Clamp01(uv) : uv - std::floor(uv)) * static_cast<float>(size) - 0.5f;
}

bool Describes(const TextureFileHeader& header, std::size_t fileSize) {
    constexpr std::uint32_t largestSide = 16384;
    // The order matters: the format is checked before `BytesPerPixel` gets it, and the sides
    // before they are multiplied. The size must match exactly, so the pixels fill the rest of the
    // file.
    return header.magic == TextureFileHeader{}.magic && header.format <= PixelFormat::RFloat &&
           std::min(header.width, header.height) > 0 && std::max(header.width, header.height) <= largestSide &&
           fileSize == sizeof header + BytesPerPixel(header.format) * header.width * header.height;
}

} // namespace

TexturePtr Texture::Load(std::string_view name) {
    static std::mutex lock; // Loads may come from a worker thread.
    static std::map<std::string, TexturePtr, std::less<>> loaded;
    // Held during the whole load, so a second thread that wants the same name waits and gets the
    // same texture.
    const std::scoped_lock locked(lock);
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const std::string path = fmt::format("textures/{}.tex", name);
    std::string file = Assets::ReadBaked(path);
    TextureFileHeader header;
    // A file shorter than the header leaves the defaults in place, and `Describes` then refuses it
    // for its size.
    if (file.size() >= sizeof header) std::memcpy(static_cast<void*>(&header), file.data(), sizeof header);
    if (!Describes(header, file.size()))
        throw AssetError(fmt::format("{} is damaged. Delete it and run ./dev run to bake it again.",
                                     (Assets::BakedFolder() / path).string()));

    TexturePtr texture = CreateTarget(static_cast<int>(header.width), static_cast<int>(header.height), header.format);
    texture->mipmaps = true;
    // The texture keeps the file with its header, and `firstByte` skips that, so no pixels are
    // copied.
    texture->storage = std::move(file);
    texture->firstByte = sizeof header;
    if (name == "noise") texture->wrapV = Wrap::Repeat; // The one baked picture that tiles both ways.
    return loaded[std::string(name)] = texture;
}

TexturePtr Texture::Create(int width, int height, PixelFormat format) {
    TexturePtr texture = CreateTarget(width, height, format);
    texture->mipmaps = true;
    // Uses the texture's own sides, which `CreateTarget` has raised to at least 1. `resize` fills
    // with zeros.
    texture->storage.resize(BytesPerPixel(format) * static_cast<std::size_t>(texture->width * texture->height));
    return texture;
}

TexturePtr Texture::CreateTarget(int width, int height, PixelFormat format) {
    auto texture = std::make_shared<Texture>();
    texture->width = std::max(width, 1);
    texture->height = std::max(height, 1);
    texture->format = format;
    texture->mipmaps = false;
    return texture;
}

std::span<const std::byte> Texture::Pixels() const {
    // Empty for a target, which is what `IsReadable` tests.
    return std::as_bytes(std::span(storage)).subspan(firstByte);
}

std::span<std::byte> Texture::EditPixels() {
    // Counts the request, not the writing, so a span that is kept and written to later does not
    // raise the version again.
    ++version;
    return std::as_writable_bytes(std::span(storage)).subspan(firstByte);
}

std::size_t Texture::OffsetOf(int x, int y) const {
    return (Wrapped(y, height, wrapV) * static_cast<std::size_t>(width) + Wrapped(x, width, wrapU)) *
           BytesPerPixel(format);
}

void Texture::SetPixel(int x, int y, Color color) {
    // Comes before `EditPixels`, so the version of a target stays as it is.
    if (!IsReadable()) return;
    const Layout layout = LayoutOf(format);
    const std::array channels{color.r, color.g, color.b, color.a};
    std::byte* pixel = &EditPixels()[OffsetOf(x, y)];
    // Channels that the format lacks are dropped.
    for (std::size_t i = 0; i < layout.count; ++i) WriteChannel(layout.channel, pixel, i, channels[layout.first + i]);
}

Color Texture::Pixel(int x, int y) const {
    if (!IsReadable()) return Color::clear;
    const Layout layout = LayoutOf(format);
    // What the format lacks reads as 0, and alpha as 1, so a picture with only red gives (r, 0, 0,
    // 1).
    std::array<float, 4> channels{0, 0, 0, 1};
    const std::byte* pixel = &Pixels()[OffsetOf(x, y)];
    for (std::size_t i = 0; i < layout.count; ++i) channels[layout.first + i] = ReadChannel(layout.channel, pixel, i);
    return {channels[0], channels[1], channels[2], channels[3]};
}

Color Texture::SampleBilinear(Vector2 uv) const {
    const float x = TexelCoordinate(uv.x, width, wrapU), y = TexelCoordinate(uv.y, height, wrapV);
    // `left` may be -1 and `left + 1` may equal the width; `Pixel` wraps both. At u 0 in a
    // repeating picture 4 wide, texels 3 and 0 count half each.
    const int left = FloorToInt(x), bottom = FloorToInt(y);
    const auto row = [&](int at) { return Lerp(Pixel(left, at), Pixel(left + 1, at), x - static_cast<float>(left)); };
    return Lerp(row(bottom), row(bottom + 1), y - static_cast<float>(bottom));
}

} // namespace pelmora
