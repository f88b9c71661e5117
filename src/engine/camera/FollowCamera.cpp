/*
 * Positions the node at each layout from a focus and an arm, the offset from that focus. The first
 * placement snaps, and a change of target starts a glide. `Place` records what it showed, so a new
 * glide can start from there even in the middle of another.
 */
#include "engine/camera/FollowCamera.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace pelmora {

void FollowCamera::OnEnable() {
    World::Get().OnLayout.Add(this, &FollowCamera::Follow);
}

void FollowCamera::OnDisable() {
    World::Get().OnLayout.Remove(this);
    // The next `Follow` after enabling then snaps instead of gliding from an outdated view.
    placed = false;
}

void FollowCamera::Snap() {
    followed = target;
    glide = 1;
    if (target) Place(target->Position(), offset);
}

void FollowCamera::Follow() {
    if (!target) {
        followed = nullptr;
        return;
    }
    if (!placed) return Snap();
    if (followed.Get() != target.Get()) {
        followed = target;
        glideFocus = shownFocus;
        glideArm = shownArm;
        glide = 0;
    }
    glide = retargetSeconds > 0 ? std::min(glide + Time::realDelta / retargetSeconds, 1.0f) : 1;
    // The `min` above ends on exactly 1, so comparing for equality works.
    if (glide == 1) return Place(target->Position(), offset);

    // Blending towards where the target is now leaves from rest and arrives at the target's own speed, however fast.
    const float share = SmoothStep(glide);
    Place(Lerp(glideFocus, target->Position(), share), Slerp(glideArm, offset, share));
}

void FollowCamera::Place(Vector3 focus, Vector3 arm) {
    placed = true;
    shownFocus = focus;
    shownArm = arm;

    Quaternion aim = Quaternion::LookRotation(aimOffset - arm);
    if (const Camera* camera = node().Get<Camera>()) {
        const Vector2 screen = Screen::Size();
        // The slope of the view ray through `screenPosition`. On a 16:9 screen x = -0.5 becomes
        // -0.89 view heights, the left edge.
        const Vector2 slope = screenPosition * Vector2{screen.x / screen.y, 1} * camera->HeightAt(1);
        // Undoing that ray's own turn makes it, and not the centre of the view, point at the aim.
        aim = aim * Quaternion::LookRotation({slope.x, slope.y, 1}).Inverse();
    }
    node().SetPosition(focus + arm);
    node().SetRotation(aim);
}

} // namespace pelmora
