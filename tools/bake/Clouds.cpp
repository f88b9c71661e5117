#include "Clouds.h"

#include "Filters.h"
#include "Noise.h"

namespace pelmora::bake {

Field CloudCover(const Sources& sources) {
    const Field photograph = sources.Grey("openuniverse/textures/clouds.jpg");
    return Generate(4096, 2048, [&](vec2 uv) {
        const vec3 d = Direction(uv);
        const float polar = Ramp(35, 52, std::abs(Latitude(uv)));
        const float base =
            mix(photograph.SampleCubic(uv), photograph.SampleCubic(MapPoint(vec3(d.y, -d.x, d.z))), polar);
        return Ramp(0.5f, 1.1f, base + 0.2f * Fbm(d * 50.f, 4, 1, 0.7f));
    });
}

} // namespace pelmora::bake
