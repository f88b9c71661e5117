#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace pelmora {

/// Gathers the top bar's action buttons into a drop-down under the date, and keeps that inside the safe area.
class TopBarMenuController : public Component {
public:
    static inline Ref<TopBarMenuController> Instance;

    static constexpr float CellHeight = 96;
    static constexpr float CellGap = 28;
    static constexpr float PopupGap = 24; ///< From the menu button down to the list.

    /// Adds the controller to "TopBar/MainTopMenu", unless that is missing or has one.
    static void Install(Node* canvasRoot);
    /// What every target pick and menu click does first.
    static void CloseIfPresent();

    bool IsOpen() const { return isOpen; }
    void Toggle();
    void Close();

private:
    /// All that the menu's place depends on.
    struct Surroundings {
        Vector2 screenSize;
        Rect safeArea;
        Rect date; ///< On the screen, so that it also tells of the canvas's scale.

        bool operator==(const Surroundings&) const = default;
    };

    void Awake() override;
    void Update() override;
    void OnDisable() override { Close(); }
    void OnDestroy() override;

    void BuildToggle(Node& frameNode);
    void BuildPopup(Node& frameNode);
    void RefreshGrid();
    void UpdateIcon();
    void RefreshLayout();
    void FitMenuButton();
    void FitPopup();

    Ref<UiRect> dateAnchor;
    Ref<UiRect> frame;
    Ref<UiRect> toggleRect;
    Ref<UiRect> popup;
    Ref<UiRect> actionList;
    Ref<ScrollView> actionScroll;
    std::vector<Ref<Button>> actions;
    std::vector<Ref<Node>> cells; ///< One for each action.
    std::vector<Ref<UiRect>> bars;
    float listHeight = 0;
    bool isOpen = false;
    Surroundings fittedTo;
};

} // namespace pelmora
