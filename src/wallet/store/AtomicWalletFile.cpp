/*
 * Hashes text for the name of the wallet's file and replaces that file as a whole, reporting
 * failure by exceptions.
 */
#include "wallet/store/AtomicWalletFile.h"

#include "engine/storage/Files.h"
#include "wallet/store/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace pelmora {

std::string AtomicWalletFile::Hash(std::string_view text) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha256(), nullptr))
        throw CryptoError("SHA-256 failed");
    // Two digits for each byte keep the length fixed: 10 gives 0a, not a.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void AtomicWalletFile::Write(const std::filesystem::path& path, std::string_view contents) {
    // An existing folder is no error here.
    std::filesystem::create_directories(path.parent_path());
    if (!WriteFileAtomically(path, contents)) throw FileError("Cannot write " + path.string());
}

} // namespace pelmora
