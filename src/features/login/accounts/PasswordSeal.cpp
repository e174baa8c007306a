#include "features/login/accounts/PasswordSeal.h"

#include "base/Check.h"
#include "base/Files.h"
#include "base/Log.h"
#include "shell/host/Cooperation.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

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

/// The name of the key in the platform's store of secrets, and of its file where there is none.
constexpr std::string_view kKeyName = "account.key";

std::string keyPath()
{
    return writablePath() + std::string(kKeyName);
}

std::optional<std::string> readKeyFile()
{
    const auto key = readFile(keyPath());
    return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> writeKeyFile(const std::string& key)
{
    // A fresh file for the owner alone, which has never been open to anybody else, renamed over the old one: a
    // process killed meanwhile leaves no key cut short.
    return saveFile(keyPath(), key) ? std::optional(key) : std::nullopt;
}

/// The store keeps text.
std::optional<std::string> keyOf(const StoredSecret& stored)
{
    const std::string key = stored.state == StoredSecret::State::Found ? fromBase64(stored.value) : "";
    return key.size() == kKeySize ? std::optional(key) : std::nullopt;
}

bool storeKey(const std::string& key)
{
    const std::string name(kKeyName);
    return host().writeSecret(name, toBase64(key)) && keyOf(host().readSecret(name)) == key;
}

std::vector<std::string> keepInFolder(std::optional<std::string> fileKey, bool mayMake)
{
    const std::string line = "the platform keeps no secrets here, so the account key stays in the state folder";
    debugLog(line);
    writeLog(LogLevel::Warning, line);
    if (!fileKey && mayMake)
        if (const auto key = randomBytes(kKeySize))
            fileKey = writeKeyFile(*key);
    return fileKey ? std::vector{*fileKey} : std::vector<std::string>{};
}

/// The keys that may open a seal, the one to seal with first. The key lives in the platform's store of secrets.
/// Without one, and in the folders of older versions, it is a file beside the passwords, which moves into the store
/// as soon as there is one.
std::vector<std::string> findKeys(bool mayMake)
{
    const StoredSecret stored = host().readSecret(std::string(kKeyName));
    const std::optional<std::string> fileKey = readKeyFile();
    if (stored.state == StoredSecret::State::Unavailable)
        return keepInFolder(fileKey, mayMake);
    if (const auto key = keyOf(stored)) {
        // A file made while the store could not be reached may still hold the key of a seal.
        return fileKey ? std::vector{*key, *fileKey} : std::vector{*key};
    }
    if (fileKey && storeKey(*fileKey)) {
        removeFile(keyPath());
        return {*fileKey};
    }
    if (!fileKey && !mayMake)
        return {};
    if (const auto key = fileKey ? std::nullopt : randomBytes(kKeySize); key && storeKey(*key))
        return {*key};
    return keepInFolder(fileKey, mayMake);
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
    const std::vector<std::string> keys = findKeys(true);
    const auto nonce = randomBytes(kNonceSize);
    std::string data(password);
    std::string tag(kTagSize, '\0');
    if (!check(!keys.empty() && nonce && runCipher(Direction::Encrypt, keys.front(), *nonce, data, tag),
               "cannot seal the password"))
        return {};
    return std::string(kMarker) + toBase64(*nonce + data + tag);
}

std::string unseal(std::string_view stored)
{
    if (!stored.starts_with(kMarker))
        return std::string(stored);
    const std::string sealed = fromBase64(stored.substr(kMarker.size()));
    if (sealed.size() < kNonceSize + kTagSize)
        return {};
    for (const std::string& key : findKeys(false)) {
        std::string data = sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize);
        std::string tag = sealed.substr(sealed.size() - kTagSize);
        if (runCipher(Direction::Decrypt, key, sealed.substr(0, kNonceSize), data, tag))
            return data;
    }
    return {};
}

} // namespace wuxia::passwordSeal
