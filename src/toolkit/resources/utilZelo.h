#pragma once

#include "base/AnimationTimes.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/graph/Action.h"

#include <span>
#include <string>
#include <vector>

namespace wuxia {

class DigitLabel;
class MotionStreak;
class ParticleSystem;
class Sprite;

/// Loading and unloading by file name. Whatever is loaded here, or through a Picture, enters the resource record.
namespace utilZelo {

/// These give null when the image cannot be loaded.
TexturePtr addImage(std::string_view file);
Sprite* createSprite(std::string_view file);
DigitLabel* createLabelAtlas(std::string_view text, std::string_view file, Size cell, char firstCharacter);
MotionStreak* createMotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color,
                                 std::string_view file);
ParticleSystem* createParticleSystemQuad(std::string_view plistFile);

void addSpriteFramesWithFile(std::string_view plistFile);
void addAnimationsWithFile(std::string_view aniFile);
Action createAnimation(std::string_view aniFile);
/// Empty when the animation has no such frame.
Picture getAnimationSpriteFrameByIndex(std::string_view aniFile, int index);

std::vector<std::string> getNamesWithPlist(std::string_view plistFile);
void clearLoadedSpriteFrameFileNamesExceptKeepPlists(std::span<const std::string> keep);
/// These free only what nothing but a cache holds.
void removeUnusedAnimationsExceptNames(std::span<const std::string> keep);
void removeUnusedTextureForKey(std::string_view file);
void removeUnusedAnimationResByFileName(std::string_view aniFile);

/// Whether a move of this many points is a drag on this screen.
bool CheckDistanceFromPointToInch(float points);
bool CheckDistanceFromPointToInch(Point move);

/// Sixty frames a second for a short spell, or until the scene ends.
void RaiseFpsMomently(float seconds);

/// Ends the game in an orderly way.
void Exit();

} // namespace utilZelo
} // namespace wuxia
