#include "engine/draw/Texture.h"

namespace wuxia {

Texture::Texture(std::string name, Size size, std::function<Image()> paint)
    : m_name(std::move(name)), m_size(size), m_paint(std::move(paint))
{}

Texture::Texture(Image image) : m_size(image.size()), m_image(std::make_shared<const Image>(std::move(image))) {}

Texture::Texture(Image image, Size size) : Texture(std::move(image))
{
    m_size = size;
    m_shareable = false;
}

} // namespace wuxia
