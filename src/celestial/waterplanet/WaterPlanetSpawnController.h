#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "impacts/selection/TargetPick.h"

namespace pelmora {

class EarthOrCameraRotate;
class FramingSwitcher;
class GameConfig;
class PlanetSpinBySimDay;
class SlideLerp;
class WaterPlanetBody;

/// Drops water planets where the player taps: the Earth stops while they aim, a popup asks, and a paid confirmation
/// sends one body of water, as large as all of them, down from high above the place.
class WaterPlanetSpawnController : public Component {
public:
    static constexpr int cost = 100;
    static constexpr int maxCount = 40;

    Ref<Node> planetRoot; ///< The Earth: what the body falls to, and what carries the marker.
    Ref<GameConfig> config; ///< For the radius in km; looked up when it wakes while unset.
    Ref<Camera> mainCam; ///< The main one while unset.
    Template waterPlanetPrefab; ///< With a `WaterPlanetBody`.
    float baseScalePerCount = 1; ///< Of the template's own scale, per planet.
    float planetRadiusUnits = 1000; ///< At the Earth's own size; the Earth's scale multiplies it.
    float entryAltitudeKm = 10000;
    float initialSpeedUnitsPerSec = 300;
    /// How far the camera watches the body fall from, in its radii: near enough that it spans a quarter of the view,
    /// with the sea that it falls on behind it.
    float viewRadii = 10;
    float viewTilt = 35; ///< Degrees south of the body: it is seen falling from the side, off the line of its trail.

    Ref<Node> popupPanel;
    Ref<Label> popupMessage; ///< The question, in Korean.
    Ref<LocalizedText> popupMessageLocalizer; ///< The question in the player's language, given the count.
    Ref<Button> popupYesButton, popupNoButton;
    LayerMask earthLayerMask = Layers::all;
    Template targetMarkerPrefab;
    float targetMarkerOffset = 0.02f; ///< Units above the ground.
    bool logVerbose = false;

    Ref<EarthOrCameraRotate> cameraController;
    Ref<FramingSwitcher> framing;
    Ref<SlideLerp> slideLerp;
    Ref<PlanetSpinBySimDay> planetSpin;
    float onRotationDegPerDay = -360; ///< Restored on a cancel without a spin switch.
    float offRotationDegPerDay = 0; ///< While the player aims.
    Ref<Node> ShopPanel;

    int PendingCount() const { return pendingWaterPlanetCount; }
    bool IsPopupOpen() const { return isPopupOpen; }
    const TargetPick& Pick() const { return pick; }

    /// Arms the pick, with the count clamped to 1..40.
    void BeginWaterPlanetTargetSelection(int waterPlanetCount);
    void SpawnWaterPlanet(int waterPlanetCount) { BeginWaterPlanetTargetSelection(waterPlanetCount); }
    void OnPopupYes();
    void OnPopupNo();
    void CloseMenu();

private:
    void Awake() override;
    void Update() override;
    void TryPickTarget(Vector2 screenPos);
    void InternalSpawn(int waterPlanetCount);
    /// The Earth's radius now, in world units: the radius tween scales the Earth.
    float PresentRadiusUnits() const;
    void HidePopup();
    void EndPick();

    TargetPick pick{TargetPick::Gesture::Release};
    std::optional<RaycastHit> pendingHit;
    Ref<WaterPlanetBody> falling; ///< Watched by the camera until it strikes.
    int pendingWaterPlanetCount = 0;
    bool isPopupOpen = false;
};

} // namespace pelmora
