/*
 * Shows the arena's ranking on two pages: a podium, then a scrolling list that slides in after
 * "more". Opening the panel resets it to the podium and asks the server for the ranking; the
 * answer arrives as a notification, which rebuilds podium and list together. Podium places and
 * list entries are menu items that hand their player's id to CGameAthletePanel::PvpDetail. The
 * panel has no way back from the list to the podium but to be opened again.
 */
#include "features/arena/CHeroListPanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "data/ResourceData.h"
#include "engine/nodes/ClippingNode.h"
#include "features/arena/ArenaMessages.h"
#include "features/arena/CGameAthletePanel.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

// Entries have their centres at 225 and 645 in a row, so they reach from 19 to 431 and from 439 to
// 851, within the list's 865. The row height of 105 leaves 7 between rows.
constexpr Size kEntrySize{412, 98};
constexpr Size kListSize{865, 420};
constexpr float kRowHeight = 105;

// Ranks 1 to 3 have pictures, found at rank - 1; any other rank, 0 included, is written in digits,
// so the array is not read outside its bounds.
Node* rankBadge(int rank, bool turning)
{
    static constexpr const char* kBadges[] = {"1st.png", "2nd.png", "3rd.png"};
    if (rank >= 1 && rank <= 3) {
        auto* badge = sprite(kBadges[rank - 1]);
        if (turning) {
            // A child at z -1 is drawn behind its badge. It makes one turn every 3 seconds.
            auto* halo = badge->add(sprite("yingxiongbang_guanhuan_01.png"), {.at = centerOf(badge), .z = -1});
            halo->run(act::forever(act::rotateBy(3, 360)));
        }
        return badge;
    }
    auto* number = digitLabel(std::to_string(rank), "font/word_zd_31.png", {38, 50});
    // Centres the digits on the point where a picture would stand, so callers can place both
    // alike.
    number->setAnchor({0.5f, 0.5f});
    return number;
}

// Returns a plain Node, though it is a CColorLabel in each case; callers rely on that when they
// cast it back to read its text size.
Node* fightText(int fightPower)
{
    auto* fight = create<CColorLabel>(text("yingxiongzhandouli", fightPower), 18);
    return fight;
}

} // namespace

void CHeroListNode::initHeroListNode(const PvpHeroListInfo& player)
{
    // A rank off the podium gets the size of places 4 and 5.
    const auto place = CHeroListPanel::podiumPlace(player.rank);
    const Size size = place ? place->first : Size{186, 298};
    setContentSize(size);
    // Anchored at the bottom centre, so places of different heights stand on one line.
    setAnchor({0.5f, 0});
    // The callback keeps a copy of the id, not the reference to the player, which may be gone by
    // the time of the touch.
    const int userId = player.userId;
    setCallback([userId] { CGameAthletePanel::PvpDetail(userId); });
    const float w = size.width, h = size.height;
    add(nineSlice("yingxiongbang_dengjidi_01.png", size), {.at = {w / 2, h / 2}});
    // For the first place, 382 high, this panel is 274 high and reaches from 98 to 372. The
    // clipping panel reaches from 103 to 367, which leaves a rim of 5 on every side.
    add(nineSlice("yingxiongbang_yuanhuadi_01.png", {160, h - 108}), {.at = {w / 2, 98}, .anchor = {0.5f, 0}});
    // The face shows only within a second, slightly smaller panel.
    auto* window = nineSlice("yingxiongbang_yuanhuadi_01.png", {150, h - 118});
    window->setAnchor({0.5f, 0});
    window->setPosition(w / 2, 103);
    auto* clip = add(create<ClippingNode>(window), {.z = 1});
    clip->setAlphaThreshold(0.005f);
    clip->add(sprite(ResourceData::GetUserFace(player.sex, player.face)),
              {.at = {w / 2, h - 230}, .anchor = ResourceData::GetUserHeadAnchorPoint(player.sex, player.face)});
    add(nineSlice("t_xinxikuang_001.png", {160, 90}), {.at = {w / 2, 8}, .anchor = {0.5f, 0}, .z = 2});
    add(rankBadge(player.rank, false), {.at = {w / 2, h + 5}, .z = 2});
    // Anchored at its right end, so a longer level grows to the left.
    add(label(Strprintf("lv%d", player.level), 18), {.at = {160, 115}, .anchor = {1, 0.5f}, .z = 2});
    add(label(player.name, 20, kGoldText), {.at = {w / 2, 64}, .z = 2});
    // The line hangs below its position: centred at 44.
    auto* fight = static_cast<CColorLabel*>(add(fightText(player.fightPower), {.z = 2}));
    // The text's size is known only once it is made. In a place 186 wide, a text of 100 by 20 goes
    // to x 43 and y 54.
    fight->setPosition(w / 2 - fight->getLabelSize().width / 2, 44 + fight->getLabelSize().height / 2);
}

