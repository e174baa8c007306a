/*
 * Runs the poem contest: one line of a couplet is given, and the player taps characters into the
 * second line before the time runs out. An event with a question id leads to ShowPoemQuesTion,
 * which fills m_visit and the tiles; PoemFinish ends the visit, whether by a right answer, a paid
 * one, the countdown or giving up. Tiles do not travel between the rows: a move copies the
 * character to another tile and changes both statuses. CPoemRewardPanel shows the score's ladder
 * of rewards over it, and both panels read the progress from user().poem.
 */
#include "features/contests/CGamePoemPanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsInfo.h"
#include "features/city/CityGuideSteps.h"
#include "features/contests/ContestMessages.h"
#include "features/contests/ContestsGuideSteps.h"
#include "features/contests/PoemRules.h"
#include "protocol/messages/Contests.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/text/CColorLabel.h"
#include "widgets/goods/GoodsIcons.h"

#include <cmath>

namespace wuxia {
namespace {

constexpr Size kTileSize{76, 76};
constexpr Color kFreeText{227, 250, 214};
constexpr Color kUsedText{211, 211, 211};
constexpr Color kGivenText{245, 223, 191};
/// The glow of the line that joins a finished poem's tiles.
constexpr Color kLineGlow{255, 234, 160};
constexpr Color kUrgentText = kLackText;
constexpr Color kCostText = kValueText;
// One less than the reward layer's own priority, so its buttons are asked before the layer that
// blocks touches to what lies below.
constexpr int kRewardMenuPriority = priority::kPoemRewards - 1;
// The order is the ladder's order: entry i holds the reward of row i, and a line joins it to entry
// i + 1.
constexpr Point kRewardPlaces[] = {{550, -372}, {694, -306}, {804, -205}, {695, -102}, {528, -84},
                                   {432, -184}, {338, -280}, {242, -370}, {125, -226}, {285, -108}};
constexpr Size kLadderSize{872, 535};

// The price rises by rows counted from 1, so after two paid answers today the third row applies. A
// missing row is reported and returned as null, which callers have to test.
const PoemYuanBaoConfData* paidAnswerPrice()
{
    const PoemYuanBaoConfData* row =
        PoemYuanBaoConf::instance()->GetPoemYuanBaoConfData(user().poem.paidAnswersToday + 1);
    check(row, "GetPoemYuanBaoConfData failed");
    return row;
}

} // namespace

CPoemCharItem::CPoemCharItem(std::function<void(CPoemCharItem*)> onTap) : m_onTap(std::move(onTap))
{
    setContentSize(kTileSize);
    m_back = add(sprite("yinsit_anniu_03.png"), {.at = centerOf(this)});
    m_label = add(label("", 30, kUsedText), {.at = centerOf(this), .z = 1});
    m_label->setOutline(1.5f);
}

// The move starts as soon as the menu selects the tile, without waiting for the tap to be
// completed.
void CPoemCharItem::selected()
{
    MenuItem::selected();
    if (m_onTap)
        m_onTap(this);
}

// The status steers the moves as well as the look. `given` matters just for InLine, where it sets
// the given line apart from characters the player has placed.
void CPoemCharItem::setStatus(PoemCharStauts status, bool given)
{
    m_status = status;
    switch (status) {
    case PoemCharStauts::Free:
        m_back->setPicture("yinsit_anniu_04.png");
        m_label->setColor(kFreeText);
        break;
    case PoemCharStauts::Used:
        m_back->setPicture("yinsit_anniu_03.png");
        m_label->setColor(kUsedText);
        break;
    case PoemCharStauts::InLine:
        m_back->setPicture(given ? "yinsit_anniu_01.png" : "yinsit_anniu_04.png");
        m_label->setColor(given ? kGivenText : kFreeText);
        break;
    }
}

void CPoemCharItem::setItemChar(const sPoemChar& character)
{
    m_text = character.text;
    m_charId = character.number;
    m_label->setText(m_text);
}

CPoemRewardItem::CPoemRewardItem()
{
    add(sprite("t_tubiaodi_001.png"));
    m_name = add(label("", 16), {.at = {0, -52}});
    m_score = add(label("", 18, kCostText), {.at = {0, 50}});
    m_claimed = add(sprite("yinsit_yilingqu.png"), {.z = 3, .visible = false});
}

void CPoemRewardItem::SetRewardItem(const RewardItem& goods, int score)
{
    // The same item is filled again at each change of view, so the old icon must go or icons would
    // pile up.
    if (m_icon)
        m_icon->removeFromParent();
    m_icon = add(GoodsInfo::createItemGoodsIcon(goods.id), {.z = 1});
    const std::string name = GoodsInfo::getItemGoodsShowName(goods.id, goods.count, false);
    // A single piece shows its name alone; a count of 5 adds the joining word and 5.
    m_name->setText(goods.count == 1 ? name : Strprintf("%s %s%d", name, text("chenghao"), goods.count));
    m_name->setColor(GoodsInfo::getGoodsNameColor(SGoods::item(goods.id, goods.count)));
    m_score->setText(std::to_string(score));
}

void CPoemRewardItem::setClaimed(bool claimed, bool justNow)
{
    m_claimed->setVisible(claimed);
    // A fresh claim stamps the mark down from three times its size in 0.3 seconds; marks from
    // earlier claims simply appear.
    if (claimed && justNow) {
        m_claimed->setScale(3);
        m_claimed->run(act::scaleTo(0.3f, 1));
    }
}

CPoemRewardPanel::CPoemRewardPanel() : ModalLayer(priority::kPoemRewards)
{
    loadAtlas("shoufeng_panel.plist");
    auto* frame = addBoard(nineSlice("wupin_zuiditoumingkuang_01.png", kLadderSize));
    // Places on the ladder are given from the frame's upper-left corner.
    auto* corner = frame->add(group(), {.at = {0, kLadderSize.height}});
    corner->add(sprite("yinshitai_beijing_01.jpg"), {.at = {480, -240}, .z = -1});
    for (int i = 0; i < 10; ++i) {
        if (i + 1 < 10) {
            // From (550, -372) to (694, -306) the line is about 158 long and rises by about 24.6
            // degrees. The angle is negated because a node's rotation counts clockwise while atan2
            // counts the other way.
            const Point from = kRewardPlaces[i], to = kRewardPlaces[i + 1];
            auto* line =
                corner->add(create<ColorLayer>(kLineGlow, 120, Size{distance(from, to), 3}),
                            {.at = from, .rotation = -std::atan2(to.y - from.y, to.x - from.x) * 180 / 3.14159265f});
            // The line has to turn about the middle of its left end, which lies on the starting
            // place. A colour layer ignores its anchor when placed unless told otherwise.
            line->setAnchor({0, 0.5f});
            line->setIgnoresAnchorForPosition(false);
        }
        m_items[i] = corner->add(create<CPoemRewardItem>(), {.at = kRewardPlaces[i], .z = 1});
    }
    corner->add(label(text("poemTip_10"), 20), {.at = {710, -526}, .anchor = {1, 0.5f}});
    m_scoreLabel = corner->add(label("", 20, kCostText), {.at = {762, -526}});
    m_refreshPrompt = corner->add(label(text("poem_refresh_prompt"), 18), {.at = {243, -538}});
    m_vipPrompt = corner->add(label(text("poem_vip_prompt"), 18), {.at = {243, -510}});
    auto* buttons = corner->add(menu(kRewardMenuPriority), {.z = 2});
    m_claim =
        buttons->add(captionButton("t_anniu_054.png", {.key = "lingqu", .size = 25}, [this] { menu_AwardItem(); }),
                     {.at = {723, -478}});
    m_switch =
        buttons->add(captionButton("t_anniu_054.png", {.key = "vipjiangli", .size = 25}, [this] { menu_VipItem(); }),
                     {.at = {238, -478}});
    buttons->add(button("t_anniu_055.png", [this] { close(); }), {.at = {895, -35}});
    guide().registerButton(kPoemClaimButton, m_claim);
    setVisible(false);
}

// VIP players see their own ladder and no switch. Others start at the normal ladder each time, so
// the switch's caption is reset together with the view.
void CPoemRewardPanel::ShowRewardPanel()
{
    const bool vip = user().vipLevel > 0;
    CControlTools::SetLabelButtonString(m_switch, "vipjiangli");
    m_switch->setVisible(!vip);
    m_vipPrompt->setVisible(!vip);
    // Without the switch, the prompt moves up into the place it would have taken.
    m_refreshPrompt->setPosition(243, vip ? -478 : -538);
    UpdateRewardItem(vip);
    m_scoreLabel->setText(std::to_string(user().poem.score));
    setTouchEnabled(true);
    setVisible(true);
}

void CPoemRewardPanel::UpdateRewardItem(bool vipView, int justClaimed)
{
    m_vipView = vipView;
    const auto& rows = PoemRewardConf::instance()->GetPoemRewardConfDatas();
    // Claims belong to the ladder of the player's own rank, so a player without VIP who looks at
    // the VIP ladder sees no claimed marks there.
    const bool viewMatches = vipView == (user().vipLevel > 0);
    int i = 0;
    for (const auto& [score, row] : rows) {
        if (i >= static_cast<int>(m_items.size()))
            break;
        // A place has room for one icon, so the first of a row's goods stands for the row.
        const std::vector<RewardItem>& goods = vipView ? row.VIP_Reward : row.Normal_Reward;
        if (!goods.empty())
            m_items[i]->SetRewardItem(goods.front(), score);
        // Rewards are taken from the bottom of the ladder upwards, so a count is enough: with 3
        // taken, items 0, 1 and 2 are marked, and a justClaimed of 2 plays the stamp on the third.
        m_items[i]->setClaimed(viewMatches && i < user().poem.rewardsTaken, i == justClaimed);
        ++i;
    }
    m_scoreLabel->setText(std::to_string(user().poem.score));
    m_claim->setEnabled(CheckAwardItem(false));
}

// Compares the rewards taken with the number the score has reached and with the ladder's length.
// The poem panel asks this every frame for its red dots, so messages are shown just when `report`
// is set.
bool CPoemRewardPanel::CheckAwardItem(bool report)
{
    const PoemRewardConf& table = *PoemRewardConf::instance();
    const PoemAward award = checkPoemAward(user().poem.rewardsTaken, table.GetAwardNum(user().poem.score),
                                           static_cast<int>(table.GetPoemRewardConfDatas().size()));
    if (report && award == PoemAward::AllTaken)
        showMessage("poemTip_15");
    if (report && award == PoemAward::NotReached)
        showMessage("poemTip_16");
    return award == PoemAward::Claimable;
}

void CPoemRewardPanel::menu_VipItem()
{
    UpdateRewardItem(!m_vipView);
    CControlTools::SetLabelButtonString(m_switch, m_vipView ? "putongjiangli" : "vipjiangli");
}

void CPoemRewardPanel::menu_AwardItem()
{
    // The VIP ladder can be looked at without VIP, but the claim stops here with a message.
    if (m_vipView && user().vipLevel == 0)
        return showMessage("poemTip_14");
    if (CheckAwardItem(true))
        sendAndLock(msg::TakePoemReward{});
    // The guide's step is finished even when no reward could be claimed, so the player is not held
    // at this button.
    guide().finishAt(kPoemClaimButton);
}

// The layer is hidden and kept, so the poem panel's pointer to it stays valid. Touches are
// switched off as well, because a hidden modal layer must not go on catching them.
void CPoemRewardPanel::close()
{
    setTouchEnabled(false);
    setVisible(false);
}

CGamePoemPanel::CGamePoemPanel()
{
    loadAtlas("poem_panel.plist");
    auto* frame = addBoard(sprite("yinsit_beijing_01.jpg"), {.at = screenCenter()});
    (void)frame;
    buildStartView();
    buildQuestionView();
    auto* close = add(menu(kMenuPriority), {.z = 5});
    close->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = fromTopLeft(910, 40)});
    m_scoreInfo = add(label("", 20, kGoldText), {.at = fromTopLeft(60, 40), .anchor = {0, 0.5f}, .z = 4});
    m_countInfo = add(label("", 20, kGoldText), {.at = fromTopLeft(300, 40), .anchor = {0, 0.5f}, .z = 4});

    observe(kShowPoemQuestion, [this](int id) { ShowPoemQuesTion(id); });
    observe(kUpdateUserPoemInfo, [this] { UpdateUserPoemInfo(); });
    observe(kShowPoemWin, [this] { ShowPoemQueWin(); });
    observe(kUpdatePoemReward, [this](int index) { UpdateRewardItem(index); });
}

