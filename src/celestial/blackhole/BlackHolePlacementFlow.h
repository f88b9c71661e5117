#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "impacts/selection/TargetPick.h"

namespace pelmora {

class BlackHolePlanetVfxBinder;
class MoonSpaghettifier;
class PopulationSimulatorConfigDriven;
class QorPlanet;

/// The player places a black hole: a preview follows the pointer on the plane through the Earth's centre that faces
/// the camera, a tap picks the point, a popup tells its distance, and a paid confirmation spawns it and hands it the
/// Earth, the Moon and everyone on them.
class BlackHolePlacementFlow : public Component {
public:
    enum class State : std::int32_t { Idle, ChoosingPosition, Confirming };

    static constexpr int cost = 200;
    static constexpr float EarthRadiusKm = 6371; ///< Over the Earth's 1000 units: 6.371 km a unit.
    static constexpr float rampSeconds = 20; ///< Of the strengths, from 0 to 100.

    Ref<LocalizedText> confirmDistanceText; ///< Its argument {0} is the distance in km.
    Ref<PopulationSimulatorConfigDriven> populationSimulator;
    Ref<BlackHolePlanetVfxBinder> vfxBinder;
    Ref<Camera> cam; ///< The main camera while unset.
    Ref<Node> earth; ///< The plane's anchor and the distance's origin.
    Ref<QorPlanet> planet;
    Template blackHolePrefab;
    Ref<Node> chooseTextRoot; ///< Shown only while choosing.
    Ref<Node> confirmPopupRoot; ///< Shown only while confirming.
    Template previewPrefab;
    Ref<Node> previewInstance;
    Vector3 candidatePos;
    Quaternion candidateRot;
    RoutineHandle spaghettificationRoutine; ///< The planet's ramp.
    Ref<Node> ShopPanel;
    Ref<Node> BlackholePanel;
    /// The Moon, which dives into the black hole through `startMoonDive`. Either may be missing, or gone by then.
    Ref<Node> moonOrbit;
    std::function<void(Node& moon, Node& blackHole)> startMoonDive;
    Ref<MoonSpaghettifier> moonSpaghettifier;
    Ref<Node> moonObject; ///< Hidden when the Moon is spaghettified.
    Ref<Node> lava; ///< Shown when the Moon dives.

    State CurrentState() const { return state; }
    void StartChoosing();
    /// Acts only while confirming.
    void OnConfirmYes();
    /// Hides the panel and gives the choice up.
    void OnConfirmNo();

    /// Where the ray through a screen point meets the plane through the Earth that faces the camera.
    static std::optional<Vector3> WorldPoint(const Camera& camera, Vector3 earthPosition, Vector2 screenPoint);
    /// As the popup shows it: halves to the even neighbour, and less than 0.5 km is 0.
    static int DistanceKm(float units);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { pick.End(); }
    void SetState(State next);
    void ShowDistance();
    Node& SpawnBlackHole();
    void TakeTheMoon(Node& blackHole);
    Routine PlanetRamp(float from, float to);
    Routine MoonRamp(Ref<MoonSpaghettifier> target, float from, float to);

    State state = State::Idle;
    TargetPick pick{TargetPick::Gesture::Press};
};

/// Makes the spawned black hole a body of the gravity system: no rigid bodies or colliders, a `GravityBody` of type
/// `BlackHole`, and a real mass.
void PrepareForGravity(Node& blackHole);
/// Stops the Moon's own physics, so that only the gravity system moves what is left of it. Returns how many roots.
int DisablePhysicsOnMoonTaggedObjects();

} // namespace pelmora
