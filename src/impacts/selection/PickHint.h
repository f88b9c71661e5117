#pragma once

#include "impacts/selection/TargetPick.h"

namespace pelmora {

/// Shows a line of guidance while a pick waits for its first tap. It sits on the node of the pick's launcher, and
/// several may share one line.
class PickHint : public Component {
public:
    void Watch(const TargetPick& watchedPick, Node& hintNode) {
        pick = &watchedPick;
        hint = hintNode;
    }

private:
    // Hiding comes a phase before showing, so that a pick that takes over from another keeps the line.
    void Update() override {
        if (shown && !pick->IsWaiting()) SetActive(hint, shown = false);
    }
    void LateUpdate() override {
        if (pick->IsWaiting()) SetActive(hint, shown = true);
    }
    void OnDisable() override {
        if (std::exchange(shown, false)) SetActive(hint, false);
    }

    const TargetPick* pick = nullptr;
    Ref<Node> hint;
    bool shown = false;
};

} // namespace pelmora
