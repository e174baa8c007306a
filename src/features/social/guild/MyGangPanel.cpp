/*
 * Builds the guild tab once and then keeps it current in two ways. The member rows are rebuilt
 * when kUpdateMyGang arrives, while the labels, the sign-in button and the leaders are refreshed
 * by update() on each shown frame. A tap on a row goes to the panel, which moves the highlight and
 * hands the member's id and job to the four-button control; the control asks guildRules what is
 * allowed and sends the request. A separate touch layer clears the selection as soon as a new
 * touch begins. Rows and layers reach the panel through its singleton pointer and do nothing when
 * there is none.
 */
#include "features/social/guild/MyGangPanel.h"

#include "base/Format.h"
#include "config/Quality.h"
#include "config/SocialTables.h"
#include "data/UserInfo.h"
#include "data/social/FriendManager.h"
#include "data/social/GangManager.h"
#include "features/social/GuildMessages.h"
#include "features/social/guild/GameGangPanel.h"
#include "features/social/guild/GangScrollThumb.h"
#include "features/social/guild/GuildRules.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr int kMenuPriority = GameGangPanel::kMenuPriority;
constexpr int kRowPriority = GameGangPanel::kMenuPriority;
constexpr int kViewPriority = GameGangPanel::kListPriority;
// The control has the lowest number, then this layer, then the rows. The control's buttons thus
// come before the layer that would hide them, and an old selection is cleared before a row takes
// the touch.
constexpr int kReplyerPriority = GameGangPanel::kMenuPriority - 1;
constexpr int kControlPriority = GameGangPanel::kMenuPriority - 2;
constexpr Size kViewSize{592, 270};
constexpr Size kRowSize{592, MyGangScrollItem::kHeight};
// How far, in points, a finger may stray from where it went down before the touch counts as a drag
// of the list instead of a tap.
constexpr float kTapReach = 10;
constexpr float kLeaderLineGap = 37;
constexpr Color kGuildNameColor = kGoldText;
constexpr Color kExpelText = kPlainText;

// The children of the tab that the refresh finds again.
enum Tag {
    kView = 1,
    kControl,
    kThumb,
    kGuildName,
    kGuildRank,
    kGuildLevel,
    kGuildExp,
    kHeadCount,
    kOwnJob,
    kOwnRank,
    kOwnBanggong,
    kSignInCopper,
    kLeaders
};

Color plain()
{
    return colorOfQuality(kLowestQuality);
}

// The config is keyed by the job's integer value, so the numbering of GangOccupation must stay in
// step with that table.
Color jobColor(GangOccupation job)
{
    return PartyValueSet::getColorWithOccupation(static_cast<int>(job));
}

std::string jobName(GangOccupation job)
{
    return PartyValueSet::getNameWithOccupation(static_cast<int>(job));
}

// The art is a vertical strip 4 wide; turned by 90 degrees, its length runs across the panel.
Node* separator(float length)
{
    auto* line = nineSlice("t_fengexian_002.png", {4, length});
    line->setRotation(90);
    return line;
}

const PartyValueSetData& values()
{
    return PartyValueSet::instance()->GetPartyValueSetData();
}

/// The player's own record; an empty one while the player is no member.
GangPersonInfo own()
{
    for (const GangPersonInfo& member : gang().getMyGangInfo().members)
        if (member.playerId == user().userId)
            return member;
    return {};
}

} // namespace

