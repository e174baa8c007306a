#pragma once

#include "engine/draw/PictureLoader.h"
#include "engine/draw/Texture.h"

#include <optional>
#include <span>
#include <vector>

namespace wuxia {

/// Where a texture's pixels lie in GL. A handle of 0 says that they are gone and must be uploaded again.
struct TexturePlace {
    unsigned handle = 0;
    Point origin; ///< Of the picture, in the pixels of the GL texture.
    Point unit;   ///< Texture coordinates per pixel.
    bool opaque = false;
    /// For a place on the shared page, or a part of a picture with a GL texture of its own: the frame in which it was
    /// last drawn or prepared.
    unsigned frame = 0;

    /// Of a texture with a GL texture of its own: the parts of it that are copied to the shared page, and those of a
    /// picture in pieces that are too large for the page and cross a seam, each to a GL texture of its own.
    struct Region {
        Rect texels;
        std::shared_ptr<TexturePlace> place;
    };
    std::vector<Region> regions;

    /// Of a picture too large to go to GL at once: it lies in pieces, each a GL texture of its own, and `handle` is the
    /// first piece's. The pieces lie in rows, top to bottom, and a row's pieces share its rows, left to right. A piece
    /// holds the texels beyond each of its seams too, so that it filters there as the whole picture would; it is drawn
    /// only up to its seams.
    struct Piece {
        unsigned handle = 0;
        Rect texels;  ///< The picture's texels that it draws, from its top-left corner.
        Point origin; ///< Of the picture, in the pixels of the piece's GL texture.
        Point unit;
    };
    std::vector<Piece> pieces;
};

/// A picture of a file on its way to GL: decoded by the loader, then handed to GL a slice of rows at a time.
struct PendingPicture {
    PictureLoader::JobPtr job;
    Texture::Accept accept;
    Size size;
    /// For the shared page, which takes it whole.
    bool shared = false;
    /// Once the loader is done with it.
    std::optional<Image> image;
    /// Whether the decoded picture is opaque, as the worker found: that decides how a large one is cut.
    std::shared_ptr<const bool> decodedOpaque;
    /// Of its own GL texture, or of its pieces as they are made, and the rows handed to the last one so far.
    unsigned handle = 0;
    std::vector<TexturePlace::Piece> pieces;
    int rows = 0;
    bool opaque = true;
    /// Set when it is all in GL, for the texture to take.
    std::shared_ptr<TexturePlace> place;
};

/// Hands textures to GL. Small pictures and glyphs share one page, so that they can be drawn in one call; so do the
/// small parts that are drawn of a large picture, such as the frames of an atlas, which are copied there from the
/// picture's own GL texture. The page is a cache, on shelves: when it is full, the pictures of a shelf that neither
/// this frame nor, if it can be, the last has drawn give up their places until they are drawn again, and only when no
/// shelf can be cleared are the pictures that the frame draws packed afresh, in a copy, while the others give up
/// theirs. Only when a frame draws more than the page holds is it emptied and filled again by whatever is still drawn.
///
/// A picture of a file is decoded off the main thread: the first call that places it asks the loader for it and gets
/// a place without a handle, which draws nothing, until upload() has handed the whole picture to GL. While the store
/// waits for pictures, it decodes and uploads such a picture at once instead, as a capture needs. One of more pixels
/// than `largestWhole` goes to GL in pieces (see TexturePlace::Piece), each made in GL only when its first rows are
/// handed to it: an opaque one, a backdrop, keeps a middle of at least the screen's size whole where the bound allows,
/// as screens show backdrops centred, and any other lies in bands of whole rows. The driver allocates and clears a GL
/// texture as it is made, and Mesa's takes 0.2 to 0.5 ms for 1 to 2 MB but 3 to 6 ms for 4 to 7 MB, a large picture's
/// size.
class TextureStore {
public:
    /// A backdrop of the design size stays whole, in one draw call: a piece takes as long to make.
    static constexpr std::size_t kLargestWhole = 1024 * 576;

    /// `drawPending` is called before the page moves or is emptied. `screen` is what a screen shows of a backdrop
    /// centred on it.
    TextureStore(std::function<void()> drawPending, Size screen, std::size_t largestWhole = kLargestWhole);
    ~TextureStore();

    const TexturePlace& place(const Texture& texture);
    /// The same, for drawing only the texels within `used` (in the texture's pixels from its top-left corner): where
    /// the texture is too large for the page but that part is not, the part gets a place on the page. Its edges are
    /// repeated from the texels around it, so that it filters as it would in the whole picture.
    const TexturePlace& place(const Texture& texture, const Rect& used);
    /// A place in a GL texture of its own, for shaders that sample around the picture.
    const TexturePlace& ownPlace(const Texture& texture);
    /// A picture of `size` points whose pixels are in that GL texture alone, first row at the bottom, such as a
    /// still of the screen drawn into it. Should GL lose it, it is black.
    TexturePtr adopt(unsigned handle, Size pixels, Size size);

    /// Hands the texture to GL, or asks the loader for it, as `place` would, unless it is there already, and says
    /// whether it did. What pictures that no longer exist held is freed first, so that their GL textures and the new
    /// one are not held at once.
    bool prepare(const Texture& texture);
    /// Whether the texture waits for the loader or for upload().
    static bool isLoading(const Texture& texture);
    /// Hands GL the rows of decoded pictures, in the order asked, until about `pixels` have gone.
    void upload(std::size_t pixels);
    /// See PictureLoader::waitUntilIdle().
    void waitForLoader();
    void setWaitingForPictures(bool waiting) { m_waits = waiting; }

