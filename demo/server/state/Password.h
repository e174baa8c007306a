#pragma once

#include "demo/server/state/Archive.h"

namespace wuxia::demo {

/// A password as it is kept: salted and stretched with PBKDF2-HMAC-SHA256.
struct PasswordHash {
    std::string salt;
    int iterations = 0;
    std::string hash;

    /// With a fresh salt.
    static PasswordHash of(std::string_view password);
    bool matches(std::string_view password) const;
};
WUXIA_SAVED(PasswordHash, salt, iterations, hash)

} // namespace wuxia::demo
