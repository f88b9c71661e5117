/*
 * Turns text into a Base64 payload and back, with a key from the caller. Encrypting takes the
 * first cipher the platform offers, makes a fresh nonce where the kind has one, and packs header,
 * nonce, body and tail. Decrypting lets the first byte pick the kind, cuts the rest into sections
 * and checks the tag or MAC where there is one. Failures that OpenSSL reports come out as
 * CryptoError or the type derived from it.
 */
#include "wallet/store/Crypto.h"

#include "engine/scene/Log.h"
#include "engine/storage/Settings.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace pelmora {
namespace {

// The number goes into stored payloads, so a number once used has to keep its meaning and sizes. A
// null cipher marks the kind that OpenSSL has no part in.
struct Kind {
    std::uint8_t number;
    const char* cipher;
    std::size_t nonceSize;
    std::size_t tailSize;
};

constexpr Kind gcm{1, "AES-256-GCM", 12, 16};
constexpr Kind cbc{2, "AES-256-CBC", 16, 32};
constexpr Kind obfuscated{3, nullptr, 0, 0};
constexpr std::size_t headerSize = 2;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool condition, const char* otherwise) {
    if (!condition) throw CryptoError(otherwise);
}

int SizeOf(ByteView bytes) {
    // OpenSSL takes lengths as int. Half the range also leaves room for growth: Base64 makes four
    // characters of three bytes, so the text for anything below 1,073,741,823 bytes still has a
    // length that fits.
    Require(bytes.size() < std::numeric_limits<int>::max() / 2, "Too long");
    return static_cast<int>(bytes.size());
}

Owned<EVP_CIPHER> FetchCipher(const Kind& kind) {
    return {EVP_CIPHER_fetch(nullptr, kind.cipher, nullptr), EVP_CIPHER_free};
}

/// One run of a kind's cipher.
class Cipher {
public:
    // The order matters: OpenSSL expects 0 for decrypting and 1 for encrypting.
    enum Direction { Decrypting, Encrypting };

    Cipher(const Kind& kind, Direction direction, ByteView key, ByteView nonce) {
        const auto cipher = FetchCipher(kind);
        if (!cipher) throw NotSupportedError(kind.cipher);
        // OpenSSL gets bare pointers below and would read past a key that is too short.
        Require(key.size() == Crypto::keySize, "Wrong key length");
        Require(context &&
                    EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), nonce.data(), direction, nullptr),
                "The cipher did not start");
    }

    Bytes Run(ByteView input) {
        // Padding can add a whole block: 16 bytes under CBC become 32. When decrypting GCM the
        // final call compares the tag, so the output may not be used before that succeeds.
        Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
        int most = 0;
        int rest = 0;
        Require(EVP_CipherUpdate(context.get(), output.data(), &most, input.data(), SizeOf(input)) &&
                    EVP_CipherFinal_ex(context.get(), output.data() + most, &rest),
                "Wrong tag or padding");
        output.resize(static_cast<std::size_t>(most) + rest);
        return output;
    }
    // Works only after Run on an encrypting cipher, since the tag covers the whole body.
    Bytes Tag() {
        Bytes tag(gcm.tailSize);
        Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, SizeOf(tag), tag.data()) > 0, "No tag");
        return tag;
    }
    // Has to come before Run, whose final call does the comparing.
    void ExpectTag(Bytes tag) {
        Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, SizeOf(tag), tag.data()) > 0, "Bad tag");
    }

private:
    Owned<EVP_CIPHER_CTX> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

// Fresh for each message: a GCM nonce used twice with one key breaks both its secrecy and its tag.
Bytes RandomNonce(const Kind& kind) {
    Bytes nonce(kind.nonceSize);
    Require(RAND_bytes(nonce.data(), SizeOf(nonce)) == 1, "No secure random numbers");
    return nonce;
}

Bytes Mac(ByteView key, ByteView nonce, ByteView body) {
    const Bytes message = Crypto::Concat({nonce, body});
    Bytes mac(cbc.tailSize);
    Require(HMAC(EVP_sha256(), key.data(), SizeOf(key), message.data(), message.size(), mac.data(), nullptr) != nullptr,
            "HMAC failed");
    return mac;
}

std::string Pack(const Kind& kind, ByteView nonce, ByteView body, ByteView tail) {
    const std::array header{kind.number, static_cast<std::uint8_t>(nonce.size())};
    const Bytes bytes = Crypto::Concat({header, nonce, body, tail});
    // Each started group of three bytes takes four characters, and OpenSSL adds a closing zero
    // byte: 50 bytes need 68 + 1, and the length returned is 68.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), SizeOf(bytes));
    return {text.begin(), text.begin() + length};
}

/// The standard alphabet in whole groups of four, padded, with nothing before or after: the decoder alone would stop
/// quietly at a character that ends a message, and give what came before.
bool IsBase64(std::string_view text) {
    // If the text has nothing but padding, find_last_not_of gives npos, and adding 1 wraps it to
    // 0, so ==== counts four signs and is refused. Empty text passes here and fails in Open as too
    // short.
    const std::size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    const auto inAlphabet = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    };
    return text.size() % 4 == 0 && padding <= 2 &&
           std::ranges::all_of(text.substr(0, text.size() - padding), inAlphabet);
}

