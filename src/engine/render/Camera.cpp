/*
 * Keeps the enabled cameras in order and converts between world, screen and clip space. The
 * conversions all take their scale from `HeightAt`, so picking, projecting and drawing agree.
 */
#include "engine/render/Camera.h"

#include "engine/input/Screen.h"

namespace pelmora {
namespace {

std::vector<Ref<Camera>> enabledCameras;

} // namespace

Camera* Camera::Main() {
    std::erase(enabledCameras, nullptr);
    return enabledCameras.empty() ? nullptr : enabledCameras.back().Get();
}

void Camera::OnEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    // If this was the last in the list, the one enabled before it becomes the main camera again.
    std::erase(enabledCameras, this);
}

float Camera::HeightAt(float distance) const {
    return 2 * distance * Tan(fieldOfView * degToRad / 2);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // The slope is the offset from the view's axis at distance 1. The height scales both axes
    // because pixels are square.
    const Vector2 slope = (point - Screen::Size() / 2) * (HeightAt(1) / Screen::Size().y);
    return {node().Position(), node().DirectionToWorld(Vector3{slope.x, slope.y, 1}.Normalized())};
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const Vector3 local = node().DirectionToLocal(point - node().Position());
    // A point level with the eye has no projection and lands at the screen's centre instead of
    // dividing by zero.
    const float pixelsPerUnit = local.z == 0 ? 0 : Screen::Size().y / HeightAt(local.z);
    const Vector2 pixel = Screen::Size() / 2 + Vector2{local.x, local.y} * pixelsPerUnit;
    return {pixel.x, pixel.y, local.z};
}

Matrix4 Camera::View() const {
    const Quaternion back = node().Rotation().Inverse();
    return Matrix4::Compose(back * -node().Position(), back, Vector3::one);
}

Matrix4 Camera::Projection() const {
    const float focal = 2 / HeightAt(1);
    // After the division by z, depth is near * (far - z) / ((far - near) * z): 1 at the near
    // plane, about 0.5 at twice its distance, 0 at the far one.
    const float depth = nearPlane / (farPlane - nearPlane);
    return {{{{focal * Screen::Size().y / Screen::Size().x, 0, 0, 0},
              {0, focal, 0, 0},
              {0, 0, -depth, 1},
              {0, 0, depth * farPlane, 0}}}};
}

} // namespace pelmora
