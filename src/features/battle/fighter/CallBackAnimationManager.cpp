/*
 * Makes actions that play an animation and call back with an id when chosen frames are reached. A
 * property list names the animation and the frames. It is read on first use, its frame numbers are
 * turned into times, and the result is cached under the list's file name for later calls.
 */
#include "features/battle/fighter/CallBackAnimationManager.h"

#include "base/AnimationTimes.h"
#include "base/Check.h"
#include "base/PropertyList.h"
#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/assets/Animation.h"

namespace wuxia {
namespace {

std::optional<CallBackAnimationManager::CallBackAnimation> readDictionary(const std::string& file)
{
    const auto dictionary = utilFile::createDictionaryWithContentsOfFile(file);
    if (!check(dictionary, "animationCallBackDict_invalide"))
        return std::nullopt;

    CallBackAnimationManager::CallBackAnimation animation{.animationFile = (*dictionary)["animationName"].asString()};
    if (!check(utilFile::createDictionaryWithContentsOfFile(animation.animationFile), "animationDict_invalide"))
        return std::nullopt;
    const auto times = utilZelo::GetAnimationFrameTimes(animation.animationFile);
    if (!check(!times.empty(), "frameTimes invalide"))
        return std::nullopt;

    for (const PlistValue& entry : (*dictionary)["callBacks"].asArray()) {
        // A frame outside the animation is pulled to the nearest end: with 8 times, 12 becomes 7
        // and -1 becomes 0. The clamp needs at least one time, which the check above ensures.
        const int frame = std::clamp(entry["callBackFrame"].asInt(), 0, static_cast<int>(times.size()) - 1);
        animation.callBacks.push_back({times[frame], entry["callBackId"].asInt()});
    }
    return animation;
}

} // namespace

Action CallBackAnimationManager::createCallBackAnimation(const std::string& dictionaryFile, const Callback& callback)
{
    if (!m_animations.contains(dictionaryFile)) {
        // Only a successful read is cached, so a failing file gives an empty action and is read
        // again on the next call.
        auto animation = readDictionary(dictionaryFile);
        if (!animation)
            return {};
        m_animations.emplace(dictionaryFile, std::move(*animation));
    }
    return createCallBackAnimation(m_animations.at(dictionaryFile), callback);
}

Action CallBackAnimationManager::createCallBackAnimation(const CallBackAnimation& animation, const Callback& callback)
{
    std::vector<Action> parts{act::animate(animation.animationFile)};
    // Each callback has its own timer beside the animation. The callback and the id are copied
    // into the lambda, so it does not depend on the cache entry.
    for (const CallBackAnimationData& data : animation.callBacks)
        parts.push_back(act::after(data.time, [callback, id = data.callBackId] { callback(id); }));
    return act::spawn(std::move(parts));
}

} // namespace wuxia
