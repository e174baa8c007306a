/*
 * Runs the guild window's management page, with founding and leaving in the upper box and the
 * requests to join in the lower one. Request rows are thrown away and rebuilt from the guild
 * manager whenever kUpdateGangManage arrives, so no row keeps state beyond its player id. Button
 * presses only send messages or open dialogs; the page itself never changes guild data. The found
 * and leave buttons are instead refreshed on every update while the page is visible. Leaving is a
 * free function, so it can be asked for without this panel.
 */
#include "features/social/guild/GangManagePanel.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "config/SocialTables.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "features/social/GuildMessages.h"
#include "features/social/guild/GangCreateDialog.h"
#include "features/social/guild/GangManageRules.h"
#include "features/social/guild/GangScrollThumb.h"
#include "features/social/guild/GuildRules.h"
#include "protocol/messages/Guild.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr Size kViewSize{875, 252};
constexpr int kRowsShown = 4;
constexpr float kThumbStart = 290, kThumbTravel = 198;
// Applied to the width alone, so the row buttons get narrower without losing height.
constexpr float kRowButtonWidth = 0.867f;

Color plain()
{
    return ResourceData::GetColorByQua(1);
}

MenuItemScale* rowButton(std::string_view key, MenuItem::Callback callback)
{
    auto* item = CControlTools::GetLabelButton2("t_anniu_047.png", {key, 20, plain()}, std::move(callback));
    item->setScaleX(kRowButtonWidth);
    return item;
}

// Looks the player up by user id in the guild's own member list. A player who is not in it, as
// with an empty list, gets None rather than a member's office.
GangOccupation ownOccupation()
{
    const auto& members = gang().getMyGangInfo().members;
    const auto me = std::ranges::find(members, user().userId, &GangPersonInfo::playerId);
    return me == members.end() ? GangOccupation::None : me->occupation;
}

} // namespace

GangManageScrollItem::GangManageScrollItem(const GangJoinRequest& request, int number, bool answers)
    : Node(kSize), m_playerId(request.playerId)
{
    add(label(std::to_string(number), 20, plain()), {.at = {30, 35}});
    add(label(request.nickname, 20, kGoldText), {.at = {123, 35}});
    add(label(Strprintf("lv%d", request.level), 20, plain()), {.at = {289, 35}});
    add(label(std::to_string(request.value), 20, plain()), {.at = {445, 35}});
    // Rows that can't answer end here: no menu is created and both button pointers stay null.
    if (!answers)
        return;
    auto* buttons = add(create<ScrollMenu>(priority::kGuild - 2), {.at = {0, 0}, .z = 1});
    m_agree = buttons->add(rowButton("tongyi", [this] { _agree(); }), {.at = {609, 33}});
    m_refuse = buttons->add(rowButton("jujue", [this] { _refuse(); }), {.at = {790, 33}});
}

// Checks the cap before anything is sent. With 30 members and a cap of 30 the player gets the
// message that the guild is full and the request stays in the list. The row does not remove itself
// after sending either; it goes when the list is next rebuilt.
void GangManageScrollItem::_agree()
{
    const GangInfo& mine = gang().getMyGangInfo();
    if (!gangRules::hasRoomFor(mine, guildRules::guildMaxMembers(mine.level)))
        return showMessage("bangpairenshuyiman");
    sendAndLock(msg::AcceptMember{m_playerId});
}

void GangManageScrollItem::_refuse()
{
    sendAndLock(msg::RefuseMember{m_playerId});
}

// The boxes come before the subscription because updateScrollView() needs m_requests, and
// scheduleUpdate() comes after them because update() uses both upper buttons. The page is built
// hidden.
GangManagePanel::GangManagePanel()
{
    loadAtlases({"commonResource.plist", "gang_panel.plist"});
    buildTopBox();
    buildBottomBox();
    observe(kUpdateGangManage, [this] { updateScrollView(); });
    scheduleUpdate();
    setVisible(false);
}

void GangManagePanel::buildTopBox()
{
    add(nineSlice("t_zhutikuang_002.png", {915, 153}), {.at = fromTopLeft(21, 75), .anchor = kTopLeft});
    add(nineSlice("t_zhutikuang_003.png", {898, 135}), {.at = fromTopLeft(31, 85), .anchor = kTopLeft});
    const PartyValueSetData& values = PartyValueSet::instance()->GetPartyValueSetData();
    // The founding text names two numbers: the level a founder needs and the member cap of a level
    // 1 guild. The check reports a table without that level, and the fallback to 0 avoids reading
    // through a null row.
    const PartyLevelData* first = PartyLevel::instance()->GetPartyLevelDataById(1);
    check(first, "PartyLevel has no level 1");
    const std::string founding = text("dengji") + std::to_string(values.CreatePartyBanneret) +
                                 text("new_gang_prompt_1") + std::to_string(first ? first->MaxMember : 0) +
                                 text("new_gang_prompt_2");
    add(boxLabel(founding, 20, plain(), {268, 62}), {.at = fromTopLeft(180, 127), .z = 1});
    add(sprite(smallIconWithPureNumType(PureNumType::Copper)), {.at = fromTopLeft(341, 146), .z = 1});
    add(label(utilString::resourcenumTostring(values.CreatePartyCopper), 18, plain()),
        {.at = fromTopLeft(386, 146), .z = 1});
    add(boxLabel(text("exit_gang_prompt"), 20, plain(), {245, 65}), {.at = fromTopLeft(719, 127), .z = 1});
    auto* buttons = add(menu(priority::kGuild - 2), {.z = 2});
    m_found = buttons->add(CControlTools::GetLabelButton3("t_anniu_036.png", {"chuangjianbangpai", 25, plain()},
                                                          plain(), [this] { _createGang(); }),
                           {.at = fromTopLeft(375, 185)});
    m_leave = buttons->add(CControlTools::GetLabelButton3("t_anniu_036.png", {"tuichubangpai", 25, plain()}, plain(),
                                                          [this] { _exitGang(); }),
                           {.at = fromTopLeft(829, 185)});
}

