#pragma once

#include "core/cities/GeoImpactCalculator.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "core/water/PlanetWaterWave.h"
#include "engine/render/Camera.h"
#include "impacts/launch/EarthquakeSpawnController.h"
#include "impacts/launch/MeteorSpawnController.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "impacts/selection/DisasterSelectionManager.h"
#include "impacts/terrain/ImpactDeformer.h"
#include "shell/menu/SimpleToggleView.h"
#include "support/WorldTest.h"
#include "wallet/store/DataController.h"

namespace pelmora {

/// A small Earth of radius 1000, with land in the north, sea in the south, a few cities, and both launchers.
class ImpactsTest : public WorldTest {
protected:
    static constexpr LatLon capital{30, 40}, port{10, -60}, desert{60, 150}, openSea{-30, 100};

    ImpactsTest();

    Vector3 WorldPointOf(LatLon place) const { return planet->node().PointToWorld(ToDirection(place)); }
    /// Looks down on the place, and touches the middle of the screen.
    void Tap(LatLon place);
    void LaunchMeteor(LatLon place, float radiusKm);
    void RunUntilLanded();

    Ref<Node> earth, shop;
    Ref<Camera> camera;
    Ref<QorPlanet> planet;
    Ref<ImpactDeformer> deformer;
    Ref<PlanetWaterWave> wave;
    Ref<PlanetSpinBySimDay> spin;
    Ref<SimpleToggleView> spinSwitch;
    Ref<LavaMaskPainter> lava;
    Ref<DataController> wallet;
    Ref<PopulationSimulatorConfigDriven> population;
    Ref<DisasterSelectionManager> selection;
    Ref<MeteorSpawnController> meteors;
    Ref<EarthquakeSpawnController> quakes;
    Ref<ImpactFXSpawner> pipeline;

private:
    void BuildEarth();
    void BuildLaunchers();
};

Label& NewLabel();

} // namespace pelmora
