#pragma once

#include "engine/draw/Renderer.h"

namespace wuxia {

/// A picture as it lies in a texture, perhaps turned and with its transparent margins trimmed away.
struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    Rect rect;            ///< Its top-left corner in the texture, and the upright size of the trimmed picture.
    bool rotated = false; ///< It lies turned a quarter clockwise.
    Point offset;         ///< From the centre of the whole picture to the centre of the trimmed one.
    Size size;            ///< Of the whole picture.

    /// What trimming left, measured from the whole picture's bottom-left corner.
    Rect trimmed() const { return {size.center() + offset - rect.size().center(), rect.size()}; }
    /// Where a point of the picture lies in the texture.
    Point texelAt(Point point) const;
    /// Stretches a part of the picture over `target`. The quad is empty where that part was trimmed away.
    Quad quad(const Rect& part, const Rect& target) const;
    Quad quad() const { return quad({{}, size}, {{}, size}); }
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

/// What a node is given to show: a frame, a whole texture, or the name of either. It may be empty.
class Picture {
public:
    Picture() = default;
    /// A frame of a loaded atlas, or else an image file. An unknown name is a failed check and gives an empty
    /// picture; an empty name gives one quietly.
    Picture(std::string_view name);
    Picture(const std::string& name) : Picture(std::string_view(name)) {}
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(SpriteFramePtr frame) : m_frame(std::move(frame)) {}
    Picture(TexturePtr texture);
    Picture(std::shared_ptr<Texture> texture) : Picture(TexturePtr(std::move(texture))) {}

    /// Whether the name would give a picture. Loads and logs nothing.
    static bool exists(std::string_view name);

    /// The picture of another rectangle of the same texture, untrimmed; see SpriteFrame::rect.
    Picture withRect(const Rect& rect) const;

    explicit operator bool() const { return m_frame != nullptr; }
    const SpriteFrame* operator->() const { return m_frame.get(); }
    const SpriteFramePtr& frame() const { return m_frame; }
    Size size() const { return m_frame ? m_frame->size : Size{}; }
    std::string_view name() const { return m_frame ? std::string_view(m_frame->name) : std::string_view(); }

private:
    SpriteFramePtr m_frame;
};

} // namespace wuxia
