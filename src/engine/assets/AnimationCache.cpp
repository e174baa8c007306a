/*
 * Loads animation files and finds animations by name. read() loads a file's atlases first and then
 * builds the animations out of frames that it looks up in FrameCache. Loaded files and animations
 * given to add() are kept apart, and an animation counts as unused while the cache's own pointer
 * is the single one to it.
 */
#include "engine/assets/AnimationCache.h"

#include "base/Check.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "engine/assets/AssetLists.h"
#include "engine/assets/AssetWatch.h"
#include "engine/assets/FrameCache.h"

#include <algorithm>

namespace wuxia {
namespace {

Animation readAnimation(const PlistValue& entry, int format)
{
    Animation animation;
    const auto addFrame = [&](const std::string& name, float delay) {
        // A missing frame is left out and the rest still plays, in a shorter loop.
        if (SpriteFramePtr frame = FrameCache::instance()->find(name); check(frame, "missing frame %s", name))
            animation.frames.push_back({std::move(frame), delay});
    };
    // In format 2, delayUnits 2 with delayPerUnit 0.05 shows the frame for 0.1 s.
    for (const PlistValue& frame : entry["frames"].asArray()) {
        if (format == 1)
            addFrame(frame.asString(), entry["delay"].asFloat());
        else
            addFrame(frame["spriteframe"].asString(), frame["delayUnits"].asFloat() * entry["delayPerUnit"].asFloat());
    }
    if (format == 2) {
        // The text is tested, so that a written 0 is not mistaken for a missing entry.
        animation.loops = entry["loops"].asString().empty() ? 1 : entry["loops"].asInt();
        animation.restoresOriginalFrame = entry["restoreOriginalFrame"].asBool();
    }
    return animation;
}

} // namespace

std::optional<AnimationCache::File> AnimationCache::read(std::string_view file)
{
    const std::optional<PlistValue> list = readAssetList(file);
    if (!list || !check((*list)["animations"].isDictionary(), "No animations were found in %s", file))
        return std::nullopt;

    File contents;
    const PlistValue& properties = (*list)["properties"];
    for (const PlistValue& sheet : properties["spritesheets"].asArray()) {
        const std::string& name = sheet.asString();
        contents.atlases.push_back(fileExists(name) ? name : besideFile(file, name));
        FrameCache::instance()->loadAtlas(contents.atlases.back());
    }

    const int format = properties["format"].asInt(1);
    if (!check(format == 1 || format == 2, "Invalid animation format in %s", file))
        return std::nullopt;
    // An animation of which no frame was found is dropped, so that looking it up finds nothing.
    for (const auto& [name, entry] : (*list)["animations"].asDictionary())
        if (Animation animation = readAnimation(entry, format); !animation.frames.empty())
            contents.animations[name] = std::make_shared<Animation>(std::move(animation));
    return contents;
}

AnimationPtr AnimationCache::load(std::string_view file)
{
    AssetWatch::report(AssetKind::Animation, file);
    auto loaded = m_files.find(file);
    if (loaded == m_files.end()) {
        std::optional<File> contents = read(file);
        // A failed read leaves no entry, so the next load tries again.
        if (!contents)
            return nullptr;
        loaded = m_files.emplace(file, std::move(*contents)).first;
    }
    const auto& animations = loaded->second.animations;
    const auto found = animations.find(utilString::GetFileNameExceptExtension(file));
    return check(found != animations.end(), "missing animation %s", file) ? found->second : nullptr;
}

AnimationPtr AnimationCache::find(std::string_view name) const
{
    if (const auto found = m_added.find(name); found != m_added.end())
        return found->second;
    // Files are searched in the order of their paths, not of loading, so the first path wins a
    // shared name.
    for (const auto& [file, contents] : m_files)
        if (const auto found = contents.animations.find(name); found != contents.animations.end())
            return found->second;
    return nullptr;
}

void AnimationCache::add(std::string name, AnimationPtr animation)
{
    m_added[std::move(name)] = std::move(animation);
}

bool AnimationCache::File::isUnused() const
{
    return std::ranges::all_of(animations, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void AnimationCache::removeUnused(std::span<const std::string> keepFiles)
{
    // The count is 0 for a null pointer, hence <= and not ==. keepFiles protects files alone, not
    // what add() brought in.
    std::erase_if(m_added, [](const auto& entry) { return entry.second.use_count() <= 1; });
    std::erase_if(m_files, [&](const auto& entry) {
        return entry.second.isUnused() && std::ranges::find(keepFiles, entry.first) == keepFiles.end();
    });
}

bool AnimationCache::removeIfUnused(std::string_view file)
{
    const auto found = m_files.find(file);
    if (found == m_files.end() || !found->second.isUnused())
        return false;
    // Taken out before the entry goes. The animations must be erased before the atlases are asked,
    // since their frames would keep those in use.
    const std::vector<std::string> atlases = std::move(found->second.atlases);
    m_files.erase(found);
    for (const std::string& atlas : atlases)
        FrameCache::instance()->removeIfUnused(atlas);
    return true;
}

} // namespace wuxia
