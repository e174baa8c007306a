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
#include "features/arena/CGameAthletePanel.h"
#include "features/arena/FightDetail.h"
#include "features/contests/MeleeRules.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr Size kListSize{595, 446};
constexpr float kHeaderHeight = 452, kFirstRowHeight = 180, kRowHeight = 150;
constexpr float kSlotHeights[] = {348, 185, 28};
constexpr Color kRuleText{191, 189, 180};
constexpr Color kOrangeText{243, 152, 0};

bool inReplayScene()
{
    return GetCurSceneState() == sceneState::Melee;
}

ClockTime clockOf(std::int64_t serverTime)
{
    const std::string text = TimeControl::getTimeStringByInt(serverTime);
    ClockTime clock;
    if (std::sscanf(text.c_str(), "%d:%d:%d", &clock.hour, &clock.minute, &clock.second) != 3)
        check(false, "MeleeFightPanel: no clock in %s", text);
    return clock;
}

int pauseSeconds()
{
    const PlayerFightConfData* row = PlayerFightConf::instance()->find(1);
    return row ? row->Pause_Time : 0;
}

Node* portrait(const MeleePlayer& player, bool grey)
{
    auto* face = sprite(ResourceData::GetUserIcon(player.sex, player.face));
    face->setScale(0.7376f);
    utilUi::setNodeGrayScale(face, grey);
    return face;
}

} // namespace

MeleeFightPanel::MeleeFightPanel()
{
    loadAtlases({"commonResource.plist", "gamescene_ui.plist", "pvp_panel.plist", "pvpScene_scene.plist",
                 "jingjichang_balance.plist"});
    if (inReplayScene())
        setTouchPriority(priority::kMeleeOverReplay);
    buildBoard();
}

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
    frame->add(sprite("qunyingzhan_lianshengbang_001.png"), {.at = {158, 275}, .z = 2});
    m_list =
        frame->add(create<ScrollView>(kListSize, ScrollDirection::Vertical, menuPriority() - 1), {.at = {310, 34}});

    auto* buttons = frame->add(menu(menuPriority()), {.z = 3});
    buttons->add(button("t_guanbi_001.png", [this] { menu_close(); }), {.at = {952, 566}, .anchor = {1, 1}});
    for (int i = 0; i < 3; ++i) {
        Node* node = frame->add(group(), {.at = {20, kSlotHeights[i]}});
        Slot& slot = m_slots[i];
        node->add(sprite("t_touxiangkuang_002.png"), {.at = {73, 77}});
        slot.portrait = node->add(sprite("t_houbutouxiang_001.png"), {.at = {73, 72}, .z = 1, .scale = 0.7376f});
        slot.streak = node->add(digitLabel("0", "font/t_shuzi_004.png", {32, 38}), {.at = {185, 95}, .z = 1});
        slot.streak->setAnchor({1, 0});
        slot.mark = node->add(sprite("qunyingzhan_liansheng_001.png"), {.at = {170, 123}, .anchor = {0, 1}, .z = 1});
        node->add(sprite("t_shuzhiditu_001.png"), {.at = {83, 17}});
        slot.name = node->add(label(text("weizhiwanjia"), 18, kRuleText), {.at = {73, 17}, .z = 1});
        node->add(sprite(Strprintf("qunyinzhan_wenzi_%d.png", i + 1)), {.at = {17, 50}, .z = 2});
        node->add(sprite("qunyinzhan_wenzi_ming.png"), {.at = {38, 44}, .z = 2});
        auto* slotButtons = node->add(menu(menuPriority()), {.z = 3});
        slot.playerButton =
            slotButtons->add(button("t_anniu_017.png", [this, i] { CGameAthletePanel::PvpDetail(m_slots[i].userId); }),
                             {.at = {20, 117}});
        slotButtons->add(button("button_kuaijie_11.png", [this, i] { menu_reward(i + 1); }),
                         {.at = {209, 30}, .tag = i});
    }
    frame->add(nineSlice("t_zhutikuang_007.png", {960, 576}, {40, 40, 20, 20}), {.at = {480, 288}, .z = 4});
}

void MeleeFightPanel::ShowMeleeFightPanel()
{
    open([this] {
        const SMeleeViewBakData saved = meleeFight().getViewBakData();
        updateResultData();
        updateRankData();
        if (saved.valid) {
            m_list->setContentOffset({0, saved.offset});
            meleeFight().setViewBakData({});
        }
        m_asListener = meleeFight().addListener(*this);
        m_asObserver = installStateObserver(*this);
        scheduleUpdate();
    });
    meleeFight().requestMeleeInfo();
}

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

void MeleeFightPanel::onFightDetailReady(eDetailType type, std::int64_t)
{
    if (type == eDetailType::Melee)
        goOnShowDetail();
}

