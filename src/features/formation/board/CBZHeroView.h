#pragma once

#include "data/heroes/HeroInfo.h"
#include "toolkit/views/ArcTableViewLayer.h"

#include <deque>

namespace wuxia {

/// The arc of the heroes that are not on the board. Its animations are never cut short: a change waits its turn.
class CBZHeroView : public ArcTableViewLayer {
public:
    /// `onGrab` hears of a finger that comes down on a hero while the arc stands still.
    CBZHeroView(Point position, std::vector<HeroInfo> bench, std::function<void(int heroId)> onGrab);

    void AddHeroToHeroList(int heroId) { ask({heroId, Change::Insert}); }
    void RemoveHeroFromHeroList(int heroId) { ask({heroId, Change::Remove}); }
    /// Marks the hero that is being dragged; 0 for none.
    void setDraggedHero(int heroId) { m_draggedHero = heroId; }
    /// A finger is on the arc.
    bool isHeld() const { return getTableView() && getTableView()->isDragging(); }
    int draggedHero() const { return m_draggedHero; }

    TableCell* tableCellAtIndex(TableCore& table, int index) override;
    void tableCellHighlight(TableCore& table, TableCell& cell) override;
    void update(float dt) override;

private:
    struct Change {
        enum Action { Insert, Remove };

        int heroId;
        Action action;
    };

    void ask(Change change);
    void applyNextChange();
    bool insert(int heroId);
    bool remove(int heroId);

    std::vector<HeroInfo> m_heroes;
    std::function<void(int)> m_onGrab;
    std::deque<Change> m_waiting;
    int m_draggedHero = 0;
};

} // namespace wuxia
