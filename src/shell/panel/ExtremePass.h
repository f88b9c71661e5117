#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <chrono>

namespace pelmora {

/// The pass that opens the parameters' extreme ranges for a span of real time, with its popup and its countdown.
class ExtremePass : public Referable {
public:
    static constexpr std::string_view EXTREME_PASS_KEY = "EXTREME_PASS_UNTIL_UTC";
    static constexpr int cost = 100;

    Ref<Label> extremePassStatusLabel; ///< Without it the pass runs out, but `OnEnded` is never raised.
    float extremePassHours = 0.05f;
    Ref<Node> extremePopupPanel;
    Ref<Button> extremePopupYesButton;
    Ref<Button> extremePopupNoButton;
    Ref<Node> timer; ///< Shown while a pass runs.
    Ref<Node> ShopPanel;
    Event<> OnEnded;

    bool HasExtremePass() const { return Now() < extremePassUntilUtc; }
    bool IsPopupOpen() const { return heldEdit != nullptr; }

    void LoadExtremePass();
    /// Offers the pass, and makes `edit` once that is bought. Without a whole popup it makes it at once, for nothing.
    void ShowExtremePopup(std::function<void()> edit);
    void OnExtremeYes();
    void OnExtremeNo();
    /// Also ends a pass that has run out.
    void UpdateExtremePassUI();

private:
    /// As it is stored: 100 ns steps since the start of the year 1, in UTC.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static Ticks Now();
    void SaveExtremePass();
    void EndExtremeExperiment();

    Ticks extremePassUntilUtc{0}; ///< 0 for no pass.
    std::function<void()> heldEdit;
};

} // namespace pelmora
