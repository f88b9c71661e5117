#pragma once

#include "celestial/collision/FragmentRealGravity.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"

namespace pelmora {

class EarthOrCameraRotate;
class EarthTidalStretch;
class NBodyBody;
class PlanetCollisionNBodyController;
class PlanetOrbitDesigner;
class RockyPlanetCollision;

/// Prepares the planet collision: a planet picked in the menu is placed beside the collision Earth (or a proxy Earth
/// against the small rocky planets), both are wired into the integrator, the tidal stretch, the fragments' gravity and
/// the magma shells, and the camera turns to the new planet. The orbit designer launches; the stage never does.
class PlanetCollisionStageController : public Component {
public:
    /// One planet of the collision menu.
    struct PlanetPreset {
        std::string id;
        std::string displayName; ///< "Mars", "Venus", "Mercury" and "Pluto" meet the proxy Earth.
        Template planetTemplate; ///< Carries an `NBodyBody`, and normally a `RockyPlanetCollision`.
        float startDistanceFromEarth = 5000;
        Vector3 startDirection = Vector3::right;
        bool useCustomRoche = false; ///< Hand the next three to the tidal stretch.
        float rocheEnterDistance = 4000;
        float rocheMaxStretchDistance = 1000;
        float maxTidalStretch = 1.6f;
        /// How far round the planet the view holds: the Earth's start and room to draw each kind of orbit from it.
        /// The drag then starts the Earth between the tides' reach and this; 0 leaves the view and the drag their own.
        float frameRadius = 0;
    };

    Ref<Node> earthCollision; ///< The collision Earth: spawn origin and default Earth source.
    Ref<Node> planetSpawnRoot;
    /// What the collision camera turns about: kept on the planet while the player aims, and halfway to the Earth once
    /// it is launched, so that the view holds both until they meet.
    Ref<Node> collisionViewTarget;
    Ref<EarthOrCameraRotate> cameraController;
    std::vector<PlanetPreset> planetPresets;
    Ref<PlanetCollisionNBodyController> nbodyController;
    Ref<NBodyBody> earthNBody;
    Ref<NBodyBody> currentPlanetNBody;
    Ref<Node> currentPlanetInstance;
    Ref<EarthTidalStretch> earthStretch;
    std::vector<Ref<FragmentRealGravity>> earthFragments;
    std::vector<Ref<FragmentRealGravity>> planetFragments;
    Ref<Node> EarthPelmora; ///< The normal Earth, hidden once a planet is chosen.
    Ref<Node> Moon; ///< Looked up as "MoonObject" while unset; a scene without a Moon does without.
    Ref<Node> ProxyEarth;
    /// The collision Earth's own look. Against the small rocky planets it is put away, and the proxy is the Earth that
    /// is seen, from the choice on, where it will start.
    Ref<Node> earthLook;
    Ref<PlanetOrbitDesigner> orbitDesigner;
    Ref<Label> guideText; ///< The drag hint.
    /// How long the view follows an Earth that has flown past the planet for good, before it turns back to the Earth's
    /// own view with its people as they are.
    float flybyWatchSeconds = 3;

    void SelectPlanetByIndex(int index);
    void SelectPlanetById(const std::string& id);
    Node* CurrentPlanet() const { return currentPlanetInstance; }
    /// The launched Earth has left the planet for good, and the stage is being put away.
    bool HasFlownPast() const { return flownPast; }

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    /// False when the preset cannot be spawned, or the running collision must not be fed another planet.
    bool CanSpawn(const PlanetPreset& preset) const;
    void SpawnAndFocusPlanet(const PlanetPreset& preset);
    /// The collision Earth's own look, or the proxy's against the small rocky planets.
    void ShowEarthAs(bool proxy);
    void SetupMagmaTargets();
    void SetupFragmentGravity(Node* planetInstance, const NBodyBody* planetNBody, Node* earthSource,
                              const NBodyBody* earthBody);
    void UpdateCollisionViewTargetPosition();
    void SetupCameraDistanceByScale();
    void HideEarthAndMoon();
    /// Once launched: whether the Earth heads away from the planet, beyond where the view lets it go, too fast to
    /// come back.
    bool EarthFliesPast() const;
    /// Whether the launched Earth is too slow to leave the planet for good.
    bool IsBound() const;
    Routine WatchTheEarthGo();
    /// The Earth's own view again, and the Earth and the Moon, where the stage had put them away.
    void BringBackTheEarth();

    Ref<RockyPlanetCollision> _collisionScript;
    Ref<NBodyBody> launchedEarth; ///< The Earth side of the current planet: the collision Earth or the proxy.
    float frameRadius = 0; ///< The current preset's.
    bool flownPast = false;
};

/// The collision view's distance for a planet of that world scale: 800 to 20000.
float CollisionViewDistance(float planetScale);

/// Whether a preset of that display name meets the proxy Earth.
bool UsesProxyEarth(std::string_view displayName);

} // namespace pelmora
