#pragma once

#include "engine/draw/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace wuxia {

struct PagePlace;
struct OwnTexture;
struct PendingPicture;

/// A picture that can be drawn; one pixel is one design point. Its size is known at once, but its pixels are made
/// and handed to GL only when it is first rasterised or prepared (Renderer::prepare), so textures work without a GL
/// context.
class Texture {
public:
    /// Decodes the bytes of a file on any thread, reading them first if it is not given them; nothing for a file that
    /// is gone or damaged.
    using Decode = std::function<std::optional<Image>(std::optional<std::string> encoded)>;
    /// On the main thread, what is drawn of what `Decode` gave.
    using Accept = std::function<Image(std::optional<Image>)>;

    /// `paint` is called on the main thread whenever the renderer needs the pixels.
    Texture(std::string name, Size size, std::function<Image()> paint);
    /// A picture of a file, which the renderer decodes off the main thread (see PictureLoader). `encoded` holds the
    /// bytes already read, if any, for the first decoding alone.
    Texture(std::string name, Size size, Decode decode, Accept accept, std::optional<std::string> encoded = {});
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
        return m_image ? *m_image
                       : (scratch = m_decode ? m_accept(m_decode(std::exchange(m_encoded, std::nullopt))) : m_paint());
    }
    bool decodesOffThread() const { return static_cast<bool>(m_decode); }

    std::string m_name;
    Size m_size;
    bool m_shareable = true;
    std::function<Image()> m_paint;
    Decode m_decode;
    Accept m_accept;
    /// Until the first decoding takes them; a picture decoded again reads its file.
    mutable std::optional<std::string> m_encoded;
    /// Kept for a lost context; the upload reads it in place rather than a copy.
    std::shared_ptr<const Image> m_image;
    mutable std::shared_ptr<PagePlace> m_sharedPlace;
    mutable std::shared_ptr<OwnTexture> m_ownPlace;
    /// While the loader decodes it, or its rows go to GL.
    mutable std::shared_ptr<PendingPicture> m_pending;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace wuxia
