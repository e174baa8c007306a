/*
 * Shows the shapes of a Box2D world through DrawNode. Each draw empties the shape list, has Box2D
 * call a painter that fills it again, and then draws it. Box2D's coordinates are taken as the
 * node's own, without scaling.
 */
#include "engine/physics/Box2dDebugDrawNode.h"

#include <box2d/box2d.h>

namespace wuxia {
namespace {

/// With only the shape flag set, Box2D asks for nothing but solid polygons and circles.
class ShapePainter : public b2Draw {
public:
    explicit ShapePainter(DrawNode& canvas) : m_canvas(canvas) { SetFlags(e_shapeBit); }

    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color&) override
    {
        std::vector<Point> corners;
        for (const b2Vec2& vertex : std::span(vertices, count))
            corners.emplace_back(vertex.x, vertex.y);
        m_canvas.drawPolygon(corners, kGreen, kOpacity);
    }
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2&, const b2Color&) override
    {
        m_canvas.drawDot({center.x, center.y}, radius, kGreen, kOpacity);
    }

    // b2Draw declares these pure virtual, so they need bodies although the shape flag alone never
    // leads to them.
    void DrawPolygon(const b2Vec2*, int32, const b2Color&) override {}
    void DrawCircle(const b2Vec2&, float, const b2Color&) override {}
    void DrawSegment(const b2Vec2&, const b2Vec2&, const b2Color&) override {}
    void DrawTransform(const b2Transform&) override {}
    void DrawPoint(const b2Vec2&, float, const b2Color&) override {}

private:
    // Half transparent, so that what lies beneath still shows.
    static constexpr std::uint8_t kOpacity = 128;

    DrawNode& m_canvas;
};

} // namespace

void Box2dDebugDrawNode::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!drawShape)
        return;
    // Without this, the shapes of earlier frames would pile up.
    clear();
    ShapePainter painter(*this);
    b2World& world = m_world->box2d();
    world.SetDebugDraw(&painter);
    world.DebugDraw();
    // The painter lives on this stack frame, so the world must not keep its address.
    world.SetDebugDraw(nullptr);
    DrawNode::draw(renderer, toWorld);
}

} // namespace wuxia
