/*
 * Shows the guilds as a scrolling list with buttons to look at, join or leave one. Showing the
 * page asks the server for the list, and the kUpdateGangList observer rebuilds the rows from the
 * guild data, whether the page is visible or not. Each row keeps the id of its guild, with which
 * its buttons send their requests, and keeps its own join button up to date between rebuilds.
 */
#include "features/social/guild/GangListPanel.h"

#include "base/Format.h"
#include "data/ResourceData.h"
#include "features/social/GuildMessages.h"
#include "features/social/guild/GameGangPanel.h"
#include "features/social/guild/GangManagePanel.h"
#include "features/social/guild/GangManageRules.h"
#include "features/social/guild/GangScrollThumb.h"
#include "features/social/guild/GuildRules.h"
#include "protocol/messages/Guild.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr Size kViewSize{887, 420};
constexpr int kRowsShown = 6;
constexpr float kThumbStart = 133, kThumbTravel = 353;
constexpr float kRowButtonWidth = 0.867f;
constexpr int kHighlightZ = 2;

Color plain()
{
    return ResourceData::GetColorByQua(1);
}

MenuItemScale* rowButton(std::string_view key, MenuItem::Callback callback)
{
    auto* item = CControlTools::GetLabelButton3("t_anniu_047.png", {key, 20, plain()}, plain(), std::move(callback));
    item->setScaleX(kRowButtonWidth);
    return item;
}

} // namespace

GangListScrollItem::GangListScrollItem(const GangBriefInfo& guild, int maxMember, bool own)
    : Node(kSize), m_gangId(guild.gangId)
{
    add(label(std::to_string(guild.rank), 20, plain()), {.at = {37, 37}});
    add(label(guild.name, 20, kGoldText), {.at = {140, 37}});
    add(label(Strprintf("lv%d", guild.level), 20, plain()), {.at = {301, 37}});
    add(label(Strprintf("%d/%d", guild.memberCount, maxMember), 20, plain()), {.at = {441, 37}});
    auto* buttons = add(create<ScrollMenu>(priority::kGuild - 2), {.at = {0, 0}, .z = 1});
    m_look = buttons->add(rowButton("chakan", [this] { _lookGang(); }), {.at = {608, 35}});
    // Leave and join share one place, and own decides which of them is visible. A member of
    // another guild still sees join here, which is why _joinGang checks for a guild.
    m_leave = buttons->add(rowButton("tuichu", [this] { _exitGang(); }), {.at = {788, 35}, .visible = own});
    m_join = buttons->add(rowButton("jiaru", [this] { _joinGang(); }), {.at = {788, 35}, .visible = !own});
    scheduleUpdate();
}

void GangListScrollItem::update(float)
{
    // Asked again on each update, so the button greys once the guild counts as requested and comes
    // back when it no longer does, without rebuilding the list.
    if (m_join->isVisible() && utilUi::getIsReallyVisible(this))
        m_join->setEnabled(!gang().getIsGangIdRequested(m_gangId));
}

void GangListScrollItem::_lookGang()
{
    // The player's own guild has a tab in the window, so that tab is chosen and nothing is sent
    // from here. If the window does not exist, the request below goes out for the own guild too.
    if (gang().getHasGang() && gang().getMyGangInfo().gangId == m_gangId)
        if (GameGangPanel* window = GameGangPanel::getSingletonPtr())
            return window->selectPanel(GangPanelItem::MyGang);
    sendAndLock(msg::LookAtGuild{m_gangId});
}

void GangListScrollItem::_joinGang()
{
    if (gang().getHasGang())
        return showMessage("already_has_gang");
    sendAndLock(msg::AskToJoin{m_gangId});
}

void GangListScrollItem::_exitGang()
{
    confirmLeavingGang();
}

