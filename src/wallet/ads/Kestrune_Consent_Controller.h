#pragma once

#include "engine/services/Consent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace pelmora {

/// Gathers consent a moment after the scene starts, starts the ads once they are allowed, and offers privacy options.
class Kestrune_Consent_Controller : public Component {
public:
    bool DisplayConsent = true;
    Ref<Button> ResetConsentButton;
    Ref<Button> UpdateConsentButton;
    Ref<Node> ErrorPopup;
    Ref<Label> ErrorText;
    Ref<Component> targetScript; ///< With `selectedMethodName`, one of its `NamedOperations`: what starts the ads.
    std::string selectedMethodName;

    bool CanRequestAds() const { return Consent::Get().CanRequestAds(); }
    void GatherConsent(const Consent::Answer& onComplete);
    /// Brings the information up to date first, and shows the privacy options only where they are required.
    void ShowConsentAgain();
    void ShowConsentOptionsForm(const Consent::Answer& onComplete);
    void ResetConsentInformation();
    void UpdateConsentInfo();
    void UpdateErrorPopup(std::string_view message);
    void CallSelectedFunction();

private:
    void Start() override;
    /// An answer that first brings the privacy button up to date, and is dropped when this is gone.
    Consent::Answer Refreshing(Consent::Answer then);
};

} // namespace pelmora