void CGamePoemPanel::buildStartView()
{
    m_startView = add(group(visibleSize()), {.z = 2});
    m_startView->add(boxLabel(text("poemTip_6"), 30, kGoldText, {700, 0}, HAlign::Center),
                     {.at = fromBottomLeft(480, 470), .anchor = {0.5f, 1}});
    // It hangs from its upper-left corner, and may colour its own words.
    m_startView->add(create<CColorLabel>("#272121" + text("poemTip_4"), 20, 633.f),
                     {.at = fromBottomLeft(480 - 633.f / 2, 380)});
    m_startTip = m_startView->add(label("", 20, kPaleText), {.at = fromBottomLeft(480, 250)});
    m_startView->add(label(text("poemTip_5"), 18, kPlainText), {.at = fromBottomLeft(480, 215)});
    m_startView->add(label(text("poem_refresh_prompt"), 18, kPlainText), {.at = fromBottomLeft(480, 185)});
    auto* buttons = m_startView->add(menu(kMenuPriority));
    m_start =
        buttons->add(captionButton("t_anniu_054.png", {.key = "kaishiyouxi", .size = 25}, [this] { menu_StartItem(); }),
                     {.at = fromBottomLeft(480, 120)});
    auto* rewards =
        buttons->add(button("yinsit_jiangli_01.png", [this] { menu_AwardItem(); }), {.at = fromBottomLeft(848, 120)});
    m_redDots[0] = rewards->add(playLooped("texiao/ui/zctx_yuan_01/zctx_yuan_01.ani"), {.at = centerOf(rewards)});
    m_finished = m_startView->add(sprite("yinsit_yiwancheng.png"), {.at = fromBottomLeft(480, 120)});
    guide().registerButton(kPoemStartButton, m_start);
}

