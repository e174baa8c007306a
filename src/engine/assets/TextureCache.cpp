#include "engine/assets/TextureCache.h"

#include "base/Check.h"
#include "base/DamagedFiles.h"
#include "base/FileWrapping.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/assets/AssetWatch.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace wuxia {
namespace {

/// Enough of a picture's file for its size, as a rule.
constexpr std::size_t kHeadBytes = 64 * 1024;

/// The first bytes of the file, if it is a plain picture file: the whole of a small one.
std::optional<std::string> headOf(std::string_view file)
{
    const std::optional<std::string> path = findFile(file);
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (head.empty() || VrAes::isEnciphered(head) || utilZip::IsZipData(head))
        return std::nullopt;
    return head;
}

} // namespace

TexturePtr TextureCache::load(std::string_view file)
{
    AssetWatch::report(AssetKind::Texture, file);
    if (const auto found = m_textures.find(file); found != m_textures.end())
        return found->second;

    // The size is known from the head of a plain file, and the rest is read where the picture is decoded, off the
    // main thread; a wrapped file, or one whose size lies deeper, is read whole here.
    std::optional<std::string> bytes = headOf(file);
    std::optional<Size> size = bytes ? imageSize(*bytes) : std::nullopt;
    if (!size || bytes->size() == kHeadBytes)
        bytes.reset();
    if (!size) {
        bytes = utilFile::getFileData(file);
        size = bytes ? imageSize(*bytes) : std::nullopt;
    }
    if (!size && fileExists(file))
        reportDamagedFile(file);
    if (!check(size, "missing picture %s", file))
        return nullptr;
    debugLog("addImage:%s", file);

    // The encoded bytes go once they are decoded: from then on GL holds the picture, and the bytes of a loading's
    // pictures add up to megabytes; those of a large plain file are not even kept until then. Should GL lose it, the
    // file is read again; a picture that an update has given another size is refused, since the frames cut from it
    // would no longer fit. The renderer decodes off the main thread, and only one decoding of a picture runs at a time;
    // what it gives is judged on the main thread.
    const std::string name(file);
    auto encoded = std::make_shared<std::optional<std::string>>(std::move(bytes));
    auto decode = [name, encoded]() -> std::optional<Image> {
        const std::optional<std::string> bytes =
            *encoded ? std::exchange(*encoded, std::nullopt) : utilFile::getFileData(name);
        return bytes ? decodeImage(*bytes) : std::nullopt;
    };
    auto accept = [name, size = *size](std::optional<Image> image) {
        if (!check(image, "damaged picture %s", name) || !check(image->size() == size, "resized picture %s", name)) {
            reportDamagedFile(name);
            return Image(size.width, size.height);
        }
        return std::move(*image);
    };
    return m_textures[name] = std::make_shared<Texture>(name, *size, std::move(decode), std::move(accept));
}

bool TextureCache::removeIfUnused(std::string_view file)
{
    const auto found = m_textures.find(file);
    if (found == m_textures.end())
        return false;
    debugLog("%s retainCount:%d", file, found->second.use_count());
    if (found->second.use_count() > 1)
        return false;
    m_textures.erase(found);
    return true;
}

void TextureCache::removeUnused(std::span<const std::string> keep)
{
    std::erase_if(m_textures, [&](const auto& entry) {
        return entry.second.use_count() == 1 && std::ranges::find(keep, entry.first) == keep.end();
    });
}

} // namespace wuxia
