/*
 * Keeps what stands before the first dash or underscore; comparisons are exact, so letter case
 * counts.
 */
#include "engine/text/Language.h"

namespace pelmora {

std::string LanguageOf(std::string_view tag) {
    const std::string_view language = tag.substr(0, tag.find_first_of("-_"));
    if (language == "nb" || language == "nn") return "no";
    // A bare "zh" must leave here, as the `substr` below would begin past its end and throw.
    if (language != "zh" || language == tag) return std::string(language);
    const std::string_view variant = tag.substr(language.size() + 1);
    const bool traditional = variant.starts_with("Hant") || variant == "TW" || variant == "HK" || variant == "MO";
    return traditional ? "zh-Hant" : "zh-Hans";
}

} // namespace pelmora