void CGamePoemPanel::buildQuestionView()
{
    m_questionView = add(group(visibleSize()), {.z = 2, .visible = false});
    Node* origin = m_questionView->add(group(), {.at = fromBottomLeft(0, 0)});
    auto* tiles = origin->add(menu(kMenuPriority), {.z = 2});
    const auto onTap = [this](CPoemCharItem* tile) { PoemCharMove(tile); };
    for (int i = 0; i < 14; ++i) {
        m_places[i] = origin->add(sprite("yinsit_anniu_02.png"), {.at = GetPoemCharPos(true, i)});
        m_upper[i] = tiles->add(create<CPoemCharItem>(onTap), {.at = GetPoemCharPos(true, i), .visible = false});
    }
    for (int i = 0; i < 7; ++i) {
        // The used tiles lie in the lower places for good and take no taps. When a lower tile is
        // hidden, the grey one beneath shows which character has been taken.
        m_used[i] = origin->add(create<CPoemCharItem>(nullptr), {.at = GetPoemCharPos(false, i)});
        m_lower[i] = tiles->add(create<CPoemCharItem>(onTap), {.at = GetPoemCharPos(false, i), .z = 1});
    }
    m_countdown = origin->add(label("0", 30, kGoldText), {.at = {480, 120}});
    m_countdown->setOutline(2);
    auto* buttons = origin->add(menu(kMenuPriority), {.z = 2});
    buttons->add(button("yinsit_xiayiti_01.png", [this] { menu_NextItem(); }), {.at = {848, 410}});
    m_answer = buttons->add(button("yinsit_daan_01.png", [this] { menu_AnswerItem(); }), {.at = {848, 310}});
    auto* rewards = buttons->add(button("yinsit_jiangli_01.png", [this] { menu_AwardItem(); }), {.at = {848, 120}});
    m_redDots[1] = rewards->add(playLooped("texiao/ui/zctx_yuan_01/zctx_yuan_01.ani"), {.at = centerOf(rewards)});
    guide().registerButton(kPoemRewardsButton, rewards);
}

