/*
 * Shows the coins and the population as text. The coins follow the wallet's event while the
 * component is enabled; the population changes only through SetPopulation.
 */
#include "shell/hud/UIManager.h"

#include "engine/scene/Singleton.h"
#include "engine/ui/Label.h"
#include "wallet/store/DataController.h"

namespace pelmora {

std::string Abbreviate(std::int64_t number, std::string_view integerFormat) {
    constexpr std::array units{std::pair{1e12, "T"}, std::pair{1e9, "B"}, std::pair{1e6, "M"}, std::pair{1e3, "K"}};
    for (const auto& [unit, suffix] : units)
        if (std::abs(static_cast<float>(number)) >= static_cast<float>(unit))
            return Format("{0:0.##}{1}", static_cast<double>(number) / unit, suffix);
    return FormatNumber(number, integerFormat);
}

void UIManager::Awake() {
    if (!ClaimInstance(Instance, *this)) SetEnabled(false);
}

void UIManager::OnEnable() {
    DataController* wallet = DataController::I;
    // The event tells only of changes, so the present amount is shown first; without a wallet it
    // is 0.
    ShowNumber(coinText, wallet ? wallet->GetCoins() : 0);
    ShowNumber(populationText, population);
    if (wallet) wallet->OnCoinsChanged.Add(this, [this](int, int coins) { ShowNumber(coinText, coins); });
}

void UIManager::Start() {
    if (Node* canvasRoot = node().Parent()) OnInstall(*canvasRoot);
}

void UIManager::OnDisable() {
    if (DataController::I) DataController::I->OnCoinsChanged.Remove(this);
}

void UIManager::SetPopulation(std::int64_t value) {
    population = std::max<std::int64_t>(0, value);
    ShowNumber(populationText, population);
}

void UIManager::ShowNumber(Label* label, std::int64_t number) const {
    SetText(label, abbreviateNumbers ? Abbreviate(number, integerFormat) : FormatNumber(number, integerFormat));
}

} // namespace pelmora
