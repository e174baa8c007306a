#pragma once

#include "engine/draw/Image.h"

#include <functional>
#include <memory>
#include <string>

namespace wuxia {

struct TexturePlace;

/// A picture that can be drawn; one pixel is one design point. Its size is known at once, but its pixels are made
/// and handed to GL only when it is first rasterised or prepared (Renderer::prepare), so textures work without a GL
/// context.
class Texture {
public:
    /// `paint` is called whenever the renderer needs the pixels.
    Texture(std::string name, Size size, std::function<Image()> paint);
    explicit Texture(Image image);
    /// An image that stands for `size` points whatever its resolution, such as a capture of the screen.
    Texture(Image image, Size size);

    /// The file name under which it was asked for; empty for a made picture.
    const std::string& name() const { return m_name; }
    Size size() const { return m_size; }
    Rect bounds() const { return {{}, m_size}; }

private:
    friend class TextureStore;

    /// Its pixels: those it was made of, or else painted into `scratch`.
    const Image& pixels(Image& scratch) const { return m_image ? *m_image : (scratch = m_paint()); }

    std::string m_name;
    Size m_size;
    bool m_shareable = true;
    std::function<Image()> m_paint;
    /// Kept for a lost context; the upload reads it in place rather than a copy.
    std::shared_ptr<const Image> m_image;
    mutable std::shared_ptr<TexturePlace> m_sharedPlace;
    mutable std::shared_ptr<TexturePlace> m_ownPlace;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace wuxia
