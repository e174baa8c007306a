/*
 * Provides a slide-to-confirm knob and a small board naming a hero's quality. A drag records where
 * the knob was grabbed, moves it within the track, and on release confirms if it went far enough
 * before sending it home.
 */
#include "features/inn/InnControls.h"

#include "data/ResourceData.h"
#include "features/inn/InnRules.h"
#include "toolkit/Layout.h"

#include <algorithm>
#include <array>

namespace wuxia {

using namespace act;

InnSlider::InnSlider(std::function<void()> onConfirm) : m_onConfirm(std::move(onConfirm))
{
    const std::optional<InnSceneLook> look = innSceneLook(GetCurSceneState());
    setTouchPriority(look ? look->menus : priority::kInnOverCity - 1);
    m_knob = add(sprite("t_anniu_021.png"), {.at = {0, 0}, .tag = 1});
    setTouchEnabled(true);
}

bool InnSlider::onTouchBegan(const Touch& touch)
{
    if (!isVisible() || !m_knob->containsWorldPoint(touch.location))
        return false;
    m_knob->stopAllActions();
    // Keeps the grab offset so the knob does not jump: grabbed at 210 while standing at 10, the
    // offset is 200, and a touch at 300 puts it at 100.
    m_startX = touch.location.x - m_knob->getPosition().x;
    return true;
}

void InnSlider::onTouchMoved(const Touch& touch)
{
    const float x = std::clamp(touch.location.x - m_startX, 0.f, kTrack);
    m_knob->setPosition({x, 0});
    m_percentage = x / kTrack;
}

void InnSlider::onTouchEnded(const Touch& /*touch*/)
{
    const float dragged = m_knob->getPosition().x;
    // The last 2 of the track's 145 units are tolerance. The knob is used again after the
    // callback, so the callback must not destroy the slider.
    if (dragged >= kConfirm && m_onConfirm)
        m_onConfirm();
    m_knob->run(moveTo(dragged / 1000, {0, 0}));
    m_percentage = 0;
}

InnColorBoardNode::InnColorBoardNode(int quality)
{
    static constexpr std::array<std::string_view, 5> kWords{"gray", "green", "blue", "purple", "gold"};
    add(sprite("kezhan_zibeijing_001.png"), {.z = -1});
    // Quality 1 gives gray and 5 gives gold; outside that range the word stays empty and the array
    // is not indexed.
    const bool known = quality >= 1 && quality <= 5;
    add(label(known ? text(kWords[static_cast<std::size_t>(quality - 1)]) : "", 18,
              ResourceData::GetColorByQua(quality)));
}

} // namespace wuxia
