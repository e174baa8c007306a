#include "features/login/accounts/PasswordSeal.h"

#include "base/Check.h"
#include "base/Files.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <memory>

namespace wuxia::passwordSeal {
namespace {

constexpr std::string_view kMarker = "gcm:";
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

unsigned char* bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* constBytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

int length(std::string_view text)
{
    return static_cast<int>(text.size());
}

std::optional<std::string> randomBytes(int count)
{
    std::string random(count, '\0');
    return RAND_bytes(bytes(random), count) == 1 ? std::optional(random) : std::nullopt;
}

std::string toBase64(std::string_view data)
{
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytes(text), constBytes(data), length(data)));
    return text;
}

/// Empty for anything but Base64.
std::string fromBase64(std::string_view text)
{
    std::string data(text.size(), '\0');
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    data.resize(std::max(EVP_DecodeBlock(bytes(data), constBytes(text), length(text)) - padding, 0));
    return data;
}

std::string keyPath()
{
    return writablePath() + "account.key";
}

std::optional<std::string> readKey()
{
    const auto key = readFile(keyPath());
    return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> makeKey()
{
    const auto key = randomBytes(kKeySize);
    if (!key)
        return std::nullopt;
    SharedUtil::ensureDirectoryExists(keyPath());
    // A fresh file, so that it has never been open to anybody else.
    removeFile(keyPath());
    const int file = ::open(keyPath().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return std::nullopt;
    const bool written = ::write(file, key->data(), kKeySize) == kKeySize;
    return ::close(file) == 0 && written ? key : std::nullopt;
}

/// Works in place. Encrypting fills in the tag; decrypting fails unless it matches.
bool runCipher(Direction direction, std::string_view key, std::string_view nonce, std::string& data, std::string& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    int written = 0;
    return cipher && EVP_CipherInit(cipher, EVP_aes_256_gcm(), constBytes(key), constBytes(nonce), encrypts) == 1 &&
           EVP_CipherUpdate(cipher, bytes(data), &written, bytes(data), length(data)) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, bytes(data) + written, &written) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

} // namespace

std::string seal(std::string_view password)
{
    if (password.empty())
        return {};
    auto key = readKey();
    if (!key)
        key = makeKey();
    const auto nonce = randomBytes(kNonceSize);
    std::string data(password);
    std::string tag(kTagSize, '\0');
    if (!check(key && nonce && runCipher(Direction::Encrypt, *key, *nonce, data, tag), "cannot seal the password"))
        return {};
    return std::string(kMarker) + toBase64(*nonce + data + tag);
}

std::string unseal(std::string_view stored)
{
    if (!stored.starts_with(kMarker))
        return std::string(stored);
    const std::string sealed = fromBase64(stored.substr(kMarker.size()));
    const auto key = readKey();
    if (!key || sealed.size() < kNonceSize + kTagSize)
        return {};
    std::string data = sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    std::string tag = sealed.substr(sealed.size() - kTagSize);
    return runCipher(Direction::Decrypt, *key, sealed.substr(0, kNonceSize), data, tag) ? data : std::string();
}

} // namespace wuxia::passwordSeal