void CHeroRankNode::initHeroRankNode(const PvpHeroListInfo& player)
{
    setContentSize(kEntrySize);
    setAnchor({0.5f, 0.5f});
    const int userId = player.userId;
    setCallback([userId] { CGameAthletePanel::PvpDetail(userId); });
    add(nineSlice("renwu_dikuang_001.png", kEntrySize, {114, 48, 2, 3}), {.at = centerOf(this)});
    add(sprite("renwu_xinxidi_001.png"), {.at = {220, 65}});
    add(label(player.name, 20, kGoldText), {.at = {200, 65}});
    add(label(Strprintf("lv%d", player.level), 18), {.at = {268, 65}});
    auto* fight = static_cast<CColorLabel*>(fightText(player.fightPower));
    // The box is as wide as its text plus 7.5 on each side.
    auto* box = add(nineSlice("t_xinxikuang_001.png", {fight->getLabelSize().width + 15, 35}), {.at = {215, 35}});
    // The text hangs from its position: 21 high in a box of 35, it starts at 28 and ends at 7,
    // which centres it.
    box->add(fight, {.at = {7.5f, 35 - (35 - fight->getLabelSize().height) / 2}});
    add(sprite("chakan_yingxiong.png"), {.at = {360, kEntrySize.height / 2}});
    add(rankBadge(player.rank, true), {.at = {70, kEntrySize.height / 2}});
}

// From left to right the ranks stand 4, 2, 1, 3, 5, at x 100 to 860 in steps of 190; at 186 wide
// they are 4 apart.
std::optional<std::pair<Size, Point>> CHeroListPanel::podiumPlace(int rank)
{
    switch (rank) {
    case 1: return std::pair{Size{186, 382}, Point{480, 500}};
    case 2: return std::pair{Size{186, 343}, Point{290, 500}};
    case 3: return std::pair{Size{186, 343}, Point{670, 500}};
    case 4: return std::pair{Size{186, 298}, Point{100, 500}};
    case 5: return std::pair{Size{186, 298}, Point{860, 500}};
    default: return std::nullopt;
    }
}

CHeroListPanel::CHeroListPanel()
{
    loadAtlas("pvp_panel.plist");
    add(sprite("img/kezhan_beijing_01.jpg"), {.at = screenCenter(), .z = -2});
    add(sprite("t_biaoti_001.png"), {.at = fromTopLeft(480, 76)});
    add(sprite("lunjian_yingxiongbang.png"), {.at = fromTopLeft(480, 60)});
    m_page1 = add(group(visibleSize()));
    m_page2 = add(group(visibleSize()));
    m_podium = m_page1->add(menu(kMenuPriority));
    m_bar = m_page2->add(create<ScrollBar>(fromTopLeft(895, 117), 410), {.z = 1});
    // The button has a menu of its own because m_podium is emptied with each new ranking.
    m_page1->add(menu(kMenuPriority))
        ->add(captionButton("t_anniu_036.png", {.key = "gengduopaiming", .size = 20, .color = kPlainText},
                            [this] { menu_MoreItem(); }),
              {.at = fromTopLeft(480, 538)});
    add(menu(kMenuPriority), {.z = 3})
        ->add(button("t_anniu_055.png", [this] { HideHeroListPanel(); }), {.at = fromTopLeft(894, 68)});

    observe(kUpdateHeroList, [this](const std::vector<msg::ArenaPlayer>& players) { UpdateHoerListPanel(players); });
}

