/*
 * Moves two copies of one picture side by side to the left, swapping their order to avoid a gap.
 */
#include "features/city/map/BuildSceneCloud.h"

#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr std::string_view kPicture = "main_02.jpg";
constexpr float kSpeed = 5;

} // namespace

BuildSceneCloud::BuildSceneCloud(float scale)
    : m_first(add(sprite(kPicture), {.tag = 0})), m_second(add(sprite(kPicture), {.tag = 1}))
{
    setScale(scale);
    scheduleUpdate();
}

void BuildSceneCloud::update(float dt)
{
    const float width = std::trunc(m_first->getWidth());
    m_offset -= kSpeed * dt;
    // For a width of 1000, -1001 becomes 999, and the second copy stays at -1.
    if (m_offset < -width)
        m_offset += 2 * width;
    m_first->setX(m_offset);
    m_second->setX(m_offset > 0 ? m_offset - width : m_offset + width);
}

} // namespace wuxia
