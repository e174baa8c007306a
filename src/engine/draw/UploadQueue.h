#pragma once

#include "engine/draw/PictureLoader.h"
#include "engine/draw/PieceLayout.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TexturePlaces.h"

#include <memory>
#include <optional>
#include <vector>

namespace wuxia {

/// A picture of a file on its way to GL: decoded by the loader, then handed to GL a slice of rows at a time.
struct PendingPicture {
    PictureLoader::JobPtr job;
    Texture::Accept accept;
    Size size;
    /// For the shared page, which takes it whole.
    bool shared = false;
    /// Once taken from the loader, and whether the worker found it opaque, which decides how a large one is cut.
    std::optional<Image> image;
    bool decodedOpaque = false;
    /// Its GL texture, or its pieces, as they are made, and the rows handed to the last one so far.
    GlTexture texture;
    std::vector<TexturePiece> pieces;
    int rows = 0;
    bool opaque = true;
    /// Once it is all in GL, for the texture to take.
    std::shared_ptr<PagePlace> onPage;
    std::shared_ptr<OwnTexture> own;

    bool isInGl() const { return onPage || own; }
    /// Whether it gave up its place, or GL lost it, before the texture took it.
    bool lostPlace() const { return onPage ? !onPage->placed : own && !own->isPlaced(); }
};

/// Where the queue puts what it has handed to GL.
class UploadTarget {
public:
    /// Null when the picture would only find room if the page moved or were emptied, and `mayMove` is false.
    virtual std::shared_ptr<PagePlace> putOnPage(const Image& image, bool mayMove) = 0;
    virtual std::shared_ptr<OwnTexture> keep(OwnTexture texture) = 0;

protected:
    ~UploadTarget() = default;
};

/// The pictures of files on their way to GL, in the order asked: the loader decodes them, and each frame hands GL the
/// rows of those decoded up to a budget. One for the page goes there whole. A larger one is made in GL a texture at a
/// time, whose pixels count in the budget too, as the driver clears a GL texture as it makes it: Mesa's takes 0.2 to
/// 0.5 ms for 1 to 2 MB, but 3 to 6 ms for 4 to 7 MB, a large picture's size. One of more pixels than the layout's
/// bound goes in pieces, each made when its first rows are handed to it.
class UploadQueue {
public:
    UploadQueue(UploadTarget& target, PieceLayout layout);
    /// Deletes the GL textures of the pictures half in GL.
    ~UploadQueue();

    /// `encoded` holds the bytes of the file read so far, if any, for `decode`.
    std::shared_ptr<PendingPicture> ask(const Texture::Decode& decode, std::optional<std::string> encoded,
                                        Texture::Accept accept, Size size, bool shared);
    /// Hands GL the rows of decoded pictures, in the order asked, until about `pixels` have gone; one for the page that
    /// would move it waits to be drawn.
    void upload(std::size_t pixels);
    /// Decodes the picture here if no worker has, and hands it to GL whole, moving the page if need be. False when it
    /// cannot go there.
    bool finish(PendingPicture& pending);
    /// See PictureLoader::waitUntilIdle().
    void waitForLoader();
    /// Drops the pictures that no texture waits for any more.
    void freeGone();
    /// GL has lost what it held: a picture half in GL starts again, and its rows are still at hand.
    void abandon();

private:
    /// Hands GL up to `budget` pixels of the picture, at least a row, and returns how many it handed, counting those of
    /// a GL texture that it made; of one for the page, all or, when it would move the page and `mayMove` is false,
    /// none.
    std::size_t uploadRows(PendingPicture& pending, std::size_t budget, bool mayMove);
    std::size_t handRows(PendingPicture& pending, std::size_t budget);
    /// Makes the GL texture of the picture, or of its next piece, and leaves it bound.
    void makeTexture(PendingPicture& pending, bool inPieces);
    /// The picture's texels that its GL texture, or that of its last piece made, holds.
    static Rect storedTexels(const PendingPicture& pending, bool inPieces);
    /// Once it is all in GL, its rows need not stay in memory as well.
    void done(PendingPicture& pending);
    void take(PendingPicture& pending, DecodedPicture decoded);

    UploadTarget& m_target;
    PieceLayout m_layout;
    std::unique_ptr<PictureLoader> m_loader;
    /// In the order asked; a picture leaves once it is all in GL, or when its texture is gone.
    std::vector<std::shared_ptr<PendingPicture>> m_pending;
};

} // namespace wuxia