void CGamePoemPanel::ShowPoemPanel()
{
    // The start view and the texts are set before updates are scheduled; HidePoemPanel stops the
    // updates again.
    open([this] {
        showStartView();
        m_countdown->setText("0");
        UpdateUserPoemInfo();
        scheduleUpdate();
    });
    guide().advance(kPoemBuilding, EWindowShowId::Poem);
}

void CGamePoemPanel::showStartView()
{
    m_startView->setVisible(true);
    m_questionView->setVisible(false);
    // Start button and finished mark share one place, so exactly one of them is shown: the mark
    // once the count has reached the daily limit.
    const bool done = user().poem.questionsToday > kPoemQuestionsADay - 1;
    m_start->setVisible(!done);
    m_finished->setVisible(done);
    m_startTip->setText(text("poemTip_2", kPoemQuestionsADay));
}

void CGamePoemPanel::HidePoemPanel()
{
    // A running question is given up without a message or an answer, so that no visit is left
    // under way in a closed panel.
    if (m_visit.underWay)
        PoemFinish(false, false, true);
    unscheduleUpdate();
    close();
}

void CGamePoemPanel::UpdateUserPoemInfo()
{
    m_scoreInfo->setText(text("poemTip_3", user().poem.score, 100));
    m_countInfo->setText(text("poemTip_1", user().poem.questionsToday));
}

