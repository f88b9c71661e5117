#include "Clouds.h"

#include "Filters.h"
#include "Noise.h"

#include <glm/gtc/quaternion.hpp>

// The satellite picture is coarse, and plain white beyond 50 degrees. It gives the tropics their shapes and, tiled,
// every cloud its grain; the storm belts, wisps and speckle are made here. All is a function of the direction from
// the Earth's centre, which leaves no seam and no pinch at the poles.
namespace pelmora::bake {
namespace {

/// A low of the westerlies: a whirl with a front trailing from it towards the equator.
struct Storm {
    vec3 centre, east, poleward;
    float radius; ///< Radians.
    float twist; ///< Radians at the centre; the sign is the hemisphere's.
};

std::vector<Storm> Storms() {
    constexpr int perHemisphere = 8;
    Dice dice(11);
    std::vector<Storm> storms;
    for (const float side : {1.f, -1.f})
        for (int i = 0; i < perHemisphere; ++i) {
            const float latitude = side * (i % 2 == 0 ? dice.Between(42, 50) : dice.Between(54, 64));
            const float longitude = (float(i) + dice.Between(-0.25f, 0.25f)) * 360 / perHemisphere + side * 12 - 40;
            storms.push_back({Direction(latitude, longitude), Direction(0, longitude + 90),
                              Direction(latitude + side * 90, longitude), dice.Between(0.11f, 0.19f),
                              side * dice.Between(4, 7.5f)});
        }
    return storms;
}

struct Flow {
    vec3 origin; ///< Where the air over a place was before the storms wound it up.
    float front = 0; ///< Positive in a front's cloud, negative in the dry air behind it.
};

Flow TraceFlow(const std::vector<Storm>& storms, vec3 place) {
    Flow flow{place};
    for (const Storm& storm : storms) {
        const float away = distance(place, storm.centre) / storm.radius;
        if (away > 4.5f) continue;
        const float turn = storm.twist * std::exp(-1.7f * away) * Ramp(4.5f, 3, away);
        flow.origin = angleAxis(0.55f * turn, storm.centre) * flow.origin;
        const vec3 unwound = angleAxis(turn, storm.centre) * place;
        const float along = -dot(unwound, storm.poleward) / storm.radius;
        const float across = dot(unwound, storm.east) / storm.radius + 0.27f * along * along - 0.35f * along;
        const float width = 0.1f + 0.3f * Ramp(0, 0.8f, along) * Ramp(4, 0.8f, along);
        flow.front += (Bell(across / width) - 0.7f * Bell(across / width + 1.9f)) * Ramp(-0.2f, 0.15f, along) *
                      Ramp(4.4f, 2, away);
    }
    return flow;
}

/// The picture's tropical band, which holds all its detail, laid on the globe from three sides. About -0.5 to 0.5.
float Grain(const Field& detail, vec3 place, float scale) {
    const auto patch = [&](float s, float t, float shift) {
        const float folded = std::abs(2 * glm::fract(t * scale * 0.4f + shift) - 1);
        return detail.SampleCubic({s * scale / (2 * pi) + shift, mix(0.36f, 0.72f, folded)});
    };
    const vec3 weights = normalize(pow(abs(place), vec3(8)));
    return dot(weights,
               vec3(patch(place.z, place.y, 0.1f), patch(place.x, place.z, 0.45f), patch(place.x, place.y, 0.8f)));
}

/// Cloudier on the equator and in the westerlies, clearer in the subtropics and over the great deserts.
float Climate(vec3 place, float latitude) {
    constexpr Knot<float> belts[] = {{0, 0},      {6, 0.03f},  {20, -0.12f}, {32, -0.08f},
                                     {48, 0.03f}, {64, 0.06f}, {85, -0.06f}};
    static const vec3 deserts[] = {Direction(23, 0), Direction(23, 24), Direction(26, 50), Direction(-25, 132),
                                   Direction(-24, 20)};
    float bias = Interpolate(belts, std::abs(latitude));
    for (const vec3 desert : deserts) bias -= 0.25f * Bell(distance(place, desert) / 0.22f);
    return bias;
}

} // namespace

Field CloudCover(const Sources& sources) {
    Field picture = sources.Grey("openuniverse/textures/clouds.jpg");
    for (int y = 0; y < picture.height; ++y) // The outermost columns hold a dark line.
        for (const int x : {-1, 0}) picture.At(x, y) = mix(picture.At(-2, y), picture.At(1, y), float(x + 2) / 3);
    const Field overcast = Blur(picture, 28);
    const Field detail =
        Generate(picture.width, picture.height, [&](int x, int y) { return picture.At(x, y) - overcast.At(x, y); });
    const auto storms = Storms();

    return Generate(4096, 2048, [&](vec2 uv) {
        const vec3 exact = Direction(uv);
        const vec3 place = normalize(exact + 0.028f * FbmVector(exact * 6.f, 5, 1));
        const Flow flow = TraceFlow(storms, place);
        const vec3 stretched = flow.origin * vec3(1, 1.7f, 1);
        const float tropical = Ramp(46, 28, std::abs(Latitude(uv)));

        const float systems =
            mix(0.42f * Fbm(stretched * 4.f, 4, 4, 0.6f) + 0.35f * Grain(detail, flow.origin, 1.3f),
                0.8f * detail.SampleCubic(MapPoint(flow.origin)) + 0.2f * Fbm(place * 3.f, 2, 5), tropical);
        const float moisture = systems + 0.33f * flow.front + Climate(place, Latitude(uv));
        const float grain = 0.3f * Grain(detail, normalize(mix(place, flow.origin, 0.6f)), 3.6f) +
                            0.09f * Fbm(place * 70.f, 4, 6, 0.75f);
        const float deck =
            1 - std::exp(-4.2f * Ramp(-0.03f, 0.18f, moisture + grain) * (std::max(moisture + grain, 0.f) + 0.04f));

        const float haze = 0.2f * Ramp(-0.22f, 0.15f, moisture + 1.3f * grain);
        const float unsettled = Ramp(-0.35f, 0, moisture) * Ramp(-0.15f, 0.35f, Fbm(place * 9.f, 3, 7));
        const float cumulus =
            0.65f * Ramp(0.1f, 0.65f, Fbm(exact * 190.f, 2, 8, 0.7f) + 1.5f * grain - 0.55f * (1 - unsettled));
        const vec3 combed = (flow.origin + 0.16f * FbmVector(place * 2.5f, 2, 9)) * vec3(9, 60, 9);
        const float cirrus = 0.5f * Ramp(-0.2f, 0.8f, Fbm(combed, 4, 12, 0.7f)) *
                             Ramp(0.05f, 0.55f, Fbm(stretched * 3.f, 3, 13) + 0.5f * moisture);
        return 1 - (1 - deck) * (1 - haze) * (1 - cumulus) * (1 - cirrus);
    });
}

} // namespace pelmora::bake
