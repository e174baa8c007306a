#include "engine/draw/UploadQueue.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>

namespace wuxia {
namespace {

/// The rows of a GL texture that GLES 2 takes from memory must lie one after another: those of a piece narrower than
/// its picture are copied so, this many pixels at a time.
constexpr std::size_t kPackedPixels = 64 * 1024;

/// Hands the bound GL texture, which holds the `stored` texels of the image, `rows` of them from its row `first` on.
void handTexels(const Image& image, const Rect& stored, int first, int rows)
{
    const int width = static_cast<int>(stored.width);
    const int x = static_cast<int>(stored.x), y = static_cast<int>(stored.y) + first;
    if (width == image.width) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, y));
        return;
    }
    const int packedRows = std::max(1, static_cast<int>(kPackedPixels / width));
    std::vector<Pixel> packed(static_cast<std::size_t>(width) * std::min(rows, packedRows));
    for (int done = 0; done < rows; done += packedRows) {
        const int count = std::min(packedRows, rows - done);
        for (int row = 0; row < count; ++row)
            std::copy_n(&image.at(x, y + done + row), width, &packed[static_cast<std::size_t>(row) * width]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first + done, width, count, GL_RGBA, GL_UNSIGNED_BYTE, packed.data());
    }
}

bool areOpaque(const Image& image, const Rect& stored, int first, int rows)
{
    const int width = static_cast<int>(stored.width);
    const int x = static_cast<int>(stored.x), y = static_cast<int>(stored.y) + first;
    for (int row = y; row < y + rows; ++row)
        if (!std::all_of(&image.at(x, row), &image.at(x, row) + width,
                         [](const Pixel& pixel) { return pixel.a == 255; }))
            return false;
    return true;
}

} // namespace

UploadQueue::UploadQueue(UploadTarget& target, PieceLayout layout) : m_target(target), m_layout(layout) {}

UploadQueue::~UploadQueue()
{
    // Textures may outlive the context that held their pictures.
    for (const auto& pending : m_pending) {
        pending->texture.reset();
        pending->pieces.clear();
    }
}

std::shared_ptr<PendingPicture> UploadQueue::ask(const Texture::Decode& decode, std::optional<std::string> encoded,
                                                 Texture::Accept accept, Size size, bool shared)
{
    if (!m_loader)
        m_loader = std::make_unique<PictureLoader>();
    const auto pixels = static_cast<std::size_t>(size.width * size.height);
    const std::size_t held = encoded ? encoded->size() : 0;
    // Only how a large picture is cut depends on whether it is opaque, which takes a look at every pixel.
    auto decoding = [decode, encoded = std::move(encoded), large = pixels > m_layout.largestWhole]() mutable {
        std::optional<Image> image = decode(std::exchange(encoded, std::nullopt));
        const bool opaque = large && image && image->isOpaque();
        return DecodedPicture{std::move(image), opaque};
    };
    return m_pending.emplace_back(std::make_shared<PendingPicture>(PendingPicture{
        .job = m_loader->ask(std::move(decoding), pixels, held),
        .accept = std::move(accept),
        .size = size,
        .shared = shared,
    }));
}

void UploadQueue::upload(std::size_t pixels)
{
    for (auto next = m_pending.begin(); next != m_pending.end() && pixels > 0;) {
        PendingPicture& pending = **next;
        if (!pending.image) {
            std::optional<DecodedPicture> decoded = m_loader->take(*pending.job);
            if (!decoded) {
                ++next;
                continue;
            }
            take(pending, std::move(*decoded));
        }
        pixels -= std::min(pixels, uploadRows(pending, pixels, false));
        next = pending.isInGl() ? m_pending.erase(next) : next + 1;
    }
}

bool UploadQueue::finish(PendingPicture& pending)
{
    if (!pending.image)
        take(pending, m_loader->finish(*pending.job));
    for (std::size_t handed = 1; !pending.isInGl() && handed > 0;)
        handed = uploadRows(pending, SIZE_MAX, true);
    if (!pending.isInGl())
        return false;
    std::erase_if(m_pending, [&](const auto& queued) { return queued.get() == &pending; });
    return true;
}

void UploadQueue::waitForLoader()
{
    if (m_loader)
        m_loader->waitUntilIdle();
}

