#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "shell/panel/ButtonRow.h"

namespace pelmora {

class Nebula;
class PopulationSimulatorConfigDriven;
class SimulationManager;

/// A supernova at a distance that the player chooses: its nebula grows in the sky, the planet cools, people die at once
/// and for years after, and the report gives the verdict. It sits on a node that is always active.
class SupernovaDistanceUIController : public Component {
public:
    static constexpr int cost = 100;

    float minLy = 1;
    float maxLy = 300;
    Ref<Slider> distanceSlider;
    Ref<Label> valueText;
    /// x0.1, x0.5, x2, x10, -1 and +1 light years.
    ButtonRow distanceButtons = ButtonRow::Adding(1);
    Ref<Button> btnExecute;

    Ref<Node> nebulaRoot; ///< Hidden until the first launch.
    Ref<Nebula> nebula;
    float animDuration = 10; ///< Seconds of growth.
    float radiusAt1Ly = 20000; ///< World units, at `minLy`.
    float radiusAt300Ly = 200; ///< At `maxLy`.
    float logBlend = 1; ///< 0 grows the radius linearly with the distance, 1 logarithmically.
    bool roundToIntLy = true;
    bool sliderWholeNumbers = true;

    Ref<SimulationManager> simulationManager;
    Ref<PopulationSimulatorConfigDriven> populationSim;
    bool logDebug = true;
    float currentLy = 1;

    Ref<Node> supernovaPanel; ///< The report's page.
    Ref<Label> overviewText; ///< The verdict.
    Ref<Label> yearLightText; ///< The distance.
    std::string keyExtinction = "SN_REPORT_EXTINCTION"; ///< Up to 3 ly.
    std::string keyCollapse = "SN_REPORT_COLLAPSE"; ///< Up to 10 ly.
    std::string keySevere = "SN_REPORT_SEVERE"; ///< Up to 50 ly.
    std::string keyMinor = "SN_REPORT_MINOR"; ///< Beyond.
    std::string stringTableCollection = "New Table"; ///< Empty shows the keys themselves.
    Ref<Node> ShopPanel;

    /// Each launch costs its coins, wherever the star is, and adds to the effects of those before it.
    void ExecuteSupernova();
    void OnSliderChanged(float v) { SetLy(v, false); }
    const std::string& SelectResultKeyByDistance(float ly) const;

private:
    void Awake() override;
    void SetLy(float newLy, bool isInit);
    void UpdateUI();
    Routine AnimateNebulaRadius(float ly);
    void ApplySupernovaToSim(float ly);
    void ShowSupernovaReport();
    std::string GetLocalized(const std::string& key) const;

    RoutineHandle growth;
};

} // namespace pelmora
