/*
 * Builds a dark overlay with its own canvas, drawn at a high sorting order, and poses an optional
 * animation on it by real time. Without the resource only the dark sheet appears.
 */
#include "mars/mode/MarsLoadingIndicator.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace pelmora {

MarsLoadingIndicator& MarsLoadingIndicator::Create(Node& canvas) {
    Node& overlay = AddRect(canvas, "Mars Loading Overlay");
    overlay.Add<Image>().color = Color::black.WithAlpha(0.65f);
    overlay.Add<Canvas>().sortingOrder = 32000;
    auto& self = overlay.Add<MarsLoadingIndicator>();
    self.animation = Resources::Load<Animation>(resource);
    if (self.animation) {
        self.indicator = Instantiate(self.animation->look, &overlay);
        UiRect& rect = RectOf(*self.indicator);
        rect.Place({.size = rect.GetPlacement().size});
    }
    self.Show(false);
    return self;
}

void MarsLoadingIndicator::Show(bool visible) {
    started = Time::realNow;
    node().SetActive(visible);
    if (!visible) return;
    node().MoveToLast();
    // Poses the first frame at once, so that the pose left from the last showing is not seen.
    Update();
}

void MarsLoadingIndicator::Update() {
    // Wraps the elapsed time: with a length of 1, 2.3 s gives 0.3.
    if (animation && animation->clip)
        animation->clip(*indicator, static_cast<float>(Repeat(Time::realNow - started, animation->length)));
}

} // namespace pelmora
