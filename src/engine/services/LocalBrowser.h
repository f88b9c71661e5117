#pragma once

#include "engine/services/Browser.h"

namespace pelmora {

/// Opens only the pages that come with the game, whose addresses read "page:NAME".
class LocalBrowser : public Browser {
public:
    Event<std::string_view> OnPageOpened; ///< With the page's name, for the scene to show it.

    void Open(std::string_view url) override;
};

} // namespace pelmora
