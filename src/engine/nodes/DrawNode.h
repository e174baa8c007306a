#pragma once

#include "engine/draw/Renderer.h"
#include "engine/graph/Node.h"

namespace wuxia {

/// Plain shapes that stay until they are cleared.
class DrawNode : public Node {
public:
    void drawDot(Point center, float radius, Color color, std::uint8_t opacity = 255);
    /// A line that reaches `radius` to either side.
    void drawSegment(Point from, Point to, float radius, Color color, std::uint8_t opacity = 255);
    /// Fills a convex polygon.
    void drawPolygon(std::span<const Point> corners, Color color, std::uint8_t opacity = 255);
    void drawRect(const Rect& rect, Color color, std::uint8_t opacity = 255);
    void clear() { m_triangles.clear(); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    std::vector<Corner> m_triangles;
};

} // namespace wuxia
