/*
 * Draws a hero's portrait with name, level and turn number, and moves it with the finger. A touch
 * lifts the tile, moves keep it at the same offset from the finger, and the end of the touch puts
 * it down and calls m_onDropped. The tile does not know about places: the owner decides in that
 * callback where it goes and whether it is numbered or forbidden.
 */
#include "features/formation/settings/HeroItem.h"

#include "data/ResourceData.h"
#include "data/heroes/HeroInfo.h"
#include "features/formation/ScreenParts.h"
#include "toolkit/Layout.h"
#include "toolkit/text/StrokeLabel.h"

namespace wuxia {
namespace {

constexpr float kLiftedScale = 1.2f;

} // namespace

HeroItem::HeroItem(const HeroInfo& hero, int touchPriority, std::function<void(HeroItem&)> onDropped)
    : m_heroId(hero.heroId), m_onDropped(std::move(onDropped))
{
    m_frame = sprite(ResourceData::GetHeroIconBgByQua(hero.quality));
    // The size comes from the frame and has to be set before the children are added, since
    // centerOf(this) depends on it.
    setContentSize(m_frame->getContentSize());
    setAnchor(kCenter);
    add(m_frame, {.at = centerOf(this)});
    m_head = add(heroHead(m_heroId), {.at = centerOf(this)});

    // Name, level and number share one group, so that showLabel can hide them together during a
    // drag.
    m_labels = add(group());
    const Point foot{getWidth() / 2, 10};
    m_labels->add(label(heroName(m_heroId), 18, ResourceData::GetColorByQua(hero.quality)), {.at = foot});
    m_labels->add(strokeLabel(Strprintf("lv%d", hero.level), 18), {.at = foot + Point{0, 30}});
    m_number = m_labels->add(digitLabel("", "font/word_zd_31.png", {38, 50}),
                             {.at = {0, m_head->getHeight() * kHeadScale}, .z = 1, .scale = 0.65f});

    setTouchPriority(touchPriority);
    setTouchEnabled(true);
}

void HeroItem::setSkillPriority(int priority)
{
    m_number->setText(priority != 0 ? std::to_string(priority) : "");
}

void HeroItem::setForbidenState(bool forbidden)
{
    m_forbidden = forbidden;
    setForbidenStateSelf();
}

void HeroItem::setSelectedState(bool selected)
{
    m_selected = selected;
    // Raises the lifted tile above its siblings, which stay at 0.
    setZ(selected ? 1 : 0);
    m_frame->setScale(selected ? kLiftedScale : 1);
    // Reads the scale just given to the frame, so this must follow it; head and frame then grow by
    // the same factor of 1.2.
    m_head->setScale(kHeadScale * m_frame->getScale());
    showLabel(!selected);
    setForbidenStateSelf();
}

void HeroItem::setForbidenStateSelf()
{
    // Depends on both flags, so both setters end here. A forbidden tile loses its grey when lifted
    // and regains it when put down.
    m_head->setGray(m_forbidden && !m_selected);
}

bool HeroItem::isAnyTileDragged() const
{
    // Looks through the parent's children, this tile included, so a second finger cannot lift
    // another tile while one is held.
    return std::ranges::any_of(getParent()->getChildren(), [](const Node* sibling) {
        const auto* tile = dynamic_cast<const HeroItem*>(sibling);
        return tile && tile->isSelected();
    });
}

bool HeroItem::onTouchBegan(const Touch& touch)
{
    if (!isShown() || !containsWorldPoint(touch.location) || isAnyTileDragged())
        return false;
    // The tile may still be sliding to its place, and that action would pull it away from the
    // finger.
    stopAllActions();
    // Keeps the tile from jumping to the finger. Held at (100, 80) and touched at (110, 90), the
    // grip is (-10, -10); a move to (210, 190) then puts the tile at (200, 180).
    m_grip = getPosition() - touch.location;
    setSelectedState(true);
    return true;
}

void HeroItem::onTouchMoved(const Touch& touch)
{
    setPosition(touch.location + m_grip);
}

void HeroItem::onTouchEnded(const Touch&)
{
    // Comes before the callback, so the owner receives a tile that is already back to normal size
    // and no longer counts as dragged.
    setSelectedState(false);
    m_onDropped(*this);
}

} // namespace wuxia
