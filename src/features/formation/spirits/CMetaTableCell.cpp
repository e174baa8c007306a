/*
 * Shows the heroes of the spirit panel in a row, each with its fight value, its spirit bottle and
 * at most one action button. A cell stores the hero's id and fetches the hero anew for each
 * update, so the update methods can be called singly after a change, with animation, or together
 * when the cell gets another hero, without. Which button shows follows from the panel's selection
 * through actionFor, and pressing it sends the matching request from SpiritStore.
 */
#include "features/formation/spirits/CMetaTableCell.h"

#include "base/Check.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "features/formation/FormationGuideSteps.h"
#include "features/formation/ScreenParts.h"
#include "features/formation/spirits/CGameMetaPanel.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CRollNumber.h"
#include "widgets/HeroModelNode.h"
#include "widgets/spirits/CMetaBottleEx.h"
#include "widgets/spirits/SpiritRules.h"

namespace wuxia {
namespace {

constexpr Point kBottleHome{185, 166};
// In the cell's own coordinates. The second area starts at x 210, the cell's full width, and so
// reaches 55 units over the next cell. That cell's areas start at its own x 85, so the two do not
// overlap.
constexpr Rect kDropAreas[] = {{85, 105, 125, 190}, {210, 95, 55, 60}};
/// By HeroAction.
constexpr std::array kButtonPictures{"t_anniu_027.png", "t_anniu_030.png", "t_anniu_032.png", "t_anniu_033.png"};

} // namespace

CMetaTableCell::CMetaTableCell(CGameMetaPanel& panel, int menuPriority) : m_panel(panel)
{
    add(nineSlice("t_xinxikuang_001.png", {153, 92}), {.at = {105, 63}});
    m_name = add(label("", 20), {.at = {105, 90}});
    m_level = add(label("", 20, kAshText), {.at = {105, 63}});
    m_fightLabel = add(label("", 20, kGoldText), {.at = {105, 36}});
    m_roll = add(create<CRollNumber>());
    m_model = add(create<HeroModelNode>(), {.at = {105, 146}, .z = 3});
    m_model->setIgnoreHeroClick(true);
    m_bottle = add(create<CMetaBottleEx>(), {.at = kBottleHome, .z = 4, .visible = false});
    buildButtons(menuPriority);
}

void CMetaTableCell::buildButtons(int priority)
{
    Menu* buttons = add(menu(priority), {.z = 5});
    // All the buttons share one place, which works because updateControlItem shows no more than
    // one. The index doubles as the HeroAction, so the pictures must keep the order of the enum;
    // None comes last and has no button.
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i] =
            buttons->add(button(kButtonPictures[i], [this, i] { menu_ControlItem(static_cast<HeroAction>(i)); }),
                         {.at = {185, 230}, .visible = false});
}

const HeroInfo* CMetaTableCell::hero() const
{
    const HeroInfo* found = heroes().GetHeroByID(m_heroId);
    check(found, "GetHeroByID failed");
    return found;
}

bool CMetaTableCell::takesDropAt(Point world) const
{
    return std::ranges::any_of(kDropAreas, [&](const Rect& area) { return area.contains(toLocal(world)); });
}

void CMetaTableCell::onUpdateViewCell(int index)
{
    // hero() and the updates below go by this id, so it must be set before them.
    m_heroId = m_panel.heroAt(index);
    const HeroInfo* shown = hero();
    if (!shown)
        return;
    m_name->setText(heroName(m_heroId));
    m_name->setColor(ResourceData::GetColorByQua(shown->quality));
    const bool atTop = shown->level >= HeroExpConfig::instance()->GetMaxLevel();
    m_level->setText(atTop ? text("manji") : Strprintf("LV %d", shown->level));
    m_model->setHeroInfo(m_heroId, shown->quality);
    updateControlItem(false);
    updateFightValue(false);
    updateHeroMeta(false);
    hostGuideStep(m_buttons[static_cast<std::size_t>(HeroAction::PutOn)], kSpiritsPutOnButton, index == 0);
}

void CMetaTableCell::onSelectViewCell()
{
    m_panel.setSelectMeta(nullptr, true);
    m_panel.setSelectHero(m_heroId);
}

void CMetaTableCell::updateFightValue(bool animated)
{
    const HeroInfo* shown = hero();
    if (!shown)
        return;
    // The new value is stored even when nothing is animated, so that the next roll starts from
    // what the label shows. A rise from 1200 to 1350 rolls between the two if animated, else from
    // 1350 to 1350.
    const int before = std::exchange(m_fightValue, shown->getFightNum());
    if (m_fightValue == before)
        return;
    // Even a plain change is a roll, which ends any that the cell's last hero left running.
    m_roll->RollScore(animated ? before : m_fightValue, m_fightValue, 1, [this](std::int64_t value) {
        m_fightLabel->setText(Strprintf("%s:%d", text("zhandouli"), value));
    });
}

void CMetaTableCell::updateHeroMeta(bool animated)
{
    const HeroInfo* shown = hero();
    if (!shown)
        return;
    if (shown->metaId != m_bottle->getMetaId()) {
        // The old bottle is handed to the panel before its level and kind change. The visibility
        // test stops a hero without a spirit from sending one back: the hidden bottle still keeps
        // its last kind, so the ids differ at each update.
        if (animated && m_bottle->isVisible())
            m_panel.removeMetaToStore(*m_bottle);
        // A new kind fills up from empty instead of from the level of the one before.
        m_bottle->setPercent(0);
    }
    m_bottle->setVisible(shown->metaId != 0);
    m_bottle->setMethodNum(true, shown->metaCount);
    if (shown->metaId == 0)
        return;
    m_bottle->setMetaId(shown->metaId);
    m_bottle->setPercent(fillPercent(shown->metaCount, spiritCapacity(shown->xuanRank)), animated, !animated);
    m_bottle->bobFrom(kBottleHome);
}

void CMetaTableCell::updateControlItem(bool animated)
{
    const HeroInfo* shown = hero();
    const HeroAction action =
        shown ? actionFor(*shown, m_panel.selectedKind(), m_panel.selectedHero() == m_heroId) : HeroAction::None;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        Node* button = m_buttons[i];
        // A button may still be growing from the last update, and that action would go on changing
        // the scale set below.
        button->stopAllActions();
        button->setVisible(static_cast<HeroAction>(i) == action);
        button->setScale(animated ? 0 : 1);
        if (animated)
            button->run(act::scaleTo(0.1f, 1));
    }
}

CMetaTableView::CMetaTableView(CGameMetaPanel& panel, int count, int touchPriority)
{
    // Four cells fit the view: 4 * 210 = 840.
    init({.view = {840, 340},
          .cell = CMetaTableCell::kSize,
          .direction = ScrollDirection::Horizontal,
          .count = count,
          .priority = touchPriority,
          .makeCell = [&panel, touchPriority] { return create<CMetaTableCell>(panel, touchPriority - 1); }});
}

void CMetaTableCell::menu_ControlItem(HeroAction action)
{
    // Filling, replacing and putting on are one and the same request. The selected kind is not 0
    // when one of those buttons is shown, since actionFor then offers nothing but TakeOff or None.
    if (action == HeroAction::TakeOff)
        SendUnAssignMeta(m_heroId);
    else
        SendAssignMeta(m_panel.selectedKind(), m_heroId);
}

} // namespace wuxia
