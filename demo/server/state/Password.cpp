/*
 * Derives a salted hash from a password and checks later attempts by deriving it again with the
 * stored salt and count.
 */
#include "demo/server/state/Password.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

namespace wuxia::demo {
namespace {

// Kept in each record, so a change here leaves existing hashes verifiable.
constexpr int kIterations = 20'000;

/// Empty on failure.
std::string stretch(std::string_view password, std::string_view salt, int iterations)
{
    std::array<unsigned char, 32> hash{};
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           iterations, EVP_sha256(), hash.size(), hash.data()))
        return {};
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

} // namespace

PasswordHash PasswordHash::of(std::string_view password)
{
    std::array<unsigned char, 16> random{};
    if (RAND_bytes(random.data(), random.size()) != 1)
        return {};
    const std::string salt = fmt::format("{:02x}", fmt::join(random, ""));
    // The salt goes in as its 32 hex digits, not the 16 random bytes; matches() passes the same
    // text.
    return {salt, kIterations, stretch(password, salt, kIterations)};
}

bool PasswordHash::matches(std::string_view password) const
{
    const std::string given = stretch(password, salt, iterations);
    // The sizes must agree first, as CRYPTO_memcmp reads hash.size() bytes from both, in a time
    // that does not depend on where they differ.
    return !given.empty() && given.size() == hash.size() && CRYPTO_memcmp(given.data(), hash.data(), hash.size()) == 0;
}

} // namespace wuxia::demo
