#include "engine/draw/TextureStore.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kPageSide = 2048;
constexpr float kLargestSharedArea = 200 * 200;
constexpr float kLongestSharedSide = 512;
constexpr int kShelfStep = 8;

bool fitsPage(Size size)
{
    return !size.empty() && size.width * size.height <= kLargestSharedArea &&
           std::max(size.width, size.height) <= kLongestSharedSide;
}

/// Repeats the edges one pixel outward, so that filtering never picks up a neighbour on the page.
Image withBorder(const Image& image)
{
    Image bordered(image.width + 2, image.height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        const Pixel* from = &image.at(0, std::clamp(y - 1, 0, image.height - 1));
        Pixel* to = &bordered.at(0, y);
        to[0] = from[0];
        std::copy_n(from, image.width, to + 1);
        to[image.width + 1] = from[image.width - 1];
    }
    return bordered;
}

} // namespace

unsigned createGlTexture(int width, int height, const Pixel* pixels)
{
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return handle;
}

TextureStore::TextureStore(std::function<void()> drawPending) : m_drawPending(std::move(drawPending)) {}

TextureStore::~TextureStore()
{
    for (const auto& place : m_own)
        glDeleteTextures(1, &place->handle);
    if (m_page)
        glDeleteTextures(1, &m_page);
    abandon();
}

const TexturePlace& TextureStore::place(const Texture& texture)
{
    if (texture.m_sharedPlace && texture.m_sharedPlace->handle)
        return *texture.m_sharedPlace;
    return sharesPage(texture) ? sharedPlace(texture) : ownPlace(texture);
}

void TextureStore::prepare(const Texture& texture)
{
    const std::shared_ptr<TexturePlace>& placed = sharesPage(texture) ? texture.m_sharedPlace : texture.m_ownPlace;
    if (placed && placed->handle)
        return;
    sweep();
    place(texture);
}

bool TextureStore::sharesPage(const Texture& texture)
{
    return texture.m_shareable && fitsPage(texture.size());
}

const TexturePlace& TextureStore::ownPlace(const Texture& texture)
{
    if (!texture.m_ownPlace || !texture.m_ownPlace->handle) {
        Image scratch;
        const Image& image = texture.pixels(scratch);
        texture.m_ownPlace = m_own.emplace_back(std::make_shared<TexturePlace>(TexturePlace{
            .handle = createGlTexture(image.width, image.height, image.pixels.data()),
            .unit = {1 / std::max(1.f, texture.size().width), 1 / std::max(1.f, texture.size().height)},
            .opaque = image.isOpaque(),
        }));
    }
    return *texture.m_ownPlace;
}

const TexturePlace& TextureStore::sharedPlace(const Texture& texture)
{
    Image scratch;
    const Image image = withBorder(texture.pixels(scratch));
    std::optional<Point> corner = reserve(image.width, image.height);
    if (!corner) {
        m_drawPending();
        emptyPage();
        corner = reserve(image.width, image.height);
    }

    if (!m_page)
        m_page = createGlTexture(kPageSide, kPageSide, nullptr);
    glBindTexture(GL_TEXTURE_2D, m_page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());

    texture.m_sharedPlace = m_shared.emplace_back(std::make_shared<TexturePlace>(TexturePlace{
        .handle = m_page,
        .origin = *corner + Point{1, 1},
        .unit = {1.f / kPageSide, 1.f / kPageSide},
        .opaque = image.isOpaque(),
    }));
    return *texture.m_sharedPlace;
}

std::optional<Point> TextureStore::reserve(int width, int height)
{
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= height + height / 4 && shelf.used + width <= kPageSide;
    });
    if (shelf == m_shelves.end()) {
        const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
        if (y + height > kPageSide)
            return std::nullopt;
        shelf = m_shelves.insert(shelf, {.y = y, .height = height});
    }
    shelf->used += width;
    return Point{shelf->used - width, shelf->y};
}

void TextureStore::emptyPage()
{
    for (const auto& place : m_shared)
        place->handle = 0;
    m_shared.clear();
    m_shelves.clear();
}

void TextureStore::sweep()
{
    std::erase_if(m_own, [](const std::shared_ptr<TexturePlace>& place) {
        if (place.use_count() > 1)
            return false;
        glDeleteTextures(1, &place->handle);
        return true;
    });
}

void TextureStore::abandon()
{
    emptyPage();
    m_page = 0;
    for (const auto& place : m_own)
        place->handle = 0;
    m_own.clear();
}

} // namespace wuxia
