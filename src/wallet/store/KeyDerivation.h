#pragma once

#include "wallet/store/Bytes.h"

namespace pelmora {

struct KeyDerivation {
    /// 32 bytes by PBKDF2 from the device's identifier, so that a wallet opens only where it was written.
    static Bytes DeriveKey(std::string_view salt);
};

} // namespace pelmora
