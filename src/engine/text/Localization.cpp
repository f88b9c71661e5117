/*
 * Looks up texts by key in the table of the present locale, which is read at its first lookup and
 * then kept. A switch of locale changes which table the next lookup uses and tells the listeners;
 * texts fetched earlier stay as they were.
 */
#include "engine/text/Localization.h"

#include "engine/scene/Log.h"
#include "engine/storage/Assets.h"
#include "engine/text/StringTable.h"

namespace pelmora {
namespace {

std::string locale = "en";

const StringTable& PresentTable() {
    static std::map<std::string, StringTable> tables;
    auto table = tables.find(locale);
    // If reading throws, nothing is stored, and the next lookup tries again.
    if (table == tables.end())
        table = tables.emplace(locale, ReadStringTable(Assets::SourceFolder() / "locale" / locale)).first;
    return table->second;
}

} // namespace

const std::string& Localization::Locale() {
    return locale;
}

void Localization::SetLocale(std::string_view language) {
    // Compares the whole language part: "ko_KR.UTF-8" gives "ko", but "kok-IN" gives "en".
    const std::string_view wanted = language.substr(0, language.find_first_of("-_.")) == "ko" ? "ko" : "en";
    if (wanted == locale) return;
    // Set before the event, so that listeners already read the new table.
    locale = wanted;
    OnLocaleChanged();
}

std::optional<std::string> Localization::Find(std::string_view key, std::string_view table) {
    if (table != mainTable) return std::nullopt;
    const StringTable& entries = PresentTable();
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::nullopt : std::optional(entry->second);
}

std::string LocalizeNamed(std::string_view key, const FormatArguments& arguments) {
    if (const std::optional<std::string> entry = Localization::Find(key)) return FormatNamed(*entry, arguments);
    Log::Error("[Text] The \"{}\" table has no entry \"{}\".", locale, key);
    return std::string(key);
}

} // namespace pelmora
