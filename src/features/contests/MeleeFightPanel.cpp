/*
 * Shows the melee contest from the shared meleeFight() data. The constructor builds the fixed
 * board; updateResultData rebuilds the scrolling list, header first, and updateRankData refills
 * the three slots, on opening as well as from the listener callbacks. update runs per frame and
 * moves the slider and the countdown in the row of the match under way. A replay leaves for the
 * melee scene, so the scroll offset is parked in meleeFight() beforehand and taken up again when
 * the panel next opens.
 */
#include "features/contests/MeleeFightPanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "config/ContestTables.h"
#include "data/GameData.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/contests/ActivityEntranceInfo.h"
#include "data/contests/TimeControl.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsInfo.h"
#include "data/heroes/MethodManager.h"
#include "features/arena/CGameAthletePanel.h"
#include "features/arena/FightDetail.h"
#include "features/contests/MeleeRules.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/loading/SceneBase.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr Size kListSize{595, 446};
// The first match row is 30 higher than the others: the header's separator hangs 20 below the
// header, which is height 160 in that row, and must clear the match title at 130.
constexpr float kHeaderHeight = 452, kFirstRowHeight = 180, kRowHeight = 150;
constexpr float kSlotHeights[] = {348, 185, 28};
/// The place's numeral stands out of the slot's left edge: far enough in, it stays on the card.
constexpr float kSlotLeft = 34;
constexpr Color kRuleText = kPlainText;
// kGreyTag marks both the grey button in the header's menu and the caption inside that button. The
// two lookups start from different parents, so they don't collide.
constexpr int kRegisterTag = 1, kGreyTag = 2;

// In the melee scene the panel lies over a replay, which changes two things: its touch priorities,
// and where closing it leads.
bool inReplayScene()
{
    return GetCurSceneState() == sceneState::Melee;
}

// The server time is turned into text and read back as hour, minute and second. If that fails, the
// fields that were not read keep their 0.
ClockTime clockOf(std::int64_t serverTime)
{
    const std::string text = TimeControl::getTimeStringByInt(serverTime);
    ClockTime clock;
    if (std::sscanf(text.c_str(), "%d:%d:%d", &clock.hour, &clock.minute, &clock.second) != 3)
        check(false, "MeleeFightPanel: no clock in %s", text);
    return clock;
}

// The pause between matches comes from row 1 of the table. A missing row gives 0, which
// getTimeCountString refuses, so update then shows no count.
int pauseSeconds()
{
    const PlayerFightConfData* row = PlayerFightConf::instance()->find(1);
    return row ? row->Pause_Time : 0;
}

// buildResultRow asks for grey on the loser's side, and for neither side while the match is still
// being fought.
Node* portrait(const MeleePlayer& player, bool grey)
{
    auto* face = sprite(ResourceData::GetUserIcon(player.sex, player.face));
    face->setScale(0.7376f);
    utilUi::setNodeGrayScale(face, grey);
    return face;
}

} // namespace

// The id is read when the button is tapped, not when it is built, so a later setUserId redirects
// the same button. The slots of the streak board rely on this.
PlayerInfoBtn::PlayerInfoBtn(int touchPriority, std::function<void(int userId)> onTap)
{
    add(menu(touchPriority))->add(button("t_anniu_017.png", [this, onTap] { onTap(m_userId); }));
}

