#pragma once

#include "engine/scene/Component.h"
#include "wallet/store/Bytes.h"
#include "wallet/store/PersistentState.h"

#include <filesystem>

namespace pelmora {

/// Why a change of the balance failed when it was not for want of coins, or what the player must hear at start.
enum class WalletFault {
    Unreadable, ///< Stored coins could not be read, so payments are paused.
    Unsaved, ///< The change could not be stored, so it was not made.
    Paused, ///< At start: stored coins could not be read, so payments are paused.
    Lost, ///< At start: the coins were in preferences that had to be set aside, and no copy of them could be read.
};

/// The wallet. A change is stored before it shows, and stored data that cannot be read is never written over.
/// The `reason` of a transaction is for whoever reads the call: it is neither stored nor logged.
class DataController : public Component {
public:
    static inline Ref<DataController> I;
    /// Raised when a spend or an earning failed for its stored data, so that the player hears why, and at the first
    /// frame for what the start found. It belongs to no wallet, since the scene that tells the player comes and goes
    /// while the wallet stays, and listens before the wallet wakes.
    static inline Event<WalletFault> OnFault;

    std::string prefsKey = "Vantor.App.Persistent"; ///< Names both the file and its mirror in the preferences.
    std::string appSalt; ///< The setting "wallet.appSalt" while empty. Changing it locks every existing wallet.
    int initialCoins = 1000;
    Event<int, int> OnCoinsChanged; ///< The old balance and the new.
    Event<int> OnInsufficientCoins; ///< The cost that was refused.

    /// False for good once loading has met stored data that it cannot read.
    bool IsReady() const { return state.has_value(); }
    const std::optional<PersistentState>& State() const { return state; }
    int GetCoins() const { return state ? state->coins : 0; }
    bool CanAfford(int cost) const { return state && state->coins >= cost; }
    std::filesystem::path FilePath() const;

    bool TrySpendCoins(int cost, std::string_view reason, bool autoSave = true);
    /// Tells whether coins were added and, with `autoSave`, stored: a full wallet takes none.
    bool EarnCoins(int amount, std::string_view reason, bool autoSave = true);
    /// A negative number stands for the starting balance.
    void ResetCoins(int coins, bool autoSave = true);
    void Save();

private:
    void Awake() override;
    void Start() override;
    void Load();
    std::optional<PersistentState> ReadStored(const std::optional<std::string>& payload);
    std::optional<PersistentState> Salvage();
    bool Commit(const PersistentState& candidate);
    bool ChangeBalance(int coins, bool autoSave);
    /// Not ready: raises `OnFault`.
    bool ReadyOrTell() const;
    const Bytes& Key();

    std::optional<PersistentState> state;
    Bytes encryptionKey; ///< Derived once, because that is slow on purpose.
    std::optional<WalletFault> startFault; ///< What the load found that the player must hear.
};

} // namespace pelmora
