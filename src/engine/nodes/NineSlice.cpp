/*
 * Cuts the picture and the content size into three columns and three rows each, then draws nine
 * quads from one grid to the other. Outer cuts keep their size while there is room, and the middle
 * takes the rest.
 */
#include "engine/nodes/NineSlice.h"

#include "engine/nodes/NodePaint.h"

#include <array>

namespace wuxia {
namespace {

using Cuts = std::array<float, 4>;

/// Where the cuts of a picture fall when it is stretched to `length`.
Cuts stretched(const Cuts& cuts, float length)
{
    const float first = cuts[1];
    const float last = cuts[3] - cuts[2];
    // Borders of 20 and 20 in a length of 30 shrink by 0.75, giving cuts 0, 15, 15, 30 and an
    // empty middle.
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

Rect piece(const Cuts& xs, const Cuts& ys, int column, int row)
{
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

NineSlice::NineSlice(Picture picture, Size size, const Rect& insets) : Node(size), m_insets(insets)
{
    setAnchor(kCenter);
    setPicture(std::move(picture));
}

void NineSlice::setPicture(Picture picture)
{
    m_picture = std::move(picture);
    if (getContentSize() == Size{})
        setContentSize(m_picture.size());
}

void NineSlice::draw(Renderer& renderer, const Affine& toWorld)
{
    const Size size = getContentSize();
    if (!m_picture || size.empty())
        return;

    const Size whole = m_picture.size();
    const Size third = whole * (1.f / 3);
    // Insets that reach beyond the picture are cut to it; if nothing is left, the middle third
    // stands in.
    Rect center = m_insets.intersection({{}, whole});
    if (center.empty())
        center = {third.at(kTopRight), third};
    const Cuts fromX{0, center.x, center.maxX(), whole.width};
    // Insets count from the top, the cuts from the bottom: height 100 with insets from 10 to 70
    // gives 0, 30, 90, 100.
    const Cuts fromY{0, whole.height - center.maxY(), whole.height - center.y, whole.height};
    const Cuts toX = stretched(fromX, size.width);
    const Cuts toY = stretched(fromY, size.height);

    const Paint paint = paintOf(*this, m_picture->texture.get());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            renderer.drawQuad(paint, toWorld,
                              m_picture->quad(piece(fromX, fromY, column, row), piece(toX, toY, column, row)));
}

} // namespace wuxia
