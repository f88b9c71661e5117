/*
 * Arbitrates between target picks of two kinds: registered selectors, held in `current`, and other
 * components, held in `claimant` with a callback. Opening either kind first cancels what is open,
 * through `CancelAll`. A selector that arms itself may also come through `Claim`, which recognises
 * it by its component and leaves it alone.
 */
#include "impacts/selection/DisasterSelectionManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/Singleton.h"
#include "shell/menu/TopBarMenuController.h"

#include <array>

namespace pelmora {
namespace {

std::string_view NameOf(DisasterType type) {
    // Indexed by the enumerator's value, so the names must keep the order of `DisasterType`; `at`
    // throws for a value beyond them.
    constexpr std::array names{"None", "Meteor", "Earthquake", "Nuclear", "WaterPlanet", "Cyclone"};
    return names.at(static_cast<std::size_t>(type));
}

} // namespace

void DisasterSelectionManager::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    for (DisasterEntry& entry : entries) {
        if (!entry.selectorBehaviour) continue;
        // An entry whose component lacks the interface keeps a null selector, and
        // `RequestSelection` then refuses it with a warning.
        entry.selector = dynamic_cast<IDisasterSelector*>(entry.selectorBehaviour.Get());
        if (!entry.selector)
            Log::Warning("[DisasterSelectionManager] {} does not implement IDisasterSelector.",
                         entry.selectorBehaviour->node().name);
    }
}

void DisasterSelectionManager::RequestSelection(DisasterType type) {
    if (type != DisasterType::None) TopBarMenuController::CloseIfPresent();
    if (type == current.type && Current()) return;
    CancelAll();
    if (type == DisasterType::None) return;

    const auto entry = std::ranges::find(entries, type, &DisasterEntry::type);
    if (entry == entries.end() || !entry->selector || !entry->selectorBehaviour) {
        Log::Warning("[DisasterSelectionManager] No selector is registered for {}.", NameOf(type));
        return;
    }
    // Set before arming, because the selector may call `Claim` while it begins; set afterwards, it
    // would be filed as a claimant as well.
    current = *entry;
    current.selector->BeginTargetSelection();
}

void DisasterSelectionManager::ClearCurrent(const IDisasterSelector* selector) {
    // A late call from a selector that has already been replaced leaves the new pick untouched.
    if (selector && selector == current.selector) current = {};
}

void DisasterSelectionManager::CancelAll() {
    CancelCurrent();
    CancelClaimed();
}

void DisasterSelectionManager::CancelCurrent() {
    if (IDisasterSelector* selector = Current()) selector->CancelTargetSelection();
    current = {};
}

void DisasterSelectionManager::CancelClaimed() {
    // Both fields are emptied before the callback runs, so a callback that ends its pick and
    // reaches `Release` finds nothing left to undo.
    if (std::exchange(claimant, nullptr)) std::exchange(cancelClaimant, nullptr)();
}

void DisasterSelectionManager::Claim(Component& owner, std::function<void()> cancel) {
    if (!Instance || Instance->current.selectorBehaviour == &owner) return;
    // An owner that claims again keeps its pick and only replaces its callback.
    if (Instance->claimant != &owner) Instance->CancelAll();
    Instance->claimant = owner;
    Instance->cancelClaimant = std::move(cancel);
}

void DisasterSelectionManager::Release(const Component& owner) {
    if (Instance && Instance->claimant == &owner) Instance->claimant = nullptr;
}

} // namespace pelmora
