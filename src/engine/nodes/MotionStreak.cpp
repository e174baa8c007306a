/*
 * Records where the node has been and draws a ribbon through those points. Each update ages the
 * path, drops dead points and may lay a new one, so the path runs from oldest to newest. Drawing
 * builds two triangles per segment.
 */
#include "engine/nodes/MotionStreak.h"

#include "engine/nodes/NodePaint.h"

namespace wuxia {
namespace {

/// Closer points would give the ribbon no direction.
constexpr float kShortestSegment = 0.5f;

} // namespace

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color, Picture picture)
    : m_picture(std::move(picture)), m_fadeSeconds(fadeSeconds), m_minSegment(std::max(minSegment, kShortestSegment)),
      m_strokeWidth(strokeWidth)
{
    setColor(color);
    scheduleUpdate();
}

void MotionStreak::setPosition(Point position)
{
    Node::setPosition(position);
    m_placed = true;
}

void MotionStreak::update(float dt)
{
    for (PathPoint& point : m_path)
        point.life -= dt / m_fadeSeconds;
    // The negated test also drops a NaN life, as 0 / 0 gives for a zero fade time.
    std::erase_if(m_path, [](const PathPoint& point) { return !(point.life > 0); });
    if (m_placed && (m_path.empty() || distance(m_path.back().position, getPosition()) >= m_minSegment))
        m_path.push_back({getPosition()});
}

void MotionStreak::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!m_picture || m_path.size() < 2)
        return;

    const std::size_t last = m_path.size() - 1;
    const Rect box = m_picture->trimmed();
    const auto edge = [&](std::size_t i, float across) {
        // Runs from the previous point to the next, so neighbouring segments share their edge; the
        // ends use themselves for the missing neighbour.
        const Point heading = m_path[std::min(i + 1, last)].position - m_path[i > 0 ? i - 1 : 0].position;
        // A path that doubles back can have a heading of length zero, hence the lower bound.
        const Point normal = Point{-heading.y, heading.x} / std::max(heading.length(), kShortestSegment);
        const Point inPicture = box.origin() + box.size().at({across, 1 - static_cast<float>(i) / last});
        // The path is in the parent's space, so the node's position is taken off.
        return Corner{.position = m_path[i].position - getPosition() + normal * (m_strokeWidth * (0.5f - across)),
                      .texel = m_picture->texelAt(inPicture),
                      .opacity = static_cast<std::uint8_t>(255 * m_path[i].life)};
    };

    const Paint paint = paintOf(*this, m_picture->texture.get());
    for (std::size_t i = 0; i < last; ++i) {
        const Corner segment[] = {edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i, 0), edge(i + 1, 1), edge(i + 1, 0)};
        renderer.drawTriangles(paint, toWorld, segment);
    }
}

} // namespace wuxia
