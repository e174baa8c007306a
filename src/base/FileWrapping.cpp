/*
 * Wraps and unwraps file contents in two kinds of container, one compressed with zlib and one
 * enciphered with AES-128 in ECB mode. Both start with a 10-byte magic and the 4-byte length of
 * the plain content; the enciphered one adds 2 mode bytes. HandelData() peels the layers by their
 * magic until plain data is left, and any layer that fails to open makes the whole result empty.
 */
#include "base/FileWrapping.h"

#include "base/BuildSettings.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cstdint>
#include <memory>

namespace wuxia {

namespace {

constexpr std::string_view kCipherMagic = "ENCRYPTION";
constexpr std::string_view kZipMagic = "QZZIP-----";
// The size is given because a zero byte would otherwise end the text at once.
constexpr std::string_view kEcbMode{"\0\0", 2};
constexpr std::size_t kLengthOffset = 10;
constexpr std::size_t kHeaderSize = kLengthOffset + sizeof(std::uint32_t);
constexpr std::size_t kCipherHeaderSize = kHeaderSize + kEcbMode.size();
constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kKeySize = 16;

// aesEcb() refuses a key of any other size at run time; this stops the build instead.
static_assert(buildSettings::kFileKey.size() == kKeySize);

const unsigned char* bytesOf(std::string_view data)
{
    return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* writableBytesOf(std::string& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

std::string header(std::string_view magic, std::size_t length)
{
    std::string bytes(magic);
    // Lowest byte first: a length of 300 is stored as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(length >> shift);
    return bytes;
}

/// Nothing when the header is cut short, has another magic or asks for too much.
std::optional<std::size_t> storedLength(std::string_view data, std::string_view magic)
{
    if (data.size() < kHeaderSize || !data.starts_with(magic))
        return std::nullopt;
    std::size_t length = 0;
    // Goes from offset 13 down to 10, so the highest byte is shifted in first and undoes the order
    // of header().
    for (std::size_t i = kHeaderSize; i-- > kLengthOffset;)
        length = length << 8 | bytesOf(data)[i];
    // Checked before anyone allocates a buffer of the size that the file claims.
    if (length > utilFile::kLargestUnwrapped)
        return std::nullopt;
    return length;
}

enum class Direction { Decipher, Encipher };

std::optional<std::string> aesEcb(Direction direction, std::string_view key, std::string_view blocks)
{
    // The extra block in the limit leaves room for the padding that saveString() adds to content
    // of the largest size.
    if (key.size() != kKeySize || blocks.empty() || blocks.size() % kBlockSize != 0 ||
        blocks.size() > utilFile::kLargestUnwrapped + kBlockSize)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // EVP asks for room for one block more than the input.
    std::string result(blocks.size() + kBlockSize, '\0');
    int length = 0;
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, bytesOf(key), nullptr,
                           direction == Direction::Encipher) ||
        !EVP_CIPHER_CTX_set_padding(cipher.get(), 0) ||
        !EVP_CipherUpdate(cipher.get(), writableBytesOf(result), &length, bytesOf(blocks),
                          static_cast<int>(blocks.size())))
        return std::nullopt;
    // With EVP's own padding off and whole blocks only, the update puts out everything and no
    // final call is needed.
    result.resize(static_cast<std::size_t>(length));
    return result;
}

} // namespace

std::optional<std::string> utilFile::HandelData(std::string data)
{
    // Data without a known magic comes back unchanged. Layers may be nested in any order, and the
    // count bounds the work on data that keeps unwrapping into another container.
    for (int wrappings = 0; VrAes::isEnciphered(data) || utilZip::IsZipData(data); ++wrappings) {
        if (wrappings == kMostWrappings)
            return std::nullopt;
        auto inner = VrAes::isEnciphered(data) ? FileDecrypt::loadString(data) : utilZip::uncompressContents(data);
        if (!inner)
            return std::nullopt;
        data = std::move(*inner);
    }
    return data;
}

bool utilZip::IsZipData(std::string_view data)
{
    return data.starts_with(kZipMagic);
}

std::optional<std::string> utilZip::compressContents(std::string_view content)
{
    uLongf length = compressBound(content.size());
    std::string container = header(kZipMagic, content.size());
    // Makes room for the worst case; compress() then sets the true length, to which the container
    // is cut.
    container.resize(kHeaderSize + length);
    if (compress(writableBytesOf(container) + kHeaderSize, &length, bytesOf(content), content.size()) != Z_OK)
        return std::nullopt;
    container.resize(kHeaderSize + length);
    return container;
}

std::optional<std::string> utilZip::uncompressContents(std::string_view container)
{
    const auto expected = storedLength(container, kZipMagic);
    if (!expected)
        return std::nullopt;
    const std::string_view stream = container.substr(kHeaderSize);
    std::string content(*expected, '\0');
    uLongf length = *expected;
    // A stream that holds more than the header says fails for lack of room, and one that holds
    // less is caught by the comparison.
    if (uncompress(writableBytesOf(content), &length, bytesOf(stream), stream.size()) != Z_OK || length != *expected)
        return std::nullopt;
    return content;
}

bool VrAes::isEnciphered(std::string_view data)
{
    return data.starts_with(kCipherMagic);
}

std::optional<std::string> VrAes::saveString(std::string_view key, std::string_view content)
{
    // Adds 1 to 16 zeros: 20 bytes grow to 32, and 16 also grow to 32. Even empty content gives
    // one block, which aesEcb() requires.
    const std::string padded = std::string(content).append(kBlockSize - content.size() % kBlockSize, '\0');
    const auto blocks = aesEcb(Direction::Encipher, key, padded);
    if (!blocks)
        return std::nullopt;
    // Stores the unpadded length, as zeros of the padding look like zeros of the content. For 20
    // bytes the result is 16 + 32 = 48 bytes long.
    return header(kCipherMagic, content.size()).append(kEcbMode).append(*blocks);
}

std::optional<std::string> VrAes::loadString(std::string_view key, std::string_view data)
{
    const auto length = storedLength(data, kCipherMagic);
    if (!length || !data.substr(kHeaderSize).starts_with(kEcbMode))
        return std::nullopt;
    auto content = aesEcb(Direction::Decipher, key, data.substr(kCipherHeaderSize));
    // Blocks cut off at the end can still decipher, so the length tells that some are gone.
    if (!content || content->size() < *length)
        return std::nullopt;
    // Drops the padding.
    content->resize(*length);
    return content;
}

std::optional<std::string> FileDecrypt::saveString(std::string_view content)
{
    return VrAes::saveString(buildSettings::kFileKey, content);
}

std::optional<std::string> FileDecrypt::loadString(std::string_view data)
{
    return VrAes::loadString(buildSettings::kFileKey, data);
}

} // namespace wuxia
