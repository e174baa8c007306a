/*
 * Stores a picture's size and the source of its pixels, without painting, decoding or touching GL.
 */
#include "engine/draw/Texture.h"

namespace wuxia {

Texture::Texture(std::string name, Size size, std::function<Image()> paint)
    : m_name(std::move(name)), m_size(size), m_paint(std::move(paint))
{}

Texture::Texture(std::string name, Size size, Decode decode, Accept accept, std::optional<std::string> encoded)
    : m_name(std::move(name)), m_size(size), m_decode(std::move(decode)), m_accept(std::move(accept)),
      m_encoded(std::move(encoded))
{}

// Members initialise in declaration order, so the size is read before the move.
Texture::Texture(Image image) : m_size(image.size()), m_image(std::make_shared<const Image>(std::move(image))) {}

Texture::Texture(Image image, Size size) : Texture(std::move(image))
{
    m_size = size;
    // The page's unit counts one pixel per point, which this image need not have.
    m_shareable = false;
}

} // namespace wuxia
