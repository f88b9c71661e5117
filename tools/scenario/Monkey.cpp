#include "Monkey.h"

#include "Script.h"
#include "Sight.h"
#include "engine/input/Screen.h"
#include "engine/scene/Log.h"
#include "engine/ui/Canvas.h"

namespace pelmora {
namespace {

constexpr int movesPerPicture = 25; ///< The renderer, too, must live with whatever state the game gets into.

/// The controls that must still answer after any play, the panel that each opens, and what closes that again.
struct Door {
    std::string_view control, panel, closer;
};
constexpr Door doors[]{
    {"TopBar/TopBarMenu/MenuButton", "TopBar/TopBarMenu/ActionViewport", "TopBar/TopBarMenu/MenuButton"},
    {"TopBar/SettingsBtn", "SettingsPanel", "SettingsPanel/CloseBtn"},
};
/// What a player presses to get out of a panel or a question.
constexpr std::array exitNames{"CloseBtn", "NoBtn"};
constexpr std::string_view dismissal = "Outside"; ///< Lies round an open drop-down's list, and closes it when touched.
constexpr int mostExits = 10;
constexpr float settlingSeconds = 0.5f; ///< For a panel to come up or go.

std::vector<Control*> VisibleControls() {
    std::vector<Control*> controls;
    for (const Node* canvas : RootCanvases())
        for (Control* control : canvas->GetAllInChildren<Control>())
            if (control->IsEnabled() && control->IsInteractable() && !WhyHidden(control->node()))
                controls.push_back(control);
    return controls;
}

bool Reachable(Node& node) {
    ScrollIntoView(node);
    return !WhyOutOfReach(node, CenterOf(node));
}

/// The way out of what covers `control`: the nearest exit above what a touch on it meets, or else the last exit in
/// the tree, which is drawn over the others.
Node* ExitFrom(const Node& control) {
    const Graphic* cover = Canvas::GraphicAt(CenterOf(control));
    for (const Node* above = cover ? &cover->node() : nullptr; above; above = above->Parent())
        for (const char* name : exitNames)
            if (Node* exit = above->Find(name); exit && exit->Get<Control>() && Reachable(*exit)) return exit;
    Node* last = nullptr;
    for (Control* other : VisibleControls())
        if (std::ranges::find(exitNames, other->node().name) != exitNames.end() && Reachable(other->node()))
            last = &other->node();
    return last;
}

} // namespace

Monkey::Monkey(GameRun& game, std::uint32_t seed) : game(game), hand(game), random(seed) {
    hand.onPress = [this](Vector2 point) { ledger.NotePress(point); };
}

void Monkey::Play(int moves) {
    // The ledger hears of rewards through the game's information lines.
    const bool wasVerbose = std::exchange(Log::verbose, true);
    ledger.Open();
    moveNumber = 0;
    for (int number = 1; number <= moves; ++number) {
        const std::string move = Move();
        if (number % movesPerPicture == 0) game.RunDrawnFrame();
        ledger.Settle(++moveNumber, move);
        for (const Label* label : VisibleLabels())
            for (const std::string_view nonsense : {"NaN", "Infinity"})
                if (label->Text().find(nonsense) != std::string::npos)
                    Fail("after move {} ({}), {} reads \"{}\"", number, move, PathOf(label->node()), label->Text());
    }
    CheckDoors();
    Log::verbose = wasVerbose;
}

void Monkey::CheckDoors() {
    for (const auto& [path, panelPath, closer] : doors) {
        const Node& panel = NodeAt(panelPath);
        if (!WhyHidden(panel)) {
            Uncover(closer);
            Press(closer);
        }
        Uncover(path);
        Press(path);
        if (const auto reason = WhyHidden(panel))
            Fail("after the moves, {} does not open {}: {}", path, panelPath, *reason);
        Uncover(closer);
        Press(closer);
        if (!WhyHidden(panel)) Fail("after the moves, {} does not close {}", closer, panelPath);
    }
}

void Monkey::Uncover(std::string_view path) {
    for (int exits = 0;; ++exits) {
        Node& control = NodeAt(path);
        ScrollIntoView(control);
        const Vector2 point = CenterOf(control);
        const std::optional<std::string> obstacle = WhyOutOfReach(control, point);
        if (!obstacle) return;
        if (exits == mostExits) Fail("after the moves, {} stays out of reach: {}", path, *obstacle);
        // What is touched may go with the touch, so its path is taken first.
        const Graphic* cover = Canvas::GraphicAt(point);
        if (cover && cover->node().name == dismissal) {
            const std::string exitPath = PathOf(cover->node());
            hand.Touch(point);
            Settle(exitPath);
        } else if (Node* exit = ExitFrom(control)) {
            const std::string exitPath = PathOf(*exit);
            hand.Tap(*exit);
            Settle(exitPath);
        } else {
            Fail("after the moves, {} cannot be touched ({}), and nothing closes what is in the way", path, *obstacle);
        }
    }
}

void Monkey::Press(std::string_view path) {
    hand.Tap(NodeAt(path));
    Settle(path);
}

void Monkey::Settle(std::string_view path) {
    game.RunSeconds(settlingSeconds);
    ledger.Settle(++moveNumber, fmt::format("on the way back, {}", path));
}

std::string Monkey::Move() {
    const int percent = random.RangeInt(0, 100);
    if (percent < 60) return UseControl();
    if (percent < 75) {
        hand.Touch(AnyPoint(0.4f));
        return "a touch on the globe";
    }
    if (percent < 83) {
        const Vector2 from = AnyPoint(1);
        hand.Drag(from, AnyPoint(1));
        return "a drag";
    }
    if (percent < 87) {
        hand.Pinch(std::exp2(random.Range(-1.5f, 1.5f)));
        return "a pinch";
    }
    game.RunSeconds(random.Range(0.1f, 2));
    return "a wait";
}

std::string Monkey::UseControl() {
    for (std::vector<Control*> controls = VisibleControls(); !controls.empty();) {
        const auto pick = controls.begin() + random.RangeInt(0, static_cast<int>(controls.size()));
        Node& node = (*pick)->node();
        controls.erase(pick);
        ScrollIntoView(node);
        const Vector2 center = CenterOf(node);
        if (WhyOutOfReach(node, center)) continue;

        std::string path = PathOf(node);
        if (const Slider* slider = node.Get<Slider>()) // The ends are where faults live, so they come up often.
            hand.Drag(center, slider->ScreenPointOf(Lerp(slider->Min(), slider->Max(), random.Range(-0.2f, 1.2f))));
        else
            hand.Touch(center);
        return path;
    }
    game.RunSeconds(0.5f);
    return "a wait for any control";
}

/// About the middle of the screen, where the globe is; a `reach` of 1 covers all of it.
Vector2 Monkey::AnyPoint(float reach) {
    return Screen::Size() * Vector2{1 + random.Range(-reach, reach), 1 + random.Range(-reach, reach)} / 2;
}

} // namespace pelmora
