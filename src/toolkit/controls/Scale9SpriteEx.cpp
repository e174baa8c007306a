/*
 * Ways to make a nine-slice from a frame, a frame name or an image file. Each one finds its
 * picture and ends in createWithSpriteFrame, which checks it and builds the node.
 */
#include "toolkit/controls/Scale9SpriteEx.h"

#include "base/Check.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"

namespace wuxia::Scale9SpriteEx {

NineSlice* createWithSpriteFrame(const Picture& frame, const Rect& capInsets)
{
    if (!check(frame && frame->texture, "a nine-slice has no picture"))
        return nullptr;
    // Qualified because the create overloads of this namespace would hide the engine's template.
    return wuxia::create<NineSlice>(frame, Size{}, capInsets);
}

NineSlice* createWithSpriteFrameName(std::string_view frameName, const Rect& capInsets)
{
    const SpriteFramePtr frame = FrameCache::instance()->find(frameName);
    return check(frame, "no frame %s for a nine-slice", frameName) ? createWithSpriteFrame(frame, capInsets) : nullptr;
}

NineSlice* create(std::string_view imageFile, const Rect& rect, const Rect& capInsets)
{
    const TexturePtr texture = TextureCache::instance()->load(imageFile);
    // Returns before a Picture is made from a null texture.
    if (!texture)
        return nullptr;
    const Picture whole(texture);
    return createWithSpriteFrame(rect.empty() ? whole : whole.withRect(rect), capInsets);
}

NineSlice* create(const Rect& capInsets, std::string_view imageFile)
{
    return create(imageFile, {}, capInsets);
}

} // namespace wuxia::Scale9SpriteEx
