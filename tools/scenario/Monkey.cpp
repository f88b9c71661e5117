#include "Monkey.h"

#include "Script.h"
#include "Sight.h"
#include "engine/input/Screen.h"

namespace pelmora {
namespace {

constexpr int movesPerPicture = 25; ///< The renderer, too, must live with whatever state the game gets into.

std::vector<Control*> VisibleControls() {
    std::vector<Control*> controls;
    for (const Node* canvas : RootCanvases())
        for (Control* control : canvas->GetAllInChildren<Control>())
            if (control->IsEnabled() && control->IsInteractable() && !WhyHidden(control->node()))
                controls.push_back(control);
    return controls;
}

} // namespace

void Monkey::Play(int moves) {
    for (int number = 1; number <= moves; ++number) {
        const std::string move = Move();
        if (number % movesPerPicture == 0) game.RunDrawnFrame();
        for (const Label* label : VisibleLabels())
            for (const std::string_view nonsense : {"NaN", "Infinity"})
                if (label->Text().find(nonsense) != std::string::npos)
                    Fail("after move {} ({}), {} reads \"{}\"", number, move, PathOf(label->node()), label->Text());
    }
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
