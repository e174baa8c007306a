/*
 * Draws the part of a picture that a percentage stands for, as one cropped quad for a bar or as a
 * fan of up to eight triangles for a radial sweep. Flipping is done in the transform, and both
 * ways of drawing then undo its effect on the direction.
 */
#include "engine/nodes/ProgressTimer.h"

#include "engine/nodes/NodePaint.h"

#include <numbers>

namespace wuxia {

ProgressTimer::ProgressTimer(Picture picture, Type type) : m_type(type)
{
    setAnchor(kCenter);
    setPicture(std::move(picture));
}

void ProgressTimer::setPicture(Picture picture)
{
    m_picture = std::move(picture);
    setContentSize(m_picture.size());
}

void ProgressTimer::setPercentage(float percentage)
{
    // Written so that 0 / 0 gives an empty bar.
    m_percentage = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!m_picture)
        return;
    const Paint paint = paintOf(*this, m_picture->texture.get());
    // Maps x to width - x, so the picture stays within its box.
    const Affine mirror{.a = -1, .tx = m_picture->size.width};
    const Affine transform = m_flipX ? toWorld * mirror : toWorld;
    if (m_type == Type::Bar)
        drawBar(renderer, paint, transform);
    else
        drawRadial(renderer, paint, transform);
}

void ProgressTimer::drawBar(Renderer& renderer, const Paint& paint, const Affine& toWorld) const
{
    const Size size = m_picture.size();
    const float missing = 1 - m_percentage / 100;
    // At 25 % a picture 200 wide with change rate (1, 0) has a gap of 150 by 0. Midpoint x 0 shows
    // 0 to 50, midpoint x 1 shows 150 to 200.
    const Size gap{size.width * missing * m_changeRate.x, size.height * missing * m_changeRate.y};
    // The transform mirrors the bar too, so the midpoint is mirrored beforehand and the fill keeps
    // its side.
    const Point midpoint{m_flipX ? 1 - m_midpoint.x : m_midpoint.x, m_midpoint.y};
    const Rect filled{gap.at(midpoint), Size{size.width - gap.width, size.height - gap.height}};
    renderer.drawQuad(paint, toWorld, m_picture->quad(filled, filled));
}

void ProgressTimer::drawRadial(Renderer& renderer, const Paint& paint, const Affine& toWorld) const
{
    const Rect box = m_picture->trimmed();
    const auto corner = [&](Point position) { return Corner{position, m_picture->texelAt(position)}; };
    const auto rim = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Point ray{m_reversed != m_flipX ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
        // Scales the larger part of the ray to one half, which lands on the box's edge. An eighth
        // turn gives (0.5, 0.5), the corner, whatever the box's proportions.
        return corner(box.center() + box.size().at(ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)))));
    };

    // Each eighth of a turn ends at a corner or in the middle of a side, so it is one triangle.
    constexpr float kEighth = 0.125f;
    const float sweep = m_percentage / 100;
    // A sweep of 0.3 gives steps to 0.125, 0.25 and 0.3; a sweep of 0 gives none.
    for (float from = 0; from < sweep; from += kEighth) {
        const Corner triangle[] = {corner(box.center()), rim(from), rim(std::min(from + kEighth, sweep))};
        renderer.drawTriangles(paint, toWorld, triangle);
    }
}

} // namespace wuxia
