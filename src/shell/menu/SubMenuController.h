#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace pelmora {

/// The menu's entries, of which one is open at a time and is scrolled into view.
class SubMenuController : public Component {
public:
    struct SubMenuItem {
        std::string name;
        Ref<Button> button; ///< Its child "Focus", if it has one, shows while the entry is open.
        Ref<Node> multiBtn; ///< The row of presets.
        Ref<Node> attackBtn; ///< The launch control.
        Ref<Node> targetPanel; ///< The settings.
    };

    std::vector<SubMenuItem> items; ///< Filled directly only before it wakes; later through `RegisterItem`.

    /// -1 while all are closed.
    int CurrentIndex() const { return currentIndex; }
    void RegisterItem(SubMenuItem item);
    /// Opens that entry alone, or closes it when it is the open one.
    void OnButtonClicked(int index);

private:
    void Awake() override;
    void OnEnable() override { OpenOnly(-1); }
    void OnDisable() override { revealRoutine.Stop(); }
    void Listen(int index);
    void OpenOnly(int index);
    Routine Reveal(SubMenuItem item, Ref<ScrollView> scroll);

    int currentIndex = -1;
    RoutineHandle revealRoutine;
};

} // namespace pelmora
