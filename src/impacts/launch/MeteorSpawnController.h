#pragma once

#include "impacts/masks/LavaMaskPainter.h"
#include "impacts/reports/CasualtyReport.h"
#include "impacts/selection/TargetPick.h"

namespace pelmora {

class EarthOrCameraRotate;
class FramingSwitcher;
class GameConfig;
class GeoImpactCalculator;
class PopulationSimulatorConfigDriven;
class SlideLerp;

/// Launches meteors and warheads at a place that the player picks, and writes their reports when they have landed.
class MeteorSpawnController : public Component {
public:
    enum class ImpactMode : std::int32_t { Meteor, Nuke };

    static constexpr int cost = 100;

    ImpactMode currentMode = ImpactMode::Meteor;
    Ref<Camera> mainCam;
    Ref<Node> planetRoot; ///< What the bodies fall to, and what carries the marker.
    Ref<Node> targetPlanet; ///< The frame of latitude and longitude; `planetRoot` while unset.
    Ref<GameConfig> config;
    Ref<GeoImpactCalculator> impactCalc; ///< Required.
    Ref<PopulationSimulatorConfigDriven> population; ///< Whose people outside the cities a meteor counts too.
    LayerMask hitMask = Layers::all;
    bool logResult = true; ///< Logs whether a pick is on land or at sea.

    Template meteorPrefab; ///< With a `MeteorGravityBody`, tagged "Asteroid".
    Template nukePrefab; ///< With a `NukeGravityBody`.
    Template targetMarkerPrefab;
    float targetMarkerOffset = 0.02f; ///< Units above the ground.
    float referenceMeteorRadiusKm = 1; ///< What the templates' own scale stands for.
    float entryAltitudeKm = 10000;
    float initialSpeedKmPerSec = 20;
    int defaultYieldKt = 100; ///< Replaces a yield of 0 or less at waking.
    float currentNukeYieldKt = 100;
    LavaPainters lavaPainters;

    Ref<Node> targetPopupPanel, targetNukePopupPanel;
    Ref<Label> mainCityText, nukeMainCityText;
    Ref<LocalizedText> locationLocalizer, nukeLocationLocalizer; ///< Given latitude and longitude.
    Ref<Label> locationText, NukelocationText; ///< For a popup without a localiser.
    Ref<Node> ShopPanel;
    Ref<EarthOrCameraRotate> cameraController;
    Curve viewScale = Curve::Linear({{0, 1}}); ///< Of the tracking camera's distance, by the scale of the meteor.
    float warheadViewScale = 1; ///< Of the tracking camera's distance, for a warhead.
    float warheadViewTilt = 0; ///< Degrees south of ground zero that the camera ends over, for a warhead.
    float warheadViewAim = 0; ///< Share of the way from the Earth's centre to ground zero that the view then aims at.
    Ref<FramingSwitcher> framing;
    Ref<SlideLerp> slideLerp;

    CasualtyReport meteorReport{"Distance From Meteor Impact"};
    CasualtyReport nukeReport{"Distance From Ground Zero"};
    std::int64_t death = 0, injury = 0; ///< Of the latest report of either kind.

    float CurrentMeteorRadiusKm() const { return currentMeteorRadiusKm; }
    const TargetPick& Pick() const { return pick; }
    void SetMeteorRadiusKm(float km);
    void SetNukeYieldKt(float kt);

    void BeginMeteorExperiment();
    void BeginNukeExperiment();
    /// Both arm a pick in the present mode.
    void BeginMeteorTargetSelection();
    void BeginTargetSelection() { BeginMeteorTargetSelection(); }
    void OnTargetPopupOk();
    void OnTargetPopupCancel();
    void CloseMenu();

    void OnMeteorImpact(double lat, double lon, float meteorSizeKm);
    void OnNukeImpact(double lat, double lon, float yieldKt);

private:
    void Awake() override;
    void Update() override;
    bool IsMeteor() const { return currentMode == ImpactMode::Meteor; }
    void TryPickImpactPoint(Vector2 screenPoint);
    void ShowPopup();
    void HidePopups();
    bool CanLaunch() const;
    void Launch();
    /// The world's people that the city table leaves out.
    double PeopleOutsideCities() const;
    /// With `beyondCities` the report counts the dead worldwide.
    void Report(const CasualtyReport& page, const RegionCasualtySummary& summary, std::string_view size,
                Label* popupCity, std::optional<Toll> beyondCities = std::nullopt);

    TargetPick pick{TargetPick::Gesture::Press};
    RaycastHit lastClickHit;
    float currentMeteorRadiusKm = 1;
};

} // namespace pelmora