void UploadQueue::freeGone()
{
    std::erase_if(m_pending, [this](const std::shared_ptr<PendingPicture>& pending) {
        if (pending.use_count() > 1)
            return false;
        m_loader->letGo(*pending->job);
        return true;
    });
}

void UploadQueue::abandon()
{
    for (const auto& pending : m_pending) {
        pending->texture.abandon();
        for (TexturePiece& piece : pending->pieces)
            piece.texture.abandon();
        pending->pieces.clear();
        pending->rows = 0;
    }
}

void UploadQueue::take(PendingPicture& pending, DecodedPicture decoded)
{
    pending.image = pending.accept(std::move(decoded.image));
    pending.decodedOpaque = decoded.opaque;
}

std::size_t UploadQueue::uploadRows(PendingPicture& pending, std::size_t budget, bool mayMove)
{
    std::size_t handed = pending.image->pixels.size();
    if (pending.shared) {
        // As the frame begins, the store cannot tell what the frame will draw, and moves nothing on the page: a
        // picture that finds no room then goes there when it is drawn or prepared.
        pending.onPage = m_target.putOnPage(*pending.image, mayMove);
        // It waits for a drawing, which may not come while a loading waits for the decodings behind it: what it holds
        // no longer counts against the loader's room, so that a large one queued next may start.
        if (!pending.onPage) {
            m_loader->letGo(*pending.job);
            return 0;
        }
    } else {
        handed = handRows(pending, budget);
        if (!pending.own)
            return handed;
    }
    done(pending);
    return handed;
}

std::size_t UploadQueue::handRows(PendingPicture& pending, std::size_t budget)
{
    // The driver clears a GL texture as it makes it, which costs about as much as handing it its pixels: a slice makes
    // at most one, the texture or a piece, and counts its pixels too.
    const Image& image = *pending.image;
    const bool inPieces = image.pixels.size() > m_layout.largestWhole;
    if (pending.rows == 0)
        makeTexture(pending, inPieces);
    else
        glBindTexture(GL_TEXTURE_2D, inPieces ? pending.pieces.back().texture.get() : pending.texture.get());
    const Rect stored = storedTexels(pending, inPieces);
    const int width = static_cast<int>(stored.width), height = static_cast<int>(stored.height);
    const std::size_t making = pending.rows == 0 ? static_cast<std::size_t>(width) * height : 0;
    const std::size_t rowBudget = budget - std::min(budget, making);
    const int rows =
        std::clamp(static_cast<int>(std::min<std::size_t>(rowBudget / width, height)), 1, height - pending.rows);
    handTexels(image, stored, pending.rows, rows);
    pending.opaque = pending.opaque && areOpaque(image, stored, pending.rows, rows);
    pending.rows += rows;
    const std::size_t handed = static_cast<std::size_t>(rows) * width + making;
    if (pending.rows < height)
        return handed;
    pending.rows = 0;
    if (inPieces && pending.pieces.size() < m_layout.piecesOf(image.size(), pending.decodedOpaque).size())
        return handed;
    pending.own = m_target.keep(OwnTexture{
        .texture = std::move(pending.texture),
        .pieces = std::exchange(pending.pieces, {}),
        .unit = {1 / std::max(1.f, pending.size.width), 1 / std::max(1.f, pending.size.height)},
        .opaque = pending.opaque,
    });
    return handed;
}

void UploadQueue::makeTexture(PendingPicture& pending, bool inPieces)
{
    const Image& image = *pending.image;
    if (!inPieces) {
        pending.texture = makeGlTexture(image.width, image.height, nullptr);
        return;
    }
    const Rect drawn = m_layout.piecesOf(image.size(), pending.decodedOpaque)[pending.pieces.size()];
    const Rect stored = PieceLayout::storedTexels(drawn, image.size());
    pending.pieces.push_back({
        .texture = makeGlTexture(static_cast<int>(stored.width), static_cast<int>(stored.height), nullptr),
        .texels = drawn,
        .origin = {-stored.x, -stored.y},
        .unit = {1 / stored.width, 1 / stored.height},
    });
}

Rect UploadQueue::storedTexels(const PendingPicture& pending, bool inPieces)
{
    const Size size = pending.image->size();
    return inPieces ? PieceLayout::storedTexels(pending.pieces.back().texels, size) : Rect{{}, size};
}

void UploadQueue::done(PendingPicture& pending)
{
    pending.image.reset();
    m_loader->letGo(*pending.job);
}

} // namespace wuxia
