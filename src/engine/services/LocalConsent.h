#pragma once

#include "engine/services/Consent.h"

namespace pelmora {

/// Nothing is collected, so nobody is asked. The fields script the other answers that a provider may give.
class LocalConsent : public Consent {
public:
    bool formRequired = false;
    bool playerAgrees = true;
    bool offersPrivacyOptions = true;
    std::string updateError;
    std::string formError;
    Event<> OnPrivacyOptionsShown; ///< For the scene to show them.

    ConsentStatus Status() const override { return status; }
    ConsentStatus PrivacyOptionsRequirement() const override;
    void UpdateInformation(const ConsentRequest& request, Answer done) override;
    void ShowFormIfRequired(Answer done) override;
    void ShowPrivacyOptionsForm(Answer done) override;
    void Reset() override { status = ConsentStatus::Unknown; }

private:
    ConsentStatus status = ConsentStatus::Unknown;
};

} // namespace pelmora
