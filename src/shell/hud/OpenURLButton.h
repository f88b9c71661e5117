#pragma once

#include "engine/services/Browser.h"
#include "engine/storage/Settings.h"

namespace pelmora {

/// Opens a page, the privacy policy unless told otherwise. The scene binds its button to `OpenURL`.
class OpenURLButton : public Component {
public:
    std::string url = Settings::Text("links.privacyPolicy");

    void OpenURL() { Browser::Get().Open(url); }
};

} // namespace pelmora