void MeleeFightPanel::updateResultData()
{
    m_detailAble = meleeFight().isFightDetailAble();
    Node* content = m_list->getContainer();
    content->removeAllChildren();
    m_rows.clear();
    m_countdown = nullptr;
    const int count = meleeFight().getMeleeResultCount();
    std::vector<float> heights{kHeaderHeight};
    for (int n = 1; n <= count; ++n)
        heights.push_back(n == 1 ? kFirstRowHeight : kRowHeight);
    float total = 0;
    for (const float height : heights)
        total += height;
    m_list->setContentSize({kListSize.width, total});
    float top = total;
    for (int n = 0; n <= count; ++n) {
        top -= heights[n];
        m_rows.push_back(content->add(n == 0 ? buildHeader() : buildResultRow(n), {.at = {0, top}}));
    }
    // The newest matches, at the end of the list, are in view.
    m_list->setContentOffset({0, 0});
}

void MeleeFightPanel::updateRankData()
{
    for (Slot& slot : m_slots) {
        slot.streak->setVisible(false);
        slot.mark->setVisible(false);
        slot.playerButton->setVisible(false);
        slot.userId = 0;
        slot.portrait->setPicture("t_houbutouxiang_001.png");
        slot.name->setText(text("weizhiwanjia"));
    }
    for (const SMeleeRankData& rank : meleeFight().getMeleeRank()) {
        // Everything of an entry goes to the slot of its place, so that each button opens the player it shows.
        if (!check(rank.place >= 1 && rank.place <= 3, "updateRankData: place %d", rank.place))
            continue;
        Slot& slot = m_slots[rank.place - 1];
        slot.streak->setVisible(true);
        slot.mark->setVisible(true);
        slot.playerButton->setVisible(true);
        slot.userId = rank.player.userId;
        slot.portrait->setPicture(ResourceData::GetUserIcon(rank.player.sex, rank.player.face));
        slot.name->setText(rank.player.name);
        slot.streak->setText(Strprintf("%d", rank.winCount));
    }
}

void MeleeFightPanel::updateMeleeState()
{
    updateResultData();
}

Node* MeleeFightPanel::buildHeader()
{
    auto* row = group({kListSize.width, kHeaderHeight});
    row->add(label(text("qunyingzhanguize"), 25, kOrangeText), {.at = {306, 421}});
    row->add(sprite("t_fengexian_002.png"), {.at = {306, 396}, .scale = 2, .rotation = 90});
    constexpr float kRuleHeights[] = {386, 355, 319, 252, 176};
    for (int k = 0; k < 5; ++k)
        row->add(boxLabel(text(Strprintf("qunyingzhanguize%d", k + 1)), 18, kRuleText, {540, 0}),
                 {.at = {45, kRuleHeights[k]}, .anchor = {0, 1}});
    constexpr float kNumberHeights[] = {386, 319, 252, 176};
    for (int k = 0; k < 4; ++k)
        row->add(label(Strprintf("%d: ", k + 1), 18, kRuleText), {.at = {18, kNumberHeights[k]}, .anchor = {0, 1}});

    const MeleeFightInfo& melee = meleeFight();
    const int state = melee.isRegisterFight() ? 1 : melee.getMeleeState() == MeleeState::Registration ? 0 : 2;
    auto* buttons = row->add(menu(menuPriority()), {.z = 2});
    auto* registerButton =
        buttons->add(captionButton("t_anniu_037.png", {.key = "baoming", .size = 30}, [this] { menu_fightRegister(); }),
                     {.at = {290, 40}, .scale = 0.6f});
    registerButton->setVisible(state == 0);
    auto* grey = row->add(sprite("t_anniu_037.png"), {.at = {290, 40}, .scale = 0.6f});
    utilUi::setNodeGrayScale(grey);
    grey->add(label(text(state == 1 ? "yibaoming" : "baoming"), 30), {.at = centerOf(grey)});
    grey->setVisible(state != 0);
    return row;
}

