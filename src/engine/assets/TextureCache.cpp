#include "engine/assets/TextureCache.h"

#include "base/Check.h"
#include "base/DamagedFiles.h"
#include "base/FileWrapping.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/assets/AssetWatch.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace wuxia {
namespace {

/// Enough of a file to tell whether it is wrapped.
constexpr std::size_t kMagicBytes = 16;

/// A picture's size, and the bytes read for it if they are to be kept for its decoding.
struct Head {
    std::optional<Size> size;
    std::optional<std::string> encoded;
};

/// Of a plain picture file, only the header is read, and the rest where the picture is decoded, off the main thread;
/// a wrapped file is read and unwrapped whole here.
Head headOf(std::string_view file)
{
    const std::optional<std::string> path = findFile(file);
    if (!path)
        return {};
    if (const std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(std::fopen(path->c_str(), "rb"), std::fclose);
        opened) {
        char magic[kMagicBytes];
        const std::string_view head(magic, std::fread(magic, 1, sizeof magic, opened.get()));
        std::rewind(opened.get());
        if (!head.empty() && !VrAes::isEnciphered(head) && !utilZip::IsZipData(head))
            return {imageSize(opened.get())};
    }
    std::optional<std::string> bytes = utilFile::getFileData(file);
    const std::optional<Size> size = bytes ? imageSize(*bytes) : std::nullopt;
    return {size, std::move(bytes)};
}

/// What is drawn of the decoded picture: a damaged one, or one that an update has given another size, is told and
/// drawn clear, since the frames cut from it would no longer fit.
Image accepted(const std::string& name, Size size, std::optional<Image> image)
{
    if (!check(image, "damaged picture %s", name) || !check(image->size() == size, "resized picture %s", name)) {
        reportDamagedFile(name);
        return Image(size.width, size.height);
    }
    return std::move(*image);
}

} // namespace

TexturePtr TextureCache::load(std::string_view file)
{
    AssetWatch::report(AssetKind::Texture, file);
    if (const auto found = m_textures.find(file); found != m_textures.end())
        return found->second;

    Head head = headOf(file);
    if (!head.size && fileExists(file))
        reportDamagedFile(file);
    if (!check(head.size, "missing picture %s", file))
        return nullptr;
    debugLog("addImage:%s", file);

    // The bytes of a wrapped file go with its first decoding: from then on GL holds the picture, and the bytes of a
    // loading's pictures add up to megabytes. Should GL lose it, the file is read again. The renderer decodes off the
    // main thread, and what a decoding gives is judged on the main thread.
    const std::string name(file);
    auto decode = [name](std::optional<std::string> encoded) -> std::optional<Image> {
        if (!encoded)
            encoded = utilFile::getFileData(name);
        return encoded ? decodeImage(*encoded) : std::nullopt;
    };
    auto accept = [name, size = *head.size](std::optional<Image> image) {
        return accepted(name, size, std::move(image));
    };
    return m_textures[name] = std::make_shared<Texture>(name, *head.size, std::move(decode), std::move(accept),
                                                        std::move(head.encoded));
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
