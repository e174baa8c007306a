/*
 * Builds a modal chooser that fills or swaps one heart slot of a hero. The constructor lays out
 * the cards, asks the heart manager for the hearts this hero can change to, orders them with
 * changeListOrder and hands the icons to HeartIconGrid. A tap runs through _menu_icon to
 * selectHeartUniId, which keeps the chosen uid, and _menu_ok tests that choice before it sends the
 * move. No heart data changes here: the panel sends its request and closes, and the reply updates
 * the manager in HeartMessages.cpp.
 */
#include "features/hearts/HeartChangePanel.h"

#include "base/Format.h"
#include "base/Log.h"
#include "config/XinfaTables.h"
#include "data/ResourceData.h"
#include "features/hearts/GameFindHeartPanel.h"
#include "features/hearts/HeartIconGrid.h"
#include "features/hearts/HeartRules.h"
#include "features/hearts/HeartUpgradePanel.h"
#include "features/hearts/HeartsGuideSteps.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "protocol/messages/Hearts.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/hearts/HeartCards.h"
#include "widgets/hearts/HeartTexts.h"

#include <chrono>

namespace wuxia {
namespace {

constexpr int kEquipSound = 5021;
// Two grid rows of 135 take 270 and fit into the height of 276; from a third row on the list
// scrolls. The scroll view and the grid must get the same size.
constexpr Size kListView{854, 276};
constexpr float kConflictSeconds = 2;

// Yields 0 when the hero screen does not exist, so a caller without that screen has to pass its
// own heroId.
int screenHero()
{
    const GameHeroPanel* screen = GameHeroPanel::getSingletonPtr();
    return screen ? screen->getHeroId() : 0;
}

} // namespace

HeartChangePanel::HeartChangePanel(int slotIndex, int replacedUid, int heroId)
    : ModalLayer(heartPanelPriority::kPanel), m_slotIndex(slotIndex), m_replacedUid(replacedUid),
      m_heroId(heroId != 0 ? heroId : screenHero())
{
    // Kept in a static as well as in the member, because the static comparator has no panel to
    // ask.
    sm_currentHeartUniId = replacedUid;
    loadAtlas("hero_panel.plist");
    // An empty slot has no old heart to show, so its card and the arrow are left out, and the
    // choice card moves from x 574 to 320 and the prompt from 665 to 480.
    const bool replacing = replacedUid != 0;
    add(dimmer(), {.z = -2});
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {898, 528}), {.at = fromTopLeft(21, 41), .anchor = kTopLeft});
    add(nineSlice("renwu_dikuang_001.png", {859, 110}, {114, 48, 2, 3}),
        {.at = fromTopLeft(40, 59), .anchor = kTopLeft, .z = 1});
    for (const float y : {174.f, 456.f})
        add(nineSlice("t_fengexian_007.png", {854, 4}), {.at = fromTopLeft(36, y), .anchor = kTopLeft, .z = 1});
    if (replacing) {
        add(strokeLabel(text("genghuanwei"), 18, kGoldText), {.at = fromTopLeft(465, 85), .z = 3});
        add(sprite("t_jiantou_008.png"), {.at = fromTopLeft(459, 127), .z = 3})->run(act::bob(0.5f, {10, 0}));
    }
    const auto legend = [&](std::string_view mark, float y, std::string_view key) {
        const Point at = fromTopLeft(87, y);
        add(sprite(mark), {.at = at, .z = 3});
        keepClearOfGuideWords(add(label(text(key), 18), {.at = at + Point{15, 0}, .anchor = kLeft, .z = 3}));
    };
    legend("xinfa_xuanze_01.png", 491, "heart_equip_desc");
    legend("xkcz_chongfu_01.png", 520, "heart_conflict_desc");

    Menu* buttons = add(menu(heartPanelPriority::kMenu), {.z = 6});
    buttons->add(button("t_anniu_055.png", [this] { _menu_exit(); }), {.at = fromTopLeft(868, 1), .anchor = kTopLeft});
    auto* ok = buttons->add(
        captionButton("t_anniu_054.png", {replacing ? "querengenghuan" : "queding", 25, ResourceData::GetColorByQua(5)},
                      [this] { _menu_ok(); }),
        {.at = fromTopLeft(401, 472), .anchor = kTopLeft});
    guide().registerButton(kChangeConfirm, ok);
    auto* find = buttons->add(button("xkcz_xunzhaoxinfa.png", [this] { _menu_findHeart(); }),
                              {.at = fromTopLeft(800, 468), .anchor = kTopLeft});
    for (Node* bottom : {static_cast<Node*>(ok), static_cast<Node*>(find)})
        keepClearOfGuideWords(bottom);

    if (replacing)
        add(create<HeartInfoNode>(true), {.at = fromTopLeft(100, 157), .z = 2})->setHeartUniId(replacedUid);
    m_choiceCard = add(create<HeartInfoNode>(false), {.at = fromTopLeft(replacing ? 574 : 320, 157), .z = 2, .tag = 1});

    auto* list = add(create<ScrollView>(kListView, ScrollDirection::Vertical, heartPanelPriority::kList),
                     {.at = fromTopLeft(37, 456)});
    const auto started = std::chrono::steady_clock::now();
    // Takes m_heroId and not the parameter, which may be 0 where the member already holds the
    // screen's hero.
    const std::vector<int> uids = changeListOrder(hearts().getVecCanChangeHeartUniId(m_heroId), m_heroId, replacedUid);
    debugLog("Time: %f", std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    for (const int uid : uids) {
        auto* item = create<HeartChooseIcon>(uid, m_heroId, replacedUid);
        item->setCallback([this, item] { _menu_icon(*item); });
        // The icons keep the order of the list, so the front one is both the top left of the grid
        // and the one the guide points at.
        m_items.push_back(item);
    }
    HeartIconGrid::layOut(*list, kListView, heartPanelPriority::kMenu, m_items);
    if (!m_items.empty())
        guide().registerButton(kChangeFirstHeart, m_items.front());
    auto* scrollBar = add(create<ScrollBar>(fromTopLeft(894, 176), 280.f), {.z = 1});
    scrollBar->follow(list);
    list->setOnScroll([list, scrollBar] { scrollBar->scrollViewDidScroll(*list); });

    m_prompt = add(strokeLabel(text("qingxuanzeyigexinfa"), 25),
                   {.at = fromTopLeft(replacing ? 665 : 480, 112), .z = 2, .tag = 2});
}

