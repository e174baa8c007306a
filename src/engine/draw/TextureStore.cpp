#include "engine/draw/TextureStore.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace wuxia {
namespace {

/// GL keeps every texel of the page, used or not. Packed afresh when full, what a frame draws fills a fraction of it.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr float kLargestSharedArea = 200 * 200;
constexpr float kLongestSharedSide = 512;
constexpr int kShelfStep = 8;

/// What is drawn of a picture that is not in GL yet: nothing.
const TexturePlace kNotLoaded{};

bool isPlaced(const std::shared_ptr<TexturePlace>& place)
{
    return place && place->handle;
}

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

/// Of a place of its own, whole or in pieces.
void deleteOwn(const TexturePlace& place)
{
    if (place.pieces.empty())
        glDeleteTextures(1, &place.handle);
    for (const TexturePlace::Piece& piece : place.pieces)
        glDeleteTextures(1, &piece.handle);
}

void deletePending(const PendingPicture& pending)
{
    if (pending.handle)
        glDeleteTextures(1, &pending.handle);
    for (const TexturePlace::Piece& piece : pending.pieces)
        glDeleteTextures(1, &piece.handle);
}

/// Cuts `from` until `to` into as few even spans as keep each within `longest`, at least one.
void cutEvenly(int from, int to, int longest, std::vector<int>& cuts)
{
    const int count = std::max(1, (to - from + longest - 1) / std::max(longest, 1));
    for (int i = 1; i <= count; ++i)
        cuts.push_back(from + static_cast<int>(static_cast<long long>(to - from) * i / count));
}

/// The rows of a GL texture that GLES 2 takes from memory must lie one after another: those of a piece narrower than
/// its picture are copied so, this many pixels at a time.
constexpr std::size_t kPackedPixels = 64 * 1024;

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

TextureStore::TextureStore(std::function<void()> drawPending, Size screen, std::size_t largestWhole)
    : m_drawPending(std::move(drawPending)), m_largestWhole(std::max<std::size_t>(largestWhole, 1)), m_screen(screen)
{}

TextureStore::~TextureStore()
{
    if (m_copyFramebuffer)
        glDeleteFramebuffers(1, &m_copyFramebuffer);
    if (m_passage)
        glDeleteTextures(1, &m_passage);
    for (const auto& place : m_own)
        deleteOwn(*place);
    if (m_page)
        glDeleteTextures(1, &m_page);
    for (const auto& pending : m_pending)
        deletePending(*pending);
    abandon();
}

const TexturePlace& TextureStore::place(const Texture& texture)
{
    if (!sharesPage(texture))
        return ownPlace(texture);
    if (!isPlaced(texture.m_sharedPlace) && !takeLoaded(texture))
        return kNotLoaded;
    if (!isPlaced(texture.m_sharedPlace))
        return sharedPlace(texture);
    texture.m_sharedPlace->frame = m_frame;
    return *texture.m_sharedPlace;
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
    if (!pending.place) {
        // One for the page that found no room as the frame began goes there now, though the page may move.
        if (!m_waits && !(pending.shared && pending.image))
            return false;
        if (!pending.image)
            pending.image = pending.accept(std::move(m_loader->finish(*pending.job)));
        for (std::size_t handed = 1; !pending.place && handed > 0;)
            handed = uploadRows(pending, SIZE_MAX, true);
        if (!pending.place)
            return false;
        std::erase(m_pending, texture.m_pending);
    }
    // One that gave up its room on the page before it was first drawn is decoded again, off the main thread too.
    if (!pending.place->handle && !m_waits) {
        texture.m_pending.reset();
        ask(texture);
        return false;
    }
    (pending.shared ? texture.m_sharedPlace : texture.m_ownPlace) = pending.place;
    texture.m_pending.reset();
    return true;
}

void TextureStore::ask(const Texture& texture)
{
    if (!m_loader)
        m_loader = std::make_unique<PictureLoader>();
    const Size size = texture.size();
    const auto pixels = static_cast<std::size_t>(size.width * size.height);
    auto opaque = std::make_shared<bool>(false);
    auto decode = [decode = texture.m_decode, opaque, large = pixels > m_largestWhole] {
        std::optional<Image> image = decode();
        // The loader hands the picture over once this returns, so the main thread reads this after it.
        *opaque = large && image && image->isOpaque();
        return image;
    };
    texture.m_pending = m_pending.emplace_back(std::make_shared<PendingPicture>(PendingPicture{
        .job = m_loader->ask(std::move(decode), pixels),
        .accept = texture.m_accept,
        .size = size,
        .shared = sharesPage(texture),
        .decodedOpaque = std::move(opaque),
    }));
}

bool TextureStore::isLoading(const Texture& texture)
{
    // One for the page that waits only for room there goes to GL when it is drawn.
    const PendingPicture* pending = texture.m_pending.get();
    return pending && !pending->place && !(pending->shared && pending->image);
}

void TextureStore::upload(std::size_t pixels)
{
    m_drawing = false;
    freeGone();
    for (auto next = m_pending.begin(); next != m_pending.end() && pixels > 0;) {
        PendingPicture& pending = **next;
        if (!pending.image) {
            if (!m_loader->isDecoded(*pending.job)) {
                ++next;
                continue;
            }
            pending.image = pending.accept(std::move(m_loader->picture(*pending.job)));
        }
        pixels -= std::min(pixels, uploadRows(pending, pixels, false));
        next = pending.place ? m_pending.erase(next) : next + 1;
    }
}

void TextureStore::waitForLoader()
{
    if (m_loader)
        m_loader->waitUntilIdle();
}

std::size_t TextureStore::uploadRows(PendingPicture& pending, std::size_t budget, bool mayMove)
{
    const Image& image = *pending.image;
    std::size_t handed = image.pixels.size();
    if (pending.shared) {
        // As the frame begins, the store cannot tell what the frame will draw, and moves nothing on the page: a
        // picture that finds no room then goes there when it is drawn or prepared.
        pending.place = putOnPage(image, mayMove);
        if (!pending.place)
            return 0;
    } else {
        // The driver clears a GL texture as it makes it, which costs about as much as handing it its pixels: a slice
        // makes at most one, the texture or a piece, and counts its pixels too.
        const bool inPieces = image.pixels.size() > m_largestWhole;
        if (pending.rows == 0)
            makePiece(pending, inPieces);
        else
            glBindTexture(GL_TEXTURE_2D, inPieces ? pending.pieces.back().handle : pending.handle);
        const Rect stored = storedTexels(pending, inPieces);
        const int width = static_cast<int>(stored.width), height = static_cast<int>(stored.height);
        const std::size_t making = pending.rows == 0 ? static_cast<std::size_t>(width) * height : 0;
        const std::size_t rowBudget = budget - std::min(budget, making);
        const int rows =
            std::clamp(static_cast<int>(std::min<std::size_t>(rowBudget / width, height)), 1, height - pending.rows);
        const int x = static_cast<int>(stored.x), y = static_cast<int>(stored.y) + pending.rows;
        if (width == image.width) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pending.rows, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, y));
        } else {
            const int packedRows = std::max(1, static_cast<int>(kPackedPixels / width));
            std::vector<Pixel> packed(static_cast<std::size_t>(width) * std::min(rows, packedRows));
            for (int done = 0; done < rows; done += packedRows) {
                const int count = std::min(packedRows, rows - done);
                for (int row = 0; row < count; ++row)
                    std::copy_n(&image.at(x, y + done + row), width, &packed[static_cast<std::size_t>(row) * width]);
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pending.rows + done, width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                                packed.data());
            }
        }
        for (int row = y; row < y + rows && pending.opaque; ++row)
            pending.opaque = std::all_of(&image.at(x, row), &image.at(x, row) + width,
                                         [](const Pixel& pixel) { return pixel.a == 255; });
        pending.rows += rows;
        handed = static_cast<std::size_t>(rows) * width + making;
        if (pending.rows < height)
            return handed;
        pending.rows = 0;
        if (inPieces && pending.pieces.size() < piecesOf(image.size(), *pending.decodedOpaque).size())
            return handed;
        pending.place = m_own.emplace_back(std::make_shared<TexturePlace>(TexturePlace{
            .handle = pending.pieces.empty() ? std::exchange(pending.handle, 0) : pending.pieces.front().handle,
            .unit = {1 / std::max(1.f, pending.size.width), 1 / std::max(1.f, pending.size.height)},
            .opaque = pending.opaque,
            .pieces = std::exchange(pending.pieces, {}),
        }));
    }
    // The rows are in GL now, and need not stay in memory as well.
    pending.image.reset();
    m_loader->letGo(*pending.job);
    return handed;
}

