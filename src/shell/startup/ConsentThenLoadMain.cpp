/*
 * Runs the start-up as a chain of callbacks: the consent update, then the form, then the scene
 * load. An error at either step is logged and the chain goes on, so a failing consent service does
 * not hold the player here.
 */
#include "shell/startup/ConsentThenLoadMain.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace pelmora {

Routine ConsentThenLoadMain::AskForConsent() {
    co_await Wait::EndOfFrame();
    ConsentRequest request;
    if (enableConsentDebug) request.debugSettings = {debugGeography, {androidTestDeviceHashedId}};
    Consent::Get().UpdateInformation(request, WhileAlive(this, [this](const std::string& error) {
                                         if (!error.empty()) Log::Error("[Consent] Update error: {}", error);
                                         ShowForm();
                                     }));
}

void ConsentThenLoadMain::ShowForm() {
    Consent::Get().ShowFormIfRequired(WhileAlive(this, [this](const std::string& error) {
        if (!error.empty()) Log::Error("[Consent] Form error: {}", error);
        LoadMain();
    }));
}

void ConsentThenLoadMain::LoadMain() {
    // Asked of the service itself, since an error in the update or the form does not by itself
    // mean a refusal.
    const bool agreed = Consent::Get().CanRequestAds();
    LOG_INFO("[Consent] {}", agreed ? "사용자가 동의함. 이제 ATT를 띄우거나 광고를 초기화합니다."
                                    : "사용자가 거절함 혹은 동의하지 않음.");
    // That load takes this component and its delayed call with it, so the main scene is built only once.
    if (agreed) World::LoadScene(1);
    After(0.5f, [this] { World::LoadScene(mainSceneName); });
}

} // namespace pelmora
