#pragma once

#include "engine/draw/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace wuxia {

struct TexturePlace;
struct PendingPicture;

/// A picture that can be drawn; one pixel is one design point. Its size is known at once, but its pixels are made
/// and handed to GL only when it is first rasterised or prepared (Renderer::prepare), so textures work without a GL
/// context.
class Texture {
public:
    /// Reads and decodes a file on any thread; nothing for a file that is gone or damaged.
    using Decode = std::function<std::optional<Image>()>;
    /// On the main thread, what is drawn of what `Decode` gave.
    using Accept = std::function<Image(std::optional<Image>)>;

    /// `paint` is called on the main thread whenever the renderer needs the pixels.
    Texture(std::string name, Size size, std::function<Image()> paint);
    /// A picture of a file, which the renderer decodes off the main thread (see PictureLoader).
    Texture(std::string name, Size size, Decode decode, Accept accept);
    explicit Texture(Image image);
    /// An image that stands for `size` points whatever its resolution, such as a capture of the screen.
    Texture(Image image, Size size);

    /// The file name under which it was asked for; empty for a made picture.
    const std::string& name() const { return m_name; }
    Size size() const { return m_size; }
    Rect bounds() const { return {{}, m_size}; }

private:
    friend class TextureStore;

    /// Its pixels, on the main thread: those it was made of, or else painted or decoded into `scratch`.
    const Image& pixels(Image& scratch) const
    {
        return m_image ? *m_image : (scratch = m_decode ? m_accept(m_decode()) : m_paint());
    }
    bool decodesOffThread() const { return static_cast<bool>(m_decode); }

    std::string m_name;
    Size m_size;
    bool m_shareable = true;
    std::function<Image()> m_paint;
    Decode m_decode;
    Accept m_accept;
    /// Kept for a lost context; the upload reads it in place rather than a copy.
    std::shared_ptr<const Image> m_image;
    mutable std::shared_ptr<TexturePlace> m_sharedPlace;
    mutable std::shared_ptr<TexturePlace> m_ownPlace;
    /// While the loader decodes it, or its rows go to GL.
    mutable std::shared_ptr<PendingPicture> m_pending;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace wuxia