std::vector<Rect> TextureStore::piecesOf(Size picture, bool opaque) const
{
    const int width = static_cast<int>(picture.width), height = static_cast<int>(picture.height);
    const auto bound = static_cast<long long>(m_largestWhole);
    if (static_cast<long long>(width) * height <= bound)
        return {Rect{0, 0, width, height}};

    // The middle: as tall as the screen, and as wide as the bound allows; with whole rows, as tall as it allows.
    int middleHeight = std::min(height, static_cast<int>(m_screen.height));
    const int middleWidth = static_cast<int>(std::min<long long>(width, bound / std::max(middleHeight, 1)));
    if (middleWidth == width)
        middleHeight = static_cast<int>(std::min<long long>(height, bound / width));
    const bool hasMiddle = opaque && middleWidth >= std::min(width, static_cast<int>(m_screen.width));

    // Bands of whole rows above and below the middle, or only such bands; in the middle's rows, strips of whole
    // columns beside it.
    std::vector<int> rowEnds;
    std::vector<int> columnEnds;
    const int longestBand = static_cast<int>(bound / width);
    const int top = hasMiddle ? (height - middleHeight) / 2 : height;
    if (top > 0)
        cutEvenly(0, top, longestBand, rowEnds);
    if (hasMiddle) {
        rowEnds.push_back(top + middleHeight);
        if (top + middleHeight < height)
            cutEvenly(top + middleHeight, height, longestBand, rowEnds);
        const int left = (width - middleWidth) / 2;
        const int widestStrip = static_cast<int>(bound / middleHeight);
        if (left > 0)
            cutEvenly(0, left, widestStrip, columnEnds);
        columnEnds.push_back(left + middleWidth);
        if (left + middleWidth < width)
            cutEvenly(left + middleWidth, width, widestStrip, columnEnds);
    }

    std::vector<Rect> pieces;
    int rowTop = 0;
    for (const int rowEnd : rowEnds) {
        if (hasMiddle && rowTop == top) {
            int columnLeft = 0;
            for (const int columnEnd : columnEnds) {
                pieces.emplace_back(columnLeft, rowTop, columnEnd - columnLeft, rowEnd - rowTop);
                columnLeft = columnEnd;
            }
        } else {
            pieces.emplace_back(0, rowTop, width, rowEnd - rowTop);
        }
        rowTop = rowEnd;
    }
    return pieces;
}