void CGamePoemPanel::menu_StartItem()
{
    sendAndLock(msg::AskPoemQuestion{});
    guide().advance(kPoemStartButton);
}

// Starts a visit: stores the couplet, resets all tiles left over from the last question, deals the
// characters and starts the countdown.
void CGamePoemPanel::ShowPoemQuesTion(int questionId)
{
    const PoemConfData* row = PoemConf::instance()->GetPoemConfData(questionId);
    const std::optional<PoemChars> chars = PoemConf::instance()->RandPoemCharList(questionId);
    // Both lookups come before any change, so an unknown question leaves the present view
    // untouched.
    if (!row || !chars)
        return;
    const int n = row->Type == 1 ? 7 : 5;
    // Assigning the whole visit also empties the old couplet, to which the next loop appends 2n
    // characters: 14 for lines of seven and 10 for lines of five.
    m_visit = {.questionId = questionId, .underWay = true, .n = n};
    for (int i = 0; i < 2 * n; ++i)
        m_visit.couplet.push_back(row->chars[i].text);

    for (int i = 0; i < 7; ++i) {
        const bool used = i < n;
        m_lower[i]->stopAllActions();
        m_lower[i]->setVisible(used);
        m_used[i]->setVisible(used);
        m_lower[i]->setPosition(GetPoemCharPos(false, i));
        if (!used)
            continue;
        // The dealt list holds the given line in its first n entries and the tiles to choose from
        // in the next n.
        m_lower[i]->setItemChar((*chars)[n + i]);
        m_lower[i]->setStatus(CPoemCharItem::PoemCharStauts::Free);
        m_used[i]->setStatus(CPoemCharItem::PoemCharStauts::Used);
        // The number is the character's place in the couplet, counted from 1. In a couplet of
        // five-character lines, 6 to 10 are the whole second line, and the guide points at these
        // tiles wherever they were dealt.
        const int place = (*chars)[n + i].number;
        if (place >= 6 && place <= 10)
            guide().registerButton(poemTileStep(place), m_lower[i]);
    }
    for (int i = 0; i < 14; ++i) {
        // A move from the last question may still be running, and its closing step would hide a
        // tile or judge the new couplet.
        m_upper[i]->stopAllActions();
        m_upper[i]->setVisible(false);
        m_upper[i]->setPosition(GetPoemCharPos(true, i));
        // Each line has seven columns. With five characters, columns 5 and 6 of both lines are
        // hidden, which are places 5, 6, 12 and 13.
        m_places[i]->setVisible(i % 7 < n);
    }
    for (int k = 0; k < n; ++k) {
        CPoemCharItem* tile = m_upper[upperPlace(0, k)];
        tile->setItemChar((*chars)[k]);
        tile->setStatus(CPoemCharItem::PoemCharStauts::InLine, true);
        tile->setVisible(true);
    }
    m_startView->setVisible(false);
    m_questionView->setVisible(true);
    m_answer->setEnabled(true);
    m_countdown->setVisible(true);
    // The result is not needed here; the call reports a missing price row as soon as the question
    // opens.
    paidAnswerPrice();
    CountTime();
}

