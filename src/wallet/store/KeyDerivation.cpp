/*
 * Stretches the device's identifier and a salt into the key for the wallet's payload.
 */
#include "wallet/store/KeyDerivation.h"

#include "engine/storage/Device.h"
#include "engine/storage/Settings.h"
#include "wallet/store/Crypto.h"

#include <openssl/evp.h>

namespace pelmora {

Bytes KeyDerivation::DeriveKey(std::string_view salt) {
    // Part of the format in effect: another number of iterations gives another key, and stored
    // wallets no longer open.
    constexpr int iterations = 10'000;
    const std::string& identifier = Device::Get().identifier;
    // A device without an identifier takes its password from the settings.
    const std::string password = identifier.empty() ? Settings::Text("wallet.fallbackPassword") : identifier;
    Bytes key(Crypto::keySize);
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), BytesOf(salt).data(),
                           static_cast<int>(salt.size()), iterations, EVP_sha256(), Crypto::keySize, key.data()))
        throw CryptoError("Key derivation failed");
    return key;
}

} // namespace pelmora
