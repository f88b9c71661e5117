/*
 * Fills the menu's disaster page with one folding entry for each row of a table, and hands the
 * controls it makes back to the panel's setups. The order of the table is the order on the page.
 */
#include "app/scene/PanelScene.h"
#include "app/ui/MenuWidgets.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {

void BuildDisasterTab(MainScene& scene, UIDefaultsBinder& panel) {
    using namespace widgets;
    constexpr int cost = 100;
    struct Disaster {
        // A reference, so the loop writes the slider, label and button into the panel's own setup
        // although the table is const.
        SetupValue& setup;
        EntryText text; ///< Its key, with "_NOTE" and "_GO" after it, also names its other two texts.
    };
    DisasterSetup& all = panel.disasters;
    const Disaster disasters[]{{all.meteor, {"1.Meteorite", "flare", "SETUP_METEOR", "km"}},
                               {all.earthquake, {"2.Earthquake", "landslide", "SETUP_QUAKE", "M"}},
                               {all.nuclear, {"3.Nuclear", "crisis_alert", "SETUP_NUKE", "kt"}},
                               {all.nuclearWar, {"4.NuclearWar", "rocket_launch", "SETUP_WAR", ""}},
                               {all.waterPlanet, {"5.WaterPlanet", "water_drop", "SETUP_WATER", ""}}};

    Node& page = MenuPage(scene, MenuTab::Disaster);
    for (const auto& [setup, text] : disasters) {
        const ValueEntry entry = AddValueEntry(page, text, text.key + "_NOTE", setup.row);
        // For the meteor this gives the node "1.MeteoriteAttackBtn" and the text
        // "SETUP_METEOR_GO".
        Button& launch = AddAttackButton(page, text.name + "AttackBtn", text.key + "_GO", cost);
        AddFolding(entry.row.button, &entry.multipliers, &entry.settings.node, &launch.node());
        entry.settings.figure.SetText(RangeText(setup.range));
        setup.slider = entry.settings.slider;
        setup.label = entry.row.value;
        setup.doneButton = launch;
    }
}

} // namespace pelmora
