#pragma once

#include <string>
#include <string_view>

namespace pelmora {

/// The language of a tag without its region: "pt" for "pt-BR", and "no" for both kinds of Norwegian. Chinese keeps its
/// script, as "zh-Hant" or "zh-Hans", and is "zh" when the tag does not tell.
std::string LanguageOf(std::string_view tag);

} // namespace pelmora
