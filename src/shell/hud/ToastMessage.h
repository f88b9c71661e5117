#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class Label;

/// Shows its own node with a short message for a while. A message that comes while another is up waits its turn, so
/// that two told in one frame are both read; the one that is up, told again, stays its time afresh.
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
    void ShowNow(std::string message);
    void ShowNextOrHide();

    RoutineHandle currentRoutine;
    std::deque<std::string> waiting; ///< Each once, in the order told.
    std::optional<Vector2> home; ///< Where it stands when nothing is in the way.
};

} // namespace pelmora
