#include "engine/draw/PieceLayout.h"

#include <algorithm>

namespace wuxia {
namespace {

/// Cuts `from` until `to` into as few even spans as keep each within `longest`, at least one.
void cutEvenly(int from, int to, int longest, std::vector<int>& cuts)
{
    const int count = std::max(1, (to - from + longest - 1) / std::max(longest, 1));
    for (int i = 1; i <= count; ++i)
        cuts.push_back(from + static_cast<int>(static_cast<long long>(to - from) * i / count));
}

/// Where a picture is cut: the ends of its rows of pieces, and within the middle's row, the ends of its pieces.
struct Cuts {
    std::vector<int> rowEnds;
    std::vector<int> columnEnds;
    /// The first of the middle's rows, if it has one.
    int middleTop = -1;
};

Cuts cutsOf(int width, int height, bool opaque, Size screen, long long bound)
{
    // The middle: as tall as the screen, and as wide as the bound allows; with whole rows, as tall as it allows.
    int middleHeight = std::min(height, static_cast<int>(screen.height));
    const int middleWidth = static_cast<int>(std::min<long long>(width, bound / std::max(middleHeight, 1)));
    if (middleWidth == width)
        middleHeight = static_cast<int>(std::min<long long>(height, bound / width));
    const bool hasMiddle = opaque && middleWidth >= std::min(width, static_cast<int>(screen.width));

    // Bands of whole rows above and below the middle, or only such bands; in the middle's rows, strips of whole
    // columns beside it.
    Cuts cuts;
    const int longestBand = static_cast<int>(bound / width);
    const int top = hasMiddle ? (height - middleHeight) / 2 : height;
    if (top > 0)
        cutEvenly(0, top, longestBand, cuts.rowEnds);
    if (!hasMiddle)
        return cuts;
    cuts.middleTop = top;
    cuts.rowEnds.push_back(top + middleHeight);
    if (top + middleHeight < height)
        cutEvenly(top + middleHeight, height, longestBand, cuts.rowEnds);
    const int left = (width - middleWidth) / 2;
    const int widestStrip = static_cast<int>(bound / middleHeight);
    if (left > 0)
        cutEvenly(0, left, widestStrip, cuts.columnEnds);
    cuts.columnEnds.push_back(left + middleWidth);
    if (left + middleWidth < width)
        cutEvenly(left + middleWidth, width, widestStrip, cuts.columnEnds);
    return cuts;
}

} // namespace

std::vector<Rect> PieceLayout::piecesOf(Size picture, bool opaque) const
{
    const int width = static_cast<int>(picture.width), height = static_cast<int>(picture.height);
    const auto bound = static_cast<long long>(std::max<std::size_t>(largestWhole, 1));
    if (static_cast<long long>(width) * height <= bound)
        return {Rect{0, 0, width, height}};

    const Cuts cuts = cutsOf(width, height, opaque, screen, bound);
    std::vector<Rect> pieces;
    int rowTop = 0;
    for (const int rowEnd : cuts.rowEnds) {
        if (rowTop == cuts.middleTop) {
            int columnLeft = 0;
            for (const int columnEnd : cuts.columnEnds) {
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

Rect PieceLayout::storedTexels(const Rect& drawn, Size picture)
{
    return Rect{drawn.x - 1, drawn.y - 1, drawn.width + 2, drawn.height + 2}.intersection({{}, picture});
}

} // namespace wuxia