void TextureStore::makePiece(PendingPicture& pending, bool inPieces)
{
    const Image& image = *pending.image;
    if (!inPieces) {
        pending.handle = createGlTexture(image.width, image.height, nullptr);
        return;
    }
    const Rect drawn = piecesOf(image.size(), *pending.decodedOpaque)[pending.pieces.size()];
    pending.pieces.push_back({.texels = drawn});
    const Rect stored = storedTexels(pending, true);
    TexturePlace::Piece& piece = pending.pieces.back();
    piece.handle = createGlTexture(static_cast<int>(stored.width), static_cast<int>(stored.height), nullptr);
    piece.origin = {-stored.x, -stored.y};
    piece.unit = {1 / stored.width, 1 / stored.height};
}

Rect TextureStore::storedTexels(const PendingPicture& pending, bool inPieces)
{
    const Image& image = *pending.image;
    const Rect whole{0, 0, image.width, image.height};
    if (!inPieces)
        return whole;
    // The texels beyond its seams go with it.
    const Rect& drawn = pending.pieces.back().texels;
    return Rect{drawn.x - 1, drawn.y - 1, drawn.width + 2, drawn.height + 2}.intersection(whole);
}

const TexturePlace& TextureStore::place(const Texture& texture, const Rect& used)
{
    if (sharesPage(texture) || !texture.m_shareable)
        return place(texture);
    const Point low{std::floor(used.x), std::floor(used.y)};
    const Rect texels = Rect{low.x, low.y, std::ceil(used.maxX()) - low.x, std::ceil(used.maxY()) - low.y}.intersection(
        texture.bounds());
    const TexturePlace& whole = ownPlace(texture);
    if (!whole.handle || !(fitsPage(texels.size()) || crossesSeam(whole, texels)))
        return whole;
    return regionPlace(*texture.m_ownPlace, texture.size(), texels);
}

