/*
 * Tests the wallet file from its encrypted payload up to a whole save. Payloads made by another
 * tool, changed, cut, or encrypted around bad records are written as the file, and a new wallet
 * either reads them or locks itself and leaves them alone. Other tests call the cipher functions
 * directly, or let a separate script read what was written. The save test makes one step fail at a
 * time, with the rename function below standing in for the library's, and compares the balance in
 * memory with the one found after a restart.
 */
#include "engine/storage/Assets.h"
#include "engine/storage/Settings.h"
#include "wallet/WalletTest.h"
#include "wallet/store/Crypto.h"
#include "wallet/store/KeyDerivation.h"

#include <fcntl.h>
#include <openssl/evp.h>

namespace {

// The last value moves the file and still returns an error, so a caller cannot conclude from the
// error that the old file is in place.
enum class Rename { Works, Fails, WorksButReportsFailure };
Rename nextRename = Rename::Works;

} // namespace

/// Stands in for the C library's: no state of the folder fails this step alone.
extern "C" int rename(const char* from, const char* to) noexcept {
    // Taking the outcome also resets it, so an injected failure affects one call and later saves
    // work again.
    const Rename outcome = std::exchange(nextRename, Rename::Works);
    // Goes through renameat because calling rename here would call this function again.
    const int result = outcome == Rename::Fails ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
    return outcome == Rename::Works ? result : -1;
}

namespace pelmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Kinds 1, 2 and 3 with 111, 222 and 333 coins, made with Node's crypto module for the test device and the shipped
// salt.
const std::array<std::string, 3> fixtures{
    "AQxiIFhJmPqOhA4kGXgofa9/D3/f/IMqtzvBFFSmvJODl0i3V/"
    "NZxO4pKFdbyDymTbxkqtVxFR4ZshGuURRCpbwz0xfGvrnHwZuKMzhBV4qpUf3MPe5vnuA=",
    "AhDCqC5IOUf5ZXRJ45uofTVwsVHwHl6T3ygJFZqgzytsfHuLLHzaUHv4MrodSaWMg3x7cGgoZ1DzU17fcRT6qerU7n35KE51B+"
    "uH8b1RA7qneTXM2xPH6ozOykl6BICXRxxETYTEBr0LkE7tBWxogOSu",
    "AwBsWFdYFreTHub28Ln09LhZbkbEE4iEOxFT3ZWTTawaWHgMRFlG/pwQ5Kevp/qmrkRkQNZC18QqGCSiiQ==",
};

class WalletFileTest : public WalletTest {
protected:
    const std::string salt = Settings::Text("wallet.appSalt");
    // Must stay below salt, which its initialiser reads. It is derived for the device as the test
    // begins, so changing the identifier later does not change it.
    const Bytes key = KeyDerivation::DeriveKey(salt);

    DataController& StartWithFile(std::string_view payload) {
        // The previous wallet still exists while its file is replaced. That works because a wallet
        // does not save when it is destroyed.
        AtomicWalletFile::Write(file, payload);
        return Restart();
    }

    void ExpectLocked(const std::string& payload) {
        SCOPED_TRACE(payload);
        DataController& wallet = StartWithFile(payload);
        EXPECT_TRUE(Logged("Payments are paused"));
        // Even a cost of zero is refused. A locked wallet also ignores the reset and the save, so
        // the unreadable payload stays byte for byte and could still be opened later.
        EXPECT_FALSE(wallet.TrySpendCoins(0, "Test"));
        EXPECT_FALSE(wallet.EarnCoins(5, "Test"));
        wallet.ResetCoins(5);
        wallet.Save();
        EXPECT_EQ(wallet.GetCoins(), 0);
        EXPECT_EQ(ReadFile(file), payload);
    }

    std::string OpenIndependently(std::string_view password) const {
        const std::filesystem::path& folder = Device::Get().dataFolder;
        // The script's output goes to a file in the data folder, since std::system returns just
        // the exit status. The password and the salt stand unquoted in the command, so they have
        // to be plain words.
        const std::string command =
            fmt::format("/usr/bin/python3 '{0}/../tests/wallet/open_wallet.py' '{1}' {2} {3} >'{1}/said'",
                        Assets::SourceFolder().string(), folder.string(), password, salt);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return ReadFile(folder / "said").value_or("");
    }
};

TEST_F(WalletFileTest, OpensEveryKindThatAnotherToolWrote) {
    // The expected balance grows with each payload, 111, 222 and 333, so each kind must yield its
    // own record.
    for (int coins = 0; const std::string& payload : fixtures)
        EXPECT_EQ(StartWithFile(payload).GetCoins(), coins += 111);
}

TEST_F(WalletFileTest, WritesWhatAnotherToolOpens) {
    const std::string record = R"({"version":2,"coins":1000,"adsRemoved":false,"purchases":[]})";
    AtomicWalletFile::Write(file, Crypto::EncryptCbc(record, key));
    // The script answers with the payload's kind and then the record, which must match to the
    // byte.
    EXPECT_EQ(OpenIndependently("test-device"), "2 " + record);

    std::filesystem::remove(file);
    Device::Get().identifier = "";
    // Starting without a file is enough to write one. With the identifier changed, its key comes
    // from the configured fallback password, and the record is the same 1000 coins as above.
    Restart();
    EXPECT_EQ(OpenIndependently(Settings::Text("wallet.fallbackPassword")), "1 " + record);
}

