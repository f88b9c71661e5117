#pragma once

#include "impacts/reports/EarthquakeReport.h"
#include "impacts/selection/IDisasterSelector.h"
#include "impacts/selection/TargetPick.h"

namespace pelmora {

class GeoImpactCalculator;
class ImpactDeformer;
class PlanetWaterWave;
class PopulationSimulatorConfigDriven;
class QorPlanet;
class UIDefaultsBinder;

/// Sets off a quake at a place that the player picks: a crack on land, a tsunami at sea.
class EarthquakeSpawnController : public Component, public IDisasterSelector {
public:
    static constexpr int cost = 100;

    Ref<Camera> mainCam; ///< The main one while unset.
    Ref<Node> planetRoot; ///< Carries the marker; `targetPlanet` does while this is unset.
    Ref<QorPlanet> targetPlanet; ///< Required, as are the next two.
    Ref<GeoImpactCalculator> impactCalc;
    Ref<PopulationSimulatorConfigDriven> population;
    Ref<PlanetWaterWave> planetWaterWave; ///< These three are looked up at their first use while unset.
    Ref<ImpactDeformer> impactDeformer;
    Ref<UIDefaultsBinder> uiBinder; ///< Holds the magnitude.
    LayerMask earthLayerMask = Layers::all;
    bool logResult = true; ///< Logs whether a pick is on land or at sea.

    Template epicenterMarkerPrefab;
    float epicenterMarkerOffset = 0.02f; ///< Units above the ground.
    Ref<Node> targetPopupPanel;
    Ref<LocalizedText> locationLocalizer; ///< Given latitude and longitude.
    Ref<Label> locationText; ///< Used without a localiser.
    Ref<Node> ShopPanel;

    // The crack, at magnitude 15.
    float earthquakeDeformStrength = -0.02f; ///< In planet radii.
    float lengthDeg = 80;
    int segments = 24;
    float craterRadiusDeg = 8;

    EarthquakeReport report;
    Ref<Node> earthquakePanel; ///< The report's page.

    /// For what else marks a quake: its direction in the world, its magnitude, and whether it is at sea.
    Event<Vector3, float, bool> OnQuake;

    const TargetPick& Pick() const { return pick; }
    DisasterType Type() const override { return DisasterType::Earthquake; }
    void BeginTargetSelection() override;
    void BeginEarthquakeTargetSelection() { BeginTargetSelection(); }
    void CancelTargetSelection() override;
    void OnTargetPopupOk();
    void OnTargetPopupCancel();

private:
    void Awake() override;
    void Update() override;
    void TryPickEpicenter(Vector2 screenPoint);
    void EndPick();
    float GetEarthquakeScaleFromUI();
    bool CanTrigger();
    void TriggerEarthquakeWave(float magnitude);
    void TriggerEarthquakeDeform(float magnitude);
    /// Both fill their half of the report and take their dead from the population.
    void OnEarthquakeImpact(double lat, double lon, float magnitude);
    void OnTsunamiImpact(double lat, double lon, float magnitude);

    TargetPick pick{TargetPick::Gesture::Release};
    bool isWater = false;
};

} // namespace pelmora
