/*
 * Fills the Outline and Climate pages of the menu from two tables, one of values that the player
 * can edit and one of values that are only shown, and adds the orbital period by hand. Each table
 * row names label fields of PanelLabels by member pointer, and building the row stores the new
 * labels in those fields, which is how the panel gets hold of them. The panel's core temperature
 * limits must be set before this runs, since they are printed once, during the build.
 */
#include "app/scene/PanelScene.h"
#include "app/ui/MenuWidgets.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {
namespace {

using namespace widgets;
using enum UIDefaultsBinder::ExtremeType;
using LabelField = Ref<Label> PanelLabels::*;

// One line of the table of editable values. `value` and `figure` say which fields of the panel's
// labels receive the widgets, so two rows must not name the same field, or the later one would
// replace the earlier.
struct EditedRow {
    UIDefaultsBinder::ExtremeType type;
    MenuTab tab;
    EntryText text;
    LabelField value;
    std::string noteKey;
    LabelField figure = nullptr; ///< Beside the note. Without one, the range that needs no pass stands there.
};

// Builds the value, the multiplier buttons and the slider row, and ties them to the parameter of
// the row's type. The parameter is taken by reference, so the slider stored here lands in the
// panel itself.
void AddEdited(const MainScene& scene, UIDefaultsBinder& panel, const EditedRow& row) {
    Parameter& parameter = panel.ParameterOf(row.type);
    // The Mars menu clones the surface temperature's parts by these names.
    const ValueEntry entry = AddValueEntry(MenuPage(scene, row.tab), row.text, row.noteKey, parameter.row,
                                           row.tab == MenuTab::Climate ? " " : "");
    // The multipliers and the slider row fold away together under the value's button. There is no
    // launch button to fold, hence the null.
    AddFolding(entry.row.button, &entry.multipliers, &entry.settings.node, nullptr);
    parameter.slider = entry.settings.slider;
    parameter.slider->fillsFromZero = true;
    panel.labels.*row.value = entry.row.value;

    Label& figure = entry.settings.figure;
    // Mass names massScaleOutput, so its figure label goes to the panel to be filled in later.
    // CoreTemp names none and gets the panel's kelvin limits, from the 1 K that
    // BuildParameterPanel sets. SurfaceTemp names none either and gets its soft range, which
    // carries a × only when the parameter is not in degrees.
    if (row.figure)
        panel.labels.*row.figure = figure;
    else if (row.type == CoreTemp)
        figure.SetText(RangeText({panel.coreTempMinK, panel.coreTempMaxK}));
    else
        figure.SetText(RangeText(parameter.soft, parameter.inDegrees ? "" : "×"));
}

// One line of the table of values that follow from others: the value itself, and its ratio to the
// Earth's.
struct DerivedRow {
    EntryText text;
    LabelField value;
    LabelField ratio;
};

/// Without a card, since there is nothing to press.
void AddDerived(Node& page, PanelLabels& labels, const DerivedRow& derived) {
    const MenuRow row = AddMenuRow(page, derived.text);
    Node& node = row.button.node();
    row.button.interactable = row.button.showsState = false;
    node.Get<Image>()->color = node.Find<Image>("NumberFrame")->color = Color::clear;
    node.Find<Image>("Image")->color = theme::muted;
    // The name above and the ratio below share the insets of 68 and 244, so that they line up
    // beside the icon and leave the right side to the value.
    RectOf(node.At("Text")).Place(TopStrip(36, 12, 68, 244));

    Node& ratio = AddRow(node, "Ratio", 28, 6);
    RectOf(ratio).Place(BottomStrip(28, 12, 68, 244));
    // Keeps the number and the words after it together instead of spreading them over the row.
    ratio.Get<StackLayout>()->Edit().expandWidth = false;
    // A planet far from the Earth's size has ratios of many digits, which shrink to keep clear of the value beside.
    constexpr TextStyle small{.size = 21, .minSize = 11, .wrap = false};
    labels.*derived.value = row.value;
    labels.*derived.ratio = AddLabel(ratio, "EarthMultiText", {}, small, theme::muted);
    AddCaption(ratio, "EarthText", {}, small, "PANEL_TIMES_EARTH", theme::muted);
}

// Apart from the table because it has no multipliers and no Parameter behind it: its label and
// slider go straight into the panel's own fields, and its range is a fixed 0 to 1000.
void AddOrbitalPeriod(Node& page, UIDefaultsBinder& panel) {
    const MenuRow row = AddMenuRow(page, {"7.Orbital period", "track_changes", "PANEL_ORBIT", "d"});
    const SliderRow settings = AddSliderRow(page, "7.Orbital periodSlider", "PANEL_ORBIT_NOTE");
    AddFolding(row.button, nullptr, &settings.node, nullptr);
    panel.labels.orbPeriodInput = row.value;
    panel.orbPeriodSliderD = settings.slider;
    settings.figure.SetText(RangeText({0, 1000}));
    // Without step buttons the slider can take the whole width, with 8 left on either side.
    for (Button* step : {&settings.minus, &settings.plus}) step->node().SetActive(false);
    RectOf(settings.slider.node()).Place(TopStrip(theme::touch, 0, 8, 8));
}

} // namespace

