#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace pelmora {

/// A tab bar over one scroll view, which it keeps clear of the bottom of the device's safe area.
class TabMenuController : public Component {
public:
    struct Tab {
        std::string name;
        Ref<Button> button;
        Ref<Node> defaultGO; ///< Its look while another tab is selected.
        Ref<Node> focusGO; ///< Its look while it is selected.
        Ref<Node> content; ///< Its page, a child of the viewport.
    };

    std::vector<Tab> tabs;
    Ref<ScrollView> scrollRect;
    bool resetScrollOnSelect = true;
    int initialIndex = 0;

    int CurrentIndex() const { return currentIndex; }
    /// Clamps the index.
    void SelectTab(int index);
    void SelectNext() { SelectRelative(1); }
    void SelectPrev() { SelectRelative(-1); }

private:
    /// All that the safe-area fit depends on.
    struct Surroundings {
        Vector2 screenSize;
        Rect safeArea;
        float parentY = 0;
        float parentHeight = 0;
        float canvasScale = 0;

        bool operator==(const Surroundings&) const = default;
    };

    void Awake() override;
    void OnEnable() override;
    void SelectRelative(int step);
    void FitSafeArea();

    int currentIndex = -1;
    Ref<UiRect> scrollArea;
    Ref<UiRect> scrollParent;
    float originalScrollBottom = 0;
    Surroundings fittedTo;
};

} // namespace pelmora
