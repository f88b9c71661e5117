/*
 * Shows a burst on the globe as a flash and, when a slot can be had, a mushroom cloud from a fixed
 * pool. Spawn hands the flash on first, then asks ChooseSlot for a cloud, which it creates on
 * first use and afterwards reuses. Update drives the flashes and the active clouds while the
 * planet is active; a cloud whose time is up switches its node off, and that is what marks its
 * slot as free. Nothing moves before the first Spawn, since the planet to watch comes from there.
 */
#include "impacts/nuclear/NuclearCloudSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "impacts/nuclear/NuclearCloudVisual.h"
#include "impacts/nuclear/NuclearFlashSystem.h"

namespace pelmora {

void NuclearCloudSystem::Spawn(QorPlanet* planet, Vector3 groundPoint, float yieldMt, float radiusKm, bool ocean,
                               float leastScreenShare) {
    terrain = planet;
    if (!source) source = Resources::Load<Material>("NuclearCloud");
    if (!planet || !source || !Gpu::Supports(source->shader))
        return Log::Error("Nuclear cloud material or Earth terrain is unavailable.");

    Node& globe = planet->node();
    // The planet's radius in its own units over its radius in km: 50 units for 6400 km make a km
    // 0.0078 units. The floor of 1 km keeps a zero radius from dividing.
    const float unitsPerKm = planet->radius / std::max(radiusKm, 1.0f);
    if (!flashes) flashes = globe.CreateChild("Batched nuclear flashes").Add<NuclearFlashSystem>();
    flashes->Spawn(groundPoint, yieldMt, unitsPerKm);

    const std::optional<std::size_t> slot = ChooseSlot(groundPoint, yieldMt);
    // A burst that is refused a cloud has still had its flash.
    if (!slot) return;
    Ref<NuclearCloudVisual>& cloud = clouds[*slot];
    if (!cloud) {
        cloud = globe.CreateChild("Nuclear mushroom cloud " + std::to_string(*slot)).Add<NuclearCloudVisual>();
        cloud->Initialize(*source);
    }
    Node& foot = cloud->node();
    foot.SetParent(&globe, KeepPose::Local);
    foot.SetPosition(groundPoint);
    foot.SetRotation(Quaternion::FromTo(Vector3::up, (groundPoint - globe.Position()).Normalized()));
    // A reused cloud still carries its last enlargement, and KeepVisible leaves the scale alone
    // when there is no camera. The whole pose must be set before Begin, which renders at once from
    // the node's position.
    foot.SetLocalScale(Vector3::one);
    cloud->Begin(yieldMt, unitsPerKm, ocean, leastScreenShare);
    next = (*slot + 1) % Capacity;
}

std::optional<std::size_t> NuclearCloudSystem::ChooseSlot(Vector3 groundPoint, float yieldMt) const {
    std::optional<std::size_t> oldest, oldestHidden;
    for (std::size_t k = 0; k < Capacity; ++k) {
        const std::size_t slot = (next + k) % Capacity;
        const NuclearCloudVisual* cloud = clouds[slot];
        if (!cloud || !cloud->node().IsActive()) return slot;
        const auto keepOlder = [&](std::optional<std::size_t>& best) {
            if (!best || cloud->Age() > clouds[*best]->Age()) best = slot;
        };
        keepOlder(oldest);
        if (!IsFacingCamera(cloud->node().Position())) keepOlder(oldestHidden);
    }

    const bool facing = IsFacingCamera(groundPoint);
    // A cloud behind the globe gives way at once to a burst in view, however young it is.
    if (facing && oldestHidden) return oldestHidden;
    const std::optional<std::size_t> candidate = facing ? oldest : oldestHidden;
    if (!candidate) return std::nullopt;
    const NuclearCloudVisual& present = *clouds[*candidate];
    // A burst in view competes here with the oldest cloud, a hidden burst only with the oldest
    // hidden one. A cloud 10 s old and 10 km tall yields only to one taller than 15 km.
    const bool farTaller = NuclearCloudProfile::Evaluate(yieldMt).heightKm > 1.5f * present.Profile().heightKm;
    return present.Age() >= MinimumGrowthSeconds || farTaller ? candidate : std::nullopt;
}

bool NuclearCloudSystem::IsFacingCamera(Vector3 point) const {
    const Camera* camera = Camera::Main();
    if (!camera || !terrain) return true;
    const Vector3 outward = (point - terrain->node().Position()).Normalized();
    // The camera must stand at least about 1.1 degrees above the point's horizon, as the sine of
    // that angle is 0.02.
    return Dot(outward, (camera->node().Position() - point).Normalized()) > 0.02f;
}

Vector3 NuclearCloudSystem::SurfacePoint(const QorPlanet& planet, Vector3 point) {
    const Node& globe = planet.node();
    const Vector3 direction = globe.PointToLocal(point).Normalized();
    if (planet.meshCollider) {
        // The ray starts outside the radius plus the displacement, so that it meets the collider
        // from above. If it misses, the computed surface serves instead.
        const Vector3 top = globe.PointToWorld(direction * (planet.radius + std::abs(planet.displacement) + 0.1f));
        const Vector3 down = globe.Position() - top;
        if (const auto hit = planet.meshCollider->Raycast({top, down.Normalized()}, down.Length())) return hit->point;
    }
    return globe.PointToWorld(planet.Surface().PointAt(direction));
}

void NuclearCloudSystem::Clear() {
    for (NuclearCloudVisual* cloud : clouds)
        if (cloud) cloud->Clear();
    next = 0;
    if (flashes) flashes->Clear();
}

void NuclearCloudSystem::Update() {
    if (!terrain || !terrain->node().IsActiveInHierarchy()) return;
    if (flashes) flashes->Tick(Time::delta);
    for (NuclearCloudVisual* cloud : clouds)
        if (cloud && cloud->node().IsActive()) cloud->Tick(Time::delta);
}

void NuclearCloudSystem::OnDestroy() {
    // These nodes are children of the planet, so they would outlive this component.
    for (const NuclearCloudVisual* cloud : clouds)
        if (cloud) cloud->node().Destroy();
    if (flashes) flashes->node().Destroy();
}

} // namespace pelmora