bool TextureStore::crossesSeam(const TexturePlace& whole, const Rect& texels) const
{
    if (whole.pieces.empty() || texels.width * texels.height > m_largestWhole / 2)
        return false;
    return std::ranges::none_of(
        whole.pieces, [&](const TexturePlace::Piece& piece) { return piece.texels.intersection(texels) == texels; });
}

bool TextureStore::prepare(const Texture& texture)
{
    const std::shared_ptr<TexturePlace>& placed = sharesPage(texture) ? texture.m_sharedPlace : texture.m_ownPlace;
    if (placed && placed->handle)
        return false;
    freeGone();
    place(texture);
    return true;
}

bool TextureStore::sharesPage(const Texture& texture)
{
    return texture.m_shareable && fitsPage(texture.size());
}

const TexturePlace& TextureStore::ownPlace(const Texture& texture)
{
    if (!isPlaced(texture.m_ownPlace) && !takeLoaded(texture))
        return kNotLoaded;
    if (!isPlaced(texture.m_ownPlace)) {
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

TexturePtr TextureStore::adopt(unsigned handle, Size pixels, Size size)
{
    auto texture =
        std::make_shared<Texture>("", size, [pixels] { return Image(pixels.width, pixels.height, {.a = 255}); });
    texture->m_shareable = false;
    // Turned upright by its texture coordinates.
    texture->m_ownPlace = m_own.emplace_back(std::make_shared<TexturePlace>(TexturePlace{
        .handle = handle,
        .origin = {0, -size.height},
        .unit = {1 / std::max(1.f, size.width), -1 / std::max(1.f, size.height)},
        .opaque = true,
    }));
    return texture;
}

std::optional<Point> TextureStore::reserveOnPage(int width, int height, bool mayMove)
{
    std::optional<Point> corner = reserve(width, height, false);
    if (!corner)
        corner = reuseRoom(width, height);
    if (!corner)
        corner = reserve(width, height, true);
    // What the last frame drew is likely to be drawn again, and keeps its room if it can. As the frame begins, before
    // the store counts it, the last frame is the store's own.
    for (unsigned framesKept = m_drawing ? 2 : 1; !corner && framesKept > 0; --framesKept)
        if (clearUndrawnShelves(height, framesKept))
            corner = reserve(width, height, true);
    if (!corner && !mayMove)
        return std::nullopt;
    // Packed into half of the page, what the frame draws leaves room for the frames after it.
    for (const bool withRoomToSpare : {true, false})
        if (!corner && repack(withRoomToSpare))
            corner = reserve(width, height, true);
    if (!corner) {
        m_drawPending();
        emptyPage();
        corner = reserve(width, height, false);
    }
    if (!m_page)
        m_page = createGlTexture(kPageWidth, kPageHeight, nullptr);
    return *corner;
}

std::optional<Point> TextureStore::reuseRoom(int width, int height)
{
    const auto fits = [&](const Slot& slot) { return slot.size.width >= width && slot.size.height >= height; };
    auto room = m_free.end();
    for (auto slot = m_free.begin(); slot != m_free.end(); ++slot)
        if (fits(*slot) &&
            (room == m_free.end() || slot->size.width * slot->size.height < room->size.width * room->size.height))
            room = slot;
    if (room == m_free.end())
        return std::nullopt;
    const Slot taken = *room;
    m_free.erase(room);
    return leaveRest(taken, width, height);
}

bool TextureStore::clearUndrawnShelves(int height, unsigned framesKept)
{
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // The last frame that drew a picture on each shelf.
    std::vector<unsigned> drawn(m_shelves.size(), 0);
    for (const Slot& slot : m_shared) {
        const auto shelf = std::ranges::upper_bound(m_shelves, static_cast<int>(slot.corner.y), {}, &Shelf::y) - 1;
        unsigned& frame = drawn[shelf - m_shelves.begin()];
        frame = std::max(frame, slot.place->frame);
    }
    const int below = m_shelves.empty() ? kPageHeight : kPageHeight - m_shelves.back().y - m_shelves.back().height;

    // Shelves side by side, high enough together, that hold nothing which those frames have drawn: the fewest rows,
    // and then those drawn longest ago.
    struct Run {
        std::size_t first = 0, end = 0;
        int height = 0;
        unsigned drawn = 0;
        auto cost() const { return std::pair(height, drawn); }
    };
    std::optional<Run> best;
    for (std::size_t first = 0; first < m_shelves.size(); ++first) {
        Run run{.first = first, .end = first};
        while (run.end < m_shelves.size() && drawn[run.end] + framesKept <= m_frame && run.height < height) {
            run.height += m_shelves[run.end].height;
            run.drawn = std::max(run.drawn, drawn[run.end++]);
            if (run.end == m_shelves.size())
                run.height += below;
        }
        if (run.height >= height && (!best || run.cost() < best->cost()))
            best = run;
    }
    if (!best)
        return false;

    const int top = m_shelves[best->first].y;
    const auto within = [&](const Slot& slot) { return slot.corner.y >= top && slot.corner.y < top + best->height; };
    std::erase_if(m_shared, [&](const Slot& slot) {
        if (!within(slot))
            return false;
        slot.place->handle = 0;
        return true;
    });
    std::erase_if(m_free, within);
    m_shelves.erase(m_shelves.begin() + static_cast<std::ptrdiff_t>(best->first) + 1,
                    m_shelves.begin() + static_cast<std::ptrdiff_t>(best->end));
    m_shelves[best->first] = {.y = top, .height = best->height};
    return true;
}

Point TextureStore::leaveRest(const Slot& room, int width, int height)
{
    // What the picture leaves of the room, beside it and below it, is room for smaller ones.
    const Point corner = room.corner;
    if (room.size.width - width >= kShelfStep)
        m_free.push_back({nullptr, corner + Point(width, 0), {room.size.width - width, static_cast<float>(height)}});
    if (room.size.height - height >= kShelfStep)
        m_free.push_back({nullptr, corner + Point(0, height), {room.size.width, room.size.height - height}});
    return corner;
}

bool TextureStore::repack(bool withRoomToSpare)
{
    std::vector<Slot> drawn;
    std::ranges::copy_if(m_shared, std::back_inserter(drawn),
                         [this](const Slot& slot) { return slot.place->frame == m_frame; });
    std::ranges::stable_sort(drawn, std::greater{}, [](const Slot& slot) { return slot.size.height; });

    const std::vector<Shelf> shelves = std::exchange(m_shelves, {});
    const int height = withRoomToSpare ? kPageHeight / 2 : kPageHeight;
    // From the tallest on, row by row.
    std::vector<TexelCopy> copies;
    for (const Slot& slot : drawn) {
        const int width = static_cast<int>(slot.size.width);
        if (m_shelves.empty() || m_shelves.back().used + width > kPageWidth) {
            const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
            const int height = (static_cast<int>(slot.size.height) + kShelfStep - 1) / kShelfStep * kShelfStep;
            m_shelves.push_back({.y = y, .height = height});
        }
        Shelf& shelf = m_shelves.back();
        const std::optional<Point> corner =
            shelf.y + shelf.height <= height ? std::optional(Point(shelf.used, shelf.y)) : std::nullopt;
        shelf.used += width;
        if (!corner) {
            m_shelves = shelves;
            return false;
        }
        copies.push_back({static_cast<int>(slot.corner.x), static_cast<int>(slot.corner.y), static_cast<int>(corner->x),
                          static_cast<int>(corner->y), static_cast<int>(slot.size.width),
                          static_cast<int>(slot.size.height)});
    }

    // What is queued to draw has its texture coordinates on the page as it is. GL copies within a texture only
    // through another, so the pictures move through one of their rows alone. Making it costs more than the copies:
    // one for half of the page is kept for the next time.
    m_drawPending();
    const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (m_page && top > 0) {
        const bool kept = top <= kPageHeight / 2;
        if (kept && top <= m_passageRows) {
            glBindTexture(GL_TEXTURE_2D, m_passage);
        } else if (kept) {
            if (m_passage)
                glDeleteTextures(1, &m_passage);
            m_passage = createGlTexture(kPageWidth, top, nullptr);
            m_passageRows = top;
        }
        const unsigned passage = kept ? m_passage : createGlTexture(kPageWidth, top, nullptr);
        copyTexels(m_page, copies);
        glBindTexture(GL_TEXTURE_2D, m_page);
        const TexelCopy all{.width = kPageWidth, .height = top};
        copyTexels(passage, {&all, 1});
        if (!kept)
            glDeleteTextures(1, &passage);
    }
    for (const Slot& slot : m_shared)
        slot.place->handle = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Slot& slot = drawn[i];
        const Point corner(copies[i].toX, copies[i].toY);
        slot.place->handle = m_page;
        slot.place->origin = slot.place->origin + (corner - slot.corner);
        slot.corner = corner;
    }
    m_shared = std::move(drawn);
    m_free.clear();
    return true;
}

Point TextureStore::pageUnit()
{
    return {1.f / kPageWidth, 1.f / kPageHeight};
}

void TextureStore::copyTexels(unsigned from, std::span<const TexelCopy> copies)
{
    // GL copies from a framebuffer, so the texture is read through one. A texel's row there is its row in the
    // texture, as it was uploaded, so what is copied keeps its way up.
    GLint drawn = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawn);
    if (!m_copyFramebuffer)
        glGenFramebuffers(1, &m_copyFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_copyFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    for (const TexelCopy& copy : copies)
        if (copy.width > 0 && copy.height > 0)
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, copy.toX, copy.toY, copy.fromX, copy.fromY, copy.width, copy.height);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
}

