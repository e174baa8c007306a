/*
 * Offers the asset caches and a few engine services as free functions that take file names. The
 * creators load their texture first and give null without it, so callers have to test the result.
 * RaiseFpsMomently works through a node's lifetime: FastFrames raises the rate when built and
 * restores it when destroyed.
 */
#include "toolkit/resources/utilZelo.h"

#include "base/LogUpload.h"
#include "engine/action/Animate.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/graph/Scheduler.h"
#include "engine/nodes/MotionStreak.h"
#include "engine/nodes/ParticleSystem.h"
#include "toolkit/Layout.h"

namespace wuxia::utilZelo {
namespace {

/// Holds the higher frame rate for as long as it lives.
class FastFrames : public Node {
public:
    FastFrames() { director().setFrameInterval(1.f / 60); }
    ~FastFrames() override
    {
        // The node may be destroyed when there is no current director, so this asks for a pointer
        // and tests it.
        if (auto* director = Director::current())
            director->setFrameInterval(kFrameInterval);
    }
};

} // namespace

TexturePtr addImage(std::string_view file)
{
    return TextureCache::instance()->load(file);
}

Sprite* createSprite(std::string_view file)
{
    const auto texture = addImage(file);
    return texture ? sprite(texture) : nullptr;
}

DigitLabel* createLabelAtlas(std::string_view text, std::string_view file, Size cell, char firstCharacter)
{
    const auto texture = addImage(file);
    return texture ? digitLabel(text, texture, cell, firstCharacter) : nullptr;
}

MotionStreak* createMotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color,
                                 std::string_view file)
{
    const auto texture = addImage(file);
    return texture ? create<MotionStreak>(fadeSeconds, minSegment, strokeWidth, color, texture) : nullptr;
}

ParticleSystem* createParticleSystemQuad(std::string_view plistFile)
{
    return create<ParticleSystem>(plistFile);
}

void addSpriteFramesWithFile(std::string_view plistFile)
{
    loadAtlas(plistFile);
}

void addAnimationsWithFile(std::string_view aniFile)
{
    AnimationCache::instance()->load(aniFile);
}

Action createAnimation(std::string_view aniFile)
{
    return act::animate(aniFile);
}

Picture getAnimationSpriteFrameByIndex(std::string_view aniFile, int index)
{
    const auto animation = AnimationCache::instance()->load(aniFile);
    // ssize is signed, so comparing it with index involves no unsigned conversion. Of ten frames,
    // index 9 is the last valid one; 10 and -1 give an empty picture.
    if (!animation || index < 0 || index >= std::ssize(animation->frames))
        return {};
    return animation->frames[index].picture;
}

std::vector<std::string> getNamesWithPlist(std::string_view plistFile)
{
    return FrameCache::instance()->frameNames(plistFile);
}

void clearLoadedSpriteFrameFileNamesExceptKeepPlists(std::span<const std::string> keep)
{
    FrameCache::instance()->keepOnly(keep);
}

void removeUnusedAnimationsExceptNames(std::span<const std::string> keep)
{
    AnimationCache::instance()->removeUnused(keep);
}

void removeUnusedTextureForKey(std::string_view file)
{
    TextureCache::instance()->removeIfUnused(file);
}

void removeUnusedAnimationResByFileName(std::string_view aniFile)
{
    AnimationCache::instance()->removeIfUnused(aniFile);
}

bool CheckDistanceFromPointToInch(float points)
{
    // Measuring in inches makes the same finger travel count on dense and coarse screens alike: at
    // 160 points to the inch the limit is 7 points.
    constexpr float kDragInches = 0.04375f;
    // The sign is dropped, so a move to the left or down counts too, and a move of exactly the
    // limit is already a drag.
    return pointsToInches(std::abs(points)) >= kDragInches;
}

bool CheckDistanceFromPointToInch(Point move)
{
    // The straight-line length decides, not either axis: {3, 4} counts as 5 points.
    return CheckDistanceFromPointToInch(move.length());
}

void RaiseFpsMomently(float seconds)
{
    // The scene owns the node, so the rate is restored after the delay or when the scene is
    // destroyed, whichever comes first. Without a running scene nothing happens.
    if (Scene* scene = runningScene())
        scene->add(create<FastFrames>())->run(act::sequence(act::delay(seconds), act::removeSelf()));
}

void Exit()
{
    // Set before the director ends, so that the mark is already in place when the shutdown begins.
    Report::instance()->SetSafeExit(true);
    director().end();
}

} // namespace wuxia::utilZelo
