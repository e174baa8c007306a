/*
 * Draws a formation and answers which slot or bottle lies under a point. show compares the wanted
 * heroes with the nodes in m_items, moves those that stay, makes the new ones and removes the
 * rest. The reserve is held by reference and must outlive the board.
 */
#include "features/formation/board/FormationBoard.h"

#include "base/Check.h"
#include "config/MethodTables.h"
#include "data/ResourceData.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr std::string_view kLifeCircle = "under_shengmen_25.png";
constexpr int kColumns = 3;
constexpr std::uint8_t kFaded = 50;

/// From the design frame's top left. The front row stands on the right.
constexpr std::array<Point, kSlots> kCircles{
    {{721, 326}, {694, 405}, {656, 491}, {515, 325}, {475, 407}, {438, 495}, {309, 319}, {271, 403}, {235, 488}}};

// The lowest slot wins where areas overlap.
int firstSlot(const auto& matches)
{
    for (int slot = 0; slot < kSlots; ++slot)
        if (matches(slot))
            return slot;
    return kNoSlot;
}

} // namespace

FormationBoard::FormationBoard(const SpiritReserve& reserve, std::function<int(int)> fill)
    : m_reserve(reserve), m_fill(std::move(fill))
{
    for (int slot = 0; slot < kSlots; ++slot)
        m_circles[slot] = add(sprite(kLifeCircle), {.at = GetCirclePosition(slot), .visible = false});
    m_highlight = add(sprite("under_shengmen_choose.png"), {.visible = false});
}

Point FormationBoard::GetCirclePosition(int slot)
{
    if (!check(slot >= 0 && slot < kSlots, "GetCirclePosition failed"))
        return {};
    return fromTopLeft(kCircles[slot].x, kCircles[slot].y);
}

bool FormationBoard::isOnCircle(int slot, Point point) const
{
    const Sprite* circle = m_circles[slot];
    // The area is 120 by 80 whatever the picture's width, and starts at the picture's foot: a
    // circle 60 high at (500, 300) is hit from (440, 270) to (560, 350).
    return Rect(circle->getPosition() - Point{60, circle->getHeight() / 2}, {120, 80}).contains(point);
}

int FormationBoard::slotAt(Point point) const
{
    return firstSlot([&](int slot) { return isOnCircle(slot, point); });
}

int FormationBoard::heroSlotAt(Point point) const
{
    return firstSlot([&](int slot) { return m_items[slot] && isOnCircle(slot, point); });
}

CMetaBottle* FormationBoard::bottleAt(Point point) const
{
    for (const CFBHeroItem* item : m_items)
        if (item && item->bottle() && item->bottle()->isHit(point))
            return item->bottle();
    return nullptr;
}

void FormationBoard::show(const HoldMethodInfo& method)
{
    initCircleInfo(method);
    // The old nodes move to `before`, and m_items starts empty.
    auto before = std::exchange(m_items, {});
    for (int slot = 0; slot < kSlots; ++slot) {
        const int heroId = method.heroAt(slot);
        if (heroId == 0)
            continue;
        const int old = firstSlot([&](int other) { return before[other] && before[other]->heroId() == heroId; });
        // A node that is taken over leaves a null behind in `before`, so the last loop removes
        // only the nodes that nobody claimed. A hero that moved from slot 2 to slot 5 keeps its
        // node and its running animation.
        CFBHeroItem* item = m_items[slot] = old != kNoSlot ? std::exchange(before[old], nullptr) : makeItem(heroId);
        if (item) {
            item->setPosition(GetCirclePosition(slot));
            // Higher columns stand lower on the screen and must cover those behind them: slot 3
            // gets 1, slot 5 gets 3.
            item->setZ(slot % kColumns + 1);
        }
    }
    for (CFBHeroItem* gone : before)
        if (gone)
            removeChild(gone);
}

void FormationBoard::clear()
{
    for (CFBHeroItem* item : std::exchange(m_items, {}))
        if (item)
            removeChild(item);
}

void FormationBoard::initCircleInfo(const HoldMethodInfo& method)
{
    const MethodConfigData* row = method.GetMethodConfigData();
    if (!check(row, "GetMethodConfigData failed"))
        return;
    // Life_Pos counts from 1 and slots from 0, so a Life_Pos of 5 is slot 4.
    const int lifeSlot = row->Life_Pos - 1;
    for (int slot = 0; slot < kSlots; ++slot) {
        Sprite* circle = m_circles[slot];
        const int bonus = row->GetAddAttribute(slot);
        // An open circle with neither the life position nor a bonus stays hidden, though it can
        // still be hit and take a hero.
        circle->setVisible(row->isMethodPosEnable(slot) && (slot == lifeSlot || bonus != 0));
        circle->setPicture(slot == lifeSlot || bonus == 0 ? std::string(kLifeCircle)
                                                          : ResourceData::GetAdditionFile(bonus));
        // All circles are grey until somebody stands on the life position.
        circle->setGray(method.heroAt(lifeSlot) == 0);
    }
}

CFBHeroItem* FormationBoard::makeItem(int heroId)
{
    // The hero is read only when its node is made. To show changed levels or spirits, call clear
    // before show.
    const HeroInfo* hero = m_reserve.hero(heroId);
    return hero ? add(create<CFBHeroItem>(*hero, [this, heroId] { return m_fill(heroId); })) : nullptr;
}

void FormationBoard::highlight(int slot)
{
    m_highlight->setVisible(slot != kNoSlot);
    // GetCirclePosition treats kNoSlot as a failed check, so it is not asked.
    if (slot != kNoSlot)
        m_highlight->setPosition(GetCirclePosition(slot));
}

void FormationBoard::fadeHeroes(bool faded, int liftedSlot)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (const CFBHeroItem* item = m_items[slot]) {
            item->figure()->setOpacity(faded ? kFaded : 255);
            // Only the figure disappears, while name and bottle stay. With the default kNoSlot no
            // slot matches, so fadeHeroes(false) brings everyone back.
            item->figure()->setVisible(slot != liftedSlot);
        }
    }
}

} // namespace wuxia
