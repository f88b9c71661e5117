/*
 * Shows and hides the loading overlay and a timed toast, with one pending routine at most to close
 * the toast. `ShowToast` opens it and starts that routine, and a newer toast either replaces the
 * running one or is dropped, as `replaceToastIfShowing` says. The built-in texts are apart from
 * this: `ResolveText` only returns them, and does not touch the labels.
 */
#include "wallet/ads/AdsUIManager.h"

#include "engine/scene/Singleton.h"
#include "engine/storage/Device.h"
#include "engine/text/Language.h"

namespace pelmora {
namespace {

struct Texts {
    std::string_view code, loading, loadFailed;
};

constexpr Texts builtIn[]{
    {"en", "Loading ad...", "Unable to load the ad. Please try again shortly."},
    {"ko", "광고를 불러오는 중...", "광고를 불러올 수 없습니다. 잠시 후 다시 시도해 주세요."},
    {"ja", "広告を読み込み中...", "広告を読み込めませんでした。しばらくしてからもう一度お試しください。"},
    {"zh-TW", "廣告載入中...", "無法載入廣告，請稍後再試。"},
    {"fr", "Chargement de la publicité...", "Impossible de charger la publicité. Réessaie dans un instant."},
    {"de", "Anzeige wird geladen...", "Anzeige konnte nicht geladen werden. Bitte versuche es gleich noch einmal."},
    {"es", "Cargando anuncio...", "No se pudo cargar el anuncio. Inténtalo de nuevo en un momento."},
    {"pt-BR", "Carregando anúncio...", "Não foi possível carregar o anúncio. Tente novamente em instantes."},
    {"id", "Memuat iklan...", "Iklan tidak dapat dimuat. Silakan coba lagi sebentar lagi."},
    {"th", "กำลังโหลดโฆษณา...", "ไม่สามารถโหลดโฆษณาได้ โปรดลองอีกครั้งในอีกสักครู่"},
};

const Texts& TextsOfDevice() {
    std::string code = LanguageOf(Device::Get().language);
    // The table has one Chinese and one Portuguese row, so the bare codes are led to those.
    if (code == "zh" || code == "zh-Hant") code = "zh-TW";
    if (code == "pt") code = "pt-BR";
    const auto* found = std::ranges::find(builtIn, code, &Texts::code);
    // A language without a row, such as "it", gets the first one, so English must stay at the top.
    return found == std::end(builtIn) ? builtIn[0] : *found;
}

} // namespace

void AdsUIManager::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    node().KeepAcrossScenes();
    SetActive(loadingRoot, false);
    SetActive(toastRoot, false);
}

void AdsUIManager::ShowToast(std::optional<float> durationOverride) {
    if (!toastRoot || !toastText || (pendingHide && !replaceToastIfShowing)) return;
    // Otherwise the old routine would close the new toast early: with 1.8 seconds each, a toast
    // replaced after 1 second would vanish at 1.8 instead of 2.8.
    pendingHide.Stop();
    toastRoot->SetActive(true);
    pendingHide = StartRoutine(HideToastAfter(durationOverride.value_or(toastDurationSeconds)));
}

Routine AdsUIManager::HideToastAfter(float seconds) {
    co_await Wait::RealSeconds(seconds);
    SetActive(toastRoot, false);
}

std::string AdsUIManager::ResolveText(std::string_view messageKeyOrText) {
    // A text of nothing but blanks counts as empty.
    if (messageKeyOrText.find_first_not_of(" \t\r\n") == std::string_view::npos) return "";
    if (messageKeyOrText == "ad_loading") return std::string(TextsOfDevice().loading);
    if (messageKeyOrText == "ad_reward_load_failed") return std::string(TextsOfDevice().loadFailed);
    return std::string(messageKeyOrText);
}

std::string_view AdsUIManager::GetLanguageCode() {
    return TextsOfDevice().code;
}

} // namespace pelmora
