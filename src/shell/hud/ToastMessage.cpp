/*
 * Runs one message at a time on a timer, with a queue behind it. Show either starts a message or
 * queues it; when the timer ends, ShowNextOrHide starts the next one or hides the node. LateUpdate
 * places the toast afresh each frame, clear of what it must not cover.
 */
#include "shell/hud/ToastMessage.h"

#include "engine/scene/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace pelmora {

void ToastMessage::Show(std::string_view message) {
    if (!messageText) return;
    const bool another = currentRoutine && node().IsActive() && messageText->Text() != message;
    if (!another) return ShowNow(std::string(message));
    if (std::ranges::find(waiting, message) == waiting.end()) waiting.emplace_back(message);
}

void ToastMessage::ShowNow(std::string message) {
    // The older timer has to go, or it would cut the new message short.
    currentRoutine.Stop();
    messageText->SetText(message);
    node().SetActive(true);
    currentRoutine = After(duration, [this] { ShowNextOrHide(); });
}

void ToastMessage::ShowNextOrHide() {
    if (waiting.empty()) return node().SetActive(false);
    // The text is moved out first, since pop_front destroys the element it was in.
    std::string next = std::move(waiting.front());
    waiting.pop_front();
    ShowNow(std::move(next));
}

void ToastMessage::LateUpdate() {
    auto* rect = node().Get<UiRect>();
    const Node* parent = node().Parent();
    if (!rect || !parent) return;
    if (!home) home = rect->Position();
    // It goes home before it is measured, so that the test asks whether the resting place is
    // covered, and last frame's shift doesn't count.
    rect->SetPosition(*home);
    const Rect own = rect->RectIn(*parent);
    for (const std::string& path : keepClearOf) {
        const Node* other = parent->Find(path);
        const UiRect* otherRect = other && other->IsActiveInHierarchy() ? other->Get<UiRect>() : nullptr;
        if (!otherRect) continue;
        const Rect box = otherRect->RectIn(*parent);
        const bool inTheWay =
            own.min.x < box.max.x && box.min.x < own.max.x && own.min.y < box.max.y && box.min.y < own.max.y;
        // The first path in the way decides, and later ones aren't tested. With the toast's bottom
        // at 100, the box's top at 180 and a clearance of 24, it rises by 104 and its bottom
        // stands at 204.
        if (inTheWay)
            return rect->SetPosition(*home +
                                     Vector2{box.Center().x - own.Center().x, box.max.y + clearance - own.min.y});
    }
}

void ToastMessage::ShowLocalized(std::string_view tableName, std::string_view entryKey) {
    if (!messageText) return;
    if (const auto text = Localization::Find(entryKey, tableName)) return Show(*text);
    Log::Warning("[Toast] Failed to load localized string: {}/{}", tableName, entryKey);
}

} // namespace pelmora
