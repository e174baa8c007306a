/*
 * Maps parts of a picture, measured from the bottom-left, to rectangles of a texture, measured
 * from the top-left, and makes pictures from names, textures and rectangles.
 */
#include "engine/assets/SpriteFrame.h"

#include "base/Files.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"

namespace wuxia {

Point SpriteFrame::texelAt(Point point) const
{
    const Point inside = point - trimmed().origin();
    // The y axis is flipped: in an untrimmed picture 40 high, the point (0, 40) lies at the origin
    // of rect. A turned picture has its bottom-left corner there, and its axes swap.
    return rect.origin() + (rotated ? Point{inside.y, inside.x} : Point{inside.x, rect.height - inside.y});
}

Quad SpriteFrame::quad(const Rect& part, const Rect& target) const
{
    const Rect kept = part.intersection(trimmed());
    if (kept.empty())
        return {};
    // Scaled by the whole part, not by what is kept, so that trimmed margins still take up their
    // room in the target.
    const Affine stretch = Affine::translation(target.origin()) *
                           Affine::scaling(target.width / part.width, target.height / part.height) *
                           Affine::translation(-part.origin());
    const Rect source = rotated ? Rect{texelAt(kept.origin()), Size{kept.height, kept.width}}
                                : Rect{texelAt({kept.x, kept.maxY()}), kept.size()};
    return {{stretch * kept.origin(), Size{kept.width * stretch.a, kept.height * stretch.d}}, source, rotated};
}

Picture::Picture(std::string_view name)
{
    if (name.empty())
        return;
    // Frames come first, so an atlas frame hides an image file of the same name.
    m_frame = FrameCache::instance()->find(name);
    if (!m_frame)
        *this = Picture(TextureCache::instance()->load(name));
}

Picture::Picture(TexturePtr texture)
{
    if (texture)
        m_frame = std::make_shared<SpriteFrame>(SpriteFrame{
            .name = texture->name(), .texture = texture, .rect = texture->bounds(), .size = texture->size()});
}

bool Picture::exists(std::string_view name)
{
    return FrameCache::instance()->find(name) || TextureCache::instance()->contains(name) || fileExists(name);
}

Picture Picture::withRect(const Rect& rect) const
{
    if (!m_frame)
        return {};
    // A copy, since the frame is shared. Without an offset and with the rectangle's own size,
    // nothing counts as trimmed.
    SpriteFrame frame = *m_frame;
    frame.rect = rect;
    frame.offset = {};
    frame.size = rect.size();
    return SpriteFramePtr(std::make_shared<SpriteFrame>(std::move(frame)));
}

} // namespace wuxia
