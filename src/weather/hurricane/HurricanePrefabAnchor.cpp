/*
 * Makes one marker object from the prefab and, each frame, places, sizes and turns it from the
 * material's centre and the sphere. `Start` makes the first marker and later enables make the next
 * ones. `instance` is what guards against a second copy.
 */
#include "weather/hurricane/HurricanePrefabAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/Log.h"

namespace pelmora {

void HurricanePrefabAnchor::Start() {
    started = true;
    Spawn();
}

// The marker is destroyed on every disable, so every later enable makes it again.
void HurricanePrefabAnchor::OnEnable() {
    // Does nothing until `Start` has run, which leaves the first marker to it.
    if (started) Spawn();
}

void HurricanePrefabAnchor::Spawn() {
    if (instance) return;
    if (!prefab || !sphere || !hurricaneMat) {
        Log::Warning("[HurricanePrefabAnchor] Assign prefab, sphere, hurricaneMat.");
        // Enabling the anchor again retries, as `started` is already set.
        SetEnabled(false);
        return;
    }
    Node& made = Instantiate(prefab);
    made.name = instanceName;
    instance = made;
}

void HurricanePrefabAnchor::OnDisable() {
    pelmora::Destroy(instance);
    instance = nullptr;
}

void HurricanePrefabAnchor::LateUpdate() {
    if (!instance || !sphere) return;
    // Without a readable centre the marker sits at latitude 0, longitude 0.
    const Vector2 center =
        hurricaneMat ? ReadHurricaneCenter(*hurricaneMat, {latProp, lonProp, latLonVecProp}).value_or(Vector2{})
                     : Vector2{};
    const float radius = sphere->WorldScale().x / 2;
    const Vector3 direction = sphere->Rotation() * DirFromLatLon(center.x, center.y);
    instance->SetPosition(sphere->Position() + direction * (radius + altitude));
    instance->SetLocalScale(Vector3::one * std::max(radius * sizeByRadius, 0.001f));
    const Camera* camera = billboardToCamera ? Camera::Main() : nullptr;
    // Takes the camera's own forward, so the marker lies parallel to the view; otherwise it faces
    // straight out from the sphere.
    instance->SetRotation(camera ? Quaternion::LookRotation(camera->node().Forward(), Vector3::up)
                                 : Quaternion::LookRotation(direction, sphere->Up()));
}

} // namespace pelmora
