/*
 * Breaks shapes into triangles in the node's own space and keeps them in one list, which draw
 * hands over whole. Dots, segments and rectangles all go through drawPolygon.
 */
#include "engine/nodes/DrawNode.h"

#include "engine/nodes/NodePaint.h"

#include <array>
#include <numbers>

namespace wuxia {

void DrawNode::drawDot(Point center, float radius, Color color, std::uint8_t opacity)
{
    std::array<Point, 32> rim;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const double angle = 2 * std::numbers::pi * i / rim.size();
        rim[i] = center + Point{std::cos(angle), std::sin(angle)} * radius;
    }
    drawPolygon(rim, color, opacity);
}

void DrawNode::drawSegment(Point from, Point to, float radius, Color color, std::uint8_t opacity)
{
    // Equal ends have no direction and would divide by a zero distance below.
    if (from == to)
        return drawDot(from, radius, color, opacity);
    // The direction turned by 90 degrees, as long as the radius: (0, 0) to (10, 0) with radius 2
    // gives (0, 2).
    const Point side = Point{from.y - to.y, to.x - from.x} * (radius / distance(from, to));
    drawPolygon(std::array{from - side, to - side, to + side, from + side}, color, opacity);
}

void DrawNode::drawPolygon(std::span<const Point> corners, Color color, std::uint8_t opacity)
{
    // A fan round the first corner: five corners give three triangles, fewer than three give none.
    for (std::size_t i = 2; i < corners.size(); ++i)
        for (const Point position : {corners[0], corners[i - 1], corners[i]})
            m_triangles.push_back({.position = position, .color = color, .opacity = opacity});
}

void DrawNode::drawRect(const Rect& rect, Color color, std::uint8_t opacity)
{
    const Point corners[] = {rect.origin(), {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}};
    drawPolygon(corners, color, opacity);
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld)
{
    renderer.drawTriangles(paintOf(*this), toWorld, m_triangles);
}

} // namespace wuxia
