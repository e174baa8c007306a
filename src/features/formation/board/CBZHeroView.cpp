/*
 * Keeps a sorted list of heroes and the arc that shows it in step while heroes come and go.
 * Requests enter a queue through ask, and applyNextChange carries out the front one as soon as the
 * arc is neither animating nor held, tried at once and then on every frame. Each change edits
 * m_heroes first and the arc second, and is undone in the list if the arc refuses it.
 */
#include "features/formation/board/CBZHeroView.h"

#include "base/Check.h"
#include "data/Lookup.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "features/formation/FormationRules.h"
#include "features/formation/ScreenParts.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

class CBZHeroCell : public ArcTableViewCell {
public:
    explicit CBZHeroCell(const CBZHeroView& view) : m_view(view)
    {
        setContentSize({116, 105});
        scheduleUpdate();
    }

    int heroId() const { return m_heroId; }

    void onUpdateViewCell(const HeroInfo& hero)
    {
        // The arc asks for all its cells at every step of a scroll.
        if (std::exchange(m_heroId, hero.heroId) == hero.heroId)
            return;
        removeAllChildren();
        const Point middle = centerOf(this);
        add(sprite(ResourceData::GetHeroIconBgByQua(hero.quality)), {.at = middle});
        add(heroHead(hero.heroId), {.at = middle});
        add(sprite("hero_head_01.png"), {.at = middle});
        m_mark = add(sprite("hero_choose.png"), {.at = middle, .visible = false});
        add(sprite("hero_name.png"), {.at = {58, 10}});
        add(label(Strprintf("%s Lv%d", heroName(hero.heroId), hero.level), 15,
                  ResourceData::GetColorByQua(hero.quality)),
            {.at = {58, 10}});
    }

    void update(float) override
    {
        // The mark is polled each frame, so setDraggedHero need not tell the cells. It is null
        // until the cell has had its first hero.
        if (m_mark)
            m_mark->setVisible(m_view.draggedHero() == m_heroId);
    }

private:
    const CBZHeroView& m_view;
    int m_heroId = 0;
    Node* m_mark = nullptr;
};

} // namespace

CBZHeroView::CBZHeroView(Point position, std::vector<HeroInfo> bench, std::function<void(int)> onGrab)
    : m_heroes(std::move(bench)), m_onGrab(std::move(onGrab))
{
    // The count comes from m_heroes, as `bench` has been moved from by now.
    init(position, static_cast<int>(m_heroes.size()), ArcTableViewType::Valley);
    scheduleUpdate();
}

TableCell* CBZHeroView::tableCellAtIndex(TableCore& table, int index)
{
    auto* cell = static_cast<CBZHeroCell*>(table.dequeueCell());
    if (!cell)
        cell = create<CBZHeroCell>(*this);
    if (const HeroInfo* hero = findElement(m_heroes, index); check(hero, "CBZHeroCell onUpdateViewCell failed"))
        cell->onUpdateViewCell(*hero);
    return cell;
}

void CBZHeroView::tableCellHighlight(TableCore&, TableCell& cell)
{
    // During an animation the touch is dropped, not queued.
    if (!isBusy())
        m_onGrab(static_cast<CBZHeroCell&>(cell).heroId());
}

void CBZHeroView::update(float)
{
    applyNextChange();
}

void CBZHeroView::ask(Change change)
{
    m_waiting.push_back(change);
    applyNextChange();
}

void CBZHeroView::applyNextChange()
{
    if (m_waiting.empty() || isBusy() || isHeld())
        return;
    // The change stays in front until it has succeeded, so later ones cannot overtake it: an
    // insert and then a removal of the same hero run in that order.
    const auto [heroId, action] = m_waiting.front();
    if (action == Change::Insert ? insert(heroId) : remove(heroId))
        m_waiting.pop_front();
}

bool CBZHeroView::insert(int heroId)
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    // True means done with, not success: an unknown hero is dropped, or it would block the queue
    // for good.
    if (!check(hero, "GetHeroByID failed"))
        return true;
    // The binary search needs the list in greatemark order, the order in which benchOf delivers
    // it.
    const auto place = m_heroes.insert(std::ranges::lower_bound(m_heroes, *hero, greatemark), *hero);
    if (check(addArcTableView(static_cast<int>(place - m_heroes.begin())), "addArcTableView failed"))
        return true;
    // Taking the hero out again keeps indices and cells matched, and false leaves the request for
    // a later frame.
    m_heroes.erase(place);
    return false;
}

bool CBZHeroView::remove(int heroId)
{
    const auto found = std::ranges::find(m_heroes, heroId, &HeroInfo::heroId);
    if (found == m_heroes.end())
        return true;
    // Copied before the erase, which destroys the element. The iterator that erase returns marks
    // the same index, so it serves both for the arc and for putting the hero back.
    const HeroInfo hero = *found;
    const auto place = m_heroes.erase(found);
    if (check(removeArcTableView(static_cast<int>(place - m_heroes.begin())), "removeArcTableView failed"))
        return true;
    m_heroes.insert(place, hero);
    return false;
}

} // namespace wuxia