TEST_F(WalletFileTest, NeverReusesANonce) {
    // A GCM nonce used twice with one key exposes how the two texts differ, so equal input must
    // still give different output.
    EXPECT_NE(Crypto::EncryptGcm("a", key), Crypto::EncryptGcm("a", key));
    EXPECT_NE(Crypto::EncryptCbc("a", key), Crypto::EncryptCbc("a", key));
}

TEST_F(WalletFileTest, FallsBackToObfuscationAloudWhenThereIsNoCipher) {
    // Makes OpenSSL look for its algorithms in a provider that does not exist, so every fetch
    // fails. The setting is global to the process and has to be undone before the test ends.
    EVP_set_default_properties(nullptr, "provider=absent");
    const std::string payload = Crypto::Encrypt(R"({"version":2,"coins":333,"adsRemoved":false,"purchases":[]})", key);
    EXPECT_THROW(Crypto::Decrypt(fixtures[0], key), NotSupportedError);
    EVP_set_default_properties(nullptr, "");
    EXPECT_EQ(payload, fixtures[2]);
    EXPECT_TRUE(Logged("Falling back to XOR obfuscation"));
    // A zero byte XORed with the key gives the key's byte, which shows what an empty key is
    // replaced with.
    EXPECT_EQ(Crypto::XorObfuscate(Bytes{0}, {}), Bytes(1, Settings::Int("wallet.emptyKeyByte")));
}

TEST_F(WalletFileTest, RefusesEveryChangedByteAndEveryTruncation) {
    // The third payload is left out because its kind carries no check: a changed byte there goes
    // unnoticed.
    for (const std::string& whole : {fixtures[0], fixtures[1]}) {
        // The last group of four is left alone: it has spare bits. So is the first, which may name the unchecked kind.
        for (std::size_t i = 4; i < whole.size() - 4; ++i) {
            std::string changed = whole;
            // Always a different letter, and still valid Base64, so it is the check on the content
            // that has to refuse it.
            changed[i] = changed[i] == 'A' ? 'B' : 'A';
            EXPECT_THROW(Crypto::Decrypt(changed, key), CryptoError) << i;
        }
        for (std::size_t length = 0; length < whole.size(); ++length)
            EXPECT_THROW(Crypto::Decrypt(whole.substr(0, length), key), CryptoError) << length;
    }
}

TEST_F(WalletFileTest, SaysWhatIsWrongWithAPayload) {
    // Decoding is strict: a blank, a line end, missing padding and surplus padding are all
    // refused. The last payload is cut at 100 characters, 25 whole groups of four, so it decodes
    // and fails only at the HMAC.
    const std::pair<std::string, std::string> cases[]{
        {"not Base64!", "Not Base64"},
        {fixtures[0] + "-garbage", "Not Base64"},
        {fixtures[0] + "\n", "Not Base64"},
        {" " + fixtures[0], "Not Base64"},
        {fixtures[2].substr(0, fixtures[2].size() - 2), "Not Base64"},
        {fixtures[2] + "=", "Not Base64"},
        {"AQ==", "too short"},
        {"BwAB", "Unknown payload version: 7"},
        {"Af8BAgM=", "nonce length"},
        {"AQgFKdU0Vks+yAJxOKGkM8EOfBeG6J1xaCDrSA==", "nonce length"}, // Sound, but for its 8-byte nonce.
        {fixtures[1].substr(0, 100), "HMAC mismatch"}};
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Crypto::Decrypt(bad.first, key); }, ThrowsMessage<CryptoError>(HasSubstr(bad.second)));
}

TEST_F(WalletFileTest, AFileThatCannotBeReadPausesPaymentsAndNeverFallsBackToTheMirror) {
    Restart();
    const std::string mirror = Preferences::GetString("Vantor.App.Persistent");
    ExpectLocked("");
    // 40 characters are whole Base64 groups, so the cut is found after decoding.
    ExpectLocked(fixtures[0].substr(0, 40));
    ExpectLocked(fixtures[0] + "-garbage");
    EXPECT_TRUE(Logged("Load failed; keeping existing data: CryptoError"));
    // These decrypt correctly and fail on their content: versions other than 1 and 2, a negative
    // balance, a quantity of zero, a transaction key used twice. 4294967301 is 2^32 + 5 and would
    // become 5 coins if it were cut down to 32 bits.
    for (const char* record :
         {"{", "null", R"({"version":3})", R"({"version":0})", R"({"coins":-1})", R"({"coins":4294967301})",
          R"({"purchases":[null]})", R"({"purchases":[{"transactionKey":"a","productId":"p","quantity":0}]})",
          R"({"purchases":[{"transactionKey":"a","productId":"p","quantity":1},
                           {"transactionKey":"a","productId":"q","quantity":1}]})"})
        ExpectLocked(Crypto::Encrypt(record, key));
    Device::Get().identifier = "another device";
    ExpectLocked(fixtures[0]);
    // None of the failed starts may have written over the mirror either.
    EXPECT_EQ(Preferences::GetString("Vantor.App.Persistent"), mirror);

    constexpr std::uintmax_t huge = std::uintmax_t{1} << 40;
    std::filesystem::resize_file(file, huge);
    EXPECT_FALSE(Restart().IsReady());
    EXPECT_TRUE(Logged("Payments are paused"));
    EXPECT_EQ(std::filesystem::file_size(file), huge);
}

