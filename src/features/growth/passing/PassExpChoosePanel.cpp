/*
 * Lets the player pick two heroes in two stages with one table and one confirm button.
 * m_senderFixed tells the stages apart: it decides which id a tap sets, which hero carries the
 * mark and what _menu_ok does. The cells and the table hold no hero list of their own but read the
 * panel's m_heroIds through the singleton, so the list must be up to date before the table is
 * built or refreshed. A confirmed pair goes to PassExpPanel, and this panel then removes itself.
 */
#include "features/growth/passing/PassExpChoosePanel.h"

#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "features/growth/passing/PassExpPanel.h"
#include "features/growth/passing/PassExpParts.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/views/ScrollBar.h"
#include "widgets/HeroModelNode.h"

namespace wuxia {
namespace {

constexpr int kMenuPriority = priority::kPassExpChoice - 1;
constexpr Size kCell{175, 282};

PassExpChoosePanel& chooser()
{
    return *PassExpChoosePanel::getSingletonPtr();
}

int heroAt(int index)
{
    const std::vector<int>& ids = chooser().heroIds();
    // An index past the end wraps round, so with 5 heroes index 7 gives the hero at 2. An empty
    // list gives 0, which the cells take as no hero.
    return ids.empty() ? 0 : ids[static_cast<std::size_t>(index) % ids.size()];
}

} // namespace

void PassExpChooseCell::onCreateViewCell(int index)
{
    m_name = add(label("", 20), {.at = {84.5f, 47}, .tag = 1});
    m_level = add(label("", 20, kGoldText), {.at = {87.5f, 22}, .tag = 2});
    m_figure = add(wuxia::create<HeroModelNode>(), {.at = {87.5f, 82}, .tag = 3});
    m_figure->setIgnoreHeroClick(true);
    m_mark = add(sprite("xiakecaoz_xuanze_01.png"), {.at = {107.5f, 102}, .z = 1, .tag = 4, .rotation = -30});
    // A new cell is filled by the same method that refills it later, so the nodes it writes to
    // must exist first.
    onUpdateViewCell(index);
}

void PassExpChooseCell::onUpdateViewCell(int index)
{
    // Without a panel there is no list to read, and chooser() would dereference null.
    if (!PassExpChoosePanel::getSingletonPtr())
        return;
    m_heroId = heroAt(index);
    const HeroInfo* hero = heroes().GetHeroByID(m_heroId);
    if (!hero)
        return;
    m_name->setText(passExp::heroName(m_heroId));
    m_name->setColor(ResourceData::GetColorByQua(hero->quality));
    m_level->setText(hero->level >= passExp::maxLevel() ? text("manji") : Strprintf("LV %d", hero->level));
    m_figure->setHeroInfo(m_heroId, hero->quality, true, false);
    const PassExpChoosePanel& panel = chooser();
    // The mark follows the id that the present stage is choosing: the sender's at first, the
    // receiver's once the sender is fixed.
    m_mark->setVisible(m_heroId == (panel.getChosenSender() ? panel.getReceiverId() : panel.getSenderId()));
}

void PassExpChooseCell::onSelectViewCell()
{
    CTableViewCell::onSelectViewCell();
    PassExpChoosePanel* panel = PassExpChoosePanel::getSingletonPtr();
    if (!panel || !m_heroId)
        return;
    if (panel->getChosenSender())
        panel->setReceiverId(m_heroId);
    else
        panel->setSenderId(m_heroId);
    // The mark is only set in onUpdateViewCell, so the cells in use are updated to move it from
    // the hero chosen before to this one.
    panel->getTable()->UpdateCellUsed();
}

PassExpChooseTable::PassExpChooseTable()
{
    // This runs inside the panel's constructor. It can count the heroes because m_heroIds is
    // filled in the initializer list, before the body creates the table.
    init({.view = {875, 282},
          .cell = kCell,
          .direction = ScrollDirection::Horizontal,
          .count = static_cast<int>(chooser().heroIds().size()),
          .priority = kMenuPriority - 1,
          .makeCell = [] { return wuxia::create<PassExpChooseCell>(); }});
}

PassExpChoosePanel::PassExpChoosePanel(int itemUid) : m_itemUid(itemUid), m_heroIds(passExp::senders(true))
{
    setTouchPriority(priority::kPassExpChoice);
    loadAtlas("passExp_panel.plist");
    add(dimmer(204), {.z = -2});
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {899, 466}), {.at = fromTopLeft(22, 72), .anchor = kTopLeft});
    add(nineSlice("t_fengexian_007.png", {857, 4}), {.at = fromTopLeft(43, 429), .anchor = kBottomLeft, .z = 3});

    Menu* buttons = add(menu(kMenuPriority), {.at = {0, 0}, .z = 6});
    buttons->add(button("t_anniu_055.png", [this] { _menu_exit(); }), {.at = fromTopLeft(875, 42), .anchor = kTopLeft});
    buttons->add(captionButton("t_anniu_054.png", Caption{"querenxuanze", 25, kIvoryText}, [this] { _menu_ok(); }),
                 {.at = fromTopLeft(404, 440), .anchor = kTopLeft});

    m_scrollBar = add(wuxia::create<ScrollBar>(fromTopLeft(43, 416), 857, true), {.z = 1, .tag = 1});
    m_table = add(wuxia::create<PassExpChooseTable>(), {.at = fromTopLeft(35, 404), .z = 2, .tag = 2});
    m_scrollBar->follow(m_table->getTableView());
    m_prompt =
        add(label(text("sendpower_prompt_1"), 20), {.at = {screenCenter().x, fromTopLeft(0, 113).y}, .z = 2, .tag = 3});
    setTouchEnabled(true);
}

PassExpChoosePanel* PassExpChoosePanel::create(int itemUid)
{
    CGameSystem* system = GetGameSystemPtr();
    // Null when there is no system layer, so callers must test the result.
    return system ? system->add(wuxia::create<PassExpChoosePanel>(itemUid)) : nullptr;
}

void PassExpChoosePanel::chooseSender(int heroId)
{
    // The flag and the list change before the refresh, since the cells read both while they are
    // filled. Callers that know the sender come here directly and skip the first stage.
    m_senderFixed = true;
    m_senderId = heroId;
    m_heroIds = passExp::receivers(heroId, true);
    m_table->refresh(static_cast<int>(m_heroIds.size()), false);
    m_prompt->setText(text("sendpower_prompt_2"));
}

void PassExpChoosePanel::_menu_ok()
{
    // The first press with a sender chosen only moves on to the receivers; the second, with a
    // receiver chosen, opens the transfer. A press with nothing chosen for the stage, where the id
    // is still 0, ends at the message.
    if (m_senderFixed && m_receiverId) {
        PassExpPanel::create(m_senderId, m_receiverId, m_itemUid);
        return removeFromParent();
    }
    if (!m_senderFixed && m_senderId)
        return chooseSender(m_senderId);
    showMessage("qingxuanzeyimingxiake");
}

} // namespace wuxia