void TextureStore::copyTexels(const TexturePlace& from, std::span<const TexelCopy> copies)
{
    if (from.pieces.empty())
        return copyTexels(from.handle, copies);
    // Each texel from the piece that draws it.
    std::vector<TexelCopy> inPiece;
    for (const TexturePlace::Piece& piece : from.pieces) {
        inPiece.clear();
        for (const TexelCopy& copy : copies) {
            const Rect taken = piece.texels.intersection(Rect{copy.fromX, copy.fromY, copy.width, copy.height});
            if (taken.width <= 0 || taken.height <= 0)
                continue;
            const int x = static_cast<int>(taken.x), y = static_cast<int>(taken.y);
            inPiece.push_back({x + static_cast<int>(piece.origin.x), y + static_cast<int>(piece.origin.y),
                               copy.toX + x - copy.fromX, copy.toY + y - copy.fromY, static_cast<int>(taken.width),
                               static_cast<int>(taken.height)});
        }
        if (!inPiece.empty())
            copyTexels(piece.handle, inPiece);
    }
}

const TexturePlace& TextureStore::regionPlace(TexturePlace& whole, Size wholeSize, const Rect& texels)
{
    const auto found = std::ranges::find(whole.regions, texels, &TexturePlace::Region::texels);
    if (found != whole.regions.end() && found->place->handle) {
        found->place->frame = m_frame;
        return *found->place;
    }

    const int x = texels.x, y = texels.y, width = texels.width, height = texels.height;
    // A part too large for the page that would be cut at a seam of the picture's pieces gets a GL texture of its own,
    // so that it is drawn in one call, as from the whole picture.
    const bool onPage = fitsPage(texels.size());
    const Point corner = onPage ? *reserveOnPage(width + 2, height + 2) : Point{};
    const unsigned handle = onPage ? m_page : createGlTexture(width + 2, height + 2, nullptr);

    // The part with a border of one texel, which repeats the picture's edge where the part lies on it.
    const int right = static_cast<int>(wholeSize.width) - 1;
    const int bottom = static_cast<int>(wholeSize.height) - 1;
    const auto column = [&](int offset) { return std::clamp(x + offset, 0, right); };
    const auto row = [&](int offset) { return std::clamp(y + offset, 0, bottom); };
    struct Span {
        int from, to, count;
    };
    const Span rows[] = {{row(-1), 0, 1}, {y, 1, height}, {row(height), height + 1, 1}};
    const Span columns[] = {{column(-1), 0, 1}, {x, 1, width}, {column(width), width + 1, 1}};
    std::vector<TexelCopy> copies;
    for (const Span& across : rows)
        for (const Span& along : columns)
            copies.push_back({along.from, across.from, static_cast<int>(corner.x) + along.to,
                              static_cast<int>(corner.y) + across.to, along.count, across.count});
    glBindTexture(GL_TEXTURE_2D, handle);
    copyTexels(whole, copies);

    const TexturePlace region{.handle = handle,
                              .origin = corner + Point{1, 1} - texels.origin(),
                              .unit = onPage ? pageUnit() : Point{1.f / (width + 2), 1.f / (height + 2)},
                              .opaque = whole.opaque,
                              .frame = m_frame};
    if (onPage)
        addToPage(region, corner, {width + 2.f, height + 2.f});
    const std::shared_ptr<TexturePlace>& placed =
        onPage ? m_shared.back().place : m_own.emplace_back(std::make_shared<TexturePlace>(region));
    if (found != whole.regions.end())
        found->place = placed;
    else
        whole.regions.push_back({texels, placed});
    return *placed;
}

