#include "celestial/blackhole/BlackHolePlanetVfxBinder.h"

#include "core/planet/PlanetSpinBySimDay.h"
#include "core/planet/QorPlanet.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/space/AtmosphereShell.h"
#include "engine/space/CloudSphere.h"
#include "engine/space/SolarProminence.h"

namespace pelmora {

void BlackHolePlanetVfxBinder::SetUp() {
    if (cached) return;
    Node& self = node();
    if (!planet)
        planet = self.Get<QorPlanet>() ? self.Get<QorPlanet>() : self.GetInChildren<QorPlanet>(Inactive::Include);
    if (!spinBySimDay) spinBySimDay = self.Get<PlanetSpinBySimDay>();
    if (!atmosphere) atmosphere = self.GetInChildren<AtmosphereShell>(Inactive::Include);
    if (!cloudSphere) cloudSphere = self.GetInChildren<CloudSphere>(Inactive::Include);
    if (!prominence) prominence = World::Find<SolarProminence>(Inactive::Include);

    if (spinBySimDay) saved.spin = spinBySimDay->degreesPerSimDay;
    if (atmosphere) {
        saved.atmosphereBrightness = atmosphere->brightness;
        saved.atmosphereRadius = atmosphere->innerMeshRadius;
    }
    if (cloudSphere) saved.cloudRadius = cloudSphere->radius;
    if (prominence) {
        saved.prominenceBrightness = saved.prominenceNow = prominence->brightness;
        saved.prominenceCached = true;
    }
    if (planet && !saved.swirlCached) {
        saved.swirl = planet->swirlStrength;
        saved.swirlCached = true;
    }
    cached = true;
}

void BlackHolePlanetVfxBinder::SetProminence(SolarProminence* value) {
    prominence = value;
    if (!value || saved.prominenceCached) return;
    saved.prominenceBrightness = saved.prominenceNow = value->brightness;
    saved.prominenceCached = true;
}

void BlackHolePlanetVfxBinder::NotifyBlackHoleCanceledOrReset() {
    blackHoleConfirmed = false;
    if (spinBySimDay) spinBySimDay->degreesPerSimDay = saved.spin;
    if (atmosphere) {
        atmosphere->brightness = saved.atmosphereBrightness;
        atmosphere->innerMeshRadius = saved.atmosphereRadius;
    }
    if (cloudSphere) cloudSphere->radius = saved.cloudRadius;
    if (prominence) prominence->brightness = saved.prominenceNow = saved.prominenceBrightness;
}

void BlackHolePlanetVfxBinder::LateUpdate() {
    SetUp();
    if (!planet) return;
    const float strength = planet->spaghettificationStrength;
    const bool active = blackHoleConfirmed && planet->blackHole;
    const float f = InverseLerp(fadeStartStrength, fadeEndStrength, strength);

    if (active && spinBySimDay) {
        spinBySimDay->degreesPerSimDay = 0;
        SetActive(lightning, false);
    }
    if (atmosphere) {
        atmosphere->brightness = saved.atmosphereBrightness * (1 - f);
        atmosphere->innerMeshRadius = saved.atmosphereRadius * (1 - 2 * f);
        if (active) SetActive(Atmo, false);
    }
    if (active) SetActive(Aurora, false);
    if (cloudSphere) {
        cloudSphere->radius = saved.cloudRadius * (1 - f);
        if (active) {
            SetActive(Cloud, false);
            SetActive(Lightning, false);
        }
    }
    const float eased = Clamp01(1 - std::exp(-followSpeed * Time::delta));
    EaseSwirl(eased);
    FlareProminence(eased);
    ShowDisk(active);
}

void BlackHolePlanetVfxBinder::EaseSwirl(float eased) {
    if (!planet->blackHole) {
        if (saved.swirlCached) planet->swirlStrength = saved.swirl;
        return;
    }
    const Node& root = planet->planetRoot ? *planet->planetRoot : planet->node().Root();
    const float k = InverseLerp(nearDist, farDist, Distance(root.Position(), planet->blackHole->Position()));
    const float goal = swirlMin + (swirlMax - swirlMin) * k;
    planet->swirlStrength += (goal - planet->swirlStrength) * eased;
}

void BlackHolePlanetVfxBinder::FlareProminence(float eased) {
    if (!prominence || !planet->blackHole || !planet->blackHoleMarker) return;
    const float gap = Distance(planet->blackHoleMarker->Position(), planet->blackHole->Position());
    const float q = Clamp01((1000 - gap) / 800);
    const float goal = saved.prominenceBrightness + (100 - saved.prominenceBrightness) * q;
    saved.prominenceNow += (goal - saved.prominenceNow) * eased;
    prominence->brightness = saved.prominenceNow;
}

void BlackHolePlanetVfxBinder::ShowDisk(bool active) {
    // The pull flattens the planet toward the plane through the black hole across the planet's own axis.
    const Vector4 hole = active ? Vector4::From(planet->blackHole->Position(), diskInnerRadius) : Vector4{};
    const Vector4 axis = Vector4::From(planet->node().Up(), 0);
    planet->properties.Set("_BlackHole", hole);
    planet->properties.Set("_BlackHoleAxis", axis);
    if (planet->material) planet->material->SetKeyword(pressedKeyword, active);
    if (MeshRenderer* lava = planet->lavaMeshFilter; lava && lava->material) {
        lava->material->Set("_BlackHole", hole);
        lava->material->Set("_BlackHoleAxis", axis);
        lava->material->SetKeyword(pressedKeyword, active);
    }
}

} // namespace pelmora
