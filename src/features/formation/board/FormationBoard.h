#pragma once

#include "features/formation/FormationRules.h"
#include "features/formation/board/CFBHeroItem.h"

namespace wuxia {

/// The nine circles and the heroes on them. It lies at the origin, so its points are those of the screen.
class FormationBoard : public Node {
public:
    /// `fill` is asked for spirits when the reserve passes over a hero's bottle.
    FormationBoard(const SpiritReserve& reserve, std::function<int(int heroId)> fill);

    static Point GetCirclePosition(int slot);
    /// Sealed circles count too. kNoSlot for none.
    int slotAt(Point point) const;
    /// The same among the circles with a hero.
    int heroSlotAt(Point point) const;
    CMetaBottle* bottleAt(Point point) const;
    /// Null for an empty slot.
    CFBHeroItem* itemOn(int slot) const { return m_items[slot]; }

    /// Heroes that were on the board before keep their nodes.
    void show(const HoldMethodInfo& method);
    void clear();

    /// kNoSlot takes the highlight away.
    void highlight(int slot);
    /// During a drag the heroes fade, and the one that is being dragged is not shown.
    void fadeHeroes(bool faded, int liftedSlot = kNoSlot);

private:
    void initCircleInfo(const HoldMethodInfo& method);
    CFBHeroItem* makeItem(int heroId);
    bool isOnCircle(int slot, Point point) const;

    const SpiritReserve& m_reserve;
    std::function<int(int)> m_fill;
    std::array<Sprite*, kSlots> m_circles{};
    std::array<CFBHeroItem*, kSlots> m_items{};
    Sprite* m_highlight;
};

} // namespace wuxia
