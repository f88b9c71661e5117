#include "shell/hud/ButtonManager.h"

#include "engine/storage/Device.h"
#include "engine/storage/Settings.h"
#include "shell/hud/ShareTexts.h"

namespace pelmora {

void ButtonManager::shareURL() {
    ShareSheet::Get().Share(PrepareShare(Device::Get().language));
}

ShareContent ButtonManager::PrepareShare(std::string_view languageTag) {
    // A share has room for one link, and there are two stores, so both go into the text.
    return {.subject = "Earth Pelmora",
            .text = fmt::format("{}\nAndroid: {}\niPhone / iPad: {}", ShareText(languageTag),
                                Settings::Text("links.androidStore"), Settings::Text("links.iosStore"))};
}

} // namespace pelmora
