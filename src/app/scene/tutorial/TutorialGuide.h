#pragma once

#include "shell/tutorial/TutorialManager.h"

namespace pelmora {

/// Dresses the step that is on screen: keeps its card beside the spotlight, counts the steps, and rings the button.
class TutorialGuide : public Component {
public:
    Ref<TutorialManager> tutorial;
    Ref<UiRect> card;
    Ref<Label> counter;
    Ref<Image> ring;
    Ref<UiRect> hand;
    Ref<Node> earth;
    Ref<UiRect> globe; ///< Follows the Earth on the screen, for a step to aim at.
    Ref<UiRect> menu; ///< A card for a target inside it waits beside it, and leaves its tabs and rows in view.

private:
    void LateUpdate() override;
    void KeepPointerInView();
    void PlaceCard(const TutorialStep& step);
    void PlaceRing(const TutorialStep& step);

    bool cardPlaced = false;
};

} // namespace pelmora
