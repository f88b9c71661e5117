#include "shell/hud/ToastMessage.h"

#include "engine/scene/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

namespace pelmora {

void ToastMessage::Show(std::string_view message) {
    if (!messageText) return;
    currentRoutine.Stop();
    messageText->SetText(message);
    node().SetActive(true);
    currentRoutine = After(duration, [this] { node().SetActive(false); });
}

void ToastMessage::ShowLocalized(std::string_view tableName, std::string_view entryKey) {
    if (!messageText) return;
    if (const auto text = Localization::Find(entryKey, tableName)) return Show(*text);
    Log::Warning("[Toast] Failed to load localized string: {}/{}", tableName, entryKey);
}

} // namespace pelmora
