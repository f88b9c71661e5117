/*
 * Advances the storm's own clock, works out the centre from it and writes the whole state to the
 * material every frame.
 */
#include "weather/hurricane/HurricaneControllerV2B.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace pelmora {

Vector2 HurricaneControllerV2B::CenterAt(float days) const {
    // The floor keeps a zero duration from dividing by zero. With the default path, day 1.75 of 7
    // gives `s` 0.25 and `e` about 0.156, so the centre is near (14.0, 146.9).
    const float s = Clamp01(days / std::max(durationDays, 0.0001f));
    const float e = s * s * (3 - 2 * s);
    return startLatLon + (endLatLon - startLatLon) * e;
}

void HurricaneControllerV2B::Update() {
    if (!hurricaneMat) return;
    simT += Time::delta * simDaysPerSecond;
    const Vector2 center = CenterAt(simT);
    Material& material = *hurricaneMat;
    material.Set("_CenterLat", center.x);
    material.Set("_CenterLon", center.y);
    material.Set("_RadiusDeg", radiusDeg);
    material.Set("_SwirlFreq", swirlFreq);
    material.Set("_SwirlTight", swirlTight);
    material.Set("_SwirlAmp", swirlAmp);
    // Flips with the hemisphere; the equator counts as north.
    material.Set("_SpinSign", center.x >= 0 ? 1.0f : -1.0f);
    material.Set("_WindX", windX);
    material.Set("_WindY", windY);
    material.Set("_WindSpeed", windSpeed);
    material.Set("_TimeParam", static_cast<float>(Time::now));

    const SunLight* light = sun ? sun.Get() : SunLight::Instance.Get();
    // With no light, the material keeps the last Sun direction written.
    if (!light) return;
    const Vector3 toward = light->node().Forward().Normalized();
    material.Set("_SunDirX", toward.x);
    material.Set("_SunDirY", toward.y);
    material.Set("_SunDirZ", toward.z);
}

} // namespace pelmora