TEST_F(WalletFileTest, AFileJustOverItsCapIsRefusedUnread) {
    // A record that reads well, with blanks that make its payload as long as a wallet file may be, then longer: two
    // bytes of kind and length, a nonce of 12 and a tag of 16, and four letters of Base64 for each three bytes.
    const auto payloadOf = [this](std::size_t plaintext) {
        std::string record = R"({"version":2,"coins":7,"adsRemoved":false,"purchases":[]})";
        // The blanks go in before the closing brace, where JSON ignores them. The length asked for
        // must not be below the record's own, or the unsigned difference would wrap round.
        return Crypto::EncryptGcm(record.insert(record.size() - 1, plaintext - record.size(), ' '), key);
    };
    // 786,402 bytes of text and 30 of overhead make 786,432, which Base64 turns into exactly
    // 1,048,576 characters. One byte more starts another group of four and gives 1,048,580.
    const std::string whole = payloadOf((1 << 20) / 4 * 3 - 30);
    ASSERT_EQ(whole.size(), 1 << 20);
    EXPECT_EQ(StartWithFile(whole).GetCoins(), 7);
    const std::string over = payloadOf((1 << 20) / 4 * 3 - 29);
    ASSERT_GT(over.size(), 1 << 20);
    ExpectLocked(over);
}

TEST_F(WalletFileTest, UpgradesVersionOneAndCarriesPurchases) {
    const std::string purchases =
        R"("purchases":[{"transactionKey":"a","productId":"p","quantity":2,"coinsGranted":9}]})";
    Preferences::Open(preferences);
    Preferences::SetInt("RemoveAd", 1);
    // Needed because the restart reopens the preferences from disk and would lose an unsaved flag.
    Preferences::Save();
    EXPECT_TRUE(StartWithFile(Crypto::Encrypt(R"({"version":1,"coins":8,)" + purchases, key)).TrySpendCoins(3, "Test"));
    // The old record says nothing of ads, so adsRemoved comes from the RemoveAd preference. 8 - 3
    // coins remain, and the purchases pass through unchanged.
    EXPECT_EQ(Crypto::Decrypt(*ReadFile(file), key), R"({"version":2,"coins":5,"adsRemoved":true,)" + purchases);
    EXPECT_EQ(Preferences::GetInt("AdsRemoved"), 1);
    EXPECT_EQ(Preferences::GetInt("DisplayAds", -1), 0);
}

TEST_F(WalletFileTest, AFailureAtAnyStepOfASaveLeavesTheOldBalanceOrTheNew) {
    namespace fs = std::filesystem;
    struct Failure {
        const char* step;
        std::function<void()> inject;
        // Whether the payment must count. It does once the new file is in place, even if the
        // rename reported an error or the mirror could not be written.
        bool stored;
        const char* logged;
    };
    // The mirror case has to stay last: MendSaving removes the draft but not the folder that
    // blocks the preferences. The 999 bytes of the earlier crash must not remain behind a shorter
    // payload.
    const Failure failures[]{
        {"create", [&] { BreakNextSave(); }, false, "Save deferred: FileError"},
        {"write", [&] { fs::create_symlink("/dev/full", draft); }, false, "Save deferred"},
        {"flush", [&] { fs::create_symlink("/dev/null", draft); }, false, "Save deferred"}, // It cannot be synced.
        {"rename", [] { nextRename = Rename::Fails; }, false, "Save deferred"},
        {"rename's answer", [] { nextRename = Rename::WorksButReportsFailure; }, true, nullptr},
        {"an earlier crash", [&] { AtomicWalletFile::Write(draft, std::string(999, 'x')); }, true, nullptr},
        {"mirror", [&] { fs::create_directory(preferences.string() + ".tmp"); }, true, "Legacy save mirror deferred"}};
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.step);
        DataController& wallet = Restart();
        // Worked out before the failure is injected, from what earlier cases left: three of them
        // pay 100 each.
        const int expected = wallet.GetCoins() - (failure.stored ? 100 : 0);
        failure.inject();
        EXPECT_EQ(wallet.TrySpendCoins(100, "Test"), failure.stored);
        EXPECT_EQ(wallet.GetCoins(), expected);
        EXPECT_TRUE(!failure.logged || Logged(failure.logged));
        // The balance on disk must agree with the one in memory, whichever way the save went.
        EXPECT_EQ(Restart().GetCoins(), expected);
        MendSaving();
    }
}

} // namespace
} // namespace pelmora
