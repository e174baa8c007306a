/*
 * Works out from an animation's property list when its frames end, as running sums that start at
 * 0. The utilZelo queries read a file on first use and answer later ones from a shared cache.
 */
#include "base/AnimationTimes.h"

#include "base/PropertyList.h"
#include "base/Service.h"
#include "base/Strings.h"

#include <utility>

namespace wuxia {

namespace {

struct FrameTimeCache : Service<FrameTimeCache> {
    // Callers get spans into these vectors. Adding entries to a map does not move the others, but
    // erasing or changing one would leave its spans dangling.
    std::map<std::string, std::vector<float>, std::less<>> timesByFile;
};

} // namespace

std::vector<float> readAnimationFrameTimes(std::string_view file)
{
    return animationFrameTimes(utilFile::createDictionaryWithContentsOfFile(file).value_or(PlistValue()), file);
}

std::vector<float> animationFrameTimes(const PlistValue& list, std::string_view file)
{
    const PlistValue& animation = list["animations"][utilString::GetFileNameExceptExtension(file)];
    if (!animation.isDictionary())
        return {};

    // There is one time more than there are frames: delays of 0.1 and 0.2 give 0, 0.1 and 0.3.
    std::vector<float> times{0};
    for (const PlistValue& frame : animation["frames"].asArray()) {
        // In format 1 a frame is only a name, and all last equally long.
        const float delay = frame.isString() ? animation["delay"].asFloat()
                                             : frame["delayUnits"].asFloat() * animation["delayPerUnit"].asFloat();
        times.push_back(times.back() + delay);
    }
    return times;
}

std::span<const float> utilZelo::GetAnimationFrameTimes(std::string_view file)
{
    auto& cache = FrameTimeCache::instance()->timesByFile;
    if (const auto known = cache.find(file); known != cache.end())
        return known->second;
    auto times = readAnimationFrameTimes(file);
    // An animation that was not found is not cached, so the next query reads the file again.
    if (times.empty())
        return {};
    return cache.emplace(file, std::move(times)).first->second;
}

float utilZelo::GetAnimationFrameTime(std::string_view file, int index)
{
    const auto times = GetAnimationFrameTimes(file);
    // Index 0 is the start and index n the end of the nth frame. An index out of range also gives
    // 0.
    return index >= 0 && index < std::ssize(times) ? times[static_cast<std::size_t>(index)] : 0;
}

float utilZelo::GetAnimationTotalTime(std::string_view file)
{
    const auto times = GetAnimationFrameTimes(file);
    return times.empty() ? 0 : times.back();
}

int utilZelo::getAnimationSpriteFrameCount(std::string_view file)
{
    const auto times = GetAnimationFrameTimes(file);
    return times.empty() ? 0 : static_cast<int>(times.size()) - 1;
}

} // namespace wuxia
