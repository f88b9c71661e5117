/*
 * Copies the table's texts for the current language into a map and answers from it, with the
 * built-in texts behind it.
 */
#include "mars/mode/MarsLocalization.h"

#include "engine/scene/Log.h"
#include "engine/storage/Assets.h"
#include "mars/mode/MarsCaptions.h"

namespace pelmora {

void MarsLocalization::Initialize() {
    Localization::OnLocaleChanged.Add(this, &MarsLocalization::Load);
    Load();
}

std::string MarsLocalization::Text(std::string_view ko, std::string_view en) const {
    if (const auto found = translations.find(en); found != translations.end()) return found->second;
    // Any locale that starts with "ko", such as "ko-KR", gets the Korean text, any other the
    // English.
    return std::string(loadedLocale.starts_with("ko") ? ko : en);
}

void MarsLocalization::Load() {
    translations.clear();
    loadedLocale = Localization::Locale();
    try {
        for (const MarsCaption& caption : MarsCaptions()) {
            if (std::string text = Localization::Find(caption.key, table).value_or(""); !text.empty())
                translations[caption.en] = std::move(text);
            else
                Log::Error("[Mars] Missing translation: {} / {}", loadedLocale, caption.key);
        }
    } catch (const AssetError&) {
        Log::Error("[Mars] Could not load translations for {}", loadedLocale);
    }
    Changed();
}

} // namespace pelmora
