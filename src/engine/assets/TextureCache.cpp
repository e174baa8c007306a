#include "engine/assets/TextureCache.h"

#include "base/Check.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/assets/AssetWatch.h"

#include <algorithm>

namespace wuxia {

TexturePtr TextureCache::load(std::string_view file)
{
    AssetWatch::report(AssetKind::Texture, file);
    if (const auto found = m_textures.find(file); found != m_textures.end())
        return found->second;

    std::optional<std::string> bytes = utilFile::getFileData(file);
    const std::optional<Size> size = bytes ? imageSize(*bytes) : std::nullopt;
    if (!check(size, "missing picture %s", file))
        return nullptr;
    debugLog("addImage:%s", file);

    // The encoded bytes stay: they are small, and an update may replace the file.
    const std::string name(file);
    auto decode = [name, size = *size, bytes = std::move(*bytes)] {
        std::optional<Image> image = decodeImage(bytes);
        return check(image, "damaged picture %s", name) ? std::move(*image) : Image(size.width, size.height);
    };
    return m_textures[name] = std::make_shared<Texture>(name, *size, std::move(decode));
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