void GangManagePanel::buildBottomBox()
{
    add(nineSlice("t_zhutikuang_002.png", {915, 326}), {.at = fromTopLeft(21, 233), .anchor = kTopLeft});
    add(nineSlice("hecheng_cailiaobiaoti_001.png", {905, 51}),
        {.at = fromTopLeft(27, 238), .anchor = kTopLeft, .z = 1});
    struct Title {
        std::string_view key;
        float x, down, size;
    };
    for (const auto& [key, x, down, size] :
         {Title{"wanjiamingcheng", 153, 261, 22}, Title{"wanjiadengji", 325, 261, 22}, Title{"zhandouli", 475, 261, 22},
          Title{"gang_title_control", 638, 261, 22}, Title{"wanjiashenqingxinxi", 740, 262, 20}})
        add(label(text(key), size, kHeaderText), {.at = fromTopLeft(x, down), .z = 2});
    auto* track = add(nineSlice("t_huadongtiaodi_002.png"), {.at = fromTopLeft(910, 288), .anchor = kTop, .z = 1});
    track->setContentSize({track->getWidth(), 264});
    m_requests = add(create<ScrollView>(kViewSize, ScrollDirection::Vertical, priority::kGuild - 1),
                     {.at = fromTopLeft(30, 547), .z = 1, .tag = kRequestView});
    add(create<GangScrollThumb>(m_requests, 910, kThumbStart, kThumbTravel), {.z = 2, .tag = kThumb});
    m_requests->setAutoAdapt(true, kRowHeight);
    // Shows the requests that are already known at construction; later changes come through the
    // notification.
    updateScrollView();
}

// Asks only when the player has a guild and the manager does not yet record the question as asked,
// so switching back to this page does not send it again.
void GangManagePanel::showPanel()
{
    GangBasePanel::showPanel();
    if (gang().getHasGang() && !gang().getIsAskedJoinRequest())
        sendAndLock(msg::AskJoinRequests{});
}

void GangManagePanel::updateScrollView()
{
    Node* container = m_requests->getContainer();
    container->removeAllChildren();
    const auto& requests = gang().getJoinRequest();
    const auto n = static_cast<int>(requests.size());
    // Worked out once for the whole list, since it depends on the player's office and not on the
    // request. A change of office therefore shows on the rows only after the next rebuild.
    const bool answers = gangRules::answersJoinRequests(gang().getHasGang(), ownOccupation());
    for (int i = 0; i < n; ++i) {
        const Point at{0, static_cast<float>(n - 1 - i) * kRowHeight};
        // Gives every other row a backing, starting with the first. The backing is a sibling of
        // the row in the container, not its child, and lies below it because the row has z 1.
        if (i % 2 == 0)
            container->add(nineSlice("t_zhutikuang_003.png", {871, 65}), {.at = at, .anchor = kBottomLeft});
        container->add(create<GangManageScrollItem>(requests[static_cast<std::size_t>(i)], i + 1, answers),
                       {.at = at, .z = 1});
    }
    m_requests->setContentSize({kViewSize.width, n * kRowHeight});
    // Keeps the first request at the top edge of the view. Four rows of 63 make its full 252: 2
    // requests give an offset of 252 - 126 = 126, and 6 give 252 - 378 = -126.
    m_requests->setContentOffset({0, std::min(kRowsShown * kRowHeight, kViewSize.height) - n * kRowHeight});
}

std::vector<GangManageScrollItem*> GangManagePanel::rows() const
{
    std::vector<GangManageScrollItem*> found;
    // The container also holds the backings, so the children are filtered by type; counting them
    // would give too many rows.
    for (const auto& child : m_requests->getContainer()->getChildren())
        if (auto* row = dynamic_cast<GangManageScrollItem*>(child.get()))
            found.push_back(row);
    return found;
}

// Reads the guild state each time, so the buttons follow founding, joining or leaving without a
// notification of their own. Exactly one of the two is enabled after each pass.
void GangManagePanel::update(float)
{
    if (!utilUi::getIsReallyVisible(this))
        return;
    m_found->setEnabled(!gang().getHasGang());
    m_leave->setEnabled(gang().getHasGang());
}

void GangManagePanel::_createGang()
{
    const PartyValueSetData& values = PartyValueSet::instance()->GetPartyValueSetData();
    // Having exactly the price is enough. With less, neither the list is asked for nor the dialog
    // opened.
    if (user().copper < values.CreatePartyCopper)
        return showMessage("tongbibuzu");
    // The dialog compares the typed name with the list, which may come after it opens.
    if (gang().getVecGangBriefInfo().empty())
        sendAndLock(msg::AskGuildList{});
    if (CGameSystem* system = GetGameSystemPtr())
        system->add(create<GangCreateDialog>(), {.z = 0});
}

void GangManagePanel::_exitGang()
{
    if (gang().getHasGang())
        confirmLeavingGang();
}

// Does not test whether there is a guild; _exitGang() does so before calling. The question is
// chosen from the members known now, and LeaveGuild is sent only from the confirm callback.
void confirmLeavingGang()
{
    const std::string_view question = gangRules::leaveQuestion(gang().getMyGangInfo(), user().userId);
    askToConfirm({.text = {{text(question), kPlainText}}, .onConfirm = [] { sendAndLock(msg::LeaveGuild{}); }});
}

} // namespace wuxia
