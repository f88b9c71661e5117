/*
 * Runs a chain of asynchronous consent answers: update the information, show a form if ads may not
 * be requested yet, then call the operation that starts the ads. Each answer from the consent
 * service passes through Refreshing, so the privacy button follows the latest state before the
 * next step runs. Errors of GatherConsent and ShowConsentOptionsForm reach the player in the
 * popup, while those of ShowConsentAgain are only logged.
 */
#include "wallet/ads/Kestrune_Consent_Controller.h"

#include "engine/scene/Log.h"
#include "engine/storage/Device.h"
#include "wallet/NamedOperations.h"

namespace pelmora {
namespace {

constexpr float startDelaySeconds = 2.5f;

bool PrivacyOptionsRequired() {
    return Consent::Get().PrivacyOptionsRequirement() == ConsentStatus::Required;
}

} // namespace

void Kestrune_Consent_Controller::Start() {
    if (!DisplayConsent) return;
    SetActive(ErrorPopup, false);
    if (UpdateConsentButton) UpdateConsentButton->onClick.Add(this, [this] { ShowConsentAgain(); });
    if (ResetConsentButton) ResetConsentButton->onClick.Add(this, [this] { ResetConsentInformation(); });
    After(startDelaySeconds, [this] {
        if (!Device::Get().isOnline) return;
        LOG_INFO("[Consent] Starting to gather consent.");
        GatherConsent([](const std::string& error) {
            if (!error.empty()) return Log::Error("Failed to gather consent with error: {}", error);
            LOG_INFO("[Consent] Gathered. Status={}", NameOf(Consent::Get().Status()));
        });
    });
}

Consent::Answer Kestrune_Consent_Controller::Refreshing(Consent::Answer then) {
    // The wrapped answers hold a bare this, which works because WhileAlive drops them once the
    // controller is gone.
    return WhileAlive(this, [this, then = std::move(then)](const std::string& error) {
        UpdateConsentInfo();
        then(error);
    });
}

void Kestrune_Consent_Controller::GatherConsent(const Consent::Answer& onComplete) {
    LOG_INFO("Gathering consent.");
    // Holds onComplete by value, since the answers can arrive after the caller's own object has
    // gone. It may also be empty.
    const auto complete = [this, onComplete](const std::string& error) {
        if (onComplete) onComplete(error);
        UpdateErrorPopup(error);
    };
    const auto afterForm = [this, complete](const std::string& error) {
        complete(error);
        // An error from the form does not decide about the ads: CanRequestAds does, after the
        // report.
        if (CanRequestAds()) CallSelectedFunction();
    };
    const auto afterUpdate = [this, complete, afterForm](const std::string& error) {
        if (!error.empty()) return complete(error);
        // Where ads are already allowed, no form is shown and the ads start at once. Each path
        // leads to one call of complete: here after the form, below with an empty error.
        if (!CanRequestAds()) return Consent::Get().ShowFormIfRequired(Refreshing(afterForm));
        CallSelectedFunction();
        complete("");
    };
    Consent::Get().UpdateInformation({}, Refreshing(afterUpdate));
}

void Kestrune_Consent_Controller::ShowConsentAgain() {
    Consent& consent = Consent::Get();
    LOG_INFO("[Consent] Status={}, CanRequestAds={}, PrivacyReq={}", NameOf(consent.Status()),
             CanRequestAds() ? "True" : "False", NameOf(consent.PrivacyOptionsRequirement()));
    const auto afterForm = [](const std::string& error) {
        if (!error.empty()) return Log::Warning("[Consent] Failed to show privacy options form: {}", error);
        LOG_INFO("[Consent] Privacy options form opened.");
    };
    const auto afterUpdate = [this, &consent, afterForm](const std::string& error) {
        if (!error.empty())
            return Log::Warning("[Consent] Consent update failed before showing privacy options: {}", error);
        // Judged only now because the update may have changed the requirement.
        if (PrivacyOptionsRequired()) return consent.ShowPrivacyOptionsForm(Refreshing(afterForm));
        LOG_INFO("[Consent] Privacy options not required. Status={0}", NameOf(consent.PrivacyOptionsRequirement()));
    };
    consent.UpdateInformation({}, Refreshing(afterUpdate));
}

void Kestrune_Consent_Controller::ShowConsentOptionsForm(const Consent::Answer& onComplete) {
    LOG_INFO("Showing consent options form.");
    // Unlike ShowConsentAgain, this opens the form straight away, with neither an update nor a
    // test of the requirement.
    Consent::Get().ShowPrivacyOptionsForm(Refreshing([this, onComplete](const std::string& error) {
        if (onComplete) onComplete(error);
        UpdateErrorPopup(error);
    }));
}

void Kestrune_Consent_Controller::ResetConsentInformation() {
    Consent::Get().Reset();
    UpdateConsentInfo();
}

void Kestrune_Consent_Controller::UpdateConsentInfo() {
    if (UpdateConsentButton) UpdateConsentButton->interactable = PrivacyOptionsRequired();
}

void Kestrune_Consent_Controller::UpdateErrorPopup(std::string_view message) {
    // An empty message means there was no error, and leaves an open popup as it is.
    if (message.empty()) return;
    SetText(ErrorText, message);
    SetActive(ErrorPopup, true);
    UpdateConsentInfo();
}

void Kestrune_Consent_Controller::CallSelectedFunction() {
    // GatherConsent may come here on each of its runs, so the operation can be called more than
    // once.
    if (!targetScript || selectedMethodName.empty()) return;
    if (!NamedOperations::Call(targetScript, selectedMethodName))
        Log::Warning("Selected method is not a valid public void method with no parameters.");
}

} // namespace pelmora
