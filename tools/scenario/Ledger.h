#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace pelmora {

/// The monkey's own account of the coins, kept from what the game shows and says rather than from the wallet's sums.
/// A touch on a control that shows a price may cost that price, once; a reward that the game announces adds the
/// amount that its panel shows. Nothing else may move the balance.
class Ledger : public Referable {
public:
    /// Listens to the log for the rewards, which are information lines: those must be on while it keeps the account.
    Ledger();

    /// Opens the account at the wallet's balance.
    void Open();
    /// Notes the price shown by the control under a finger as it comes down.
    void NotePress(Vector2 point);
    /// Fails, naming the move and the balances, when the wallet holds other than the account allows. Otherwise the
    /// account goes on from what the wallet holds.
    void Settle(int move, std::string_view what);

private:
    int Granted() const;

    std::optional<int> balance;
    std::vector<int> prices; ///< Shown under the touches of this move.
    std::vector<std::string> rewards; ///< The log lines of this move that grant coins.
};

/// The whole number that a label shows, its separators and signs aside: "+1,000" is 1000. None without digits.
std::optional<int> ShownAmount(std::string_view text);

} // namespace pelmora