const TexturePlace& TextureStore::sharedPlace(const Texture& texture)
{
    Image scratch;
    texture.m_sharedPlace = putOnPage(texture.pixels(scratch));
    return *texture.m_sharedPlace;
}

std::shared_ptr<TexturePlace> TextureStore::putOnPage(const Image& picture, bool mayMove)
{
    const Image image = withBorder(picture);
    const std::optional<Point> found = reserveOnPage(image.width, image.height, mayMove);
    if (!found)
        return nullptr;
    const Point corner = *found;
    glBindTexture(GL_TEXTURE_2D, m_page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());

    addToPage({.handle = m_page, .origin = corner + Point{1, 1}, .unit = pageUnit(), .opaque = image.isOpaque()},
              corner, image.size());
    return m_shared.back().place;
}

const TexturePlace& TextureStore::addToPage(TexturePlace place, Point corner, Size size)
{
    place.frame = m_frame;
    m_shared.push_back({std::make_shared<TexturePlace>(std::move(place)), corner, size});
    return *m_shared.back().place;
}

std::optional<Point> TextureStore::reserve(int width, int height, bool anyHeight)
{
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto hasRoom = [&](const Shelf& shelf) { return shelf.height >= height && shelf.used + width <= kPageWidth; };
    auto shelf = std::ranges::find_if(
        m_shelves, [&](const Shelf& shelf) { return hasRoom(shelf) && shelf.height <= height + height / 4; });
    if (shelf == m_shelves.end()) {
        const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
        if (y + height <= kPageHeight)
            shelf = m_shelves.insert(shelf, {.y = y, .height = height});
    }
    if (shelf == m_shelves.end() && anyHeight)
        for (auto taller = m_shelves.begin(); taller != m_shelves.end(); ++taller)
            if (hasRoom(*taller) && (shelf == m_shelves.end() || taller->height < shelf->height))
                shelf = taller;
    if (shelf == m_shelves.end())
        return std::nullopt;
    shelf->used += width;
    return Point{shelf->used - width, shelf->y};
}

