#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelmora {

struct PurchaseRecord {
    std::string transactionKey;
    std::string productId;
    int quantity = 0;
    int coinsGranted = 0;
};

/// What the wallet stores. The names of the fields are the keys of the stored JSON.
struct PersistentState {
    static constexpr int CURRENT_VERSION = 2;

    int version = CURRENT_VERSION;
    int coins = 0;
    bool adsRemoved = false;
    std::vector<PurchaseRecord> purchases;

    std::string ToJson() const;
    /// Throws for malformed JSON, and gives nothing for a record that breaks the wallet's rules.
    static std::optional<PersistentState> FromJson(std::string_view text);
};

} // namespace pelmora