void CHeroListPanel::ShowHeroListPanel()
{
    // A fight's loading may have let the atlas go since the panel was built; the rows to come need it.
    loadAtlas("pvp_panel.plist");
    open([this] {
        // A slide may still be running from the last time; it would go on moving and hiding the
        // pages after the reset.
        m_page1->stopAllActions();
        m_page2->stopAllActions();
        m_page1->setPosition(0, 0);
        m_page2->setPosition(0, 0);
        m_page1->setVisible(true);
        m_page2->setVisible(false);
    });
    sendAndLock(msg::GetArenaTopPlayers{});
}

void CHeroListPanel::HideHeroListPanel()
{
    close();
}

void CHeroListPanel::UpdateHoerListPanel(const std::vector<msg::ArenaPlayer>& players)
{
    m_ranking = players;
    m_podium->removeAllChildren();
    // The first five entries are taken, but each stands by its rank, not by its index.
    for (std::size_t k = 0; k < players.size() && k < 5; ++k) {
        const auto place = podiumPlace(players[k].rank);
        // A place off the podium has no spot of its own: it is left out there, and listed on the second page.
        if (!check(place.has_value(), "initHeroListNode failed"))
            continue;
        m_podium->add(create<CHeroListNode>(players[k]), {.at = fromTopLeft(place->second.x, place->second.y)});
    }

    // The list is built for one ranking and replaced whole. The bar must then follow the new one,
    // as the list it followed has been removed.
    if (m_list)
        m_list->removeFromParent();
    m_list = m_page2->add(create<CHeroListView>(players, kListPriority), {.at = fromTopLeft(38, 535)});
    m_bar->follow(m_list);
}

CHeroListCell::CHeroListCell(const std::vector<PvpHeroListInfo>& ranking, int row, int touchPriority)
{
    setContentSize({kListSize.width, kRowHeight});
    auto* entries = add(menu(touchPriority));
    // Row 3 holds entries 6 and 7. With seven players entry 7 does not exist, and the right half
    // stays blank.
    for (int side = 0; side < 2; ++side)
        if (const std::size_t index = 2 * row + side; index < ranking.size())
            entries->add(create<CHeroRankNode>(ranking[index]), {.at = {side == 0 ? 225.f : 645.f, kRowHeight / 2}});
}

CHeroListView::CHeroListView(const std::vector<PvpHeroListInfo>& ranking, int touchPriority)
    : ScrollView(kListSize, ScrollDirection::Vertical, touchPriority)
{
    // Rounds up, so seven players need four rows and none need none.
    const int rows = static_cast<int>((ranking.size() + 1) / 2);
    setContentSize({kListSize.width, kRowHeight * static_cast<float>(rows)});
    // Heights count from the bottom, so the first row gets the greatest: of four rows, row 0 lies
    // at 315 and row 3 at 0.
    for (int row = 0; row < rows; ++row)
        getContainer()->add(create<CHeroListCell>(ranking, row, touchPriority + 1),
                            {.at = {0, kRowHeight * static_cast<float>(rows - 1 - row)}});
    scrollToStart();
}

// The first page draws back 20 to the right, then leaves to the left and hides after 0.3 seconds.
void CHeroListPanel::menu_MoreItem()
{
    const float width = visibleSize().width;
    m_page1->run(act::sequence(act::moveTo(0.1f, {20, 0}), act::moveTo(0.2f, {-width, 0}), act::hide()));
    m_page2->setPosition(width, 0);
    // The second page waits unseen one screen to the right until 0.2 seconds, while the first is
    // leaving. It then slides 20 too far and settles at 0.5 seconds.
    m_page2->run(act::sequence(act::delay(0.2f), act::show(), act::moveTo(0.2f, {-20, 0}), act::moveTo(0.1f, {0, 0})));
}

} // namespace wuxia