    /// Frees the GL textures of pictures that no longer exist, as each frame begins; the pictures placed from then on
    /// are the frame's.
    void sweep();
    /// Lets go of all GL textures without deleting them.
    void abandon();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    /// A picture's room on the page, with its border.
    struct Slot {
        std::shared_ptr<TexturePlace> place;
        Point corner;
        Size size;
    };

    void freeGone();
    static bool sharesPage(const Texture& texture);
    /// Whether the texture's pixels may be made on the spot. A picture of a file is asked of the loader first, and
    /// the place of one that has gone to GL is given to the texture; unless the store waits, false until then.
    bool takeLoaded(const Texture& texture);
    void ask(const Texture& texture);
    /// Hands GL up to `budget` pixels of the picture, at least a row, and returns how many it handed, counting those
    /// of a GL texture that it made. One for the page goes there whole, or, when it would move the page and `mayMove`
    /// is false, not at all, and then none are handed.
    std::size_t uploadRows(PendingPicture& pending, std::size_t budget, bool mayMove);
    /// The texels of each piece of a picture of more pixels than the bound, in their order; of one that is not, the
    /// whole picture.
    std::vector<Rect> piecesOf(Size picture, bool opaque) const;
    /// Makes the GL texture of the picture, or of its next piece, and leaves it bound.
    void makePiece(PendingPicture& pending, bool inPieces);
    /// The picture's texels that its GL texture, or that of its last piece made, holds.
    static Rect storedTexels(const PendingPicture& pending, bool inPieces);
    const TexturePlace& sharedPlace(const Texture& texture);
    /// Null when the picture would only find room if the page moved or were emptied, and `mayMove` is false.
    std::shared_ptr<TexturePlace> putOnPage(const Image& image, bool mayMove = true);
    const TexturePlace& regionPlace(TexturePlace& whole, Size wholeSize, const Rect& texels);
    /// Whether that part of a picture in pieces would be drawn from two of them and is small enough to be copied.
    bool crossesSeam(const TexturePlace& whole, const Rect& texels) const;
    /// A place on the page for a picture of that size with its border: new room, the room of a gone picture, room on
    /// a taller shelf, a shelf cleared of what the frame has not drawn, and if `mayMove`, a page moved, or else the
    /// page emptied; without `mayMove`, none.
    std::optional<Point> reserveOnPage(int width, int height, bool mayMove = true);
    const TexturePlace& addToPage(TexturePlace place, Point corner, Size size);
    /// Room on a shelf of about that height, or else on a new one; with `anyHeight`, else on the lowest of the
    /// taller shelves that has room left.
    std::optional<Point> reserve(int width, int height, bool anyHeight);
    /// The room of a gone picture that fits.
    std::optional<Point> reuseRoom(int width, int height);
    /// Clears shelves side by side that hold no picture which the last `framesKept` frames have drawn, counting this
    /// one, and makes them one of at least that height. Their pictures give up their places, as a repack would take
    /// them, though nothing moves in GL. False when no such shelves are high enough.
    bool clearUndrawnShelves(int height, unsigned framesKept);
    /// Gives a picture of that size the room's corner, and keeps what it leaves of the room for others.
    Point leaveRest(const Slot& room, int width, int height);
    /// Packs the places on the page that this frame has drawn afresh, in a copy, and takes those of the others; with
    /// room to spare, into half of the page. False, and nothing changes, when they do not fit.
    bool repack(bool withRoomToSpare);
    void emptyPage();
    static Point pageUnit();

    /// Texels of one GL texture, copied into the bound one.
    struct TexelCopy {
        int fromX = 0, fromY = 0, toX = 0, toY = 0, width = 0, height = 0;
    };
    void copyTexels(unsigned from, std::span<const TexelCopy> copies);
    /// The same from a picture with a GL texture of its own, which may lie in pieces.
    void copyTexels(const TexturePlace& from, std::span<const TexelCopy> copies);

    std::function<void()> m_drawPending;
    std::size_t m_largestWhole;
    Size m_screen;
    unsigned m_page = 0;
    /// Counts the frames, for the places on the page.
    unsigned m_frame = 0;
    /// From sweep() until the next frame's upload().
    bool m_drawing = false;
    std::vector<Shelf> m_shelves;
    std::vector<Slot> m_shared;
    /// The rooms of pictures that were gone when the frame began, and what pictures left of the rooms that they took,
    /// for others of their size or smaller.
    std::vector<Slot> m_free;
    std::vector<std::shared_ptr<TexturePlace>> m_own;
    unsigned m_copyFramebuffer = 0;
    /// The rows of the page through which its pictures move when it is packed afresh.
    unsigned m_passage = 0;
    int m_passageRows = 0;
    std::unique_ptr<PictureLoader> m_loader;
    /// In the order asked; a picture leaves once it is all in GL, or when its texture is gone.
    std::vector<std::shared_ptr<PendingPicture>> m_pending;
    bool m_waits = false;
};

/// Makes a GL texture, smoothly filtered and clamped, and leaves it bound. `pixels` may be null.
unsigned createGlTexture(int width, int height, const Pixel* pixels);

} // namespace wuxia
