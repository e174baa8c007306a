/*
 * Copies rectangles of texels on the GPU into whatever texture the caller has bound, reading the
 * source through a framebuffer kept between calls. A source in pieces is cut into one list of
 * rectangles per piece, and each list goes through the single-texture overload. That overload puts
 * the caller's framebuffer binding back when it is done.
 */
#include "engine/draw/TexelCopier.h"

#include <GLES2/gl2.h>

#include <vector>

namespace wuxia {

void TexelCopier::copy(unsigned from, std::span<const TexelCopy> copies)
{
    GLint drawn = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawn);
    if (!m_framebuffer)
        m_framebuffer = makeGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    for (const TexelCopy& copy : copies)
        if (copy.width > 0 && copy.height > 0)
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, copy.toX, copy.toY, copy.fromX, copy.fromY, copy.width, copy.height);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
}

void TexelCopier::copy(const OwnTexture& from, std::span<const TexelCopy> copies)
{
    if (from.pieces.empty())
        return copy(from.texture.get(), copies);
    std::vector<TexelCopy> inPiece;
    for (const TexturePiece& piece : from.pieces) {
        inPiece.clear();
        for (const TexelCopy& copy : copies) {
            const Rect taken = piece.texels.intersection(Rect{copy.fromX, copy.fromY, copy.width, copy.height});
            if (taken.width <= 0 || taken.height <= 0)
                continue;
            // The target shifts with the overlap: a copy from x 90 to 0 whose overlap starts at
            // 100 lands at 0 + 100 - 90 = 10.
            const int x = static_cast<int>(taken.x), y = static_cast<int>(taken.y);
            inPiece.push_back({x + static_cast<int>(piece.origin.x), y + static_cast<int>(piece.origin.y),
                               copy.toX + x - copy.fromX, copy.toY + y - copy.fromY, static_cast<int>(taken.width),
                               static_cast<int>(taken.height)});
        }
        if (!inPiece.empty())
            this->copy(piece.texture.get(), inPiece);
    }
}

} // namespace wuxia
