#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"

namespace pelmora {

class Camera;

/// A launcher's choice of a place on a globe: armed, then picked, then ended. The place is kept in the planet's frame,
/// so it stays under its marker however the planet turns. The launcher holds one and drives it:
///
///     if (const auto tap = pick.PollTap())
///         if (const auto hit = TargetPick::Cast(*mainCam, *tap, mask)) pick.Choose(hit->point, *planetRoot);
class TargetPick {
public:
    /// `Tap` is a release near its press, which leaves dragging free to turn the view.
    enum class Gesture { Press, Release, Tap };

    /// A `movable` pick stays armed once it has its place, so that a later tap moves the place and its marker.
    explicit TargetPick(Gesture gesture, bool movable = false) : gesture(gesture), movable(movable) {}

    /// Forgets the last place and cancels every other pick. `cancel` is called when this one must give way before
    /// `End`.
    void Arm(Component& launcher, std::function<void()> cancel);
    /// Forgets the place and removes the marker, after a launch or a cancel alike.
    void End();
    bool IsArmed() const { return armed; }
    bool HasTarget() const { return planet != nullptr; }
    /// Armed and still without a place: the player is asked for one.
    bool IsWaiting() const { return armed && !planet; }

    /// Call it once a frame: where the gesture happened just now, if this is armed and no control lies there.
    std::optional<Vector2> PollTap();
    static std::optional<RaycastHit> Cast(const Camera& camera, Vector2 screenPoint, LayerMask layers,
                                          float maxDistance = 1e6f, Triggers triggers = Triggers::Ignore);
    /// Takes the point and, unless the pick is movable, disarms, so that later taps do nothing.
    void Choose(Vector3 worldPoint, Node& pickedPlanet);
    /// Stands an object `offset` above the place, looking outward. Nothing happens while the template is unset.
    void PlaceMarker(const Template& source, float offset, Node& parent);

    // These need a target, and tell where it is now.
    Vector3 WorldPoint() const { return planet->PointToWorld(localPoint); }
    Vector3 WorldDirection() const { return planet->DirectionToWorld(LocalDirection()); }
    Vector3 LocalDirection() const { return localPoint.Normalized(); }
    LatLon Place() const { return ToLatLon(localPoint); }

private:
    void Forget();

    Gesture gesture;
    bool movable;
    Ref<Component> owner;
    Ref<Node> planet;
    Ref<Node> marker;
    Vector3 localPoint;
    std::optional<Vector2> pressPosition; ///< Of a press that began on the scene while this was armed.
    std::int64_t armedFrame = 0;
    bool armed = false;
};

} // namespace pelmora
