#include "Jobs.h"
#include "Noise.h"

// No package holds Mars's elevation, so it is modelled from the known landforms. Heights are in kilometres, places
// in degrees north and east, and sizes in degrees of arc (59 km each).
namespace pelmora::bake {
namespace {

constexpr float lowest = -9, highest = 22;

struct Landform {
    float north, east, radius, height;
};

/// The latitude at which the southern highlands fall to the northern plains, by longitude.
constexpr Knot<float> highlandEdge[] = {{0, 36},   {30, 43},  {65, 38},  {85, 22},  {105, 8},  {135, 0},
                                        {175, -9}, {205, -4}, {222, 12}, {235, 42}, {255, 54}, {285, 44},
                                        {305, 26}, {322, 10}, {340, 17}, {360, 36}};

constexpr Landform swells[] = {
    {0, 250, 25, 4.6f}, // Tharsis
    {-14, 258, 11, 3}, // Syria Planum
    {-28, 275, 15, 2.2f}, // Thaumasia
    {40, 250, 9, 5.5f}, // Alba Mons
    {24, 148, 11, 4.5f}, // Elysium
    {22, 20, 22, -2.2f}, // Arabia Terra
    {45, 112, 20, -1}, // Utopia Planitia
    {-6, 325, 15, -2}, // The outflow channels
    {90, 0, 7, 2.6f}, // The north polar cap
    {-87, 0, 10, 2.4f}, // The south polar cap
};

/// Heights are those of the summits.
constexpr Landform volcanoes[] = {
    {18.6f, 226.2f, 5.6f, 21.2f}, // Olympus Mons
    {11.9f, 255.9f, 3.6f, 18.2f}, // Ascraeus Mons
    {1.5f, 247, 3.2f, 14}, // Pavonis Mons
    {-8.3f, 239.9f, 3.8f, 17.7f}, // Arsia Mons
    {25, 147.2f, 2.8f, 14}, // Elysium Mons
    {32.1f, 150.2f, 1.6f, 4.8f}, // Hecates Tholus
    {13.4f, 269.3f, 1.3f, 9}, // Tharsis Tholus
    {-9.2f, 174.8f, 1.8f, 3.2f}, // Apollinaris Mons
};

/// Heights are those of the floors.
constexpr Landform basins[] = {
    {-42.4f, 70.5f, 19, -7.2f}, // Hellas
    {-49.7f, 316, 10, -3}, // Argyre
    {12.9f, 87, 12, -3.8f}, // Isidis
};

/// Heights are depths.
constexpr Landform namedCraters[] = {
    {-13.9f, 55.6f, 3.9f, 1.8f}, // Huygens
    {-2.7f, 16.7f, 3.9f, 1.5f}, // Schiaparelli
    {23.4f, 32.1f, 3.4f, 1.4f}, // Cassini
    {-40.5f, 202, 2.5f, 2.6f}, // Newton
    {-52, 278.6f, 1.7f, 2.6f}, // Lowell
    {50.5f, 29.3f, 2, 2.4f}, // Lyot
};

/// Valles Marineris by longitude: the latitude of its middle, its half width and its depth.
constexpr Knot<vec3> canyon[] = {{257, {-6.5f, 1.4f, 0}},  {266, {-7, 1, 4}},        {276, {-7.3f, 1, 7}},
                                 {287, {-9.5f, 2.6f, 8}},  {294, {-12.5f, 1.2f, 8}}, {305, {-14.5f, 1.2f, 7}},
                                 {316, {-12, 2.2f, 4.5f}}, {324, {-4, 3.5f, 2}},     {328, {4, 4, 0}}};

/// The distance from the landform's centre, in its radii.
float Away(const Landform& form, vec3 place) {
    const float cosine = dot(place, Direction(form.north, form.east));
    return glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f))) / form.radius;
}

vec2 NorthAndEast(vec3 place) {
    const vec2 uv = MapPoint(place);
    return {Latitude(uv), glm::fract(uv.x + 0.5f) * 360};
}

