/*
 * Bakes the maps of the planets and the Moon, Saturn's rings and a tiling noise texture. The
 * globes come from source images that are recoloured or repaired, while the rings and the noise
 * are computed from tables and Fbm. Mars shares Graded with the planets but has its own job, which
 * also turns the map and whitens the poles.
 */
#include "Filters.h"
#include "Jobs.h"
#include "Noise.h"

#include <fmt/core.h>

namespace pelmora::bake {
namespace {

/// The source maps are garish, so each is moved to the colour that the planet has to the eye.
struct Grade {
    const char* planet;
    vec3 meanColour;
    float contrast; ///< Of light and dark.
    float colourfulness; ///< Of the differences in hue.
};

constexpr Grade grades[] = {
    {"mercury", {0.53f, 0.50f, 0.47f}, 0.55f, 0.1f}, {"venus", {0.88f, 0.80f, 0.63f}, 1, 0.7f},
    {"jupiter", {0.76f, 0.68f, 0.58f}, 1, 0.6f},     {"saturn", {0.81f, 0.73f, 0.56f}, 1.1f, 0.5f},
    {"uranus", {0.64f, 0.80f, 0.84f}, 1, 0.6f},      {"neptune", {0.32f, 0.48f, 0.80f}, 0.8f, 0.3f},
    {"pluto", {0.70f, 0.61f, 0.52f}, 0.7f, 0.7f},
};

constexpr Grade marsGrade{"mars", {0.62f, 0.46f, 0.34f}, 1.35f, 0.28f};

Picture Graded(const Sources& sources, const Grade& grade) {
    const Picture source = sources.Colour(fmt::format("openuniverse/textures/{}.jpg", grade.planet));
    const vec3 mean = Shrink(source, 1, 1).At(0, 0);
    return Transform(source, [&](vec3 colour) {
        // Luma's weights sum to 1, so the first term below sets the lightness and the second,
        // whose luma is 0, only the hue. A texel at the source's mean becomes meanColour; with a
        // contrast of 0.55, one that is 0.1 lighter ends 0.055 lighter.
        const float lighter = Luma(colour - mean);
        return grade.meanColour * (1 + grade.contrast * lighter / Luma(grade.meanColour)) +
               grade.colourfulness * (colour - mean - lighter);
    });
}

/// From the inner edge of the C ring (u = 0, 1.24 planet radii) to the outer edge of the A ring (2.27 radii).
Raster<vec4> SaturnRings() {
    // Opacity is 0 at both ends, so the rings fade out at the texture's edges. The dips after 1.94
    // and at 2.214 are the Cassini Division and the Encke Gap.
    constexpr Knot<float> opacity[] = {{1.24f, 0},      {1.26f, 0.12f},  {1.52f, 0.3f},   {1.54f, 0.7f},
                                       {1.72f, 0.97f},  {1.94f, 0.92f},  {1.955f, 0.1f},  {2.02f, 0.16f},
                                       {2.035f, 0.75f}, {2.205f, 0.58f}, {2.214f, 0.05f}, {2.223f, 0.55f},
                                       {2.26f, 0.5f},   {2.27f, 0}};
    constexpr Knot<vec3> colour[] = {{1.24f, {0.48f, 0.44f, 0.40f}},
                                     {1.55f, {0.72f, 0.64f, 0.53f}},
                                     {1.85f, {0.90f, 0.82f, 0.68f}},
                                     {2.27f, {0.72f, 0.67f, 0.60f}}};
    // Only u matters, so the four rows are alike.
    return Generate(1024, 4, [&](vec2 uv) {
        const float radius = mix(1.24f, 2.27f, uv.x), ringlets = Fbm({radius * 24, 0.3f, 0.6f}, 5, 3, 0.8f);
        return vec4(Interpolate(colour, radius), Interpolate(opacity, radius)) * (1 + 0.16f * ringlets);
    });
}

} // namespace

void BakePlanets(const Sources& sources, Output& output) {
    for (const Grade& grade : grades) output.WriteOpaque(grade.planet, Graded(sources, grade));
    output.WriteTexture("saturn_rings", SaturnRings(), PixelFormat::Srgba8);
}

void BakeMars(const Sources& sources, Output& output) {
    const Picture graded = Graded(sources, marsGrade);
    output.WriteOpaque("mars", Generate(graded.width, graded.height, [&](int x, int y) {
                           const vec3 colour =
                               graded.At(x + graded.width / 2, y); // Longitude 0 moves to the left edge.
                           const float polar = Ramp(65, 75, std::abs(Latitude(graded.Centre(x, y))));
                           // Dark polar ground keeps its colour: at latitude 70 with a blue of
                           // 0.65 both ramps give 0.5, so the texel moves a quarter of the way to
                           // white.
                           return mix(colour, vec3(0.95f, 0.93f, 0.90f), polar * Ramp(0.5f, 0.8f, colour.b));
                       }));
}

void BakeMoon(const Sources& sources, Output& output) {
    const Picture mosaic = sources.Colour("marble/data/maps/moon/clementine/clementine.jpg");
    // The gaps between the photographs are black, with a dark rim from the compression.
    const Field gaps = Blur(Transform(mosaic, [](vec3 colour) { return Ramp(0.13f, 0.07f, Luma(colour)); }), 1.2f);
    // This ramp falls, so a blurred gap of 0.12 or more counts as unknown. That low limit widens
    // the mask past the black to take in the dark rim.
    output.WriteOpaque("moon", FillGaps(mosaic, Transform(gaps, [](float gap) { return Ramp(0.12f, 0.02f, gap); })));
}

void BakeNoise(const Sources&, Output& output) {
    constexpr int size = 512;
    Raster<vec4> noise(size, size);
    for (int channel = 0; channel < 4; ++channel) {
        // The channels start at 4, 8, 16 and 32 cells with 5, 5, 4 and 3 octaves. The finest
        // octave thus has 64 cells in the first and 128 in the others, which leaves at least 4
        // texels to a cell.
        const Field field = Normalise(Generate(
            size, size, [&](vec2 uv) { return TilingFbm(uv, 4 << channel, std::min(5, 6 - channel), channel + 1); }));
        for (std::size_t i = 0; i < field.texels.size(); ++i) noise.texels[i][channel] = field.texels[i];
    }
    output.WriteTexture("noise", noise, PixelFormat::Rgba8);
}

} // namespace pelmora::bake