// The id and job are copied out of the record, so the row does not depend on the member list after
// it is built. A changed job reaches it only through a rebuild in updateScrollView().
MyGangScrollItem::MyGangScrollItem(const GangPersonInfo& member)
    : m_playerId(member.playerId), m_occupation(member.occupation)
{
    setContentSize(kRowSize);
    add(separator(538), {.at = {296, 0}});
    const Color color = jobColor(member.occupation);
    add(label(std::to_string(member.order), 20, plain()), {.at = {36, 27}});
    add(label(member.nickname, 18, color), {.at = {126, 28}});
    add(label(jobName(member.occupation), 20, color), {.at = {278, 28}});
    add(label(Strprintf("lv%d", member.level), 20, plain()), {.at = {392, 28}});
    add(label(std::to_string(member.banggong), 20, plain()), {.at = {504, 28}});
    setTouchPriority(kRowPriority);
    // The row lets the touch pass on, so that a drag that starts on it can still scroll the list.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

bool MyGangScrollItem::onTouchBegan(const Touch& touch)
{
    const auto* view = findAncestor<ScrollView>();
    // A row scrolled out of the view still has its place in the container, so the point must lie
    // inside the view as well as inside the row. Without a ScrollView above it, the row alone
    // decides.
    m_isTap = isShown() && containsWorldPoint(touch.location) && (!view || view->containsWorldPoint(touch.location));
    m_touchStart = touch.location;
    return m_isTap;
}

void MyGangScrollItem::onTouchMoved(const Touch& touch)
{
    // Once lost, the tap does not come back, even if the finger returns to its starting point.
    if (distance(touch.location, m_touchStart) > kTapReach)
        m_isTap = false;
}

void MyGangScrollItem::onTouchEnded(const Touch& touch)
{
    // The exchange clears the flag whatever happens next, so one touch selects at most once. The
    // finger must also be lifted over the same row.
    if (std::exchange(m_isTap, false) && containsWorldPoint(touch.location))
        if (MyGangPanel* panel = MyGangPanel::getSingletonPtr())
            panel->selectMyGangScrollItem(this);
}

MyGangControlButton::MyGangControlButton() : m_menu(add(menu(kControlPriority), {.at = {0, 0}, .tag = 1}))
{
    struct Look {
        Button which;
        std::string_view caption;
        Point at;
        void (MyGangControlButton::*press)();
    };
    // Offsets from the control's centre: promote above, demote below, befriend left and expel
    // right.
    constexpr Look kLooks[] = {{kPromote, "shengzhi", {0, 66}, &MyGangControlButton::_promote},
                               {kDemote, "jiangzhi", {0, -66}, &MyGangControlButton::_demote},
                               {kBefriend, "haoyou", {-66, 0}, &MyGangControlButton::_befriend},
                               {kExpel, "tichu", {66, 0}, &MyGangControlButton::_expel}};
    for (const Look& look : kLooks) {
        add(sprite("gang_panel/t_anniudi_001.png"), {.at = look.at + Point{0, -2}, .z = -1});
        // The member pointer is copied into the closure because `look` is gone when the button is
        // pressed. The tag is the Button value, by which button() finds the item again.
        auto* item =
            m_menu->add(CControlTools::GetButton3("t_anniu_037.png", [this, press = look.press] { (this->*press)(); }),
                        {.at = look.at, .tag = look.which, .scale = 0.68f});
        add(label(text(look.caption), 22, plain()), {.at = look.at + Point{0, 2}, .z = 1});
        // Nothing can be pressed until selectMember() has set the rights for a member.
        item->setEnabled(false);
    }
}

MenuItem* MyGangControlButton::button(Button which) const
{
    // The constructor adds an item for each Button value, which lets callers use the result
    // without a null check.
    return m_menu->findChild<MenuItem>(which);
}

// Stores the target that the four handlers use later, so it has to run before the control is
// shown. The player's own job is looked up anew on each call, so a promotion since the last
// selection counts.
void MyGangControlButton::selectMember(int playerId, GangOccupation occupation, Point rowWorld)
{
    m_playerId = playerId;
    m_occupation = occupation;
    const GangPersonInfo player = own();
    if (const auto actions = guildRules::allowedActions(player.occupation, occupation, playerId == player.playerId)) {
        button(kPromote)->setEnabled(actions->promote);
        button(kDemote)->setEnabled(actions->demote);
        button(kBefriend)->setEnabled(actions->befriend);
        button(kExpel)->setEnabled(actions->expel);
    }
    // The row lives in the scrolled container and the control in the panel, so the place is passed
    // in world space and converted to the parent's. A row at world (300, 200) puts the control's
    // centre at world (757, 293).
    setPosition(getParent()->toLocal(rowWorld + Point{457, 93}));
}

void MyGangControlButton::_promote()
{
    // When the job is taken up, only the message appears: nothing is sent and the control stays
    // open for another choice.
    if (guildRules::isPromotionFull(gang().getMyGangInfo(), m_occupation))
        return showMessage("mubiaozhiweiyiman");
    sendAndLock(msg::Promote{m_playerId});
    setVisible(false);
}

void MyGangControlButton::_demote()
{
    if (guildRules::isDemotionFull(gang().getMyGangInfo(), m_occupation))
        return showMessage("mubiaozhiweiyiman");
    sendAndLock(msg::Demote{m_playerId});
    setVisible(false);
}

void MyGangControlButton::_befriend()
{
    // Unlike the other three actions, this goes through the friend manager and needs neither a
    // check of free places nor a confirmation.
    friends().sendFriendRequest(true, m_playerId, "");
    setVisible(false);
}

void MyGangControlButton::_expel()
{
    // The answer comes later, when the control may already stand at another member, so the dialog
    // keeps its own copy of the id instead of reading m_playerId.
    const int playerId = m_playerId;
    askToConfirm({.text = {{text("fire_gang_member_1"), kExpelText}},
                  .onConfirm = [playerId] { sendAndLock(msg::Expel{playerId}); }});
    setVisible(false);
}

MyGangReplyer::MyGangReplyer()
{
    setTouchPriority(kReplyerPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

// Has no bounds check, so a touch anywhere clears the selection while the tab is shown. Returning
// false leaves the touch to the layers behind; a tap on a row therefore hides the old selection at
// touch down and shows the new one at touch up.
bool MyGangReplyer::onTouchBegan(const Touch&)
{
    if (MyGangPanel* panel = MyGangPanel::getSingletonPtr(); panel && isShown())
        panel->hideSelectHighlight();
    return false;
}

// The build steps come before the first updateScrollView(), which needs m_view. The control and
// the leaders' node are added before any frame or tap can use them. The tab starts hidden, and
// update() idles until it is shown.
MyGangPanel::MyGangPanel()
{
    loadAtlases({"gang_panel.plist", "friend_flower_panel.plist", "pvp_panel.plist", "commonResource.plist"});
    buildLeftBox();
    buildRightBox();
    buildGuildBlock();
    buildPlayerBlock();
    buildSignIn();
    buildList();
    m_control = add(create<MyGangControlButton>(), {.z = 5, .tag = kControl, .visible = false});
    add(create<MyGangReplyer>());
    m_leaders = add(group(), {.at = fromTopLeft(145, 310), .z = 1, .tag = kLeaders});
    observe(kUpdateMyGang, [this] { updateScrollView(); });
    updateScrollView();
    scheduleUpdate();
    setVisible(false);
}

void MyGangPanel::buildLeftBox()
{
    add(nineSlice("t_zhutikuang_002.png", {262, 484}), {.at = fromTopLeft(24, 75), .anchor = kTopLeft});
    add(nineSlice("t_zhutikuang_003.png", {241, 463}), {.at = fromTopLeft(35, 86), .anchor = kTopLeft});
    add(separator(236), {.at = fromTopLeft(158, 278), .z = 1});
}

void MyGangPanel::buildRightBox()
{
    add(nineSlice("t_zhutikuang_002.png", {640, 484}), {.at = fromTopLeft(296, 75), .anchor = kTopLeft});
    add(nineSlice("t_zhutikuang_003.png", {612, 124}), {.at = fromTopLeft(309, 88), .anchor = kTopLeft});
    add(nineSlice("t_zhutikuang_003.png", {612, 329}), {.at = fromTopLeft(309, 221), .anchor = kTopLeft});
    add(nineSlice("hecheng_cailiaobiaoti_001.png", {604, 51}),
        {.at = fromTopLeft(313, 222), .anchor = kTopLeft, .z = 1});
    constexpr std::pair<std::string_view, float> kColumns[] = {
        {"bangpaichengyuan", 435}, {"zhiwei", 590}, {"dengji2", 706}, {"banggong2", 813}};
    for (const auto& [key, x] : kColumns)
        add(label(text(key), 22, kHeaderText), {.at = fromTopLeft(x, 246), .z = 2});
}

void MyGangPanel::buildGuildBlock()
{
    constexpr std::pair<std::string_view, Tag> kRows[] = {{"banghuimingcheng", kGuildName},
                                                          {"banghuipaiming", kGuildRank},
                                                          {"banghuidengji", kGuildLevel},
                                                          {"banghuijingyan", kGuildExp},
                                                          {"banghuirenshu", kHeadCount}};
    // The rows stand at 107, 143, 179, 215 and 251 below the top. Caption and value share x 145,
    // one anchored at its right edge and the other at its left, so they meet there whatever their
    // lengths.
    float down = 107;
    for (const auto& [key, tag] : kRows) {
        const Color color = tag == kGuildName ? kGuildNameColor : plain();
        add(label(Strprintf("%s : ", text(key)), 20, color), {.at = fromTopLeft(145, down), .anchor = kRight, .z = 1});
        // Starts empty; update() finds the label by its tag and fills it.
        add(label("", 20, color), {.at = fromTopLeft(145, down), .anchor = kLeft, .z = 1, .tag = tag});
        down += 36;
    }
}

void MyGangPanel::buildPlayerBlock()
{
    m_playerName = add(label("", 20, plain()), {.at = fromTopLeft(402, 147), .z = 1});
    for (const float down : {127, 163, 199})
        add(separator(236), {.at = fromTopLeft(600, down), .z = 1});
    constexpr std::pair<std::string_view, Tag> kRows[] = {
        {"bangpaizhiwei", kOwnJob}, {"banghuipaiming", kOwnRank}, {"wodebanggong", kOwnBanggong}};
    float down = 112;
    // The same pairing as in the guild block, at 112, 148 and 184, each row 15 above its
    // separator.
    for (const auto& [key, tag] : kRows) {
        add(label(Strprintf("%s : ", text(key)), 18, plain()),
            {.at = fromTopLeft(609, down), .anchor = kRight, .z = 1});
        add(label("", 18, plain()), {.at = fromTopLeft(609, down), .anchor = kLeft, .z = 1, .tag = tag});
        down += 36;
    }
}

void MyGangPanel::buildSignIn()
{
    // The copper depends on the guild's level, so this label has a tag and is refreshed. The
    // contribution below it is a fixed config value, written once.
    add(label("", 18, plain()), {.at = fromTopLeft(779, 110), .anchor = kLeft, .z = 1, .tag = kSignInCopper});
    add(label(Strprintf("%s+%d", text("banggong"), values().SignInGetPartyValue), 18, plain()),
        {.at = fromTopLeft(779, 137), .anchor = kLeft, .z = 1});
    auto* buttons = add(menu(kMenuPriority), {.z = 2});
    m_signIn = buttons->add(CControlTools::GetLabelButton3("t_anniu_036.png", {"jinriqiandao", 25, plain()}, plain(),
                                                           [] { sendAndLock(msg::GuildSignIn{}); }),
                            {.at = fromTopLeft(822, 178)});
}

void MyGangPanel::buildList()
{
    add(nineSlice("t_huadongtiaodi_002.png", {8, 277}), {.at = fromTopLeft(902, 274), .anchor = kTopLeft, .z = 1});
    m_view = add(create<ScrollView>(kViewSize, ScrollDirection::Vertical, kViewPriority),
                 {.at = fromTopLeft(313, 545), .z = 1, .tag = kView});
    m_view->setAutoAdapt(true, MyGangScrollItem::kHeight);
    // The thumb travels from 275 to 481 below the top, along the track added above.
    add(create<GangScrollThumb>(m_view, 901, 275, 206), {.z = 2, .tag = kThumb});
    // A child of the container, so it scrolls with the selected row; z -1 keeps it behind the
    // row's text.
    m_highlight = m_view->getContainer()->add(nineSlice("t_tiaomuwaikuang_001.png", {573, 76}),
                                              {.anchor = kLeft, .z = -1, .visible = false});
    // Drawn at its full height and squeezed to that of a row's text.
    m_highlight->setScaleY(60.f / 76);
}

void MyGangPanel::updateScrollView()
{
    Node* container = m_view->getContainer();
    // Walks a copy of the child list because removal changes the original. Only rows are taken
    // out: the highlight lives in the same container and must survive, since m_highlight keeps
    // pointing to it.
    for (const Ref<Node>& child : std::vector(container->getChildren()))
        if (dynamic_cast<MyGangScrollItem*>(child.get()))
            container->removeChild(child.get());
    const std::vector<GangPersonInfo>& members = gang().getMyGangInfo().members;
    const auto n = static_cast<int>(members.size());
    for (int i = 0; i < n; ++i)
        container->add(create<MyGangScrollItem>(members[i]),
                       {.at = {0, (n - 1 - i) * MyGangScrollItem::kHeight}, .anchor = kBottomLeft});
    const float height = n * MyGangScrollItem::kHeight;
    m_view->setContentSize({kViewSize.width, height});
    // Brings the first row to the view's top. Ten rows are 540 high and give offset -270; three
    // rows are 162 high and give 108, so a short list hangs from the top instead of resting at the
    // bottom.
    m_view->setContentOffset({0, kViewSize.height - height});
}

void MyGangPanel::selectMyGangScrollItem(MyGangScrollItem* item)
{
    // The row is placed by its bottom left corner and the highlight by the middle of its left
    // edge, hence half a row more: a row at 486 puts it at 513.
    m_highlight->setPosition(item->getPosition() + Point{0, MyGangScrollItem::kHeight / 2});
    m_highlight->setVisible(true);
    // Set up before it is shown, so the control does not appear with the previous member's rights
    // or place.
    m_control->selectMember(item->getPlayerId(), item->getOccupation(), item->getWorldPosition());
    m_control->setVisible(true);
}

void MyGangPanel::hideSelectHighlight()
{
    m_highlight->setVisible(false);
    m_control->setVisible(false);
}

void MyGangPanel::update(float)
{
    if (!isShown())
        return;
    const GangInfo& info = gang().getMyGangInfo();
    const GangPersonInfo player = own();
    // A tag without a label is passed over, and without a colour the label keeps the one it was
    // built with. Only the player's job needs a colour here, since it changes with the job.
    const auto set = [this](Tag tag, const std::string& value, std::optional<Color> color = {}) {
        if (auto* shown = findChild<Label>(tag)) {
            shown->setText(value);
            if (color)
                shown->setColor(*color);
        }
    };
    set(kGuildName, info.name);
    set(kGuildRank, std::to_string(info.rank));
    set(kGuildLevel, Strprintf("lv%d", info.level));
    set(kGuildExp, Strprintf("%d/%d", info.exp, guildRules::guildExpGoal(info.level)));
    set(kHeadCount, Strprintf("%d/%d", std::ssize(info.members), guildRules::guildMaxMembers(info.level)));
    set(kOwnJob, jobName(player.occupation), jobColor(player.occupation));
    set(kOwnRank, std::to_string(player.order));
    set(kOwnBanggong, std::to_string(player.banggong));
    set(kSignInCopper, Strprintf("%s+%d", text("icon2"), guildRules::signInCopper(info.level)));
    m_playerName->setText(user().name);
    refreshLeaders();
    // Follows the user's flag on each shown frame, so the button goes grey once the sign-in is
    // recorded there, with no message handled here.
    m_signIn->setEnabled(!user().gangSignedIn);
}

void MyGangPanel::refreshLeaders()
{
    std::vector<guildRules::LeaderLine> lines = guildRules::leaderLines(gang().getMyGangInfo());
    // Called on each shown frame, so the labels are rebuilt only when a job, a name or the order
    // has changed.
    if (lines == m_leaderLines && !m_leaders->getChildren().empty())
        return;
    m_leaderLines = std::move(lines);
    m_leaders->removeAllChildren();
    float down = 0;
    for (const auto& [job, name] : m_leaderLines) {
        const Color color = jobColor(job);
        // Lines go down from the node's origin at 0, -37, -74 and so on; job and name meet at x 0.
        m_leaders->add(label(Strprintf("%s : ", jobName(job)), 20, color), {.at = {0, -down}, .anchor = kRight});
        m_leaders->add(label(name, 18, color), {.at = {0, -down}, .anchor = kLeft});
        down += kLeaderLineGap;
    }
}

} // namespace wuxia
