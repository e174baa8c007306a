#pragma once

#include "engine/draw/GlObjects.h"
#include "engine/draw/PieceLayout.h"
#include "engine/draw/ShelfPacker.h"
#include "engine/draw/TexelCopier.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TexturePlaces.h"
#include "engine/draw/UploadQueue.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace wuxia {

/// Hands textures to GL. Small pictures and glyphs share one page, so that they can be drawn in one call; so do the
/// small parts that are drawn of a large picture, such as the frames of an atlas, which are copied there from the
/// picture's own GL texture. The page is a cache (see ShelfPacker): only when no shelf can be cleared are the pictures
/// that the frame draws packed afresh, in a copy, and only when a frame draws more than the page holds is it emptied
/// and filled again by whatever is still drawn.
///
/// A picture of a file is decoded off the main thread: the first call that places it asks the upload queue for it and
/// gets a place without a handle, which draws nothing, until the queue has handed the whole picture to GL. While the
/// store waits for pictures, it decodes and uploads such a picture at once instead, as a capture needs. One of more
/// pixels than the layout's bound lies in GL in pieces (see PieceLayout).
class TextureStore : private UploadTarget {
public:
    static constexpr std::size_t kLargestWhole = PieceLayout::kLargestWhole;

    /// `drawPending` is called before the page moves or is emptied. `screen` is what a screen shows of a backdrop
    /// centred on it.
    TextureStore(std::function<void()> drawPending, Size screen, std::size_t largestWhole = kLargestWhole);
    ~TextureStore();

    TexturePlace place(const Texture& texture);
    /// The same, for drawing only the texels within `used` (in the texture's pixels from its top-left corner): where
    /// the texture is too large for the page but that part is not, the part gets a place on the page. Its edges are
    /// repeated from the texels around it, so that it filters as it would in the whole picture.
    TexturePlace place(const Texture& texture, const Rect& used);
    /// A place in a GL texture of its own, for shaders that sample around the picture.
    TexturePlace ownPlace(const Texture& texture);
    /// A picture of `size` points whose pixels are in that GL texture alone, first row at the bottom, such as a
    /// still of the screen drawn into it. Should GL lose it, it is black.
    TexturePtr adopt(GlTexture texture, Size pixels, Size size);

    /// Hands the texture to GL, or asks the loader for it, as `place` would, unless it is there already, and says
    /// whether it did. What pictures that no longer exist held is freed first, so that their GL textures and the new
    /// one are not held at once.
    bool prepare(const Texture& texture);
    /// Whether the texture waits for the loader or for upload().
    static bool isLoading(const Texture& texture);
    /// Hands GL the rows of decoded pictures, in the order asked, until about `pixels` have gone.
    void upload(std::size_t pixels);
    /// See PictureLoader::waitUntilIdle().
    void waitForLoader() { m_uploads.waitForLoader(); }
    void setWaitingForPictures(bool waiting) { m_waits = waiting; }

    /// Frees the GL textures of pictures that no longer exist, as each frame begins; the pictures placed from then on
    /// are the frame's.
    void sweep();
    /// Lets go of all GL textures without deleting them.
    void abandon();

private:
    std::shared_ptr<PagePlace> putOnPage(const Image& image, bool mayMove) override;
    std::shared_ptr<OwnTexture> keep(OwnTexture texture) override;

    void freeGone();
    static bool sharesPage(const Texture& texture);
    /// Whether the texture's pixels may be made on the spot. A picture of a file is asked of the loader first, and
    /// the place of one that has gone to GL is given to the texture; unless the store waits, false until then.
    bool takeLoaded(const Texture& texture);
    void ask(const Texture& texture);
    TexturePlace pagePlace(const PagePlace& place);
    static TexturePlace placeOf(const OwnTexture& own);
    /// The place of a part of a picture with a GL texture of its own, which is copied out of it.
    TexturePlace partPlace(OwnTexture& whole, Size wholeSize, const Rect& texels);
    /// Whether that part of a picture in pieces would be drawn from two of them and is small enough to be copied.
    bool crossesSeam(const OwnTexture& whole, const Rect& texels) const;
    /// A place on the page for a picture of that size with its border, as the packer finds it.
    std::optional<Point> reserveOnPage(int width, int height, bool mayMove = true);
    /// Moves what the frame draws on the page as the packer has packed it afresh.
    void movePictures(std::span<const TexelCopy> moves);

    std::function<void()> m_drawPending;
    PieceLayout m_layout;
    /// From sweep() until the next frame's upload().
    bool m_drawing = false;
    bool m_waits = false;
    GlTexture m_page;
    ShelfPacker m_packer;
    /// The rows of the page through which its pictures move when it is packed afresh, kept for the next time.
    GlTexture m_passage;
    int m_passageRows = 0;
    TexelCopier m_copier;
    std::vector<std::shared_ptr<OwnTexture>> m_own;
    UploadQueue m_uploads;
};

} // namespace wuxia
