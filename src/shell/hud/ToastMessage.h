#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class Label;

/// Shows its own node with a short message for a while. A new message replaces the one that is up.
class ToastMessage : public Component {
public:
    Ref<Label> messageText;
    float duration = 2; ///< In scaled seconds.
    /// Paths from its parent of what it must not cover, such as a question that is being asked: while one is shown
    /// where the message would stand, the message stands over its middle, `clearance` units above it.
    std::vector<std::string> keepClearOf;
    float clearance = 24;

    void Show(std::string_view message);
    /// A missing entry shows nothing, and leaves a toast that is up to run out by itself.
    void ShowLocalized(std::string_view tableName, std::string_view entryKey);

private:
    void LateUpdate() override;

    RoutineHandle currentRoutine;
    std::optional<Vector2> home; ///< Where it stands when nothing is in the way.
};

} // namespace pelmora
