#include "app/scene/HudScene.h"

#include "app/ui/Popups.h"
#include "engine/services/ClipboardShareSheet.h"
#include "engine/services/LocalBrowser.h"
#include "engine/services/LocalConsent.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "impacts/selection/PickHint.h"
#include "mars/mode/MarsSimulationController.h"
#include "shell/audio/UIClickSfxBinder.h"
#include "shell/hud/ButtonManager.h"
#include "shell/hud/ToastMessage.h"
#include "shell/hud/UIManager.h"
#include "shell/menu/TopBarMenuController.h"
#include "wallet/ads/Kestrune_Consent_Controller.h"
#include "wallet/rewards/DailyAttendancePopup.h"
#include "wallet/store/DataController.h"
#include "weather/cyclone/CycloneDisasterController.h"

namespace pelmora {
namespace {

using namespace widgets;

ToastMessage& BuildToast(Node& canvas) {
    Label& text = AddToast(canvas, "Toast", "info");
    Node& node = *text.node().Parent();
    Lift(node, order::toast);
    auto& toast = node.Add<ToastMessage>();
    toast.messageText = text;
    // A payment that fails is told while its question is still up, and the player must read both: the place asked
    // about and why nothing happened.
    toast.keepClearOf = {"MeteorPanel", "NukePanel",      "EarthquakePanel",        "CycloneTargetPanel",
                         "WaterPanel",  "CollisionPanel", "BlackholePanel/Confirm", "MarsConfirmPanel"};
    return toast;
}

void BindShare(Node& canvas, ToastMessage& toast) {
    Button& button = *canvas.Find<Button>("TopBar/MainTopMenu/ShareBtn");
    button.onClick.Bind(&button.node().Add<ButtonManager>(), &ButtonManager::shareBtn);
    Built<ClipboardShareSheet>().OnShared.Bind(&toast, [&toast](bool copied) {
        toast.ShowLocalized(Localization::mainTable, copied ? "SHARE_COPIED" : "SHARE_FAILED");
    });
}

/// Coins that could not be read or stored are no shortage: the player hears that nothing was spent or added, and hears
/// at start of coins that cannot be read or were not found.
void BindWalletFaults(ToastMessage& toast) {
    DataController::OnFault.Bind(&toast, [&toast](WalletFault fault) {
        constexpr std::array keys{"WALLET_UNREADABLE", "WALLET_UNSAVED", "WALLET_PAUSED", "WALLET_LOST"};
        toast.ShowLocalized(Localization::mainTable, keys.at(static_cast<std::size_t>(fault)));
    });
}

/// A day's reward that could not be stored is refused as coins that could not be, and settings that cannot be saved
/// are told once, for every change after the first would say the same.
void BindUnsavedProgress(ToastMessage& toast) {
    DailyAttendancePopup::OnUnrecorded.Bind(
        &toast, [&toast] { toast.ShowLocalized(Localization::mainTable, "ATTENDANCE_UNSAVED"); });
    Preferences::OnSaveFailed.Bind(&toast, [&toast, told = false]() mutable {
        if (!std::exchange(told, true)) toast.ShowLocalized(Localization::mainTable, "SETTINGS_UNSAVED");
    });
}

/// A dialog over the settings, with nothing but a text to read.
Label& AddReading(Node& canvas, std::string name, std::string titleKey) {
    Node& dialog = AddDialog(canvas, std::move(name), std::move(titleKey), 960);
    Lift(dialog, order::page);
    ShowOnClick(AddCloseButton(dialog), dialog, false);
    return AddLabel(dialog, "Description", {}, theme::Paragraph(28));
}

Node& AddBundledPage(Node& canvas, std::string name, const std::string& keyStem) {
    Node& text = AddReading(canvas, std::move(name), keyStem + "_TITLE").node();
    text.Add<LocalizedText>().key = keyStem + "_TEXT";
    return *text.Parent();
}

void BuildPrivacyPages(Node& canvas) {
    Node& policy = AddBundledPage(canvas, "PrivacyPanel", "PRIVACY");
    Built<LocalBrowser>().OnPageOpened.Bind(&policy,
                                            [&policy](std::string_view page) { policy.SetActive(page == "privacy"); });
    Node& options = AddBundledPage(canvas, "PrivacyOptionsPanel", "PRIVACY_OPTIONS");
    Built<LocalConsent>().OnPrivacyOptionsShown.Bind(&options, [&options] { options.SetActive(true); });

    auto& consent = Built<Kestrune_Consent_Controller>();
    consent.ErrorText = AddReading(canvas, "ConsentErrorPanel", "CONSENT_ERROR_TITLE");
    consent.ErrorPopup = consent.ErrorText->node().Parent();
}

} // namespace

void BuildHud(MainScene& scene) {
    Node& canvas = *scene.canvas;
    ToastMessage& toast = BuildToast(canvas);
    BindShare(canvas, toast);
    BindWalletFaults(toast);
    BindUnsavedProgress(toast);
    BuildPrivacyPages(canvas);
    canvas.Add<UIClickSfxBinder>();

    auto& hud = AddRect(canvas, "HUD").Add<UIManager>();
    hud.coinText = canvas.Find<Label>("TopBar/coinText");
    // The top bar's drop-down, then the cyclone, then Mars.
    hud.OnInstall.Bind(&hud, [](Node& root) { TopBarMenuController::Install(&root); });
    hud.OnInstall.Bind(&hud, [](Node& root) {
        CycloneDisasterController::Install(&root);
        // Its pick waits for a tap under the same line as the other launchers'.
        Node* hint = root.Find("PickHint");
        if (CycloneDisasterController* cyclone = CycloneDisasterController::Instance; cyclone && hint)
            cyclone->node().Add<PickHint>().Watch(cyclone->Pick(), *hint);
    });
    hud.OnInstall.Bind(&hud, [](Node& root) { MarsSimulationController::Install(&root); });
}

} // namespace pelmora
