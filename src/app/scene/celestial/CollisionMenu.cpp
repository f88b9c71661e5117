/*
 * Builds the collision entry of the Space tab: a priced row that unfolds a grid of planet buttons.
 * BuildCollisionMenu lists the planets and lays them out in rows, AddPlanetButton fills one cell,
 * and Thumbnail keeps the pictures from one build to the next. A press hands the planet's id to
 * the stage and then runs the menu's own close action.
 */
#include "app/scene/celestial/CollisionBodies.h"
#include "app/scene/celestial/CollisionScene.h"
#include "app/ui/MenuWidgets.h"
#include "celestial/collision/PlanetCollisionStageController.h"

namespace pelmora {
namespace {

using namespace widgets;

// The id is what a press passes to the stage and, behind "PLANET_", the caption's text key. An
// empty texture gives the button an icon instead of a thumbnail.
struct PlanetButton {
    std::string id, texture;
    float u; ///< The longitude that faces the player, as a share of the map.
};

constexpr float buttonHeight = 148;

/// Made once for the life of the program, as a reset would make them again.
const Sprite& Thumbnail(const PlanetButton& planet) {
    // Keyed by id alone, so another texture or longitude under an id already made would still get
    // the first picture. Map entries stay put as others are added, which keeps the returned
    // references valid.
    static std::map<std::string, Sprite> made;
    const auto found = made.find(planet.id);
    if (found != made.end()) return found->second;
    return made.emplace(planet.id, PlanetThumbnail(planet.texture, planet.u, 96)).first->second;
}

void AddPlanetButton(Node& row, const PlanetButton& planet, PlanetCollisionStageController& stage, Button* close) {
    std::string name = "PLANET_" + planet.id;
    Button& button = AddButton(row, planet.id, TopStrip(buttonHeight));
    ShareWidth(button.node());
    const Placement picture = Placement::At(anchor::top, {0, -12}, {84, 84});
    if (planet.texture.empty())
        AddIcon(button.node(), "Image", picture, "wb_sunny", theme::coin);
    else
        AddBox(button.node(), "Image", picture, Color::white, 0).sprite = Thumbnail(planet);
    TextStyle caption = theme::Line(22, Align::Center, Font::Bold);
    caption.minSize = 15; // "해왕성" and "Mercury" alike.
    AddCaption(button.node(), "Text", BottomStrip(36, 8, 4, 4), caption, std::move(name));
    // The id is copied because the planet list is local to BuildCollisionMenu and gone by the time
    // of a press.
    button.onClick.Bind(&stage, [&stage, id = planet.id, close = Ref(close)] {
        stage.SelectPlanetById(id);
        // The planet must be in the clear for the drag: the menu goes as its close button takes it away.
        if (close) close->onClick();
    });
}

} // namespace

void BuildCollisionMenu(MainScene& scene, PlanetCollisionStageController& stage) {
    const std::array<PlanetButton, 10> planets{{{"MERCURY", "mercury", 0.3f},
                                                {"VENUS", "venus", 0.5f},
                                                {"EARTH", "earth_small", 0.56f},
                                                {"MARS", "mars", 0.18f},
                                                {"JUPITER", "jupiter", collision::jupiterRedSpotU},
                                                {"SATURN", "saturn", 0.5f},
                                                {"URANUS", "uranus", 0.5f},
                                                {"NEPTUNE", "neptune", 0.5f},
                                                {"PLUTO", "pluto", 0.4f},
                                                {"SUN", "", 0}}};
    Node& page = MenuPage(scene, MenuTab::Space);
    const MenuRow row = AddMenuRow(page, {"2.Collision", "public", "COLLISION_MENU", ""});
    row.value.SetText("200");
    ShowAsCoins(row);

    // Two rows of 148 and the gap of 8 make 304; a third row would need this height and the one
    // below raised.
    Node& grid = AddRect(page, "2.CollisionBtn", TopStrip(2 * buttonHeight + 8));
    StackChildren(grid, {}, 8);
    SortIn(grid, 2 * buttonHeight + 8);
    Button* close = scene.canvas->Find<Button>("Menu/CloseBtn");
    // Runs for 0 and 5, which gives Row1 and Row2. The inner loop takes five entries without a
    // bounds check, so the list's length must stay a multiple of five.
    for (std::size_t first = 0; first < planets.size(); first += 5) {
        Node& line = AddRow(grid, "Row" + std::to_string(first / 5 + 1), buttonHeight);
        for (std::size_t i = first; i < first + 5; ++i) AddPlanetButton(line, planets[i], stage, close);
    }
    AddFolding(row.button, &grid, nullptr, nullptr);
}

} // namespace pelmora