float Highland(vec3 place) {
    const vec2 at = NorthAndEast(place);
    return Ramp(9, -11, at.x - Interpolate(highlandEdge, at.y) + 9 * Fbm(place * 5.f, 5, 1, 0.6f));
}

/// 1 on the old, rough and cratered ground; low on the northern plains and the lavas of Tharsis.
float Age(vec3 place) {
    return 0.12f + 0.88f * Highland(place) * Ramp(1.1f, 1.9f, Away(swells[0], place));
}

float Ground(vec3 exact) {
    const vec3 place = normalize(exact + 0.012f * FbmVector(exact * 14.f, 4, 2));
    float height = mix(-4.2f, 1.4f, Highland(place));
    for (const Landform& swell : swells) height += swell.height * Bell(Away(swell, place));
    for (const Landform& basin : basins) {
        const float away = Away(basin, place) * (1 + 0.25f * Fbm(place * 4.f, 3, 5));
        height = mix(height + 0.9f * Bell((away - 1.3f) / 0.45f), basin.height, Ramp(1.2f, 0.5f, away));
    }
    height += 0.5f * Fbm(exact * 4.f, 3, 6) + 0.75f * Age(exact) * Fbm(exact * 18.f, 5, 7, 0.6f);
    for (const Landform& volcano : volcanoes) {
        const float away = Away(volcano, normalize(mix(exact, place, 0.4f)));
        const float shield = 0.3f * Ramp(1.1f, 0.85f, away) + 0.7f * Ramp(1.05f, 0.08f, away);
        height = mix(height, volcano.height, shield - 0.12f * Ramp(0.17f, 0.08f, away));
    }
    const vec2 at = NorthAndEast(place);
    const vec3 section = Interpolate(canyon, at.y);
    return height - section.z * Ramp(1.3f, 0.4f, std::abs(at.x - section.x) / section.y);
}

vec3 Place(vec2 uv) {
    return Direction(Latitude(uv), uv.x * 360);
}

void Dig(Field& relief, const Landform& crater) {
    constexpr float reach = 2; // Radii; the ejecta end here.
    const float rowsPerDegree = float(relief.height) / 180, degrees = reach * crater.radius;
    const float narrowing = std::max(std::cos(glm::radians(std::abs(crater.north) + degrees)), 1e-3f);
    const int row = int((crater.north + 90) * rowsPerDegree), rows = int(degrees * rowsPerDegree) + 1;
    const int column = int(crater.east * rowsPerDegree),
              columns = std::min(int(float(rows) / narrowing), relief.width / 2);
    for (int y = std::max(row - rows, 0); y <= std::min(row + rows, relief.height - 1); ++y)
        for (int x = column - columns; x < column + columns; ++x) {
            const float away = Away(crater, Place(relief.Centre(x, y)));
            const float rim = 0.3f * Ramp(0.6f, 1, away) * std::pow(Ramp(reach, 0.9f, away), 3.f);
            relief.At(x, y) += crater.height * (rim - Ramp(1, 0.55f, away));
        }
}

} // namespace

void BakeMarsRelief(const Sources&, Output& output) {
    Field relief = Generate(2048, 1024, [](vec2 uv) { return Ground(Place(uv)); });
    for (const Landform& crater : namedCraters) Dig(relief, crater);
    Dice dice(4);
    for (int i = 0; i < 5000; ++i) {
        const float north = glm::degrees(std::asin(dice.Between(-1, 1))), east = dice.Between(0, 360);
        const float radius = 0.3f / std::sqrt(dice.Between(0.015f, 1)); // Small ones far outnumber the large.
        if (dice.Between(0, 1) < Age(Direction(north, east)))
            Dig(relief, {north, east, radius, dice.Between(0.4f, 1.3f) * std::sqrt(radius)});
    }
    output.WriteTexture("mars_height", Transform(relief, [](float km) { return (km - lowest) / (highest - lowest); }),
                        PixelFormat::Alpha16);
}

} // namespace pelmora::bake