Node* MeleeFightPanel::buildResultRow(int n)
{
    const SMeleeResultData* result = meleeFight().getMeleeResultByIdx(n - 1);
    const float height = n == 1 ? kFirstRowHeight : kRowHeight;
    auto* row = group({kListSize.width, height});
    if (!check(result, "buildResultRow: no result %d", n - 1))
        return row;
    const int count = meleeFight().getMeleeResultCount();
    const bool fighting = meleeFight().getMeleeState() == MeleeState::Running && n == count;
    const bool won = result->winCount > 0;

    row->add(label(text("dijichang", n), 20, kOrangeText), {.at = {297, 130}});
    row->add(portrait(result->left, !fighting && !won), {.at = {138, 83}});
    row->add(label(result->left.name, 18), {.at = {138, 22}});
    row->add(portrait(result->right, !fighting && won), {.at = {430, 83}});
    row->add(label(result->right.name, 18), {.at = {430, 22}});
    const int opponent = result->right.userId;
    auto* buttons = row->add(menu(menuPriority()), {.z = 3});
    buttons->add(button("t_anniu_017.png", [opponent] { CGameAthletePanel::PvpDetail(opponent); }), {.at = {480, 120}});

    if (fighting) {
        row->add(sprite("vs2_v.png"), {.at = {282, 90}, .scale = 0.4f});
        row->add(sprite("vs2_s.png"), {.at = {312, 90}, .scale = 0.4f});
        m_countdown = row->add(label("00:00", 20, kGoldText), {.at = {297, 50}});
        row->add(playLooped("texiao/ui/zhandouli_tx01/zhandouli_tx01.ani"), {.at = {297, 83}});
    } else {
        row->add(sprite(won ? "jingjichang_shengli_001.png" : "jingjichang_shibai_001.png"),
                 {.at = {297, 90}, .scale = 0.4f});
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
    return row;
}

void MeleeFightPanel::update(float)
{
    if (meleeFight().getMeleeState() != MeleeState::Running || !m_countdown)
        return;
    const auto start = entrances().getMeleeFightStartTime();
    if (!start)
        return;
    const ClockTime now = clockOf(gameData().GetServerTime());
    const ClockTime began{start->hour, start->minute, 0};
    const int pause = pauseSeconds();
    const std::optional<std::string> rest = meleeCountdown(pause, began, now);
    if (!rest) {
        // The table's pause must be whole minutes; without them there is no count to show.
        check(false, "MeleeFightPanel: Pause_Time %d is no multiple of a minute", pause);
        m_countdown = nullptr;
        return;
    }
    m_countdown->setText(meleeResultsBehind(meleeFight().getMeleeResultCount(), pause, began, now) ? "00:00" : *rest);
    if (m_detailAble != meleeFight().isFightDetailAble())
        updateResultData();
}

void MeleeFightPanel::menu_close()
{
    if (inReplayScene())
        return InitSceneTo(SceneInitType::City);
    HideMeleeFightPanel();
}

void MeleeFightPanel::menu_fightRegister()
{
    meleeFight().registerMeleeFight();
    updateResultData();
}

void MeleeFightPanel::menu_fightDetail(int n)
{
    m_replayRow = n;
    const SMeleeResultData* result = meleeFight().getMeleeResultByIdx(n - 1);
    if (!result)
        return;
    if (const SFightDetailData* detail = meleeFight().getFightDetailById(result->detailId))
        return showFightDetail(*detail);
    meleeFight().requestDetail(eDetailType::Melee, result->detailId);
}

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
    meleeFight().setViewBakData(
        {.resultCount = meleeFight().getMeleeResultCount(), .offset = m_list->getContentOffset().y, .valid = true});
    const DetailStart start = readRecordedFight(detail, FightType::MeleeReplay);
    if (start == DetailStart::Started)
        return InitSceneTo(SceneInitType::Melee);
    if (start == DetailStart::Broken)
        return;
    CGameMessageDlg* dialog = CGameMessageDlg::create(true, {});
    dialog->SetItemVisible(true, false);
    dialog->ShowGameMessageDlg("%cffea00" + text(noCharacterText(start)), true);
}

void MeleeFightPanel::menu_reward(int place)
{
    showRewardTips(place);
}

void MeleeFightPanel::showRewardTips(int place)
{
    if (m_tips)
        m_tips->removeFromParent();
    m_tips = nullptr;
    const PlayerFightRewardConfData* row = PlayerFightRewardConf::instance()->find(place);
    if (!row)
        return;
    std::vector<Node*> lines;
    lines.push_back(label(text("dijiminglibao", place), 20, kGoldText));
    if (row->YuanBao > 0)
        lines.push_back(label(
            Strprintf("%s %s", nameWithPureNumType(PureNumType::Ingots), utilString::resourcenumTostring(row->YuanBao)),
            18, kOrangeText));
    if (row->CopperCoin > 0)
        lines.push_back(label(Strprintf("%s %s", nameWithPureNumType(PureNumType::Copper),
                                        utilString::resourcenumTostring(row->CopperCoin)),
                              18, kOrangeText));
    for (const RewardItem& goods : row->goods)
        if (goods.id != 0)
            lines.push_back(
                label(Strprintf("%s X%d", GoodsInfo::getItemGoodsShowName(goods.id, goods.count, false), goods.count),
                      18, kRuleText));
    const float height = 38 * static_cast<float>(lines.size()) + 30;
    auto* tips = add(nineSlice("t_tubiaoxiangxixinxi_002.png", {260, height}), {.z = 6});
    for (std::size_t k = 0; k < lines.size(); ++k)
        tips->add(lines[k], {.at = {30, height - 30 - 38 * static_cast<float>(k)}, .anchor = {0, 0.5f}});
    const Point corner = fromBottomLeft(272, 0);
    switch (place) {
    case 1:
        tips->setAnchor({0, 1});
        tips->setPosition(corner.x, corner.y + 413);
        break;
    case 2:
        tips->setAnchor({0, 0.5f});
        tips->setPosition(corner.x, corner.y + 219);
        break;
    default:
        tips->setAnchor({0, 0});
        tips->setPosition(corner.x, corner.y + 42);
        break;
    }
    m_tips = tips;
}

bool MeleeFightPanel::onTouchBegan(const Touch& touch)
{
    // A touch anywhere puts the tips away, and goes on as it would.
    if (m_tips) {
        m_tips->removeFromParent();
        m_tips = nullptr;
    }
    return Panel::onTouchBegan(touch);
}

} // namespace wuxia
