#include "wallet/store/DataController.h"

#include "engine/scene/Log.h"
#include "engine/scene/Singleton.h"
#include "engine/storage/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "wallet/store/AtomicWalletFile.h"
#include "wallet/store/Crypto.h"
#include "wallet/store/KeyDerivation.h"

#include <cxxabi.h>

namespace pelmora {
namespace {

/// Before version 2 of the record, these preferences alone said that ads were removed. The ad service still reads them.
constexpr std::array adFlags{"AdsRemoved", "AdsRemovedSuccessfully", "RemoveAd"};

bool LegacyAdFlag() {
    return std::ranges::any_of(adFlags, [](const char* flag) { return Preferences::GetInt(flag) == 1; });
}

/// Only an error's type is logged, since its message may quote the decrypted record.
std::string ShortTypeName(const std::exception& failure) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : "exception";
    return name.substr(name.rfind(':') + 1);
}

/// A record of the balance and a few purchases: a file far larger than this is damage, which pauses payments.
constexpr std::uintmax_t mostWalletBytes = 1 << 20;

/// A file that cannot even be looked at counts as there, so that nothing is written over it.
bool MayExist(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::status(file, ignored).type() != std::filesystem::file_type::not_found;
}

} // namespace

void DataController::Awake() {
    if (!ClaimInstance(I, *this)) return;
    node().KeepAcrossScenes();
    Load();
}

std::filesystem::path DataController::FilePath() const {
    return Device::Get().dataFolder / "Wallet" / (AtomicWalletFile::Hash(prefsKey) + ".wallet");
}

const Bytes& DataController::Key() {
    if (encryptionKey.empty())
        encryptionKey = KeyDerivation::DeriveKey(appSalt.empty() ? Settings::Text("wallet.appSalt") : appSalt);
    return encryptionKey;
}

void DataController::Start() {
    if (startFault) OnFault(*startFault);
}

void DataController::Load() {
    const bool hasFile = MayExist(FilePath());
    if (hasFile)
        state = ReadStored(ReadFile(FilePath(), mostWalletBytes));
    else if (Preferences::Has(prefsKey))
        state = ReadStored(Preferences::GetString(prefsKey));
    else
        state = Salvage().value_or(PersistentState{.coins = std::max(0, initialCoins), .adsRemoved = LegacyAdFlag()});
    if (!state) {
        startFault = WalletFault::Paused;
        return Log::Error("[Wallet] Existing save could not be read. Payments are paused; saved data was preserved.");
    }
    if (!hasFile) Commit(*state);

    if (!state->adsRemoved) return;
    for (const char* flag : adFlags) Preferences::SetInt(flag, 1);
    Preferences::SetInt("DisplayAds", 0);
    Preferences::Save();
}

/// The mirror is the only copy of a missing file, and it stays in preferences that had to be set aside at this start.
/// An older file set aside is never read: its coins may long have been spent.
std::optional<PersistentState> DataController::Salvage() {
    const std::optional<std::filesystem::path> unread = Preferences::UnreadAtOpen();
    if (!unread) return std::nullopt;
    const std::optional<std::string> mirror = Preferences::Salvage(prefsKey);
    std::optional<PersistentState> record = mirror ? ReadStored(mirror) : std::nullopt;
    if (record) {
        Log::Warning("[Wallet] Restored from the copy in {}.", unread->string());
    } else {
        startFault = WalletFault::Lost;
        Log::Warning("[Wallet] No copy of the coins could be read from {}; a new wallet begins.", unread->string());
    }
    return record;
}

std::optional<PersistentState> DataController::ReadStored(const std::optional<std::string>& payload) {
    try {
        if (!payload) throw FileError("Cannot read the wallet");
        std::optional<PersistentState> record = PersistentState::FromJson(Crypto::Decrypt(*payload, Key()));
        if (!record) return std::nullopt;
        if (record->version == 1) record->adsRemoved = LegacyAdFlag();
        record->version = PersistentState::CURRENT_VERSION;
        return record;
    } catch (const std::exception& failure) {
        Log::Warning("[Wallet] Load failed; keeping existing data: {}", ShortTypeName(failure));
        return std::nullopt;
    }
}

bool DataController::Commit(const PersistentState& candidate) {
    std::string payload;
    try {
        payload = Crypto::Encrypt(candidate.ToJson(), Key());
        AtomicWalletFile::Write(FilePath(), payload);
    } catch (const std::exception& failure) {
        // A replace may report a failure and have happened all the same.
        if (payload.empty() || ReadFile(FilePath(), mostWalletBytes) != payload) {
            Log::Error("[Wallet] Save deferred: {}", ShortTypeName(failure));
            return false;
        }
    }
    Preferences::SetString(prefsKey, payload);
    if (!Preferences::Save()) Log::Warning("[Wallet] Legacy save mirror deferred: FileError");
    return true;
}

bool DataController::ReadyOrTell() const {
    if (!state) OnFault(WalletFault::Unreadable);
    return state.has_value();
}

bool DataController::ChangeBalance(int coins, bool autoSave) {
    PersistentState changed = *state;
    const int old = std::exchange(changed.coins, coins);
    if (autoSave && !Commit(changed)) {
        OnFault(WalletFault::Unsaved);
        return false;
    }
    state = std::move(changed);
    const auto report = [](const std::exception& failure) {
        Log::Warning("[Wallet] Balance listener failed: {}", ShortTypeName(failure));
    };
    if (coins != old) OnCoinsChanged.CallEach(report, old, coins);
    return true;
}

bool DataController::TrySpendCoins(int cost, std::string_view /*reason*/, bool autoSave) {
    if (!ReadyOrTell()) return false;
    if (CanAfford(cost)) return ChangeBalance(state->coins - std::max(0, cost), autoSave);
    OnInsufficientCoins(cost);
    return false;
}

bool DataController::EarnCoins(int amount, std::string_view /*reason*/, bool autoSave) {
    if (amount <= 0 || !ReadyOrTell()) return false;
    const int room = std::numeric_limits<int>::max() - state->coins;
    return room > 0 && ChangeBalance(state->coins + std::min(amount, room), autoSave);
}

void DataController::ResetCoins(int coins, bool autoSave) {
    if (ReadyOrTell()) ChangeBalance(coins < 0 ? std::max(0, initialCoins) : coins, autoSave);
}

void DataController::Save() {
    if (state) Commit(*state);
}

} // namespace pelmora
