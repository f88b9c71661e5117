#pragma once

#include "engine/services/Consent.h"
#include "engine/storage/Settings.h"

namespace pelmora {

/// The start-up scene's one job: settles consent, and then loads the main scene whatever the answer.
class ConsentThenLoadMain : public Component {
public:
    std::string mainSceneName = "MainScene";
    bool enableConsentDebug = false;
    std::string androidTestDeviceHashedId = Settings::Text("consent.androidTestDeviceHashedId");
    DebugGeography debugGeography = DebugGeography::EuropeanEconomicArea;

private:
    void Start() override { StartRoutine(AskForConsent()); }
    Routine AskForConsent();
    void ShowForm();
    void LoadMain();
};

} // namespace pelmora
