/*
 * Turns binary coast outlines into a signed land field. Each file's rings are read into map
 * points, cut by fine scan lines and summed as the share of land in each texel; the sum is then
 * stretched to -1 to 1 and blurred. The cities come last, since a later blur could sink the ground
 * raised under them.
 */
#include "Coast.h"

#include "Cities.h"
#include "Filters.h"

namespace pelmora::bake {
namespace {

using Ring = std::vector<vec2>;

/// Reads the big-endian outline files, whose rings are 16-bit nodes with runs of 8-bit offsets, in 1/120 degree.
class OutlineReader {
public:
    OutlineReader(const Sources& sources, std::string file) : name(std::move(file)), bytes(sources.Bytes(name)) {}

    // Reads to the end of the data; the header's count serves only as the least number of rings to
    // expect.
    std::vector<Ring> Rings() {
        constexpr int opensGroup = 4;
        Read<std::uint8_t>(); // Version.
        const auto count = Read<std::uint32_t>();
        Read<std::uint8_t>(); // Whether there are colours.
        std::vector<Ring> rings;
        while (position < bytes.size()) {
            const auto flag = Read<std::uint8_t>();
            Read<std::uint32_t>(); // Identifier.
            if (flag == opensGroup)
                Read<std::uint8_t>();
            else
                rings.push_back(ReadRing());
        }
        if (rings.size() < count) throw SourceError(name, "is cut short");
        return rings;
    }

private:
    // The cast to an unsigned byte keeps a negative char from spilling ones into the higher bits.
    // The sign returns with the final narrowing: bytes FF 88 make 65416, which is -120 as a 16-bit
    // integer, or one degree south.
    template <class Integer>
    Integer Read() {
        if (position + sizeof(Integer) > bytes.size()) throw SourceError(name, "is cut short");
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < sizeof(Integer); ++i) value = value << 8 | std::uint8_t(bytes[position++]);
        return Integer(value);
    }

    Ring ReadRing() {
        Ring ring;
        for (auto nodes = Read<std::uint32_t>(); nodes > 0; --nodes) {
            const float north = Read<std::int16_t>(), east = Read<std::int16_t>();
            ring.push_back(MapPoint(north / 120, east / 120));
            // Offsets count from the node, not from the previous offset: north 6000 with up -30
            // gives 5970 / 120 = 49.75 degrees.
            for (auto offsets = Read<std::int16_t>(); offsets > 0; --offsets) {
                const float up = Read<std::int8_t>(), across = Read<std::int8_t>();
                ring.push_back(MapPoint((north + up) / 120, (east + across) / 120));
            }
        }
        return ring;
    }

    // Must stay ahead of bytes, whose initialiser reads it.
    std::string name;
    std::string bytes;
    std::size_t position = 0;
};

/// Adds to each texel the share of it that lies inside the rings. A ring inside another is a hole.
void AddCover(Field& cover, const std::vector<Ring>& rings) {
    constexpr int linesPerRow = 8;
    const int lineCount = cover.height * linesPerRow;
    const vec2 scale(cover.width, lineCount);
    std::vector<std::vector<float>> crossings(lineCount);
    for (const Ring& ring : rings)
        for (std::size_t i = 0; i < ring.size(); ++i) {
            vec2 low = ring[i] * scale, high = ring[(i + 1) % ring.size()] * scale;
            if (low.y > high.y) std::swap(low, high);
            const int end = std::min(lineCount, int(std::ceil(high.y - 0.5f)));
            for (int line = std::max(0, int(std::ceil(low.y - 0.5f))); line < end; ++line)
                crossings[line].push_back(mix(low.x, high.x, (float(line) + 0.5f - low.y) / (high.y - low.y)));
        }
    for (int line = 0; line < lineCount; ++line) {
        auto& edges = crossings[line];
        std::ranges::sort(edges);
        // Between each pair of sorted crossings lies land. A span from 10.25 to 12.5 adds 0.75, 1
        // and 0.5 of an eighth to texels 10, 11 and 12.
        for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
            for (int x = int(edges[i]); float(x) < edges[i + 1]; ++x)
                cover.At(x, line / linesPerRow) +=
                    (std::min(edges[i + 1], float(x + 1)) - std::max(edges[i], float(x))) / linesPerRow;
    }
}

/// Swells the coast, no more than it must, until the point is dry by both the nearest and the filtered reading.
void RaiseAbout(Field& land, vec2 point) {
    constexpr float safelyDry = 0.25f;
    const vec2 place = point * vec2(land.width, land.height);
    const int column = int(place.x), row = int(place.y);
    // Each pass closes a small part of the gap to 1, less with distance, then tests again; a point
    // already dry enough changes nothing.
    while (std::min(land.Sample(point), land.At(column, row)) < safelyDry)
        for (int y = row - 3; y <= row + 3; ++y)
            for (int x = column - 3; x <= column + 3; ++x)
                land.At(x, y) = mix(land.At(x, y), 1.f, 0.05f * Bell(distance(vec2(x, y) + 0.5f, place) / 1.2f));
}

} // namespace

Field LandField(const Sources& sources, int width, int height) {
    Field cover(width, height);
    for (const char* file : {"ne_50m_land.pn2", "ne_50m_antarctic_ice_shelves_polys.pn2"})
        AddCover(cover, OutlineReader(sources, std::string("marble/data/naturalearth/") + file).Rings());
    // Where the two files overlap the shares can add up to more than 1, hence the clamp. A
    // half-covered texel becomes 0, the coast.
    Field land = Blur(Transform(cover, [](float share) { return 2 * Saturate(share) - 1; }), 0.7f);
    for (const vec2 city : CityMapPoints(sources)) RaiseAbout(land, city);
    return land;
}

} // namespace pelmora::bake
