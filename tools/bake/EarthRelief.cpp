#include "EarthRelief.h"

#include "Filters.h"

#include <fmt/core.h>
#include <netcdf.h>
#include <netcdf_mem.h>

namespace pelmora::bake {
namespace {

/// Metres to water level. The 70 m about today's sea are stretched, since full melt must reach 0.575.
constexpr Knot<float> levelOfMetres[] = {{-10376, 0}, {-70, 0.542f}, {0, 0.5585f}, {70, 0.575f}, {7833, 1}};

constexpr float lowestLand = 5; ///< Metres; basins below the sea are lifted to it so that they stay dry.
constexpr float shallowestSea = 12; ///< Metres.

Field ReadElevationGrid(const Sources& sources) {
    const std::string name = "ferret-vis/data/etopo5.cdf";
    std::string bytes = sources.Bytes(name);
    Field grid(4320, 2161);
    const std::size_t start[] = {0, 0}, count[] = {std::size_t(grid.height), std::size_t(grid.width)};
    int file = 0, variable = 0;
    if (nc_open_mem("elevation", NC_NOWRITE, bytes.size(), bytes.data(), &file) != NC_NOERR)
        throw SourceError(name, "is not a NetCDF file");
    const bool read = nc_inq_varid(file, "ROSE", &variable) == NC_NOERR &&
                      nc_get_vara_float(file, variable, start, count, grid.texels.data()) == NC_NOERR;
    nc_close(file);
    if (!read) throw SourceError(name, "does not hold the whole elevation grid");
    return grid;
}

/// The finer relief: grey tiles on a scale of their own.
Field ReadReliefTiles(const Sources& sources) {
    constexpr int tileSize = 675, rows = 8, columns = 16;
    Field grey(columns * tileSize, rows * tileSize);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Field tile =
                sources.Grey(fmt::format("marble/data/maps/earth/srtm/3/{0:06}/{0:06}_{1:06}.jpg", row, column));
            for (int y = 0; y < tileSize; ++y)
                for (int x = 0; x < tileSize; ++x)
                    grey.At(column * tileSize + x, (rows - 1 - row) * tileSize + y) = tile.At(x, y);
        }
    return grey;
}

/// Learns what each grey means from the mean measured elevation of the land that has it.
Field GreyToMetres(const Field& grey, const Field& elevation, const Field& land) {
    Raster<vec2> sums(1, 256); // Metres and texels, by grey.
    for (std::size_t i = 0; i < grey.texels.size(); ++i)
        if (land.texels[i] > 0) sums.At(0, int(grey.texels[i] * 256)) += vec2(std::max(elevation.texels[i], 0.f), 1);
    Field metres = Transform(sums, [](vec2 sum) { return sum.x / std::max(sum.y, 50.f); });
    for (int i = 1; i < metres.height; ++i) metres.At(0, i) = std::max(metres.At(0, i), metres.At(0, i - 1));
    metres = Blur(metres, 3);
    return Transform(grey, [&](float value) { return metres.Sample({0.5f, value}); });
}

/// Rise over run to the east and the north.
vec2 Slope(const Field& metres, int x, int y) {
    const float rowSpacing = 20015e3f / float(metres.height);
    // Towards the poles the columns crowd together, so the two readings are taken further apart.
    const float narrowing = std::cos(glm::radians(Latitude(metres.Centre(x, y))));
    const int reach = int(std::min(1 / narrowing, 200.f));
    return vec2((metres.At(x + reach, y) - metres.At(x - reach, y)) / std::max(float(reach) * narrowing, 0.5f),
                metres.At(x, y + 1) - metres.At(x, y - 1)) /
           (2 * rowSpacing);
}

} // namespace

Field ReadElevation(const Sources& sources, int width, int height) {
    const Field grid = ReadElevationGrid(sources);
    // The grid's points lie on whole multiples of 5', from 0 E and from pole to pole.
    return Generate(width, height, [&](vec2 uv) {
        return grid.SampleCubic((vec2(Longitude(uv), Latitude(uv) + 90) * 12.f + 0.5f) / vec2(grid.width, grid.height));
    });
}

Field HeightMap(const Field& elevation, const Field& land) {
    // The grid has blocks of equal height in the lowlands, which a flood would show as rectangles.
    const Field rounded = Blur(elevation, 1.6f);
    const Field fromSeaLevel = Generate(land.width, land.height, [&](int x, int y) {
        const float metres = mix(rounded.At(x, y), elevation.At(x, y), Ramp(100, 600, std::abs(elevation.At(x, y))));
        return land.At(x, y) > 0 ? std::max(metres, lowestLand) : std::max(-metres, shallowestSea);
    });
    // A shore that is steeper on one side would pull the filtered coast towards the texel grid, in stair steps.
    // So near the coast both sides share one smooth steepness.
    const Field shore = Blur(Transform(fromSeaLevel, [](float metres) { return std::min(metres, 120.f); }), 2);
    return Generate(land.width, land.height, [&](int x, int y) {
        const float side = land.At(x, y), away = Ramp(0.9f, 1, std::abs(side));
        return Interpolate(levelOfMetres, side * mix(shore.At(x, y), fromSeaLevel.At(x, y), away * away));
    });
}

Raster<vec2> SlopeMap(const Sources& sources, const Field& elevation, const Field& land) {
    constexpr float landExaggeration = 12, seaExaggeration = 7;
    // Both sources come in steps (whole greys, contour lines), which would shade as terraces if left sharp.
    const Field ground =
        GreyToMetres(Blur(Shrink(ReadReliefTiles(sources), land.width, land.height), 0.55f), elevation, land);
    const Field seaFloor = Blur(Transform(elevation, [](float metres) { return std::min(metres, 0.f); }), 1.8f);
    return Generate(land.width, land.height, [&](int x, int y) {
        const vec2 slope = mix(Slope(seaFloor, x, y) * seaExaggeration, Slope(ground, x, y) * landExaggeration,
                               Ramp(-0.6f, 0.6f, land.At(x, y)));
        return 0.5f + 0.5f * slope / std::sqrt(1 + dot(slope, slope));
    });
}

} // namespace pelmora::bake
