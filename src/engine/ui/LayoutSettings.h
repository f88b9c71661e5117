#pragma once

#include "engine/ui/UiRect.h"

namespace pelmora {

/// Settings that lay the interface out again whenever they are edited: `layout.Edit().spacing = 8`.
template <class Settings>
class LayoutSettings : public Component {
public:
    const Settings& Get() const { return settings; }
    Settings& Edit() {
        Changed();
        return settings;
    }

private:
    void OnAttached() override { Changed(); }
    void Awake() override { NoteSwitch(); }
    void OnEnable() override { NoteSwitch(); }
    void OnDisable() override { NoteSwitch(); }
    void OnDestroy() override { Changed(); }
    void Changed() { RectOf(node()).InvalidateLayout(); }
    /// Showing and hiding a whole menu changes no layout within it.
    void NoteSwitch() {
        if (std::exchange(wasEnabled, IsEnabled()) != IsEnabled()) Changed();
    }

    Settings settings;
    bool wasEnabled = true;
};

} // namespace pelmora