void TextureStore::emptyPage()
{
    for (const Slot& slot : m_shared)
        slot.place->handle = 0;
    m_shared.clear();
    m_free.clear();
    m_shelves.clear();
}

void TextureStore::sweep()
{
    ++m_frame;
    m_drawing = true;
    // A part of its own that the last frame did not draw goes, as what is not drawn gives up its room on the page.
    for (const auto& whole : m_own)
        std::erase_if(whole->regions, [&](const TexturePlace::Region& region) {
            return region.place->handle != m_page && region.place->frame + 1 < m_frame;
        });
    freeGone();
}

void TextureStore::freeGone()
{
    // What only the page still holds is gone; a picture drawn in this frame cannot go before the frame's end.
    std::erase_if(m_shared, [this](const Slot& slot) {
        if (slot.place.use_count() > 1)
            return false;
        m_free.push_back({nullptr, slot.corner, slot.size});
        return true;
    });
    std::erase_if(m_own, [](const std::shared_ptr<TexturePlace>& place) {
        if (place.use_count() > 1)
            return false;
        deleteOwn(*place);
        return true;
    });
    std::erase_if(m_pending, [this](const std::shared_ptr<PendingPicture>& pending) {
        if (pending.use_count() > 1)
            return false;
        m_loader->letGo(*pending->job);
        deletePending(*pending);
        return true;
    });
}

void TextureStore::abandon()
{
    emptyPage();
    m_page = 0;
    m_copyFramebuffer = 0;
    m_passage = 0;
    m_passageRows = 0;
    for (const auto& place : m_own) {
        place->handle = 0;
        place->pieces.clear();
    }
    m_own.clear();
    // A picture half in GL starts again; its rows are still at hand.
    for (const auto& pending : m_pending) {
        pending->handle = pending->rows = 0;
        pending->pieces.clear();
    }
}

} // namespace wuxia