// Orders two hearts by running changeListOrder on just that pair and looking at which comes first.
// The test a != b keeps a heart from sorting before itself, which a strict ordering needs. The
// hero comes from the hero screen, not from a panel.
bool HeartChangePanel::_sortHeartIconAlgorithm(int a, int b)
{
    const GameHeroPanel* screen = GameHeroPanel::getSingletonPtr();
    const std::vector<int> ordered = changeListOrder({a, b}, screen ? screen->getHeroId() : 0, sm_currentHeartUniId);
    return a != b && ordered.front() == a;
}

void HeartChangePanel::_menu_icon(HeartChooseIcon& item)
{
    guide().advance(kChangeFirstHeart);
    selectHeartUniId(item.getHeartUniId());
}

void HeartChangePanel::selectHeartUniId(int uid)
{
    // Tapping the chosen heart again leaves it chosen; it does not clear the choice.
    if (uid == m_chosenUid)
        return;
    m_chosenUid = uid;
    for (HeartChooseIcon* item : m_items)
        item->setChoose(item->getHeartUniId() == uid);
    m_choiceCard->setHeartUniId(uid, m_replacedUid, m_heroId);
    m_prompt->setVisible(false);
}

void HeartChangePanel::_menu_ok()
{
    // The guide step is finished before the tests below, so it counts as done even when the choice
    // is then refused.
    if (guide().finishAt(kChangeConfirm))
        guide().showGuidePanelWithLevel(true, false, true);
    // The heart is looked up anew from its uid, so one that has left the manager since the tap
    // gets the same message as no choice at all. The panel stays open after each refusal.
    const XinfaBagItem* choice = m_chosenUid != 0 ? hearts().getXinfaBagItem(m_chosenUid) : nullptr;
    if (!choice)
        return showMessage("qingxuanzexinfa");
    // The result is a heart id whose name goes into the message, with 0 for no conflict. The
    // replaced uid is passed along because that heart is about to leave the hero.
    const int conflict = conflictFor(m_heroId, choice->xinfaId, m_replacedUid);
    if (conflict != 0)
        return showText(
            Strprintf("%s%s%s", text("xinfa_conflict_1"), heartRow(conflict).XinfaName, text("xinfa_conflict_2")),
            kConflictSeconds);
    // A heart taken from a hero vacates no bag cell for a displaced one, so a free cell is asked
    // for first; -1 means there is none. A heart from the bag skips this test.
    if (choice->heroId != 0 && hearts().findBlankBagPos() == -1)
        return showMessage("beibaoyimanqingqingli");
    // Slots count from 0 in the panel but from 1 in the message: slot index 0 is sent as 1.
    sendAndLock(msg::DragToEquipPos{.uid = m_chosenUid, .heroId = m_heroId, .slot = m_slotIndex + 1});
    playSound(kEquipSound);
    removeFromParent();
}

void HeartChangePanel::_menu_findHeart()
{
    // The hero screen may be absent, since the panel can be built with an explicit hero; the hunt
    // opens either way.
    if (GameHeroPanel* screen = GameHeroPanel::getSingletonPtr())
        screen->HideHeroPanel();
    GameFindHeartPanel::showPanelPerUiLoading();
    removeFromParent();
}

} // namespace wuxia
