/*
 * Each late update reads the planet's spaghettification strength, turns it into a fade share, and
 * sets the air, clouds, spin, swirl, prominence and disk shader values from it. The set-up must
 * come first, because the fades are worked out afresh from the resting values it saves and so do
 * not build up from frame to frame. Spin and hidden nodes also need a confirmed black hole that
 * the planet refers to, while the fades follow the strength alone. Cancelling clears the
 * confirmation and writes the resting values back.
 */
#include "celestial/blackhole/BlackHolePlanetVfxBinder.h"

#include "core/planet/PlanetShading.h"
#include "core/planet/PlanetSpinBySimDay.h"
#include "core/planet/QorPlanet.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Parallel.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/space/AtmosphereShell.h"
#include "engine/space/CloudSphere.h"
#include "engine/space/SolarProminence.h"

#include <atomic>

namespace pelmora {
namespace {

/// As the shaders have it: how far a point has been pressed into the disk, by how little it stands off the plane for
/// its distance from the hole, and only within the disk's reach.
float PressedShare(Vector3 world, Vector4 hole, Vector3 axis) {
    // Splits the offset from the hole into a height along the axis and a distance across it. A
    // point 990 across and 49.5 high has a ratio of 0.05 and counts as fully flat; at 198 high the
    // ratio is 0.2 and the share is 0.
    const Vector3 away = world - hole.Xyz();
    const float height = Dot(away, axis);
    const float across = (away - axis * height).Length();
    const float flatness = 1 - SmoothStep(InverseLerp(0.05f, 0.2f, std::abs(height) / std::max(across, 1e-3f)));
    // `hole.w` carries the disk's inner radius, so the reach scales with it: at 330 the share
    // starts to drop 1155 units out and is gone at 1650. The radius must not be 0 here.
    return flatness * (1 - SmoothStep(InverseLerp(3.5f, 5.0f, across / hole.w)));
}

} // namespace

void BlackHolePlanetVfxBinder::SetUp() {
    // Awake, OnEnable and every late update come through here, but the body runs once. A second
    // pass would save values that are already faded as the resting ones. A reference that is still
    // unset after the first pass is not searched for again.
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
    if (planet && planet->material && !swallowedTwin) {
        // The disturbed variant, since the pull has made the crust glow long before all of it lies in the disk.
        swallowedTwin = Material::Opaque(planet->material->shader);
        *swallowedTwin = *planet->material;
        // The keywords go on a copy, so the planet's own material keeps its present look. The last
        // two are those that `ShowDisk` switches on at the end.
        for (const std::string_view keyword : {PlanetShading::disturbedKeyword, pressedKeyword, swallowedKeyword})
            swallowedTwin->SetKeyword(keyword, true);
    }
    if (planet && !saved.swirlCached) {
        saved.swirl = planet->swirlStrength;
        saved.swirlCached = true;
    }
    cached = true;
}

void BlackHolePlanetVfxBinder::SetProminence(SolarProminence* value) {
    prominence = value;
    // The calm brightness is taken only once. A prominence given after that is flared from, and
    // reset to, the brightness cached first.
    if (!value || saved.prominenceCached) return;
    saved.prominenceBrightness = saved.prominenceNow = value->brightness;
    saved.prominenceCached = true;
}

void BlackHolePlanetVfxBinder::NotifyBlackHoleCanceledOrReset() {
    blackHoleConfirmed = false;
    // The spin has to be restored here, since the late update only ever sets it to 0. The air and
    // cloud fades are recomputed in the next late update, so these values last only if the
    // strength is back at `fadeStartStrength`.
    if (spinBySimDay) spinBySimDay->degreesPerSimDay = saved.spin;
    if (atmosphere) {
        atmosphere->brightness = saved.atmosphereBrightness;
        atmosphere->innerMeshRadius = saved.atmosphereRadius;
    }
    if (cloudSphere) {
        cloudSphere->radius = saved.cloudRadius;
        cloudSphere->opacity = 1;
    }
    if (prominence) prominence->brightness = saved.prominenceNow = saved.prominenceBrightness;
}

void BlackHolePlanetVfxBinder::LateUpdate() {
    SetUp();
    if (!planet) return;
    const float strength = planet->spaghettificationStrength;
    const bool active = blackHoleConfirmed && planet->blackHole;
    // With the default limits of 0 and 5, a strength of 2.5 gives 0.5.
    const float f = InverseLerp(fadeStartStrength, fadeEndStrength, strength);

    if (active && spinBySimDay) {
        spinBySimDay->degreesPerSimDay = 0;
        SetActive(lightning, false);
    }
    // While sinking, the shells' nodes hide as soon as the hole is active; otherwise they stay
    // until the fade is complete, so that it can be seen.
    const bool hideShells = active && (sinkAirAndClouds || f >= 1);
    if (atmosphere) {
        atmosphere->brightness = saved.atmosphereBrightness * (1 - f);
        // The air shrinks twice as fast as the clouds: at f = 0.25 its radius is half the saved
        // one, while theirs is still three quarters.
        if (sinkAirAndClouds) atmosphere->innerMeshRadius = saved.atmosphereRadius * (1 - 2 * f);
        if (hideShells) SetActive(Atmo, false);
    }
    if (active) SetActive(Aurora, false);
    if (cloudSphere) {
        if (sinkAirAndClouds)
            cloudSphere->radius = saved.cloudRadius * (1 - f);
        else
            cloudSphere->opacity = 1 - f;
        if (hideShells) {
            SetActive(Cloud, false);
            SetActive(Lightning, false);
        }
    }
    // The exponential makes the easing independent of the frame rate, as two half frames leave the
    // same remainder as one whole frame. At speed 6 and 1/60 s, about 0.095 of the gap is closed.
    const float eased = Clamp01(1 - std::exp(-followSpeed * Time::delta));
    EaseSwirl(eased);
    FlareProminence(eased);
    ShowDisk(active);
}

void BlackHolePlanetVfxBinder::EaseSwirl(float eased) {
    // Without a black hole the swirl returns to its saved value at once, not eased.
    if (!planet->blackHole) {
        if (saved.swirlCached) planet->swirlStrength = saved.swirl;
        return;
    }
    const Node& root = planet->planetRoot ? *planet->planetRoot : planet->node().Root();
    // Halfway, at 15500 units, k is 0.5 and the goal is 10.25 with the default swirls.
    const float k = InverseLerp(nearDist, farDist, Distance(root.Position(), planet->blackHole->Position()));
    const float goal = swirlMin + (swirlMax - swirlMin) * k;
    planet->swirlStrength += (goal - planet->swirlStrength) * eased;
}

void BlackHolePlanetVfxBinder::FlareProminence(float eased) {
    if (!prominence || !planet->blackHole || !planet->blackHoleMarker) return;
    const float gap = Distance(planet->blackHoleMarker->Position(), planet->blackHole->Position());
    // The flare starts at a gap of 1000 and is full at 200. At 600, q is 0.5, so a calm brightness
    // of 20 aims for 60.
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
    // Once found swallowed, the planet stays so until the hole is no longer active, which also
    // spares the scan of all vertices in later frames. The scan runs only while active, when
    // `hole` holds a real position and radius.
    swallowed = active && (swallowed || CrustLiesInDisk(hole, axis.Xyz()));
    if (planet->material) {
        planet->material->SetKeyword(pressedKeyword, active);
        planet->material->SetKeyword(swallowedKeyword, swallowed);
    }
    if (MeshRenderer* lava = planet->lavaMeshFilter; lava && lava->material) {
        lava->material->Set("_BlackHole", hole);
        lava->material->Set("_BlackHoleAxis", axis);
        lava->material->SetKeyword(pressedKeyword, active);
    }
}

bool BlackHolePlanetVfxBinder::CrustLiesInDisk(Vector4 hole, Vector3 axis) const {
    const MeshPtr& mesh = planet->GeneratedMesh();
    // Without vertices there is no proof that the crust is pressed, so its surface goes on being
    // drawn.
    if (!mesh || mesh->positions.empty()) return false;
    // What is left of the surface where the rock's share is this much is lost in the gas over it.
    constexpr float wholeShare = 0.95f;
    const Matrix4 toWorld = planet->node().LocalToWorld();
    // The workers share one flag that only goes from false to true, and no other data is passed
    // through it, so relaxed loads are enough. The first point found outside lets the other ranges
    // stop early.
    std::atomic<bool> outside = false;
    ForEachRange(mesh->positions.size(), [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end && !outside.load(std::memory_order_relaxed); ++i)
            if (PressedShare(toWorld.MultiplyPoint(mesh->positions[i]), hole, axis) < wholeShare) outside = true;
    });
    return !outside;
}

} // namespace pelmora
