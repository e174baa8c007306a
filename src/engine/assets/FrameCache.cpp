/*
 * Reads atlases into frames and finds frames by name. m_atlases owns the frames, while m_frames is
 * an index of weak pointers, so a frame's use count shows whether anyone outside holds it. Loading
 * adds to the index; removal rebuilds it, so that names hidden by a later atlas come back.
 */
#include "engine/assets/FrameCache.h"

#include "base/Check.h"
#include "base/Log.h"
#include "engine/assets/AssetLists.h"
#include "engine/assets/AssetWatch.h"
#include "engine/assets/TextureCache.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kNewestFormat = 2;

std::string textureFileOf(std::string_view file, const PlistValue& list)
{
    if (const std::string& named = list["metadata"]["textureFileName"].asString(); !named.empty())
        return besideFile(file, named);
    // Without a named texture, "ui/icons.plist" gives "ui/icons.png".
    const std::string guessed = std::string(file.substr(0, file.rfind('.'))) + ".png";
    debugLog("Trying to use file %s as texture", guessed);
    return guessed;
}

SpriteFrame readFrame(const std::string& name, const PlistValue& entry, int format)
{
    SpriteFrame frame{.name = name};
    if (format == 0) {
        frame.rect = {entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(), entry["height"].asFloat()};
        frame.offset = {entry["offsetX"].asFloat(), entry["offsetY"].asFloat()};
        frame.size = {std::abs(entry["originalWidth"].asFloat()), std::abs(entry["originalHeight"].asFloat())};
    } else {
        frame.rect = asRect(entry["frame"]);
        frame.rotated = format == 2 && entry["rotated"].asBool();
        frame.offset = asPoint(entry["offset"]);
        frame.size = asSize(entry["sourceSize"]);
    }
    // SpriteFrame measures its margins from the whole size, so an unknown one is taken to be that
    // of the trimmed picture.
    if (frame.size.empty()) {
        debugLog("the frame %s has no original size", name);
        frame.size = frame.rect.size();
    }
    return frame;
}

} // namespace

bool FrameCache::loadAtlas(std::string_view file)
{
    AssetWatch::report(AssetKind::Atlas, file);
    if (isLoaded(file))
        return true;

    const std::optional<PlistValue> list = readAssetList(file);
    if (!list)
        return false;
    // A failed texture load leaves a gap in the numbers, which does not matter since just their
    // order counts.
    Atlas atlas{.loadOrder = ++m_loadCount, .textureFile = textureFileOf(file, *list)};
    const TexturePtr texture = TextureCache::instance()->load(atlas.textureFile);
    if (!texture)
        return false;

    const int format = (*list)["metadata"]["format"].asInt();
    // An unknown format still leaves an atlas without frames on record, so the next load does not
    // read the file again.
    if (check(format >= 0 && format <= kNewestFormat, "%s: format %d has no support implement", file, format)) {
        for (const auto& [name, entry] : (*list)["frames"].asDictionary()) {
            SpriteFrame frame = readFrame(name, entry, format);
            // The frames share ownership of the texture, which therefore outlives the atlas while
            // a frame is held elsewhere.
            frame.texture = texture;
            atlas.frames.push_back(std::make_shared<SpriteFrame>(std::move(frame)));
        }
    }
    index(m_atlases[std::string(file)] = std::move(atlas));
    return true;
}

std::vector<std::string> FrameCache::frameNames(std::string_view file) const
{
    std::vector<std::string> names;
    if (const auto found = m_atlases.find(file); found != m_atlases.end())
        for (const SpriteFramePtr& frame : found->second.frames)
            names.push_back(frame->name);
    return names;
}

TexturePtr FrameCache::texture(std::string_view file) const
{
    const auto found = m_atlases.find(file);
    // All frames of an atlas lie in one texture, so the first answers for it.
    return found == m_atlases.end() || found->second.frames.empty() ? nullptr : found->second.frames.front()->texture;
}

SpriteFramePtr FrameCache::find(std::string_view name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.lock();
}

std::vector<std::string> FrameCache::atlasesInUse() const
{
    std::vector<std::string> files;
    for (const auto& [file, atlas] : m_atlases)
        if (isInUse(atlas))
            files.push_back(file);
    return files;
}

void FrameCache::keepOnly(std::span<const std::string> files)
{
    // Textures are not dropped here, unlike in removeIfUnused().
    std::erase_if(m_atlases, [&](const auto& entry) { return std::ranges::find(files, entry.first) == files.end(); });
    reindex();
}

bool FrameCache::removeIfUnused(std::string_view file)
{
    const auto found = m_atlases.find(file);
    if (found == m_atlases.end() || isInUse(found->second))
        return false;
    // Copied because erase() destroys the atlas. The texture comes last, once the atlas's frames
    // have let go of it.
    const std::string textureFile = found->second.textureFile;
    m_atlases.erase(found);
    reindex();
    TextureCache::instance()->removeIfUnused(textureFile);
    return true;
}

bool FrameCache::isInUse(const Atlas& atlas)
{
    return std::ranges::any_of(atlas.frames, [](const SpriteFramePtr& frame) { return frame.use_count() > 1; });
}

void FrameCache::index(const Atlas& atlas)
{
    for (const SpriteFramePtr& frame : atlas.frames)
        m_frames[frame->name] = frame;
}

void FrameCache::reindex()
{
    // m_atlases is sorted by path, so the load order is restored first. If atlases 1 and 2 both
    // hold "coin", 2 is indexed last and wins; once 2 is gone, "coin" is that of 1.
    std::map<int, const Atlas*> inOrder;
    for (const auto& [file, atlas] : m_atlases)
        inOrder[atlas.loadOrder] = &atlas;
    m_frames.clear();
    for (const auto& [order, atlas] : inOrder)
        index(*atlas);
}

} // namespace wuxia
