#pragma once

#include "engine/draw/GlObjects.h"
#include "engine/draw/ShelfPacker.h"

#include <memory>
#include <span>
#include <vector>

namespace wuxia {

/// A piece of a picture that lies in GL in pieces (see PieceLayout). It holds the texels beyond each of its seams too,
/// and is drawn only up to its seams.
struct TexturePiece {
    GlTexture texture;
    Rect texels;  ///< The picture's texels that it draws, from its top-left corner.
    Point origin; ///< Of the picture, in the pixels of the piece's GL texture.
    Point unit;   ///< Texture coordinates per pixel.
};

/// A picture in a GL texture of its own, or in pieces. It goes with the last texture that holds it, at the start of a
/// frame.
struct OwnTexture {
    /// Of a picture that is not in pieces.
    GlTexture texture;
    std::vector<TexturePiece> pieces;
    Point origin; ///< Of the picture, in the pixels of its GL texture.
    Point unit;
    bool opaque = false;
    /// Of a part copied out of another picture: the frame in which it was last drawn.
    unsigned frame = 0;

    /// A part of the picture that is drawn alone: copied to the shared page or, in pieces and too large for the page
    /// but across a seam, to a GL texture of its own.
    struct Part {
        Rect texels;
        std::shared_ptr<PagePlace> onPage;
        std::shared_ptr<OwnTexture> copy;
    };
    std::vector<Part> parts;

    bool isPlaced() const { return texture || !pieces.empty(); }
    /// Its GL texture, or its first piece's.
    unsigned handle() const { return pieces.empty() ? texture.get() : pieces.front().texture.get(); }
    /// Deletes its GL textures now, or forgets them once GL has lost them.
    void reset()
    {
        texture.reset();
        pieces.clear();
    }
    void abandon()
    {
        texture.abandon();
        for (TexturePiece& piece : pieces)
            piece.texture.abandon();
        pieces.clear();
    }
};

/// What the renderer draws a texture from in this frame: one GL texture, or the pieces of a picture. A handle of 0
/// draws nothing, as of a picture that is not in GL yet.
struct TexturePlace {
    unsigned handle = 0;
    Point origin; ///< Of the picture, in the pixels of the GL texture.
    Point unit;   ///< Texture coordinates per pixel.
    bool opaque = false;
    std::span<const TexturePiece> pieces;
};

} // namespace wuxia
