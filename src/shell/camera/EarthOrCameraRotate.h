#pragma once

#include "core/environment/GameConfig.h"

#include "engine/camera/FollowCamera.h"
#include "engine/scene/Layers.h"
#include "shell/input/InputHub.h"
#include <optional>

namespace pelmora {

/// The main camera's rig: a yaw, a pitch and a distance round the Earth. A drag turns the view, or the Earth itself
/// when it begins there; disasters borrow the view to track what falls. Angles are in degrees and distances in world
/// units.
class EarthOrCameraRotate : public Component {
public:
    // The first four are looked up when the scene leaves them unset.
    Ref<InputHub> input;
    Ref<FollowCamera> vcam;
    Ref<Camera> rayCam;
    Ref<GameConfig> config;
    Ref<Node> earth; ///< What the view turns about now, and what a drag spins.
    Ref<Node> mainOrbitTarget; ///< What it turns about outside the collision view; `earth` while unset.
    LayerMask hitMask = Layers::all; ///< What a drag can begin on.
    std::function<bool()> orbitDesigner; ///< True while the player aims a planet; the rig then ignores all input.

    float camYaw = 0;
    float camPitch = 20;
    float pitchMin = -80, pitchMax = 80;
    float distance = 2000;
    float distMin = 1200, distMax = 4000;
    float earthRotateSpeed = 1; ///< Degrees a rotate unit.
    bool autoScaleWithRadius = true; ///< All distances grow with the planet.
    /// Above 0, the view follows a shrinking planet this much later, which is seen to shrink down to
    /// `radiusCatchUpFloor` of its framed size before the view closes in on it; a growing one is never seen larger.
    float radiusCatchUpSeconds = 0;
    float radiusCatchUpFloor = 0.85f;
    /// Share of the way that `Face` and a falling body turn the view each second; 0 leaves the view where it is.
    float faceEase = 0;

    // The view of a falling body widens while that comes from the safe to the approach distance of the Earth.
    float meteorFollowDistance = 1000, approachDistance = 8000, safeDistance = 15000;
    float moonDirectFollowDistance = 1000, moonDirectApproachDistance = 8000, moonDirectSafeDistance = 15000;

    // The view of the spiralling Moon closes in while that comes from the approach to the split distance.
    float moonOrbitViewDistance = 50000, moonMaxViewDistance = 80000;
    float moonApproachDistance = 10000, moonSplitDistance = 2500;

    Ref<Node> collisionOrbitTarget;
    float collisionStartPitch = 25;
    float collisionStartDistance = 0; ///< 0 takes most of `distMax`.

    /// One body is tracked at a time, until it is stopped or destroyed.
    /// `viewScale` multiplies the distances from which a falling one is watched; the view ends over its landing place,
    /// or `tilt` degrees south of it, from where what rises there is seen from the side. Once it has landed the view
    /// aims `aim` of the way from the Earth's centre to the landing place, which lowers the globe on screen and leaves
    /// the sky above that place in sight, until the player turns the view.
    void StartTracking(Node* newTarget, float viewScale = 1, float tilt = 0, float aim = 0);
    /// Tracks a falling body as `StartTracking` does, but swoops in to watch it from `viewDistance` and `tilt` degrees
    /// south of it as it falls, and gives the view back the distance that it had once the body is gone.
    void StartTrackingClose(Node* newTarget, float viewDistance, float tilt);
    void StartTrackingDirectMoon(Node* newMoon);
    void StartTrackingOrbitMoon(Node* newMoon);
    void StopTracking();
    void StopTrackingMoon();
    bool IsTracking() const { return tracking != Tracking::None; }
    bool IsTracking(const Node& body) const { return IsTracking() && tracked == &body; }

    void EnterCollisionView();
    /// The collision view's distance and zoom limits; the Earth's own come back when the view leaves it.
    void SetCollisionViewDistance(float targetDistance);
    void ExitCollisionView();
    bool InCollisionView() const { return inCollisionView; }
    /// Keeps all that lies within `reach` of the collision view's centre on screen, from wherever the view looks: the
    /// view stands back as far as that takes, and comes back in as the reach shrinks, and the zoom reaches out at least
    /// so far. Outside the view, nothing.
    void HoldInCollisionView(float reach);
    /// How far the collision view stands back, at its starting pitch and the window's shape, to hold `reach`.
    float CollisionDistanceToHold(float reach);

    /// Turns the view until it looks down on this direction from the orbit centre, or from `tilt` degrees south of
    /// it, or until the player turns it. The view aims at the orbit centre again.
    void Face(Vector3 worldDirection, float tilt = 0);

    /// Lets go of whatever the view follows or turns towards by itself and cuts to where it would end, so that it
    /// stands still until the player turns it: for aiming at the ground.
    void HoldStill();

    /// Ends all tracking and the collision view, and returns what brings them back. The follow target is the caller's.
    std::function<void()> SuspendTrackingForPlanetView();

    void OnRotate(Vector2 delta);
    void OnZoom(float d);

private:
    enum class Tracking { None, Meteor, MoonDirect, MoonOrbit };

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    bool IsAiming() const { return orbitDesigner && orbitDesigner(); }
    void FindRayCam();
    bool IsOnEarth(Vector2 screenPoint);
    bool Track(Tracking style, Node* body);
    void Release(bool wasTracked);
    void TurnAbout(Node& centre, float pitch, float newDistance);
    void DropLostTarget();
    void RescaleWithRadius();
    void CatchUpWithRadius();
    void FrameTrackedBody();
    void FrameDive(float gap, float follow, float approach, float safe, float viewScale = 1);
    void FrameSpiral(float gap);
    void EndCloseWatch();
    void TurnToFace();
    void Aim(Vector3 worldDirection, float tilt);
    Vector3 AimOffset() const;

    Tracking tracking = Tracking::None;
    Ref<Node> tracked;
    std::optional<Vector2> faceGoal; ///< Pitch and yaw.
    float meteorViewScale = 1;
    float meteorViewTilt = 0;
    float meteorViewAim = 0;
    float closeDistance = 0; ///< Of a body watched from near by; 0 while none is.
    float distanceBeforeClose = 0;
    Vector3 landingAim; ///< From the orbit centre, what the view aims at once a tracked body has landed.
    bool inCollisionView = false;
    bool heldOut = false; ///< The collision view stands farther back than the player put it, to hold the bodies.
    std::optional<Vector3> earthZoom; ///< The distance and its limits that the collision view took over.
    float distanceBeforeHold = 0;
    float heldDistance = 0; ///< Where the hold left the view; any other distance is the player's.
    bool draggingEarth = false;
    float lastRadiusFactor = 1;
    float viewedRadiusFactor = 1; ///< The one that the camera is placed for.
};

/// How far a view of that vertical field, pitch and width to height stands from a centre to hold all within `reach` of
/// it on screen, with a fifth of the half height to spare.
float DistanceToHold(float reach, float pitchDegrees, float fieldOfView, float aspect);

} // namespace pelmora
