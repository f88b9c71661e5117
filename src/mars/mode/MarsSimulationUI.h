#pragma once

#include "engine/ui/Image.h"
#include "mars/mode/MarsMenuKit.h"
#include "mars/model/MarsClimateModel.h"

namespace pelmora {

class MarsSimulationController;
class TabMenuController;

/// The Mars menu: four pages that take the places of the Earth's in the side menu, two popups and a hint.
class MarsSimulationUI : public Component {
public:
    /// Builds one page a frame. Throws when the canvas lacks a part that it clones.
    Routine InitializeSteps(MarsSimulationController& controller, Node& root);

    bool Meteor() const { return meteor; }
    /// In km or megatons.
    double ImpactSize() const { return impactSlider->Value(); }
    void SetImpactType(bool isMeteor);

    void OpenMenu();
    void CloseMenu();
    void SetMarsTabs(bool mars);
    void ResetControls();
    void ShowSelectionHint(bool show, bool invalid);
    void ShowConfirmation(Vector3 direction);
    void HideConfirmation() { SetActive(popup, false); }
    void ShowResult();
    /// Rewrites the figures.
    void Refresh();
    /// Rewrites everything, for a new language.
    void RefreshCaptions();

private:
    /// A label of the Earth's that Mars writes over for as long as it is shown.
    struct BorrowedLabel {
        Ref<Label> label;
        Ref<LocalizedText> localizer; ///< Null unless it was enabled.
        std::string earthText;

        static BorrowedLabel Of(Node& object);
        void Write(std::string_view text) const;
        void GiveBack() const;
    };
    /// A row that folds out into a description and a slider.
    struct Experiment {
        Button& row;
        Node& settings;
        Slider& slider;
    };

    void OnDestroy() override;
    void BuildPages();
    void BuildOverview(Node& page);
    void BuildClimate(Node& page);
    void BuildImpacts(Node& page);
    void BuildTools(Node& page);
    void BuildConfirmation();
    void BuildResult();
    void BuildHint();
    void Show(Label& label, std::function<std::string()> text);
    Button& AddRow(Node& page, std::string_view key, std::string_view unit, std::function<std::string()> value);
    /// With `launch` it gets an Execute button.
    Experiment MakeExperiment(Node& page, std::string_view key, std::string_view unit, std::string_view descriptionKey,
                              MarsMenuKit::Action launch = nullptr);
    Slider& MakeClimateExperiment(Node& page, std::string_view key, std::string_view unit,
                                  std::string_view descriptionKey, double most,
                                  bool (MarsSimulationController::*apply)(float));
    float StepOf(const Slider& slider) const;

    const MarsClimateModel& Model() const;
    std::string L(std::string_view key) const { return kit->L(key); }
    std::string Celsius() const { return FormatNumber(Model().TemperatureK() - 273.15, "0.0"); }
    std::string Hectopascals() const { return FormatNumber(Model().PressureHpa(), "0.000"); }
    std::string ClimateStatus() const;
    std::string ReportText() const;
    void WriteConfirmation();
    void WriteOverEarthLabels() const;

    Ref<MarsSimulationController> owner;
    Ref<Node> canvas;
    Ref<MarsMenuKit> kit;
    Ref<TabMenuController> tabs;
    std::array<Ref<Node>, 4> marsContents, earthContents;
    std::vector<std::function<void()>> refreshValues;

    BorrowedLabel menuTitle, resetDescription;
    Ref<Image> titleIcon;
    Sprite earthIcon;

    Ref<Slider> heatSlider, gasSlider, impactSlider;
    Ref<Node> popup, resultPopup, hintRoot;
    Ref<Label> hint, resultBody, confirmationBody, confirmationLocation;
    bool meteor = true; ///< Else the impact is nuclear.
    bool invalidSelection = false;
    Vector3 confirmationDirection;
};

} // namespace pelmora