Bytes DecodeBase64(std::string_view text) {
    Require(IsBase64(text), "Not Base64");
    const Owned<EVP_ENCODE_CTX> context(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    Require(context != nullptr, "Out of memory");
    EVP_DecodeInit(context.get());
    Bytes bytes(text.size() + 1);
    int most = 0;
    int rest = 0;
    Require(EVP_DecodeUpdate(context.get(), bytes.data(), &most, BytesOf(text).data(), SizeOf(BytesOf(text))) >= 0 &&
                EVP_DecodeFinal(context.get(), bytes.data() + most, &rest) == 1,
            "Not Base64");
    bytes.resize(static_cast<std::size_t>(most) + rest);
    return bytes;
}

struct Sections {
    ByteView nonce, body, tail;
};

// Needs the two header bytes that Open has checked. The sections are views into the payload and
// last no longer than it. A GCM payload has at least 2 + 12 + 16 = 30 bytes.
Sections Slice(const Kind& kind, ByteView bytes) {
    Require(bytes[1] == kind.nonceSize, "Wrong nonce length");
    const std::size_t bodyStart = headerSize + kind.nonceSize;
    Require(bytes.size() >= bodyStart + kind.tailSize, "Payload too short");
    return {bytes.subspan(headerSize, kind.nonceSize), bytes.first(bytes.size() - kind.tailSize).subspan(bodyStart),
            bytes.last(kind.tailSize)};
}

Bytes Open(ByteView bytes, ByteView key) {
    Require(bytes.size() >= headerSize, "Payload too short");
    switch (bytes[0]) {
    case gcm.number: {
        const auto [nonce, body, tag] = Slice(gcm, bytes);
        Cipher cipher(gcm, Cipher::Decrypting, key, nonce);
        cipher.ExpectTag({tag.begin(), tag.end()});
        return cipher.Run(body);
    }
    case cbc.number: {
        const auto [nonce, body, mac] = Slice(cbc, bytes);
        // The MAC is checked first, so an altered body never gets as far as the padding.
        Require(Crypto::FixedTimeEquals(Mac(key, nonce, body), mac), "HMAC mismatch");
        return Cipher(cbc, Cipher::Decrypting, key, nonce).Run(body);
    }
    case obfuscated.number: return Crypto::XorObfuscate(bytes.subspan(headerSize), key);
    default: throw NotSupportedError(fmt::format("Unknown payload version: {0}", bytes[0]));
    }
}

} // namespace

std::string Crypto::Encrypt(std::string_view plaintext, ByteView key) {
    if (SupportsAesGcm()) return EncryptGcm(plaintext, key);
    if (SupportsAesCbc()) return EncryptCbc(plaintext, key);
    Log::Warning("[Crypto] Falling back to XOR obfuscation. Consider platform-specific crypto.");
    return Pack(obfuscated, {}, XorObfuscate(BytesOf(plaintext), key), {});
}

std::string Crypto::EncryptGcm(std::string_view plaintext, ByteView key) {
    const Bytes nonce = RandomNonce(gcm);
    Cipher cipher(gcm, Cipher::Encrypting, key, nonce);
    // A statement of its own, because C++ leaves the order of arguments open and Tag needs Run to
    // be done.
    const Bytes body = cipher.Run(BytesOf(plaintext));
    return Pack(gcm, nonce, body, cipher.Tag());
}

std::string Crypto::EncryptCbc(std::string_view plaintext, ByteView key) {
    const Bytes nonce = RandomNonce(cbc);
    const Bytes body = Cipher(cbc, Cipher::Encrypting, key, nonce).Run(BytesOf(plaintext));
    return Pack(cbc, nonce, body, Mac(key, nonce, body));
}

std::string Crypto::Decrypt(std::string_view payload, ByteView key) {
    const Bytes plaintext = Open(DecodeBase64(payload), key);
    return {plaintext.begin(), plaintext.end()};
}

bool Crypto::SupportsAesGcm() {
    return FetchCipher(gcm) != nullptr;
}

bool Crypto::SupportsAesCbc() {
    return FetchCipher(cbc) != nullptr;
}

Bytes Crypto::Concat(std::initializer_list<ByteView> parts) {
    Bytes all;
    for (const ByteView part : parts) std::ranges::copy(part, std::back_inserter(all));
    return all;
}

Bytes Crypto::XorObfuscate(ByteView data, ByteView key) {
    // A remainder by 0 would be undefined; the key of one byte ends the recursion after a single
    // level.
    if (key.empty()) return XorObfuscate(data, Bytes{static_cast<std::uint8_t>(Settings::Int("wallet.emptyKeyByte"))});
    Bytes result(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) result[i] = data[i] ^ key[i % key.size()];
    return result;
}

bool Crypto::FixedTimeEquals(ByteView a, ByteView b) {
    // The comparison takes as long for an early difference as for a late one.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace pelmora