GangListPanel::GangListPanel()
{
    loadAtlases({"commonResource.plist", "friend_flower_panel.plist", "gang_panel.plist"});
    add(nineSlice("t_zhutikuang_002.png", {915, 484}), {.at = fromTopLeft(21, 75), .anchor = kTopLeft});
    add(nineSlice("hecheng_cailiaobiaoti_001.png", {905, 51}), {.at = fromTopLeft(27, 80), .anchor = kTopLeft, .z = 1});
    struct Title {
        std::string_view key;
        float x;
    };
    // These positions count from the window and the row labels from their row, which starts at 24
    // + 6 = 30. The name column at 140 thus lands at 170, near its title at 168; move a column and
    // its title together.
    for (const auto& [key, x] : {Title{"bangpaimingcheng", 168}, Title{"bangpaidengji", 334},
                                 Title{"bangpairenshu", 473}, Title{"bangpaicaozuo", 643}})
        add(label(text(key), 22, kHeaderText), {.at = fromTopLeft(x, 103), .z = 2});
    auto* track = add(nineSlice("t_huadongtiaodi_002.png"), {.at = fromTopLeft(910, 131), .anchor = kTop, .z = 1});
    track->setContentSize({track->getWidth(), 424});
    m_gangs = add(create<ScrollView>(kViewSize, ScrollDirection::Vertical, priority::kGuild - 1),
                  {.at = fromTopLeft(24, 554), .z = 1, .tag = kGangView});
    add(create<GangScrollThumb>(m_gangs, 910, kThumbStart, kThumbTravel), {.z = 2, .tag = kThumb});
    m_gangs->setAutoAdapt(true, kRowHeight);
    // The highlight lives in the scrolled container so that it moves with the rows, and its z puts
    // it above them. It is made once and reused by each rebuild.
    m_highlight = m_gangs->getContainer()->add(nineSlice("t_tiaomuwaikuang_001.png", {883, 82}),
                                               {.anchor = kLeft, .z = kHighlightZ, .visible = false});
    observe(kUpdateGangList, [this] { updateScrollView(); });
    // The window hides only the page it leaves, so a page has to start hidden.
    setVisible(false);
}

void GangListPanel::showPanel()
{
    GangBasePanel::showPanel();
    sendAndLock(msg::AskGuildList{});
}

void GangListPanel::updateScrollView()
{
    m_highlight->setVisible(false);
    Node* container = m_gangs->getContainer();
    // Removing a child changes the container's own list, so the loop walks a copy. The highlight
    // is spared because m_highlight is used again below.
    for (const auto& child : std::vector(container->getChildren()))
        if (child.get() != m_highlight)
            child->removeFromParent();
    const auto& guilds = gang().getVecGangBriefInfo();
    const auto n = static_cast<int>(guilds.size());
    // 0 stands for no guild, so the comparison below also tests own != 0 before it marks a row.
    const int own = gang().getHasGang() ? gang().getMyGangInfo().gangId : 0;
    for (int i = 0; i < n; ++i) {
        const GangBriefInfo& guild = guilds[static_cast<std::size_t>(i)];
        // Heights count from the bottom, so the first guild gets the highest place: with three
        // guilds the rows stand at 2, 1 and 0 row heights.
        const Point at{6, static_cast<float>(n - 1 - i) * kRowHeight};
        if (i % 2 == 0)
            container->add(nineSlice("t_zhutikuang_003.png", {871, 70}), {.at = at, .anchor = kBottomLeft});
        const bool mine = own != 0 && guild.gangId == own;
        container->add(create<GangListScrollItem>(guild, guildRules::guildMaxMembers(guild.level), mine),
                       {.at = at, .z = 1});
        if (mine) {
            // The highlight is anchored at the middle of its left edge, so 35, half the stripe's
            // height of 70, centres it on the row.
            m_highlight->setPosition(at + Point{-5, 35});
            m_highlight->setVisible(true);
        }
    }
    m_gangs->setContentSize({kViewSize.width, n * kRowHeight});
    // Brings the first row to the top of the view. If six rows fit in the view, ten guilds give an
    // offset of -4 row heights, and two guilds give +4, which lifts a short list up from the
    // bottom.
    m_gangs->setContentOffset({0, std::min(kRowsShown * kRowHeight, kViewSize.height) - n * kRowHeight});
}

std::vector<GangListScrollItem*> GangListPanel::rows() const
{
    std::vector<GangListScrollItem*> found;
    // The container also holds the stripes and the highlight, which the cast leaves out.
    for (const auto& child : m_gangs->getContainer()->getChildren())
        if (auto* row = dynamic_cast<GangListScrollItem*>(child.get()))
            found.push_back(row);
    return found;
}

} // namespace wuxia
