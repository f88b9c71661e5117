#pragma once

#include "engine/services/ShareSheet.h"

namespace pelmora {

/// Behind the share button: invites a friend in the device's language, with the links to both stores.
class ButtonManager : public Component {
public:
    void shareBtn() { shareURL(); }
    void shareURL();
    static ShareContent PrepareShare(std::string_view languageTag);
};

} // namespace pelmora
