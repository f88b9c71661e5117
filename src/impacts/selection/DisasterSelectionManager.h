#pragma once

#include "engine/scene/Component.h"
#include "impacts/selection/IDisasterSelector.h"

namespace pelmora {

/// Keeps one target pick open at a time, from its arming until its popup is answered, so that no tap serves two
/// disasters. Registered selectors are armed through it; every other pick announces itself with `Claim`.
class DisasterSelectionManager : public Component {
public:
    struct DisasterEntry {
        DisasterType type = DisasterType::None;
        Ref<Component> selectorBehaviour;
        IDisasterSelector* selector = nullptr; ///< The same component; found at waking, or set by a later registrant.
    };

    static inline Ref<DisasterSelectionManager> Instance;

    std::vector<DisasterEntry> entries;

    DisasterType CurrentType() const { return Current() ? current.type : DisasterType::None; }

    /// Cancels any other pick and arms the first entry of that type, unless it is armed already.
    void RequestSelection(DisasterType type);
    /// For a selector that has ended its own pick.
    void ClearCurrent(const IDisasterSelector* selector);
    /// Cancels whichever pick is open, registered or claimed: for a reset, and for leaving the Earth.
    void CancelAll();

    /// Cancels every pick but `owner`'s, and calls `cancel` if that one must give way later. Call it before pausing the
    /// spin, which a cancelled pick restores. `TargetPick` does both of these for its owner.
    static void Claim(Component& owner, std::function<void()> cancel);
    static void Release(const Component& owner);

private:
    void Awake() override;
    IDisasterSelector* Current() const { return current.selectorBehaviour ? current.selector : nullptr; }
    void CancelCurrent();
    void CancelClaimed();

    DisasterEntry current;
    Ref<Component> claimant;
    std::function<void()> cancelClaimant;
};

} // namespace pelmora
