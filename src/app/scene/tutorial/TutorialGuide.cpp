#include "app/scene/tutorial/TutorialGuide.h"

#include "app/ui/Theme.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"

namespace pelmora {
namespace {

constexpr float bob = 8; ///< How far the hand moves up and down as it points.

} // namespace

void TutorialGuide::LateUpdate() {
    const TutorialStep* step = tutorial->CurrentStep();
    if (!step) return;
    if (const Camera* camera = Camera::Main()) {
        const Vector3 onScreen = camera->WorldToScreen(earth->Position());
        globe->MoveToScreenPoint({onScreen.x, onScreen.y});
    }
    counter->SetText(Localize("TUTORIAL_COUNT", tutorial->CurrentStepIndex() + 1, tutorial->steps.size()));
    hand->SetPosition({0, bob * static_cast<float>(std::sin(Time::realNow * 5))});
    KeepPointerInView();
    PlaceCard(*step);
    PlaceRing(*step);
}

// A button low on the screen would have the hand that points at it from below cut off by the screen's edge, so it
// rises as far as it must, and its fingertip still lies on the button.
void TutorialGuide::KeepPointerInView() {
    UiRect* pointer = tutorial->overlayHole->pointer.Get();
    if (!pointer || !pointer->node().IsActive()) return;
    const Vector2 reach =
        RectOf(node()).Size() / 2 - pointer->Size() / 2 - Vector2{bob, bob} - Vector2{1, 1} * theme::margin;
    const Vector2 at = pointer->Position();
    pointer->SetPosition({Clamp(at.x, -reach.x, reach.x), Clamp(at.y, -reach.y, reach.y)});
}

void TutorialGuide::PlaceCard(const TutorialStep& step) {
    constexpr float gap = 56;
    const Vector2 screen = RectOf(node()).Size();
    const Vector2 half = card->Size() / 2;
    const Vector2 reach = screen / 2 - half - Vector2{theme::margin, theme::belowTopBar};

    // Without a spotlight it waits in a corner, and leaves the picture free.
    Vector2 goal{reach.x, reach.y};
    if (step.target && tutorial->overlayHole->HasHole()) {
        const Rect target = step.target->RectIn(node());
        const float clearance = std::max(target.Width() / 2, tutorial->overlayHole->CurrentRadius() * screen.y);
        goal = target.Center();
        goal.x += (goal.x > 1 ? -1 : 1) * (clearance + gap + half.x);
        if (const Rect panel = menu->RectIn(node()); panel.Contains(target.Center()))
            goal.x = panel.min.x - gap / 2 - half.x;
    }
    goal = {Clamp(goal.x, -reach.x, reach.x), Clamp(goal.y, -reach.y, reach.y)};
    card->SetPosition(std::exchange(cardPlaced, true) ? Lerp(card->Position(), goal, 12 * Time::realDelta) : goal);
}

void TutorialGuide::PlaceRing(const TutorialStep& step) {
    ring->node().SetActive(step.WaitsForClick() && tutorial->overlayHole->HasHole());
    if (!ring->node().IsActive()) return;
    const auto pulse = static_cast<float>(0.5 + 0.5 * std::sin(Time::realNow * 5));
    const Rect button = RectOf(step.targetButton->node()).RectIn(node());
    RectOf(ring->node()).Place(Placement::At(anchor::center, button.Center(), button.Size() + Vector2{12, 12}));
    ring->borderColor = theme::accent.WithAlpha(Lerp(0.55f, 1.0f, pulse));
}

} // namespace pelmora
