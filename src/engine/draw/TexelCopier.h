#pragma once

#include "engine/draw/GlObjects.h"
#include "engine/draw/ShelfPacker.h"
#include "engine/draw/TexturePlaces.h"

#include <span>

namespace wuxia {

/// Copies texels between GL textures, which GL does only from a framebuffer: the texture copied from is read through
/// one of the copier's own. A texel's row there is its row in the texture, as it was uploaded, so what is copied keeps
/// its way up.
class TexelCopier {
public:
    /// Into the bound GL texture.
    void copy(unsigned from, std::span<const TexelCopy> copies);
    /// The same from a picture with a GL texture of its own, which may lie in pieces: each texel from the piece that
    /// draws it.
    void copy(const OwnTexture& from, std::span<const TexelCopy> copies);
    void abandon() { m_framebuffer.abandon(); }

private:
    GlFramebuffer m_framebuffer;
};

} // namespace wuxia
