/*
 * Answers consent requests from scripted fields, each on a deferred call. An update sets the
 * status to Required or NotRequired, and an agreed form turns Required into Obtained.
 */
#include "engine/services/LocalConsent.h"

namespace pelmora {

ConsentStatus LocalConsent::PrivacyOptionsRequirement() const {
    if (status == ConsentStatus::Unknown) return status;
    return offersPrivacyOptions ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void LocalConsent::UpdateInformation(const ConsentRequest& request, Answer done) {
    const DebugGeography pretended =
        request.debugSettings ? request.debugSettings->geography : DebugGeography::Disabled;
    // A debug geography overrides formRequired: the European Economic Area demands the form, and
    // Elsewhere rules it out.
    const bool mustAsk =
        pretended == DebugGeography::Disabled ? formRequired : pretended == DebugGeography::EuropeanEconomicArea;
    After(0, [this, mustAsk, done = std::move(done)] {
        // Consent already obtained survives a later update, and an error leaves the status as it
        // was. The error is read when the callback runs, not when the request is made.
        if (updateError.empty() && status != ConsentStatus::Obtained)
            status = mustAsk ? ConsentStatus::Required : ConsentStatus::NotRequired;
        done(updateError);
    });
}

void LocalConsent::ShowFormIfRequired(Answer done) {
    After(0, [this, done = std::move(done)] {
        if (status != ConsentStatus::Required) return done("");
        if (formError.empty() && playerAgrees) status = ConsentStatus::Obtained;
        done(formError);
    });
}

void LocalConsent::ShowPrivacyOptionsForm(Answer done) {
    After(0, [this, done = std::move(done)] {
        if (formError.empty()) OnPrivacyOptionsShown();
        done(formError);
    });
}

} // namespace pelmora