void CGamePoemPanel::CountTime()
{
    // The whole-number division gives five points of score one row: scores 10 to 14 all use row 2.
    const PoemTimeConfData* row = PoemTimeConf::instance()->GetPoemTimeConfData(user().poem.score / 5);
    check(row, "GetPoemTimeConfData failed");
    // The deadline is kept in server time, so the device's own clock does not matter. Without a
    // row it is the present moment, and the next update ends the question.
    m_visit.deadline = gameData().GetServerTime() + (row ? row->Time : 0);
}

void CGamePoemPanel::update(float)
{
    // The red dots are refreshed before the early return, because they also matter on the start
    // view, where no question runs.
    const bool claimable = CPoemRewardPanel::CheckAwardItem(false);
    for (Node* dot : m_redDots)
        dot->setVisible(claimable);
    if (!m_visit.underWay || !isVisible())
        return;
    const std::int64_t rest = gameData().GetRestTime(m_visit.deadline);
    m_countdown->setText(utilString::timeTostring2(rest));
    m_countdown->setColor(poemCountdownUrgent(rest) ? kUrgentText : kGoldText);
    // PoemFinish clears underWay, so the end of the time is handled once although this runs every
    // frame.
    if (rest <= 0)
        PoemFinish(false, false, false);
}

CPoemCharItem* CGamePoemPanel::lowerTileOf(int charId) const
{
    for (CPoemCharItem* tile : m_lower)
        if (tile->isVisible() && tile->charId() == charId)
            return tile;
    return nullptr;
}

void CGamePoemPanel::PoemCharMove(CPoemCharItem* tile)
{
    // A tile in flight takes no tap, and after the question has ended the solution can no longer
    // be disturbed.
    if (tile->isMoving() || !m_visit.underWay)
        return;
    if (guide().isAt(GuideId::Poem)) {
        const int step = guide().getCurrentStep();
        if (step >= kPoemFirstTile.step && step <= kPoemLastTile.step) {
            // During the guide's tile steps just the tile numbered step + 3 counts, so a step of 4
            // would want tile 7. This makes the guided player place the characters in order.
            if (tile->charId() != step + 3)
                return;
            guide().advance({GuideId::Poem, step});
        }
    }
    // A Used tile falls through both cases, so a tap on it does nothing.
    if (tile->status() == CPoemCharItem::PoemCharStauts::Free)
        MovePoemToUp(tile);
    else if (tile->status() == CPoemCharItem::PoemCharStauts::InLine)
        MovePoemToDown(tile);
}

// Puts a lower tile's character into the first free place of the upper rows. The given line fills
// the first row, so the search ends in the second. If its places 0 and 1 are taken and 0 is
// cleared, the next character goes back to 0, not to 2.
void CGamePoemPanel::MovePoemToUp(CPoemCharItem* tile)
{
    // A character on its way down has left its place already.
    CPoemCharItem* free = nullptr;
    for (int line = 0; line < 2 && !free; ++line)
        for (int k = 0; k < m_visit.n && !free; ++k)
            if (CPoemCharItem* there = m_upper[upperPlace(line, k)];
                !there->isVisible() || there->status() == CPoemCharItem::PoemCharStauts::Used)
                free = there;
    if (!check(free, "MovePoemToUp: no free place"))
        return;
    // The chosen tile may still be flying down from its last use, and the hide at the end of that
    // move would make the new character vanish.
    free->stopAllActions();
    const int place = static_cast<int>(std::find(m_upper.begin(), m_upper.end(), free) - m_upper.begin());
    free->setItemChar({tile->charId(), tile->charText()});
    free->setStatus(CPoemCharItem::PoemCharStauts::InLine);
    // The upper tile starts where the lower one lies, so the exchange looks like one tile moving.
    free->setPosition(tile->getPosition());
    free->setVisible(true);
    tile->setStatus(CPoemCharItem::PoemCharStauts::Used);
    tile->setVisible(false);
    // The couplet is judged after the flight of 0.3 seconds. The countdown may have ended the
    // question meanwhile, so underWay is tested again.
    free->run(act::sequence(act::moveTo(0.3f, GetPoemCharPos(true, place)), act::call(this, [this] {
                                if (m_visit.underWay && CheckPoemResult())
                                    PoemFinish(true, false, false);
                            })));
}

