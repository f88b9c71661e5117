#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace pelmora {

class Label;

/// Shows its own node with a short message for a while. A new message replaces the one that is up.
class ToastMessage : public Component {
public:
    Ref<Label> messageText;
    float duration = 2; ///< In scaled seconds.

    void Show(std::string_view message);
    /// A missing entry shows nothing, and leaves a toast that is up to run out by itself.
    void ShowLocalized(std::string_view tableName, std::string_view entryKey);

private:
    RoutineHandle currentRoutine;
};

} // namespace pelmora
