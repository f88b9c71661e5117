#pragma once

#include "engine/scene/Event.h"
#include "engine/text/Format.h"

#include <optional>

namespace pelmora {

/// The string tables. The game has one, `mainTable`; its entries are all those of assets/locale/LOCALE/*.json, each a
/// flat object of keys and texts.
class Localization {
public:
    static constexpr std::string_view mainTable = "New Table";

    static inline Event<> OnLocaleChanged;

    /// "en" or "ko".
    static const std::string& Locale();
    static bool IsKorean() { return Locale() == "ko"; }
    /// Takes any language tag; one without a table gives English.
    static void SetLocale(std::string_view language);

    /// The entry as it is written, in the present locale.
    static std::optional<std::string> Find(std::string_view key, std::string_view table = mainTable);
};

/// An entry with its placeholders filled. A missing one is logged as an error and gives its key.
std::string LocalizeNamed(std::string_view key, const FormatArguments& arguments);

template <class... Values>
std::string Localize(std::string_view key, const Values&... values) {
    return LocalizeNamed(key, {FormatArgument{"", FormatValue(values)}...});
}

} // namespace pelmora
