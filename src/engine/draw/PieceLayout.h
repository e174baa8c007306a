#pragma once

#include "base/Geometry.h"

#include <cstddef>
#include <vector>

namespace wuxia {

/// How a picture too large to go to GL at once lies there in pieces, each a GL texture of its own. The pieces lie in
/// rows, top to bottom, and a row's pieces share its rows, left to right. An opaque picture, a backdrop, keeps a middle
/// of at least the screen's size whole where the bound allows, with bands of whole rows above and below it and strips
/// beside it, since screens show backdrops centred; any other lies in bands of whole rows.
struct PieceLayout {
    /// A backdrop of the design size stays whole, in one draw call: a piece takes as long to make.
    static constexpr std::size_t kLargestWhole = 1024 * 576;

    Size screen;
    std::size_t largestWhole = kLargestWhole;

    /// The texels that each piece draws, in their order; of a picture within the bound, the whole picture.
    std::vector<Rect> piecesOf(Size picture, bool opaque) const;
    /// What a piece holds of the picture: the texels that it draws, and those beyond each of its seams, so that it
    /// filters there as the whole picture would.
    static Rect storedTexels(const Rect& drawn, Size picture);
};

} // namespace wuxia