MeleeRewardTips::MeleeRewardTips(int touchPriority)
{
    loadAtlas("gameSystem.plist");
    m_back = add(nineSlice("t_tubiaoxiangxixinxi_002.png", {260, 120}));
    // The lines are laid out downwards from 0 at negative heights, because the height of the back
    // is known only after the last line. _buildShow then lifts this group by that height.
    m_content = m_back->add(group());
    setVisible(false);
    setTouchPriority(touchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

bool MeleeRewardTips::onTouchBegan(const Touch&)
{
    setVisible(false);
    return false;
}

void MeleeRewardTips::showTips(int place)
{
    _buildShow(place);
    _setPosition(place);
    setVisible(true);
}

// Each line takes 38, starting at -75 under the title. Ingots, copper and one kind of goods end at
// m_y = -189, so the back becomes 189 high and the group moves up by 189, which puts the title at
// 164. A single line ends at -113 and gets the minimum of 120.
void MeleeRewardTips::_buildShow(int place)
{
    m_content->removeAllChildren();
    const PlayerFightRewardConfData* row = PlayerFightRewardConf::instance()->find(place);
    if (!row)
        return;
    const float width = m_back->getContentSize().width;
    m_content->add(label(text("dijiminglibao", place), 20, kGoldText), {.at = {width / 2, -25}});
    m_content->add(sprite("t_fengexian_002.png"), {.at = {width / 2, -48}, .rotation = 90});
    m_y = -75;
    const auto valueLine = [this](PureNumType type, std::int64_t amount) {
        m_content->add(sprite(smallIconWithPureNumType(type)), {.at = {30, m_y + 12}, .anchor = {0, 1}});
        m_content->add(label(utilString::resourcenumTostring(amount), 18, kValueText),
                       {.at = {68, m_y}, .anchor = {0, 0.5f}});
        m_y -= 38;
    };
    if (row->YuanBao > 0)
        valueLine(PureNumType::Ingots, row->YuanBao);
    if (row->CopperCoin > 0)
        valueLine(PureNumType::Copper, row->CopperCoin);
    for (const RewardItem& goods : row->goods) {
        // An id of 0 is an unused goods entry of the table row and takes up no line.
        if (goods.id == 0)
            continue;
        auto* name = m_content->add(label(GoodsInfo::getItemGoodsShowName(goods.id, goods.count, false), 18, kRuleText),
                                    {.at = {30, m_y}, .anchor = {0, 0.5f}});
        m_content->add(label(Strprintf("X%d", goods.count), 18, kValueText),
                       {.at = {30 + name->getContentSize().width + 30, m_y}, .anchor = {0, 0.5f}});
        m_y -= 38;
    }
    const float height = std::max(120.f, -m_y);
    m_back->setContentSize({width, height});
    m_content->setPosition(0, height);
}

// The anchor decides which way a taller back grows: down from the top for place 1, both ways for
// place 2, up from the bottom for place 3. A long reward list thus stays beside its slot.
void MeleeRewardTips::_setPosition(int place)
{
    const Point corner = fromBottomLeft(272, 0);
    switch (place) {
    case 1:
        m_back->setAnchor({0, 1});
        setPosition(corner.x, corner.y + 413);
        break;
    case 2:
        m_back->setAnchor({0, 0.5f});
        setPosition(corner.x, corner.y + 219);
        break;
    case 3:
        m_back->setAnchor({0, 0});
        setPosition(corner.x, corner.y + 42);
        break;
    default: check(false, "MeleeRewardTips::_setPosition: place %d", place);
    }
}

MeleeFightView::MeleeFightView(Size viewSize, int touchPriority)
    : ScrollView(viewSize, ScrollDirection::Vertical, touchPriority)
{}

// Heights count from the bottom, so the rows are placed from the full height downwards. A header
// of 452 and matches of 180 and 150 make 782: the header stands at 330, the first match at 150 and
// the second at 0. The old rows leave the container here, so pointers into them must be dropped by
// the caller.
void MeleeFightView::setRows(const std::vector<MeleeFightViewCell*>& rows)
{
    getContainer()->removeAllChildren();
    m_rows = rows;
    float total = 0;
    for (const MeleeFightViewCell* row : rows)
        total += row->getContentSize().height;
    setContentSize({getViewSize().width, total});
    for (MeleeFightViewCell* row : rows) {
        total -= row->getContentSize().height;
        getContainer()->add(row, {.at = {0, total}});
    }
}

MeleeFightPanel::MeleeFightPanel()
{
    loadAtlases({"commonResource.plist", "gamescene_ui.plist", "pvp_panel.plist", "pvpScene_scene.plist",
                 "jingjichang_balance.plist"});
    if (inReplayScene())
        setTouchPriority(priority::kMeleeOverReplay);
    buildBoard();
}

// Lower numbers are asked for touches first. With a panel priority of p, the menus have p - 1, the
// list p - 2 and the reward tips p - 3; this must start from the same priority as the constructor
// sets, or the order breaks over a replay.
int MeleeFightPanel::menuPriority() const
{
    return (inReplayScene() ? priority::kMeleeOverReplay : kTraits.touchPriority) - 1;
}

void MeleeFightPanel::buildBoard()
{
    Node* frame = addBoard(group({960, 576}), {.at = screenCenter(), .anchor = {0.5f, 0.5f}});
    frame->add(nineSlice("t_zhutikuang_001.png", {960, 576}), {.at = {480, 288}, .z = -1});
    auto* titleBar = frame->add(sprite("t_zhubiaoti_002.png"), {.at = {482, 540}});
    titleBar->add(sprite("qunyinzhan_wenzi_qunyingzhan.png"), {.at = centerOf(titleBar)});
    frame->add(nineSlice("t_zhutikuang_002.png", {261, 481}), {.at = {24, 17}, .anchor = {0, 0}});
    frame->add(nineSlice("t_zhutikuang_003.png", {252, 157}), {.at = {28, 339}, .anchor = {0, 0}});
    frame->add(nineSlice("t_zhutikuang_003.png", {252, 157}), {.at = {28, 21}, .anchor = {0, 0}});
    frame->add(nineSlice("t_zhutikuang_002.png", {637, 481}), {.at = {296, 17}, .anchor = {0, 0}});
    frame->add(nineSlice("t_zhutikuang_003.png", {594, 453}), {.at = {310, 30}, .anchor = {0, 0}});
    // The streak board's title heads its column: among the places it would stand on the second one.
    frame->add(sprite("qunyingzhan_lianshengbang_001.png"), {.at = {154, 516}, .z = 2});
    m_list = frame->add(create<MeleeFightView>(kListSize, menuPriority() - 1), {.at = {310, 34}});
    m_slider = frame->add(create<ScrollViewSlider>(455), {.at = {909, 485}, .z = 2, .visible = false});

    auto* buttons = frame->add(menu(menuPriority()), {.z = 3});
    buttons->add(button("t_guanbi_001.png", [this] { menu_close(); }), {.at = {952, 566}, .anchor = {1, 1}});
    for (int i = 0; i < 3; ++i) {
        Node* node = frame->add(group(), {.at = {kSlotLeft, kSlotHeights[i]}});
        Slot& slot = m_slots[i];
        node->add(sprite("t_touxiangkuang_002.png"), {.at = {73, 77}});
        slot.portrait = node->add(sprite("t_houbutouxiang_001.png"), {.at = {73, 72}, .z = 1, .scale = 0.7376f});
        slot.streak = node->add(digitLabel("0", "font/t_shuzi_004.png", {32, 38}), {.at = {185, 95}, .z = 1});
        // Anchored at its right end, the number grows to the left when the streak gains a digit.
        slot.streak->setAnchor({1, 0});
        slot.mark = node->add(sprite("qunyingzhan_liansheng_001.png"), {.at = {170, 123}, .anchor = {0, 1}, .z = 1});
        node->add(sprite("t_shuzhiditu_001.png"), {.at = {83, 17}});
        slot.name = node->add(label(text("weizhiwanjia"), 18, kRuleText), {.at = {73, 17}, .z = 1});
        node->add(sprite(Strprintf("qunyinzhan_wenzi_%d.png", i + 1)), {.at = {17, 50}, .z = 2});
        node->add(sprite("qunyinzhan_wenzi_ming.png"), {.at = {38, 44}, .z = 2});
        slot.playerButton = node->add(create<PlayerInfoBtn>(menuPriority(), [this](int id) { menu_playerDetail(id); }),
                                      {.at = {20, 117}, .z = 3});
        auto* slotButtons = node->add(menu(menuPriority()), {.z = 3});
        slotButtons->add(button("button_kuaijie_11.png", [this, i] { menu_reward(i + 1); }),
                         {.at = {209, 30}, .tag = i});
    }
    frame->add(nineSlice("t_zhutikuang_007.png", {960, 576}, {40, 40, 20, 20}), {.at = {480, 288}, .z = 4});
    // The tips come before the list, which comes before the menus.
    m_tips = add(create<MeleeRewardTips>(menuPriority() - 2), {.z = 6});
}

// The board is first filled from the data already held, then fresh data is requested; later
// changes come in through the listener. resumeViewOffset has to follow updateResultData, which
// scrolls to the newest match and would undo it.
void MeleeFightPanel::ShowMeleeFightPanel()
{
    open([this] {
        updateResultData();
        updateRankData();
        resumeViewOffset();
        m_asListener = meleeFight().addListener(*this);
        m_asObserver = installStateObserver(*this);
        scheduleUpdate();
    });
    meleeFight().requestMeleeInfo();
}

// The saved offset serves one opening: an empty record replaces it after use. Without a valid one,
// the list stays where updateResultData left it.
void MeleeFightPanel::resumeViewOffset()
{
    const SMeleeViewBakData saved = meleeFight().getViewBakData();
    if (!saved.valid)
        return;
    m_list->setContentOffset({0, saved.offset});
    meleeFight().setViewBakData({});
}

void MeleeFightPanel::backUpViewOffset()
{
    meleeFight().setViewBakData(
        {.resultCount = meleeFight().getMeleeResultCount(), .offset = m_list->getContentOffset().y, .valid = true});
}

// Both subscriptions and the frame updates end before the panel closes, so no callback rebuilds a
// closed board. ShowMeleeFightPanel sets all three up again.
void MeleeFightPanel::HideMeleeFightPanel()
{
    m_asListener = {};
    m_asObserver = {};
    unscheduleUpdate();
    close();
}

void MeleeFightPanel::onUpdateMeleeFightInfo()
{
    updateResultData();
    updateRankData();
}

void MeleeFightPanel::onUpdateMeleeResultData()
{
    updateResultData();
}

void MeleeFightPanel::onUpdateMeleeState()
{
    updateMeleeState();
}

// The observer is told of records of other types too, and those must not start a melee replay.
void MeleeFightPanel::onFightDetailReady(eDetailType type, std::int64_t)
{
    if (type == eDetailType::Melee)
        goOnShowDetail();
}

void MeleeFightPanel::updateResultData()
{
    // Stored once for the whole rebuild, so all rows agree on having a replay button, and so that
    // scheduleCheckFightDetialAble can tell when the answer changes.
    m_detailAble = meleeFight().isFightDetailAble();
    // The label belongs to a row that setRows is about to remove. It is cleared before the rows
    // are built, because buildResultRow sets it again for a match under way.
    m_countdown = nullptr;
    const int count = meleeFight().getMeleeResultCount();
    std::vector<MeleeFightViewCell*> rows{buildHeader()};
    for (int n = 1; n <= count; ++n)
        rows.push_back(buildResultRow(n));
    m_list->setRows(rows);
    // The newest matches, at the end of the list, are in view.
    m_list->setContentOffset({0, 0});
}

void MeleeFightPanel::updateRankData()
{
    // All three slots go back to their empty look first, since the ranking may name fewer places
    // than before and a slot would otherwise keep its former player.
    for (Slot& slot : m_slots) {
        slot.streak->setVisible(false);
        slot.mark->setVisible(false);
        slot.playerButton->setVisible(false);
        slot.playerButton->setUserId(0);
        slot.portrait->setPicture("t_houbutouxiang_001.png");
        slot.name->setText(text("weizhiwanjia"));
    }
    for (const SMeleeRankData& rank : meleeFight().getMeleeRank()) {
        // Everything of an entry goes to the slot of its place, so that each button opens the player it shows.
        if (!check(rank.place >= 1 && rank.place <= 3, "updateRankData: place %d", rank.place))
            continue;
        // Places count from 1 and slots from 0; the check above keeps the index within 0 to 2.
        Slot& slot = m_slots[rank.place - 1];
        slot.streak->setVisible(true);
        slot.mark->setVisible(true);
        slot.playerButton->setVisible(true);
        slot.playerButton->setUserId(rank.player.userId);
        slot.portrait->setPicture(ResourceData::GetUserIcon(rank.player.sex, rank.player.face));
        slot.name->setText(rank.player.name);
        slot.streak->setText(Strprintf("%d", rank.winCount));
    }
}

// The state decides both which register button the header shows and whether the last row counts
// down or shows a result, so the whole list is rebuilt.
void MeleeFightPanel::updateMeleeState()
{
    updateResultData();
}

MeleeFightViewCell* MeleeFightPanel::buildHeader()
{
    auto* row = create<MeleeFightViewCell>(Size{kListSize.width, kHeaderHeight});
    row->add(label(text("qunyingzhanguize"), 25, kValueText), {.at = {306, 421}});
    row->add(sprite("t_fengexian_002.png"), {.at = {306, 396}, .scale = 2, .rotation = 90});
    constexpr float kRuleHeights[] = {386, 355, 319, 252, 176};
    for (int k = 0; k < 5; ++k)
        row->add(boxLabel(text(Strprintf("qunyingzhanguize%d", k + 1)), 18, kRuleText, {540, 0}),
                 {.at = {45, kRuleHeights[k]}, .anchor = {0, 1}});
    // There are five texts but four numbers: the second text, at 355, continues rule 1. The
    // numbers stand at the heights of texts 1, 3, 4 and 5, so the two tables must be changed
    // together.
    constexpr float kNumberHeights[] = {386, 319, 252, 176};
    for (int k = 0; k < 4; ++k)
        row->add(label(Strprintf("%d: ", k + 1), 18, kRuleText), {.at = {18, kNumberHeights[k]}, .anchor = {0, 1}});

    auto* buttons = row->add(menu(menuPriority()), {.z = 2});
    buttons->add(captionButton("t_anniu_037.png", {.key = "baoming", .size = 30}, [this] { menu_fightRegister(); }),
                 {.at = {290, 40}, .tag = kRegisterTag, .scale = 0.6f});
    // The grey copy says why no one can enter now.
    auto* grey = buttons->add(button(
                                  "t_anniu_037.png", [] { menu_closedRegister(); }, Press::Still),
                              {.at = {290, 40}, .tag = kGreyTag, .scale = 0.6f});
    grey->add(label(text("baoming"), 30), {.at = centerOf(grey), .tag = kGreyTag});
    utilUi::setNodeGrayScale(grey);
    row->add(nineSlice("t_ditufengexian_001.png", {585, 4}), {.at = {297, -20}});
    const MeleeFightInfo& melee = meleeFight();
    // Being registered comes first: a registered player gets state 1 even while registration is
    // still open for others.
    setRegBtnState(row, melee.isRegisterFight() ? 1 : melee.getMeleeState() == MeleeState::Registration ? 0 : 2);
    return row;
}

// States 1 and 2 both show the grey button, and only 1 changes its caption. The caption is never
// set back here, because each rebuild of the list makes a new header. A null header ends at the
// check without effect.
void MeleeFightPanel::setRegBtnState(MeleeFightViewCell* header, int state)
{
    // Every child of the header is untagged: its menu is the one menu among them.
    Node* buttons = nullptr;
    if (header)
        for (const Ref<Node>& child : header->getChildren())
            if (!buttons && dynamic_cast<Menu*>(child.get()))
                buttons = child.get();
    Node* registerButton = buttons ? buttons->findChild<Node>(kRegisterTag) : nullptr;
    Node* grey = buttons ? buttons->findChild<Node>(kGreyTag) : nullptr;
    if (!check(registerButton && grey, "setRegBtnState: not the header"))
        return;
    registerButton->setVisible(state == 0);
    grey->setVisible(state != 0);
    if (state == 1)
        grey->findChild<Label>(kGreyTag)->setText(text("yibaoming"));
}

// Matches count from 1 in the rows and on the buttons, but from 0 in the data, hence the n - 1.
MeleeFightViewCell* MeleeFightPanel::buildResultRow(int n)
{
    const SMeleeResultData* result = meleeFight().getMeleeResultByIdx(n - 1);
    const float height = n == 1 ? kFirstRowHeight : kRowHeight;
    auto* row = create<MeleeFightViewCell>(Size{kListSize.width, height});
    // A match without data still gets an empty row of full height, so that row n of the list
    // remains match n.
    if (!check(result, "buildResultRow: no result %d", n - 1))
        return row;
    const int count = meleeFight().getMeleeResultCount();
    // While the contest runs, the last entry is the match being fought: its winCount is not shown
    // as a result yet.
    const bool fighting = meleeFight().getMeleeState() == MeleeState::Running && n == count;
    // The count is the left player's streak, so 0 means that the left player lost this match.
    const bool won = result->winCount > 0;

    row->add(label(text("dijichang", n), 20, kValueText), {.at = {297, 130}});
    row->add(portrait(result->left, !fighting && !won), {.at = {138, 83}});
    row->add(label(result->left.name, 18), {.at = {138, 22}});
    row->add(portrait(result->right, !fighting && won), {.at = {430, 83}});
    row->add(label(result->right.name, 18), {.at = {430, 22}});
    row->add(create<PlayerInfoBtn>(menuPriority(), [this](int id) { menu_playerDetail(id); }),
             {.at = {480, 120}, .z = 3})
        ->setUserId(result->right.userId);
    auto* buttons = row->add(menu(menuPriority()), {.z = 3});

    if (fighting) {
        row->add(sprite("vs2_v.png"), {.at = {282, 90}, .scale = 0.4f});
        row->add(sprite("vs2_s.png"), {.at = {312, 90}, .scale = 0.4f});
        m_countdown = row->add(label("00:00", 20, kGoldText), {.at = {297, 50}});
        row->add(playLooped("texiao/ui/zhandouli_tx01/zhandouli_tx01.ani"), {.at = {297, 83}});
    } else {
        row->add(sprite(won ? "jingjichang_shengli_001.png" : "jingjichang_shibai_001.png"),
                 {.at = {297, 90}, .scale = 0.4f});
        // The mark lies over the loser's portrait: 430 is the right player's place, taken when the
        // left one won, and 138 the left player's.
        row->add(sprite("qunyingzhan_zhanbai_001.png"), {.at = {won ? 430.f : 138.f, 83}, .z = 2});
        if (won) {
            row->add(digitLabel(Strprintf("%d", result->winCount), "font/t_shuzi_004.png", {32, 38}),
                     {.at = {190, 100}});
            row->add(sprite("qunyingzhan_liansheng_001.png"), {.at = {240, 118}});
        }
        const float end =
            addRow(row, {225, 40},
                   {label(text("huode"), 18), sprite(smallIconWithPureNumType(PureNumType::Copper)),
                    label(Strprintf("%d", MeleeFightInfo::getRewardByWinCount(result->winCount)), 18, kGoldText)},
                   4);
        (void)end;
    }
    if (m_detailAble)
        buttons->add(
            captionButton("t_anniu_054.png", {.key = "zhanbao", .size = 22}, [this, n] { menu_fightDetail(n); }),
            {.at = {540, 40}, .tag = n, .scale = 0.7f});
    if (n != count)
        row->add(nineSlice("t_ditufengexian_001.png", {585, 4}), {.at = {297, 0}});
    // A result row's children carry its index, the header's none.
    for (const Ref<Node>& child : row->getChildren())
        child->setTag(n);
    return row;
}

void MeleeFightPanel::update(float)
{
    // This comes first because it may rebuild the list, which replaces the m_countdown used below,
    // and because it has to run in every contest state, also when the countdown returns early.
    scheduleCheckFightDetialAble();
    const bool listed = meleeFight().getMeleeResultCount() > 0;
    m_slider->setVisible(listed);
    if (listed)
        m_slider->updateSlider(m_list);
    if (meleeFight().getMeleeState() != MeleeState::Running || !m_countdown)
        return;
    const auto start = entrances().getMeleeFightStartTime();
    if (!start)
        return;
    const ClockTime now = clockOf(gameData().GetServerTime());
    const ClockTime began{start->hour, start->minute, 0};
    const int pause = pauseSeconds();
    const std::optional<std::string> rest = getTimeCountString(pause, began, now);
    // Dropping the label ends the count until the next rebuild, so the check reports a bad pause
    // once and not at each frame.
    if (!rest) {
        // The table's pause must be whole minutes; without them there is no count to show.
        check(false, "MeleeFightPanel: Pause_Time %d is no multiple of a minute", pause);
        m_countdown = nullptr;
        return;
    }
    // The count holds at zero until the results catch up with the clock. With a start at 20:00, a
    // pause of 300 and one result, 20:05:03 is already in match 2, so "00:00" is shown rather than
    // "04:57".
    m_countdown->setText(isServerTimeDelay(meleeFight().getMeleeResultCount(), pause, began, now) ? "00:00" : *rest);
}

// Once the answer turns false, updateResultData stores it in m_detailAble, so the next frame does
// not rebuild again. A rebuild at each frame would keep throwing the list back to its end.
void MeleeFightPanel::scheduleCheckFightDetialAble()
{
    // When the time for replays ends while the panel is open, the list loses its replay buttons once.
    if (meleeFight().isFightDetailAble())
        m_detailAble = true;
    else if (m_detailAble)
        updateResultData();
}

void MeleeFightPanel::menu_playerDetail(int userId)
{
    CGameAthletePanel::PvpDetail(userId);
}

// Over a replay there is nothing to return to beneath the panel, so closing it leaves the scene
// for the city.
void MeleeFightPanel::menu_close()
{
    if (inReplayScene())
        return InitSceneTo(SceneInitType::City);
    HideMeleeFightPanel();
}

void MeleeFightPanel::menu_fightRegister()
{
    // The melee fights with the current lineup, so one without heroes is not entered.
    if (!methods().MethodLessOneHero(true))
        return;
    meleeFight().registerMeleeFight();
    // The header row is changed in place instead of rebuilding the list, which would scroll away
    // from the button just pressed.
    setRegBtnState(m_list->rows().empty() ? nullptr : m_list->rows().front(), 1);
}

// Being registered is tested before the running state, so a registered player is told so even
// after the matches have begun.
void MeleeFightPanel::menu_closedRegister()
{
    const MeleeFightInfo& melee = meleeFight();
    showMessage(melee.isRegisterFight()                        ? "yibaoming"
                : melee.getMeleeState() == MeleeState::Running ? "qunyingzhan_yikaisai"
                                                               : "qunyingzhan_weikaifang");
}

void MeleeFightPanel::menu_fightDetail(int n)
{
    // The row is remembered because a record that has to be requested arrives later, and
    // goOnShowDetail finds its match through this number. The row tapped last counts.
    m_replayRow = n;
    const SMeleeResultData* result = meleeFight().getMeleeResultByIdx(n - 1);
    if (!result)
        return;
    if (const SFightDetailData* detail = meleeFight().getFightDetailById(result->detailId))
        return showFightDetail(*detail);
    meleeFight().requestDetail(eDetailType::Melee, result->detailId);
}

// The match is looked up afresh, since the results may have changed while the record was on its
// way. Without a match or a record, a message takes the replay's place.
void MeleeFightPanel::goOnShowDetail()
{
    const SMeleeResultData* result = meleeFight().getMeleeResultByIdx(m_replayRow - 1);
    const SFightDetailData* detail = result ? meleeFight().getFightDetailById(result->detailId) : nullptr;
    if (!detail)
        return showMessage("huoquzhanbaoxinxicuowu");
    showFightDetail(*detail);
}

void MeleeFightPanel::showFightDetail(const SFightDetailData& detail)
{
    // The offset is read while this list is still on screen, before the scene changes, so that the
    // panel opened after the replay can return to the same rows.
    meleeFight().setViewBakData(
        {.resultCount = meleeFight().getMeleeResultCount(), .offset = m_list->getContentOffset().y, .valid = true});
    const DetailStart start = readRecordedFight(detail, FightType::MeleeReplay);
    if (start == DetailStart::Started)
        return InitSceneTo(SceneInitType::Melee);
    // A broken record ends here without a dialog; the remaining outcomes each have a text that
    // tells the player why the replay cannot start.
    if (start == DetailStart::Broken)
        return;
    CGameMessageDlg* dialog = CGameMessageDlg::create(true, {});
    dialog->SetItemVisible(true, false);
    dialog->ShowGameMessageDlg("%cffea00" + text(noCharacterText(start)), true);
}

void MeleeFightPanel::menu_reward(int place)
{
    m_tips->showTips(place);
}

bool MeleeFightPanel::onTouchBegan(const Touch& touch)
{
    // A touch anywhere puts the tips away, and goes on as it would.
    m_tips->setVisible(false);
    return Panel::onTouchBegan(touch);
}

} // namespace wuxia
