#pragma once

#include "engine/services/AdProvider.h"

namespace pelmora {

/// Holds the current ad of one kind, and logs what happens to it.
class AdSlot : public Referable {
public:
    explicit AdSlot(AdKind kind) : kind(kind) {}

    const AdKind kind;
    Event<std::string_view, int> OnRewardEarned;
    Event<> OnClosed;
    Event<> OnFailedToShow;

    /// Lets go of the ad that it has and asks for another. A banner shows as soon as it comes.
    void Load(AdRequest request);
    /// Also drops the answer to a request that is under way.
    void Destroy();
    Ad* Current() const { return current.get(); }
    bool CanShow() const { return current && current->CanShow(); }
    /// For the full-screen kinds.
    void Show();

private:
    void Hold(const AdPtr& ad);

    AdPtr current;
    AdPtr onScreen; ///< Kept until it closes: its reward comes earlier, and has the next one loaded.
    bool wanted = false;
};

} // namespace pelmora
