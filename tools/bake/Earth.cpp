#include "Clouds.h"
#include "Coast.h"
#include "EarthRelief.h"
#include "Filters.h"
#include "Jobs.h"
#include "Noise.h"

#include <future>

namespace pelmora::bake {
namespace {

constexpr int mapWidth = 5400, mapHeight = 2700;

/// What a dried-out ocean shows, by metres: basalt in the deeps, then clay, silt and the sand of the shelves.
constexpr Knot<vec3> seaBed[] = {{-7000, {0.15f, 0.14f, 0.14f}}, {-5200, {0.27f, 0.23f, 0.20f}},
                                 {-3600, {0.39f, 0.34f, 0.28f}}, {-1200, {0.50f, 0.45f, 0.37f}},
                                 {-150, {0.62f, 0.56f, 0.44f}},  {0, {0.68f, 0.61f, 0.47f}}};

constexpr Knot<vec3> seaWater[] = {
    {-4000, {0.04f, 0.14f, 0.33f}}, {-300, {0.06f, 0.22f, 0.43f}}, {0, {0.10f, 0.34f, 0.52f}}};

/// The sharp photograph stops 100 rows short of each pole; a coarser one fades in there.
Picture ReadPhotograph(const Sources& sources) {
    constexpr int missingRows = 100;
    constexpr float exposure = 0.945f; // Matches the two photographs' snow.
    const Picture sharp = sources.Colour("kstars/geomap.jpg");
    const Picture whole = sources.Colour("marble/data/maps/earth/bluemarble/bluemarble.jpg");
    return Generate(mapWidth, mapHeight, [&](int x, int y) {
        const float share = Ramp(missingRows + 2, missingRows + 40, float(std::min(y, mapHeight - 1 - y)));
        const vec3 colour = sharp.At(x, y - missingRows);
        if (share == 1) return colour;
        return mix(whole.Sample((vec2(x, y) + 0.5f) / vec2(mapWidth, mapHeight)) * exposure, colour, share);
    });
}

/// The photograph with the land's colours grown out over the sea. Lakes away from the coast stay.
Picture LandColours(const Picture& photograph, const Field& land, const Field& nearLand) {
    constexpr vec3 lake(0.04f, 0.11f, 0.22f);
    const auto blueness = [](vec3 colour) {
        return Ramp(0.85f, 1.15f, colour.b / std::max({colour.r, colour.g, 0.01f})) * Ramp(0.8f, 0.6f, colour.r);
    };
    const Field known = Generate(mapWidth, mapHeight, [&](int x, int y) {
        const float clean = Ramp(0.2f, 0.8f, land.At(x, y)) * Ramp(0.25f, 0, blueness(photograph.At(x, y)));
        // The sea's blue has run two texels inland. Those count for little, which is still all that an islet has.
        const float inland = mix(0.01f, 1.f, Ramp(0.62f, 0.85f, nearLand.At(x, y)));
        return std::max(clean * inland, Ramp(0.93f, 0.99f, nearLand.At(x, y)));
    });
    // Most lakes are all but black in the photograph.
    const auto tintLakes = [&](vec3 colour) {
        return mix(colour, lake, std::max(blueness(colour) * Ramp(0.2f, 0.1f, colour.r), Ramp(0.07f, 0.04f, colour.g)));
    };
    return FillGaps(Transform(photograph, tintLakes), known);
}

Raster<vec4> DayMap(const Sources& sources, const Field& elevation, const Field& land) {
    const Field nearLand = Blur(land, 2.5f), depth = Blur(elevation, 1.5f);
    const Picture ground = LandColours(ReadPhotograph(sources), land, nearLand);
    return Generate(mapWidth, mapHeight, [&](int x, int y) {
        const vec2 uv = land.Centre(x, y);
        const vec3 colour = ground.At(x, y);
        // Salt flats are as white as snow, but lie in warm places.
        const float cold = std::max(Ramp(42, 46, std::abs(Latitude(uv))), Ramp(3900, 4300, elevation.At(x, y)));
        const vec4 dry(colour, cold * Ramp(0.5f, 0.8f, std::min(colour.r, colour.b)));
        const float share = std::max(Ramp(-0.99f, -0.7f, nearLand.At(x, y)), Ramp(-0.95f, -0.5f, land.At(x, y)));
        if (share == 1) return dry;
        const float mottle = Fbm(Direction(uv) * 40.f, 4, 1, 0.65f);
        const float metres = depth.At(x, y) * (1 + 0.15f * mottle);
        return mix(vec4(Interpolate(seaBed, metres) * (1 + 0.07f * mottle), 0), dry, share);
    });
}

/// The whole look in one map, for models too small to deserve the planet's shader.
Picture SmallEarth(const Raster<vec4>& day, const Field& elevation, const Field& land, const Field& clouds) {
    const Picture full = Generate(mapWidth, mapHeight, [&](int x, int y) {
        const vec3 surface =
            mix(Interpolate(seaWater, elevation.At(x, y)), vec3(day.At(x, y)) * 1.1f, Ramp(-0.5f, 0.5f, land.At(x, y)));
        return mix(surface, vec3(0.97f), 0.85f * Ramp(0.15f, 1, clouds.Sample(land.Centre(x, y))));
    });
    return Shrink(full, 1024, 512);
}

} // namespace

void BakeEarth(const Sources& sources, Output& output) {
    auto pendingClouds = std::async(std::launch::async, CloudCover, std::cref(sources));
    const Field land = LandField(sources, mapWidth, mapHeight);
    const Field elevation = ReadElevation(sources, mapWidth, mapHeight);
    output.WriteTexture("earth_height", HeightMap(elevation, land), PixelFormat::Alpha16);
    output.WriteTexture("earth_normal", SlopeMap(sources, elevation, land), PixelFormat::Rg8);
    const auto day = DayMap(sources, elevation, land);
    output.WriteTexture("earth_day", day, PixelFormat::Srgba8);
    const Field clouds = pendingClouds.get();
    output.WriteTexture("clouds", clouds, PixelFormat::R8);
    output.WriteOpaque("earth_small", SmallEarth(day, elevation, land, clouds));
}

void BakeNightLights(const Sources& sources, Output& output) {
    // The land is tinted with about twice as much blue as red, and the lights are white or warmer.
    const auto light = [](vec3 colour) {
        const float tint = std::max(colour.b - colour.r, 0.f);
        return (Luma(colour) - 1.25f * tint - 0.06f) / 0.9f;
    };
    const Picture photograph = sources.Colour("marble/data/maps/earth/citylights/citylights.jpg");
    output.WriteTexture("earth_night", Transform(photograph, light), PixelFormat::R8);
}

} // namespace pelmora::bake
