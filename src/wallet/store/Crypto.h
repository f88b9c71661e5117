#pragma once

#include "wallet/store/Bytes.h"

#include <stdexcept>
#include <string>

namespace pelmora {

struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct NotSupportedError : CryptoError {
    using CryptoError::CryptoError;
};

/// The wallet's payload, in Base64: a kind, the length of the nonce, the nonce, the body and a tail.
///
///     kind  body                    nonce  tail
///     1     AES-256-GCM             12     the tag, 16
///     2     AES-256-CBC, PKCS#7     16     HMAC-SHA256 of nonce and body, 32
///     3     XOR with the key        0      none
struct Crypto {
    static constexpr int keySize = 32;

    /// In the first kind that this platform has the cipher for.
    static std::string Encrypt(std::string_view plaintext, ByteView key);
    static std::string EncryptGcm(std::string_view plaintext, ByteView key);
    static std::string EncryptCbc(std::string_view plaintext, ByteView key);
    /// Throws `CryptoError` for any bad payload.
    static std::string Decrypt(std::string_view payload, ByteView key);

    static bool SupportsAesGcm();
    static bool SupportsAesCbc();
    static Bytes Concat(std::initializer_list<ByteView> parts);
    static Bytes XorObfuscate(ByteView data, ByteView key);
    static bool FixedTimeEquals(ByteView a, ByteView b);
};

} // namespace pelmora