// Sends a placed character back to the lower tile with the same number. The upper tile flies and
// hides itself, while the lower one is ready for a tap at once.
void CGamePoemPanel::MovePoemToDown(CPoemCharItem* tile)
{
    CPoemCharItem* home = nullptr;
    for (int i = 0; i < m_visit.n && !home; ++i)
        if (m_lower[i]->charId() == tile->charId())
            home = m_lower[i];
    // A character of the given line has no tile below.
    if (!home)
        return;
    // The status changes before the flight, which frees the place for MovePoemToUp and takes the
    // character out of shownLines right away.
    tile->setStatus(CPoemCharItem::PoemCharStauts::Used);
    tile->run(act::sequence(act::moveTo(0.3f, home->getPosition()), act::hide()));
    home->setVisible(true);
    home->setStatus(CPoemCharItem::PoemCharStauts::Free);
}

// Collects the characters in reading order, first line before second. Empty places are skipped and
// leave no gap: five given characters and two placed ones yield seven entries. A tile on its way
// up already counts.
std::vector<std::string> CGamePoemPanel::shownLines() const
{
    std::vector<std::string> shown;
    for (int line = 0; line < 2; ++line)
        for (int k = 0; k < m_visit.n; ++k)
            // A tile on its way down has left its place already.
            if (const CPoemCharItem* tile = m_upper[upperPlace(line, k)];
                tile->isVisible() && tile->status() == CPoemCharItem::PoemCharStauts::InLine)
                shown.push_back(tile->charText());
    return shown;
}

bool CGamePoemPanel::CheckPoemResult() const
{
    // Texts are passed on, not numbers, so two tiles with the same character can stand in for each
    // other.
    return poemLinesRight(shownLines(), m_visit.couplet);
}

// Ends the visit. With `send` it sends an answer, either the paid one or the player's own lines;
// without it the solution is shown and nothing is sent. `quiet` leaves out the message that
// follows when the time has run out.
void CGamePoemPanel::PoemFinish(bool send, bool paid, bool quiet)
{
    // Several ends can meet, such as the countdown, an arriving tile and a dialog confirmed late.
    // The first one counts and the others return here.
    if (!m_visit.underWay)
        return;
    // This stops taps, countdown and later checks; the question id and the couplet stay in the
    // visit for the steps below.
    m_visit.underWay = false;
    m_answer->setEnabled(false);
    if (send && paid) {
        ShowRightPoem();
        // The paid answer goes out by question id with an empty text, while the solution is laid
        // out on the screen.
        sendAndLock(msg::AnswerPoem{.paid = true, .questionId = m_visit.questionId, .answer = {}});
    } else if (send) {
        sendAndLock(
            msg::AnswerPoem{.paid = false, .questionId = m_visit.questionId, .answer = poemAnswer(shownLines())});
    } else {
        ShowRightPoem();
        if (!quiet)
            showMessage("poemTip_12");
    }
}

// Lays out the right second line whatever the player has placed so far. It first clears that line
// and frees all lower tiles, then sends a matching tile to each place.
void CGamePoemPanel::ShowRightPoem()
{
    const int n = m_visit.n;
    for (int k = 0; k < n; ++k) {
        // Stopping the flights also drops their closing checks and hides, which would otherwise
        // strike the tiles set below.
        m_upper[upperPlace(1, k)]->stopAllActions();
        m_upper[upperPlace(1, k)]->setVisible(false);
    }
    for (int i = 0; i < n; ++i) {
        m_lower[i]->setVisible(true);
        m_lower[i]->setStatus(CPoemCharItem::PoemCharStauts::Free);
    }
    for (int k = 0; k < n; ++k) {
        CPoemCharItem* place = m_upper[upperPlace(1, k)];
        for (int i = 0; i < n; ++i)
            if (m_lower[i]->status() == CPoemCharItem::PoemCharStauts::Free &&
                m_lower[i]->charText() == m_visit.couplet[n + k]) {
                // Numbers count from 1 through both lines, so with five-character lines the first
                // place of the second line gets 6.
                place->setItemChar({n + k + 1, m_lower[i]->charText()});
                place->setStatus(CPoemCharItem::PoemCharStauts::InLine);
                place->setPosition(m_lower[i]->getPosition());
                place->setVisible(true);
                place->run(act::moveTo(0.3f, GetPoemCharPos(true, upperPlace(1, k))));
                // A tile is spent once it has matched. If a character occurs twice in the line,
                // its second place takes the other tile.
                m_lower[i]->setStatus(CPoemCharItem::PoemCharStauts::Used);
                m_lower[i]->setVisible(false);
                // Without leaving the loop here, a second tile with the same character would be
                // spent on this place too and be missing later.
                break;
            }
    }
}

