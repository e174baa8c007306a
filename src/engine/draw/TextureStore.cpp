#include "engine/draw/TextureStore.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace wuxia {
namespace {

bool isPlaced(const std::shared_ptr<PagePlace>& place)
{
    return place && place->placed;
}

bool isPlaced(const std::shared_ptr<OwnTexture>& own)
{
    return own && own->isPlaced();
}

Point pageUnit()
{
    return {1.f / ShelfPacker::kWidth, 1.f / ShelfPacker::kHeight};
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

/// The copies that put a part of a picture at `corner` with a border of one texel, which repeats the picture's edge
/// where the part lies on it.
std::vector<TexelCopy> borderedCopies(Size picture, const Rect& texels, Point corner)
{
    const int x = texels.x, y = texels.y, width = texels.width, height = texels.height;
    const int right = static_cast<int>(picture.width) - 1;
    const int bottom = static_cast<int>(picture.height) - 1;
    struct Span {
        int from, to, count;
    };
    const Span rows[] = {
        {std::clamp(y - 1, 0, bottom), 0, 1}, {y, 1, height}, {std::clamp(y + height, 0, bottom), height + 1, 1}};
    const Span columns[] = {
        {std::clamp(x - 1, 0, right), 0, 1}, {x, 1, width}, {std::clamp(x + width, 0, right), width + 1, 1}};
    std::vector<TexelCopy> copies;
    for (const Span& across : rows)
        for (const Span& along : columns)
            copies.push_back({along.from, across.from, static_cast<int>(corner.x) + along.to,
                              static_cast<int>(corner.y) + across.to, along.count, across.count});
    return copies;
}

} // namespace

TextureStore::TextureStore(std::function<void()> drawPending, Size screen, std::size_t largestWhole)
    : m_drawPending(std::move(drawPending)), m_layout{screen, std::max<std::size_t>(largestWhole, 1)},
      m_uploads(*this, m_layout)
{}

TextureStore::~TextureStore()
{
    // Textures may outlive the context that holds their pictures.
    for (const auto& own : m_own)
        own->reset();
    m_packer.empty();
}

TexturePlace TextureStore::place(const Texture& texture)
{
    if (!sharesPage(texture))
        return ownPlace(texture);
    if (!isPlaced(texture.m_sharedPlace) && !takeLoaded(texture))
        return {};
    if (!isPlaced(texture.m_sharedPlace)) {
        Image scratch;
        texture.m_sharedPlace = putOnPage(texture.pixels(scratch), true);
    }
    texture.m_sharedPlace->frame = m_packer.frame();
    return pagePlace(*texture.m_sharedPlace);
}

TexturePlace TextureStore::place(const Texture& texture, const Rect& used)
{
    if (sharesPage(texture) || !texture.m_shareable)
        return place(texture);
    const Point low{std::floor(used.x), std::floor(used.y)};
    const Rect texels = Rect{low.x, low.y, std::ceil(used.maxX()) - low.x, std::ceil(used.maxY()) - low.y}.intersection(
        texture.bounds());
    const TexturePlace whole = ownPlace(texture);
    if (!whole.handle || !(ShelfPacker::fits(texels.size()) || crossesSeam(*texture.m_ownPlace, texels)))
        return whole;
    return partPlace(*texture.m_ownPlace, texture.size(), texels);
}

TexturePlace TextureStore::ownPlace(const Texture& texture)
{
    if (!isPlaced(texture.m_ownPlace) && !takeLoaded(texture))
        return {};
    if (!isPlaced(texture.m_ownPlace)) {
        Image scratch;
        const Image& image = texture.pixels(scratch);
        texture.m_ownPlace = keep(OwnTexture{
            .texture = makeGlTexture(image.width, image.height, image.pixels.data()),
            .unit = {1 / std::max(1.f, texture.size().width), 1 / std::max(1.f, texture.size().height)},
            .opaque = image.isOpaque(),
        });
    }
    return placeOf(*texture.m_ownPlace);
}

TexturePtr TextureStore::adopt(GlTexture handle, Size pixels, Size size)
{
    auto texture =
        std::make_shared<Texture>("", size, [pixels] { return Image(pixels.width, pixels.height, {.a = 255}); });
    texture->m_shareable = false;
    // Turned upright by its texture coordinates.
    texture->m_ownPlace = keep(OwnTexture{
        .texture = std::move(handle),
        .origin = {0, -size.height},
        .unit = {1 / std::max(1.f, size.width), -1 / std::max(1.f, size.height)},
        .opaque = true,
    });
    return texture;
}

bool TextureStore::prepare(const Texture& texture)
{
    if (sharesPage(texture) ? isPlaced(texture.m_sharedPlace) : isPlaced(texture.m_ownPlace))
        return false;
    freeGone();
    place(texture);
    return true;
}

bool TextureStore::isLoading(const Texture& texture)
{
    // One for the page that waits only for room there goes to GL when it is drawn.
    const PendingPicture* pending = texture.m_pending.get();
    return pending && !pending->isInGl() && !(pending->shared && pending->image);
}

void TextureStore::upload(std::size_t pixels)
{
    m_drawing = false;
    freeGone();
    m_uploads.upload(pixels);
}

void TextureStore::sweep()
{
    m_packer.beginFrame();
    m_drawing = true;
    // A part of its own that the last frame did not draw goes, as what is not drawn gives up its room on the page.
    for (const auto& whole : m_own)
        std::erase_if(whole->parts, [&](const OwnTexture::Part& part) {
            if (isPlaced(part.onPage))
                return false;
            return (part.copy ? part.copy->frame : part.onPage->frame) + 1 < m_packer.frame();
        });
    freeGone();
}

void TextureStore::abandon()
{
    m_packer.empty();
    m_page.abandon();
    m_passage.abandon();
    m_passageRows = 0;
    m_copier.abandon();
    for (const auto& own : m_own)
        own->abandon();
    m_own.clear();
    m_uploads.abandon();
}

void TextureStore::freeGone()
{
    // What only the store still holds is gone.
    m_packer.freeGone();
    std::erase_if(m_own, [](const std::shared_ptr<OwnTexture>& own) { return own.use_count() == 1; });
    m_uploads.freeGone();
}

bool TextureStore::sharesPage(const Texture& texture)
{
    return texture.m_shareable && ShelfPacker::fits(texture.size());
}

bool TextureStore::takeLoaded(const Texture& texture)
{
    if (!texture.decodesOffThread())
        return true;
    if (!texture.m_pending) {
        if (m_waits)
            return true;
        ask(texture);
        return false;
    }
    PendingPicture& pending = *texture.m_pending;
    // One for the page that found no room as the frame began goes there now, though the page may move.
    if (!pending.isInGl() && ((!m_waits && !(pending.shared && pending.image)) || !m_uploads.finish(pending)))
        return false;
    // One that gave up its place before it was first drawn is decoded again, off the main thread too.
    if (pending.lostPlace() && !m_waits) {
        texture.m_pending.reset();
        ask(texture);
        return false;
    }
    if (pending.shared)
        texture.m_sharedPlace = pending.onPage;
    else
        texture.m_ownPlace = pending.own;
    texture.m_pending.reset();
    return true;
}

void TextureStore::ask(const Texture& texture)
{
    texture.m_pending = m_uploads.ask(texture.m_decode, std::exchange(texture.m_encoded, std::nullopt),
                                      texture.m_accept, texture.size(), sharesPage(texture));
}

TexturePlace TextureStore::pagePlace(const PagePlace& place)
{
    return {.handle = m_page.get(), .origin = place.origin, .unit = pageUnit(), .opaque = place.opaque};
}

TexturePlace TextureStore::placeOf(const OwnTexture& own)
{
    return {.handle = own.handle(), .origin = own.origin, .unit = own.unit, .opaque = own.opaque, .pieces = own.pieces};
}

TexturePlace TextureStore::partPlace(OwnTexture& whole, Size wholeSize, const Rect& texels)
{
    const auto found = std::ranges::find(whole.parts, texels, &OwnTexture::Part::texels);
    if (found != whole.parts.end() && (isPlaced(found->onPage) || isPlaced(found->copy))) {
        (found->onPage ? found->onPage->frame : found->copy->frame) = m_packer.frame();
        return found->onPage ? pagePlace(*found->onPage) : placeOf(*found->copy);
    }

    // A part too large for the page that would be cut at a seam of the picture's pieces gets a GL texture of its own,
    // so that it is drawn in one call, as from the whole picture.
    const int width = texels.width + 2, height = texels.height + 2;
    const bool onPage = ShelfPacker::fits(texels.size());
    const Point corner = onPage ? *reserveOnPage(width, height) : Point{};
    GlTexture copy = onPage ? GlTexture() : makeGlTexture(width, height, nullptr);
    glBindTexture(GL_TEXTURE_2D, onPage ? m_page.get() : copy.get());
    m_copier.copy(whole, borderedCopies(wholeSize, texels, corner));

    OwnTexture::Part part{texels};
    const Point origin = corner + Point{1, 1} - texels.origin();
    if (onPage)
        part.onPage = m_packer.add({.origin = origin, .opaque = whole.opaque}, corner, {width * 1.f, height * 1.f});
    else
        part.copy = keep({.texture = std::move(copy),
                          .origin = origin,
                          .unit = {1.f / width, 1.f / height},
                          .opaque = whole.opaque,
                          .frame = m_packer.frame()});
    const TexturePlace placed = part.onPage ? pagePlace(*part.onPage) : placeOf(*part.copy);
    if (found != whole.parts.end())
        *found = std::move(part);
    else
        whole.parts.push_back(std::move(part));
    return placed;
}

bool TextureStore::crossesSeam(const OwnTexture& whole, const Rect& texels) const
{
    if (whole.pieces.empty() || texels.width * texels.height > m_layout.largestWhole / 2)
        return false;
    return std::ranges::none_of(whole.pieces,
                                [&](const TexturePiece& piece) { return piece.texels.intersection(texels) == texels; });
}

std::shared_ptr<PagePlace> TextureStore::putOnPage(const Image& picture, bool mayMove)
{
    const Image image = withBorder(picture);
    const std::optional<Point> corner = reserveOnPage(image.width, image.height, mayMove);
    if (!corner)
        return nullptr;
    glBindTexture(GL_TEXTURE_2D, m_page.get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
    return m_packer.add({.origin = *corner + Point{1, 1}, .opaque = image.isOpaque()}, *corner, image.size());
}

std::shared_ptr<OwnTexture> TextureStore::keep(OwnTexture texture)
{
    return m_own.emplace_back(std::make_shared<OwnTexture>(std::move(texture)));
}

std::optional<Point> TextureStore::reserveOnPage(int width, int height, bool mayMove)
{
    // What the last frame drew is likely to be drawn again, and keeps its room if it can. As the frame begins, before
    // the store counts it, the last frame is the store's own.
    const std::optional<ShelfPacker::Room> room = m_packer.reserve(width, height, m_drawing ? 2 : 1, mayMove);
    if (!room)
        return std::nullopt;
    // What is queued to draw has its texture coordinates on the page as it was.
    if (room->change != ShelfPacker::Room::Change::None)
        m_drawPending();
    if (m_page && room->change == ShelfPacker::Room::Change::Packed)
        movePictures(room->moves);
    if (!m_page)
        m_page = makeGlTexture(ShelfPacker::kWidth, ShelfPacker::kHeight, nullptr);
    return room->corner;
}

void TextureStore::movePictures(std::span<const TexelCopy> moves)
{
    // GL copies within a texture only through another, so the pictures move through one of their rows alone. Making
    // it costs more than the copies: one for half of the page is kept for the next time.
    const int rows = m_packer.rowsUsed();
    if (rows == 0)
        return;
    const bool kept = rows <= ShelfPacker::kHeight / 2;
    if (kept && rows > m_passageRows) {
        m_passage.reset();
        m_passage = makeGlTexture(ShelfPacker::kWidth, rows, nullptr);
        m_passageRows = rows;
    }
    const GlTexture passing = kept ? GlTexture() : makeGlTexture(ShelfPacker::kWidth, rows, nullptr);
    const unsigned passage = kept ? m_passage.get() : passing.get();
    glBindTexture(GL_TEXTURE_2D, passage);
    m_copier.copy(m_page.get(), moves);
    glBindTexture(GL_TEXTURE_2D, m_page.get());
    const TexelCopy all{.width = ShelfPacker::kWidth, .height = rows};
    m_copier.copy(passage, {&all, 1});
}

} // namespace wuxia
