/*
 * Opens addresses that start with "page:" by raising OnPageOpened with the rest, so "page:help"
 * gives "help"; others only log a warning.
 */
#include "engine/services/LocalBrowser.h"

#include "engine/scene/Log.h"

namespace pelmora {

void LocalBrowser::Open(std::string_view url) {
    constexpr std::string_view scheme = "page:";
    if (!url.starts_with(scheme)) return Log::Warning("[Browser] \"{}\" is not one of the game's own pages.", url);
    OnPageOpened(url.substr(scheme.size()));
}

} // namespace pelmora
