#include "Globe.h"

#include "Script.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "shell/camera/EarthOrCameraRotate.h"

namespace pelmora {
namespace {

constexpr int patienceFrames = 120;
constexpr float restingAngle = 0.05f; ///< Degrees a frame.

/// The body's centre when it has no solid collider: seen from straight above, that lies behind the place.
Vector3 SurfacePoint(const Node& body, Vector3 outward, float fromDistance) {
    const Ray down{body.Position() + outward * fromDistance, -outward};
    float depth = fromDistance;
    for (Collider* collider : body.GetAllInChildren<Collider>()) {
        if (collider->isTrigger || !collider->IsEnabled()) continue;
        if (const auto hit = collider->Raycast(down, depth)) depth = hit->distance;
    }
    return down.At(depth);
}

} // namespace

Vector2 FacePlace(GameRun& game, LatLon place) {
    const Ref<EarthOrCameraRotate> rig = World::Find<EarthOrCameraRotate>();
    const Ref<Camera> camera = Camera::Main();
    if (!rig || !rig->earth || !camera) Fail("the camera orbits nothing");
    const auto toCamera = [&] { return camera->node().Position() - rig->earth->Position(); };
    const auto outward = [&] { return rig->earth->DirectionToWorld(ToDirection(place)); };
    const auto cameraOverBody = [&] { return rig->earth->DirectionToLocal(toCamera()).Normalized(); };

    // The camera follows softly and the body may spin, so aim again until the one keeps pace with the other.
    for (int frame = 0; frame < patienceFrames; ++frame) {
        const Vector3 before = cameraOverBody();
        rig->camPitch = Clamp(SafeAsin(outward().y) * radToDeg, rig->pitchMin, rig->pitchMax);
        rig->camYaw = Atan2(-outward().x, -outward().z) * radToDeg;
        game.RunFrames();
        if (frame > 1 && Distance(before, cameraOverBody()) < restingAngle * degToRad) break;
    }
    if (Angle(outward(), toCamera()) > 45) Fail("the view does not turn there: something else holds the camera");
    const Vector3 point = camera->WorldToScreen(SurfacePoint(*rig->earth, outward(), toCamera().Length()));
    return {point.x, point.y};
}

} // namespace pelmora
