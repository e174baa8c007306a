#pragma once

#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Sprite.h"

namespace wuxia {

/// Like any node, a batch passes colour and opacity on to its sprites once its cascades are switched on.
using SpriteBatchNodeEx = SpriteBatch;

/// Nine-slices at their picture's own size; a missing picture is a failed check and gives null. Zero insets stretch
/// the middle third. Screens say nineSlice(), which takes a size and never fails.
namespace Scale9SpriteEx {
NineSlice* createWithSpriteFrame(const Picture& frame, const Rect& capInsets = {});
NineSlice* createWithSpriteFrameName(std::string_view frameName, const Rect& capInsets = {});
/// An empty `rect` is the whole image.
NineSlice* create(std::string_view imageFile, const Rect& rect = {}, const Rect& capInsets = {});
NineSlice* create(const Rect& capInsets, std::string_view imageFile);
} // namespace Scale9SpriteEx

} // namespace wuxia