void CGamePoemPanel::ShowPoemQueWin()
{
    const Point middle = screenCenter();
    add(playOnce("texiao/ui/chenggong_tx_01/chenggong_tx_01.ani"), {.at = middle, .z = 8});
    auto* word = add(sprite("yinshiting_wenzi_daduile.png"), {.at = middle, .z = 9, .visible = false});
    // The word appears after 0.4 seconds, swells and settles in 0.16, stays for 0.4 and fades in
    // 0.25, about 1.2 seconds in all. Then it removes itself, so repeated wins leave no nodes
    // behind.
    word->run(act::sequence(act::delay(0.4f), act::show(), act::scaleTo(0.08f, 1.2f), act::scaleTo(0.08f, 1),
                            act::delay(0.4f), act::fadeOut(0.25f), act::removeSelf()));
}

void CGamePoemPanel::menu_AnswerItem()
{
    const PoemYuanBaoConfData* price = paidAnswerPrice();
    if (!price || !m_visit.underWay)
        return;
    // The cost is copied now, so the sum checked on confirming is the one the dialog showed.
    const int cost = price->YuanBao;
    askToConfirm({.text = {{text("querenhuafei"), kPaleText},
                           {std::to_string(cost), kCostText},
                           {text("poemTip_18"), kPaleText}},
                  .onConfirm =
                      [this, cost] {
                          // The countdown goes on behind the dialog. If it ends the question
                          // first, PoemFinish ignores this late call.
                          if (user().checkResouceEnough(true, cost))
                              PoemFinish(true, true, false);
                      },
                  .cost = cost,
                  .owner = this});
}

// With a question open, this offers to give it up, which shows the solution without a message. The
// next question then takes another tap, which asks for it or, at the daily limit, returns to the
// start view.
void CGamePoemPanel::menu_NextItem()
{
    if (m_visit.underWay) {
        askToConfirm({.text = {{text("querenfangqiciti"), kWhite}},
                      .onConfirm = [this] { PoemFinish(false, false, true); },
                      .owner = this});
        return;
    }
    if (user().poem.questionsToday < kPoemQuestionsADay)
        return sendAndLock(msg::AskPoemQuestion{});
    showStartView();
}

void CGamePoemPanel::menu_CloseItem()
{
    // Without a running question nothing can be lost, so the panel closes without asking.
    if (!m_visit.underWay)
        return HidePoemPanel();
    CGameMessageDlg* dialog = CGameMessageDlg::create(
        true, [this] { HidePoemPanel(); }, this);
    dialog->SetItemVisible(true, false);
    dialog->ShowGameMessageDlg(text("poemTip_19"), true);
}

void CGamePoemPanel::menu_AwardItem()
{
    // The reward layer is made on first use and kept, since its close merely hides it.
    if (!m_rewards)
        m_rewards = add(create<CPoemRewardPanel>(), {.z = 10});
    m_rewards->ShowRewardPanel();
    guide().advance(kPoemRewardsButton);
}

void CGamePoemPanel::UpdateRewardItem(int justClaimed)
{
    // If the ladder has never been opened there is nothing to refresh, as it reads the progress
    // when it is shown. The view is set to the player's own rank, where the claimed marks appear.
    if (m_rewards)
        m_rewards->UpdateRewardItem(user().vipLevel > 0, justClaimed);
}

} // namespace wuxia