void BuildParameterTabs(MainScene& scene, UIDefaultsBinder& panel) {
    using enum MenuTab;
    using L = PanelLabels;
    // clang-format off
    const EditedRow edited[]{
        {Mass,        Outline, {"1.Mass", "scale", "PANEL_MASS", "10²⁴ kg"},                     &L::massInput,         "PANEL_RATIO_NOTE", &L::massScaleOutput},
        {Radius,      Outline, {"3.Mean radius", "straighten", "PANEL_RADIUS", "km"},            &L::radiusInput,       "PANEL_RATIO_NOTE", &L::radiusScaleOutput},
        {Rotation,    Outline, {"4.Rotation speed", "360", "PANEL_ROTATION", "km/s"},            &L::rotSpeedInput,     "PANEL_DAY_NOTE", &L::rotPeriodInput},
        {CoreTemp,    Outline, {"8.Core Temp", "local_fire_department", "PANEL_CORE", "K"},      &L::coreTempInput,     "PANEL_RANGE_NOTE"},
        {SurfaceTemp, Climate, {"1.Surface Temp", "thermostat", "PANEL_SURFACE", "°C"},          &L::surfaceTempCInput, "PANEL_SOFT_NOTE"},
        {SeaTemp,     Climate, {"2.Sea Temp", "water", "PANEL_SEA", "°C"},                       &L::seaTempCInput,     "PANEL_SOFT_NOTE"},
        {AtmoPress,   Climate, {"3.Atmospheric Pressure", "compress", "PANEL_PRESSURE", "hPa"},  &L::pressureInput,     "PANEL_SOFT_NOTE"},
        {CO2,         Climate, {"4.Carbon Dioxide", "co2", "PANEL_CO2", "ppm"},                  &L::co2ppmInput,       "PANEL_SOFT_NOTE"},
    };
    const DerivedRow derived[]{
        {{"2.Volume", "view_in_ar", "PANEL_VOLUME", "10¹² km³"},                  &L::volumeInput,         &L::volumeScaleOutput},
        {{"5.Surface gravity", "vertical_align_bottom", "PANEL_GRAVITY", "m/s²"}, &L::surfaceGravityInput, &L::gravityScaleOutput},
        {{"6.Escape velocity", "rocket_launch", "PANEL_ESCAPE", "km/s"},          &L::escapeVelocityInput, &L::escapeVelScaleOutput},
        {{"9.Density", "grain", "PANEL_DENSITY", "g/cm³"},                        &L::densityInput,        &L::densityScaleOutput},
    };
    // clang-format on
    for (const EditedRow& row : edited) AddEdited(scene, panel, row);
    // All four derived values stand on the Outline page. Rows are made in table order, not in the
    // order of the numbers in their names: 2 comes after 8, and 7 comes last.
    for (const DerivedRow& row : derived) AddDerived(MenuPage(scene, Outline), panel.labels, row);
    AddOrbitalPeriod(MenuPage(scene, Outline), panel);
}

} // namespace pelmora
