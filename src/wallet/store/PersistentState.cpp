/*
 * Writes the wallet's record as JSON and reads it back with checks. A bad field or purchase
 * refuses the whole record, by an exception or an empty result, and DataController then treats the
 * stored data as unreadable instead of going on with part of it.
 */
#include "wallet/store/PersistentState.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace pelmora {
namespace {

using Json = nlohmann::ordered_json;

/// The library would wrap a number that does not fit round, and so make up a balance.
int IntegerAt(const Json& object, const char* key, int fallback) {
    // A double holds each int exactly, so the range can be tested before the cast. A fraction is
    // cut off: 12.7 gives 12.
    const double value = object.value(key, static_cast<double>(fallback));
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) throw std::range_error(key);
    return static_cast<int>(value);
}

bool IsValid(const PurchaseRecord& purchase) {
    return !purchase.transactionKey.empty() && !purchase.productId.empty() && purchase.quantity >= 1 &&
           purchase.coinsGranted >= 0;
}

} // namespace

std::string PersistentState::ToJson() const {
    // Starts as an array, so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const PurchaseRecord& purchase : purchases)
        list.push_back({{"transactionKey", purchase.transactionKey},
                        {"productId", purchase.productId},
                        {"quantity", purchase.quantity},
                        {"coinsGranted", purchase.coinsGranted}});
    return Json{{"version", version}, {"coins", coins}, {"adsRemoved", adsRemoved}, {"purchases", list}}.dump();
}

std::optional<PersistentState> PersistentState::FromJson(std::string_view text) {
    const Json json = Json::parse(text);
    if (!json.is_object()) return std::nullopt;
    // A missing version counts as the current one, and missing coins as 0.
    PersistentState state{IntegerAt(json, "version", CURRENT_VERSION), IntegerAt(json, "coins", 0),
                          json.value("adsRemoved", false)};
    if (state.version < 1 || state.version > CURRENT_VERSION || state.coins < 0) return std::nullopt;

    std::unordered_set<std::string> keys;
    // A missing list reads as null, which has no entries.
    for (const Json& entry : json.value("purchases", Json())) {
        if (!entry.is_object()) return std::nullopt;
        const PurchaseRecord purchase{entry.value("transactionKey", ""), entry.value("productId", ""),
                                      IntegerAt(entry, "quantity", 0), IntegerAt(entry, "coinsGranted", 0)};
        // Fields left out became empty or 0 above, so a purchase without a quantity fails, while
        // one without coinsGranted passes. A repeated transactionKey refuses the record too.
        if (!IsValid(purchase) || !keys.insert(purchase.transactionKey).second) return std::nullopt;
        state.purchases.push_back(purchase);
    }
    return state;
}

} // namespace pelmora
