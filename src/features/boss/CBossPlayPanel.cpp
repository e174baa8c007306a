/*
 * Builds the boss screen and keeps it in step with the server's messages and the user's boss data.
 * The scene creates the panel hidden, and ShowBossPanel then makes it visible, asks to enter and
 * starts the per-frame update. Each frame the update works out the countdown, switches the fight
 * button and, in automatic mode, attacks. Replies and pushes come in through the observers set up
 * in the constructor, which redraw the blood, ranking, attack list and tip. One pending flag, set
 * on attacking and cleared on showing the panel, keeps a second attack from being sent.
 */
#include "features/boss/CBossPlayPanel.h"

#include "base/Format.h"
#include "base/Log.h"
#include "config/CharacterManager.h"
#include "config/ContestTables.h"
#include "config/LimitTables.h"
#include "data/GameData.h"
#include "data/SettingInfo.h"
#include "data/UserInfo.h"
#include "data/heroes/MethodManager.h"
#include "engine/action/Animate.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/battle/FightScene.h"
#include "features/battle/PerFightLoading.h"
#include "features/battle/result/AfterBattle.h"
#include "features/formation/CFBBuZhen.h"
#include "protocol/messages/Boss.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/controls/CStatusSlider.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/spirits/MethodItem.h"

#include <climits>
#include <cstdlib>

namespace wuxia {

using namespace act;
namespace {

constexpr int kMenuPriority = priority::kBossScreen - 1;
constexpr int kConfirmTag = 1;
// This tags an action and kConfirmTag a child node, so the equal values do not clash.
constexpr int kReactionTag = 1;
constexpr int kBossMusic = 1002;
constexpr Size kHurtViewSize{225, 290};
// The last colour serves every row from the fourth on.
constexpr std::array<Color, 4> kRankColors{{kValueText, kOrchidText, kSkyText, kPlainText}};
constexpr std::array<std::string_view, 3> kMedals{"1st.png", "2nd.png", "3rd.png"};

WorldBossState& boss()
{
    return user().boss;
}

// Looks up the row for the level in the user's boss data. It can return null after the failed
// check, so callers must test the result.
const BossConfigData* bossRow()
{
    const BossConfigData* row = BossConfig::instance()->GetBossConfig(boss().level);
    check(row, "GetBossConfig failed");
    return row;
}

} // namespace

CBossPlayPanel::CBossPlayPanel()
{
    loadAtlases({"boss_scene.plist", "fightscene_scene.plist"});
    auto* background = add(sprite("t_dabeijing_boss.jpg"), {.at = screenCenter()});
    // It covers every screen, whatever its shape.
    const Size picture = background->getContentSize();
    // The larger ratio leaves no edge bare: a 1000 by 500 picture on a 1200 by 900 screen is
    // scaled by 1.8, not 1.2. The size test avoids dividing by zero.
    if (picture.width > 0 && picture.height > 0)
        background->setScale(std::max(visibleSize().width / picture.width, visibleSize().height / picture.height));
    add(sprite("bosszhan_bossbeijing_001.png"), {.at = screenCenter() + Point{0, -130}});
    add(sprite("t_wenzi_xiejiaoruqin.png"), {.at = fromTopLeft(478, 46)});
    add(nineSlice("t_zhutikuang_012.png", {270, 364}), {.at = fromTopLeft(144, 280)});
    add(nineSlice("t_zhutikuang_012.png", {270, 364}), {.at = fromTopLeft(818, 280)});

    m_boss = add(sprite(), {.at = fromTopLeft(480, 350), .visible = false});
    m_blood =
        add(create<CStatusSlider>("t_jindu_002.png", "t_jingdu_001.png", text("qixue")), {.at = fromTopLeft(474, 407)});
    m_blood->getCaption()->setFontSize(20);
    // Hidden until UpdateBossHpSlider has figures to show.
    m_blood->setVisible(false);

    m_angerLine = add(create<CColorLabel>("", 18, 0, 0, "%c"), {.at = fromTopLeft(198, 530), .anchor = kLeft});
    m_angerPrice = add(label("", 18, kGoldText), {.at = fromTopLeft(198, 512), .anchor = kLeft});

    m_hurtView =
        add(create<ScrollView>(kHurtViewSize, ScrollDirection::Vertical, kMenuPriority), {.at = fromTopLeft(40, 406)});
    m_hurtView->getContainer()->setContentSize(kHurtViewSize);
    m_hurtArrow = add(sprite("t_jiantou_002.png"), {.at = fromTopLeft(158, 420), .visible = false});

    for (int row = 0; row < bossRules::kRankRows; ++row) {
        // Rows stand 30 apart, from 130 for the first to 400 for the tenth.
        const float y = 130.f + 30.f * static_cast<float>(row);
        const Color color = kRankColors[std::min(row, 3)];
        m_rankNumbers[row] = add(label("", 18, color), {.at = fromTopLeft(730, y)});
        m_rankNames[row] = add(label("", 18, color), {.at = fromTopLeft(818, y)});
        m_rankShares[row] = add(label("", 18, color), {.at = fromTopLeft(908, y)});
        if (row < 3)
            m_medals[row] = add(sprite(kMedals[row]), {.at = fromTopLeft(730, y), .scale = 0.5f, .visible = false});
    }

    m_countDownBack = add(sprite("shilianzhen_zhuangbeibeijing_001.png"), {.at = screenCenter(), .scale = 0.5f});
    m_countDown = add(digitLabel("", "font/word_zd_30.png", {32, 39}, '+'), {.at = screenCenter(), .anchor = kCenter});
    m_countDownBack->setVisible(false);
    m_countDown->setVisible(false);

    auto* buttons = add(menu(kMenuPriority), {.at = {0, 0}});
    // The background is drawn at half scale, so the tap area is halved to match what the player
    // sees.
    const Size half = m_countDownBack->getContentSize() * 0.5f;
    m_coolDownItem = buttons->add(tapArea(half, [this] { menu_CountDownItem(); }), {.at = screenCenter()});
    m_coolDownItem->setVisible(false);
    m_coolDownItem->add(label(Strprintf("%s%d%s", text("shijieboss_clearcd_1"),
                                        AttributeLimitConfig::instance()->GetAttributeLimitConfigData().BossCDYuanBao,
                                        text("shijieboss_clearcd_2")),
                              18, kLackText),
                        {.at = {half.width / 2, -10}});
    buttons->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = fromTopLeft(905, 55)});
    buttons->add(button("bosszhan_guwu_001.png", [this] { menu_AngerItem(); }), {.at = fromTopLeft(145, 520)});
    m_fight = buttons->add(CControlTools::GetButton3("button_zhandou.png", [this] { menu_FightItem(); }),
                           {.at = fromTopLeft(486, 494)});
    m_fightEffect = m_fight->add(playLooped("texiao/ui/zhandouli_tx01/zhandouli_tx01.ani"),
                                 {.at = {m_fight->getWidth() / 2, 50}, .z = 1});
    buttons->add(create<MethodItem>([] { CFBBuZhen::showPanelPerUiLoading(); }), {.at = fromTopLeft(815, 520)});
    // Both buttons share one place and one handler, and just one of them is visible at a time.
    // Which one it is also serves as the stored setting that IsAutoAttackBoss reads.
    m_autoOff = buttons->add(button("ico_zidong_01.png", [this] { menu_AutoItem(); }), {.at = fromTopLeft(587, 537)});
    m_autoOn = buttons->add(button("ico_zidong_02.png", [this] { menu_AutoItem(); }), {.at = fromTopLeft(587, 537)});
    m_autoOn->setVisible(false);

    m_tip = add(create<ProgressTimer>("under_di_01.png"), {.at = fromTopLeft(524, 90), .visible = false});
    m_tip->setMidpoint(kCenter);
    m_tipText = m_tip->add(label("", 20, kValueText), {.at = centerOf(m_tip) - Point{54, 0}});

    musicPlayer().playMusic(kBossMusic);
    setVisible(false);

    observe(kBossInit, [this](int level) {
        if (isShown())
            InitBossInfo(level);
    });
    observe(kBossInspireChanged, [this] {
        if (isShown())
            UpdateAngerLabel();
    });
    // Taken even while the panel is hidden, so the bar has the latest blood when the player comes
    // back from a fight.
    observe(kBossBlood, [this](BossBlood blood) { UpdateBossHpSlider(blood.left, blood.full); });
    observe(kBossRanking, [this](const std::vector<BossHurt>& ranking) {
        if (!isShown())
            return;
        // The old ranking goes first, so players absent from the new one do not linger. Nothing is
        // drawn here; the redraw notification does that.
        m_visit.ranking.clear();
        for (const BossHurt& hurt : ranking)
            m_visit.ranking[hurt.name] = {hurt.name, hurt.totalDamage, hurt.share};
    });
    // The map is keyed by name, so a player's new total replaces the earlier one instead of adding
    // a second row.
    observe(kBossRankEntry, [this](const BossHurt& hurt) {
        m_visit.ranking[hurt.name] = {hurt.name, hurt.totalDamage, hurt.share};
    });
    observe(kBossRankRedraw, [this] { UpdateHurtRank(); });
    observe(kBossHurtListed, [this](const BossHurtLine& line) { AddToHurtList(line.name, line.damage, true, true); });
    observe(kBossHurtNumber, [this](int damage) {
        if (isShown())
            ShowHurtNumber(damage);
    });
    observe(kBossActivityTip, [this] {
        if (isShown())
            UpdateActivityTip();
    });
    // The panel goes away for the fight without sending LeaveBoss.
    observe(kHideBossPanelForFight, [this] { HideBossPanel(false); });
    observe(kBackToBoss, [this] {
        // The battle layer is hidden before the panel returns. Passing false keeps the attack list
        // and the ranking gathered so far, though EnterBoss is sent again.
        if (auto* battle = FightScene::getSingletonPtr())
            battle->setVisible(false);
        ShowBossPanel(false);
    });
    observe(kLeaveBoss, [] { SendExitBossMsg(); });
    // The formation covers the screen while it is open.
    observe(kFormationOpened, [this] { setVisible(false); });
    // Only the visibility changes here. The update stays scheduled but returns early while the
    // panel is hidden, so automatic attacks pause while the formation is open.
    observe(kFormationClosed, [this] { setVisible(true); });
}

void CBossPlayPanel::ShowBossPanel(bool reset)
{
    // No other place clears this flag, so without this line menu_FightItem would refuse every
    // attack after the first.
    m_visit.attackPending = false;
    // A fresh visit starts empty: level 0 hides the boss figure, and the blood bar stays hidden
    // until its figures arrive.
    if (reset) {
        InitBossInfo(0);
        m_blood->setVisible(false);
        ClearHurtList();
        ClearHurtRank();
    }
    // The panel must be visible before EnterBoss is sent, because several observers drop what
    // reaches them while it is hidden.
    setVisible(true);
    UpdateActivityTip();
    SendEnterBossMsg();
    scheduleUpdate();
}

// Stops the update as well as hiding the panel, so ShowBossPanel is needed to start it again;
// setVisible alone would not do.
void CBossPlayPanel::HideBossPanel(bool sendExit)
{
    if (sendExit)
        SendExitBossMsg();
    unscheduleUpdate();
    setVisible(false);
}

bool CBossPlayPanel::IsAutoAttackBoss() const
{
    return m_autoOn->isVisible();
}

void CBossPlayPanel::SendEnterBossMsg()
{
    sendAndLock(msg::EnterBoss{});
}

void CBossPlayPanel::SendExitBossMsg()
{
    send(msg::LeaveBoss{});
}

void CBossPlayPanel::SendAttackBossMsg()
{
    user().fightType = FightType::Boss;
    // An earlier paid clearing must not carry over, or countDown would skip the cool-down that
    // follows this attack.
    boss().coolDownCleared = false;
    // Set before sending, so neither a second press nor the next frame's automatic attack sends
    // another request.
    m_visit.attackPending = true;
    sendAndLock(msg::AttackBoss{});
}

void CBossPlayPanel::update(float)
{
    if (!utilUi::getIsReallyVisible(this))
        return;
    UpdateCountDown();
    // The arrow tells that newer entries lie below the visible part; UpdateHurtList uses the same
    // comparison to decide whether the newest was in view.
    m_hurtArrow->setVisible(m_hurtView->getContentOffset().y < m_hurtView->maxContainerOffset().y);
}

void CBossPlayPanel::UpdateCountDown()
{
    const BossState state = boss().state;
    // In other states the countdown and the fight button stay as they were. NotRunning passes
    // through on purpose: countDown answers it with everything off, which hides the count and
    // disables the button.
    if (state != BossState::NotRunning && state != BossState::Announced && state != BossState::Attackable)
        return;
    const bossRules::CountDown shown = bossRules::countDown(
        state, gameData().GetServerTime(), boss().attackStartTime, boss().lastAttackTime,
        AttributeLimitConfig::instance()->GetAttributeLimitConfigData().BossInterTime, boss().coolDownCleared);
    m_coolDownItem->setVisible(shown.coolDownOffered);
    m_countDown->setVisible(shown.counting);
    m_countDownBack->setVisible(shown.counting);
    if (shown.counting) {
        m_countDown->setText(std::to_string(shown.seconds));
        m_countDownBack->setPosition(m_countDown->getPosition());
    }
    m_fight->setEnabled(shown.canFight);
    m_fightEffect->setVisible(shown.canFight);
    // Runs every frame, so the automatic attack goes out as soon as the cool-down ends; the
    // pending flag stops it from repeating.
    if (shown.canFight && !m_visit.attackPending && IsAutoAttackBoss())
        menu_FightItem();
}

// Serves both the button and the automatic attack, so its checks hold for either way in.
void CBossPlayPanel::menu_FightItem()
{
    if (m_visit.attackPending)
        return;
    if (boss().state != BossState::Attackable)
        return showMessage("huodongshangweikaiqi");
    if (!methods().MethodLessOneHero(true))
        return;
    // A question about a boost or the cool-down may still be open; both carry kConfirmTag, so this
    // closes whichever it is.
    cancelConfirmDialog();
    SendAttackBossMsg();
}

void CBossPlayPanel::cancelConfirmDialog()
{
    if (auto* dialog = findChild<GameCommonDialog>(kConfirmTag))
        dialog->cancelDlg();
}

void CBossPlayPanel::menu_AngerItem()
{
    if (boss().state == BossState::NotRunning)
        return showMessage("huodongshangweikaiqi");
    const int price = bossRules::nextInspirePrice(boss().inspireCount);
    // The limit is judged by whether a next row exists, not by the price, since nextInspirePrice
    // gives 0 for a missing row.
    if (!InspireConfig::instance()->GetDataByInspireNum(boss().inspireCount + 1))
        return showMessage("guwucishushangxian");
    // With the reminder switched off, the purchase goes ahead without a question. Both ways end in
    // menu_AngerItemCertain.
    if (!settingInfo().isShowWorldBossInspireRemind())
        return menu_AngerItemCertain();
    add(create<GameCommonDialog>(
            Question{.text = {{text("querenhuafei"), kPaleText},
                              {std::to_string(price), kValueText},
                              {text("yuanbaojinxingguwu"), kPaleText}},
                     .onConfirm = [this] { menu_AngerItemCertain(); },
                     .cost = price,
                     .onRemind = [](bool remind) { settingInfo().setShowWorldBossInspireRemind(remind); }}),
        {.z = INT_MAX, .tag = kConfirmTag});
}

void CBossPlayPanel::menu_AngerItemCertain()
{
    // Price and state are read again here because the question may have stood open while the boost
    // count or the boss's phase changed.
    const int price = bossRules::nextInspirePrice(boss().inspireCount);
    if (price <= 0) {
        writeLog(LogLevel::Exception, "menu_AngerItemCertain failed");
        return;
    }
    if (!user().checkResouceEnough(true, price))
        return;
    if (boss().state == BossState::NotRunning)
        return showMessage("huodongshangweikaiqi");
    // The label is not touched here; it is redrawn when kBossInspireChanged arrives.
    sendAndLock(msg::InspireBoss{});
}

void CBossPlayPanel::menu_CountDownItem()
{
    // As with the boost, a player who has switched the reminder off sends the request at once.
    if (!settingInfo().isShowWorldBossClearCD())
        return sendAndLock(msg::ClearBossCoolDown{});
    const int price = AttributeLimitConfig::instance()->GetAttributeLimitConfigData().BossCDYuanBao;
    add(create<GameCommonDialog>(
            Question{.text = {{text("querenhuafei"), kPaleText},
                              {std::to_string(price), kValueText},
                              {text("yuanbaoqingchulengqueshijianma"), kPaleText}},
                     .onConfirm = [] { sendAndLock(msg::ClearBossCoolDown{}); },
                     .cost = price,
                     .onRemind = [](bool remind) { settingInfo().setShowWorldBossClearCD(remind); }}),
        {.z = INT_MAX, .tag = kConfirmTag});
}

void CBossPlayPanel::menu_AutoItem()
{
    // The new setting takes effect at the next UpdateCountDown, which attacks if the fight is
    // allowed.
    const bool on = !m_autoOn->isVisible();
    m_autoOn->setVisible(on);
    m_autoOff->setVisible(!on);
}

void CBossPlayPanel::menu_CloseItem()
{
    SendExitBossMsg();
    TempSceneTo(sceneState::City);
}

// Level 0 clears the figure. For any other level both the boss row and its model must be found,
// otherwise the figure stays as it was. The animation names are kept because PlayerBossAction and
// its callback need them later.
void CBossPlayPanel::InitBossInfo(int bossLevel)
{
    if (bossLevel == 0) {
        m_boss->stopAllActions();
        m_boss->setVisible(false);
        return;
    }
    const BossConfigData* row = BossConfig::instance()->GetBossConfig(bossLevel);
    if (!check(row, "GetBossConfig failed"))
        return;
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByModelId(row->UiModel);
    if (!check(model, "GetCharacterDataByModelId failed"))
        return;
    m_bossIdle = model->standFile;
    m_bossLight = model->beatFile;
    m_bossHeavy = model->attackFile;
    // Ends the previous idle loop or reaction, which would otherwise go on changing the same
    // sprite.
    m_boss->stopAllActions();
    m_boss->setAnchor({0.5f, model->standRatio});
    loopAnimation(m_boss, m_bossIdle);
    m_boss->setVisible(true);
}

void CBossPlayPanel::PlayerBossAction(bool light)
{
    // A reaction that is still running is left to finish, so a burst of hits does not keep
    // restarting it.
    if (!m_boss->isVisible() || m_boss->isRunningAction(kReactionTag))
        return;
    m_boss->stopAllActions();
    // The callback brings back the idle loop stopped above. The delay after it keeps the tagged
    // action alive for one more second, during which further hits start no new reaction.
    m_boss->run(
        sequence(animate(light ? m_bossLight : m_bossHeavy), call(this, [this] { callbackBossAction(); }), delay(1)),
        kReactionTag);
}

void CBossPlayPanel::callbackBossAction()
{
    loopAnimation(m_boss, m_bossIdle);
}

void CBossPlayPanel::UpdateAngerLabel()
{
    const int bonus = bossRules::inspireBonusPercent(boss().inspireCount);
    if (InspireConfig::instance()->GetDataByInspireNum(boss().inspireCount + 1)) {
        // The colour marks and the percent sign are passed as arguments, because Strprintf would
        // take them for conversions if they stood in the format itself.
        m_angerLine->setString(Strprintf("%s%s%s%d%s%s%s", "%cbfbdb4", text("tisheng"), "%cf39800", bonus, "%",
                                         "%cbfbdb4", text("deshanghaizhi")));
        m_angerPrice->setText(
            Strprintf("%s%d", text("xuhuafeiyuanbao"), bossRules::nextInspirePrice(boss().inspireCount)));
        m_angerPrice->setColor(kGoldText);
    } else {
        // With no boost left to buy, the whole line takes one colour and the price gives way to a
        // notice.
        m_angerLine->setString(Strprintf("%s%s%s%d%s%s%s", "%c3ad657", text("tisheng"), "%c3ad657", bonus, "%",
                                         "%c3ad657", text("deshanghaizhi")));
        m_angerPrice->setText(text("guwucishushangxian"));
        m_angerPrice->setColor(kGainText);
    }
}

void CBossPlayPanel::UpdateBossHpSlider(std::int64_t current, std::int64_t maximum)
{
    // Pushes may carry 0 for the full blood. After 800 of 1000, an update of 750 with 0 shows 750
    // of 1000.
    if (maximum != 0)
        m_fullBlood = maximum;
    m_blood->setVisible(true);
    m_blood->UpdateStatusSlider({m_fullBlood, current});
}

// All ten rows are rewritten each time, so rows no longer filled are blanked. With four players,
// the first three show medals, the fourth shows the number 4 and the other six stay empty.
void CBossPlayPanel::UpdateHurtRank()
{
    const std::vector<HurtRankInfo> ranks = bossRules::topRanks(m_visit.ranking);
    for (int row = 0; row < bossRules::kRankRows; ++row) {
        const bool filled = static_cast<std::size_t>(row) < ranks.size();
        m_rankNumbers[row]->setText(filled && row >= 3 ? std::to_string(row + 1) : "");
        m_rankNames[row]->setText(filled ? ranks[row].name : "");
        m_rankShares[row]->setText(filled ? Strprintf("%0.2f%s", ranks[row].share, "%") : "");
        if (row < 3)
            m_medals[row]->setVisible(filled);
    }
}

void CBossPlayPanel::ClearHurtRank()
{
    m_visit.ranking.clear();
    UpdateHurtRank();
}

// A row outside 0 to 9 gives an empty view instead of reading past the array.
std::string_view CBossPlayPanel::rankName(int row) const
{
    return row >= 0 && row < bossRules::kRankRows ? std::string_view{m_rankNames[row]->getText()} : std::string_view{};
}

void CBossPlayPanel::AddToHurtList(const std::string& name, int damage, bool refresh, bool animate)
{
    m_hurtList.push_back({name, damage});
    // Several entries can be added with refresh off and drawn by one later UpdateHurtList.
    if (refresh)
        UpdateHurtList(animate);
}

void CBossPlayPanel::UpdateHurtList(bool animate)
{
    // Height and position are read before anything changes, since the scrolling at the end depends
    // on how the list stood before.
    const float before = m_hurtView->getContainer()->getContentSize().height;
    const bool showedNewest = m_hurtView->getContentOffset().y >= m_hurtView->maxContainerOffset().y;
    bossRules::trimHurtList(m_hurtList);
    while (m_hurtLabels.size() > m_hurtList.size()) {
        m_hurtLabels.front().name->removeFromParent();
        m_hurtLabels.front().line->removeFromParent();
        m_hurtLabels.pop_front();
    }
    Node* content = m_hurtView->getContainer();
    while (m_hurtLabels.size() < m_hurtList.size()) {
        const HurtListInfo& entry = m_hurtList[m_hurtLabels.size()];
        HurtLabels labels;
        labels.line =
            content->add(create<CColorLabel>(Strprintf("%s%s%s%d%s%s", "%cbfbdb4", text("duibosszhaocheng"), "%cf39800",
                                                       entry.damage, "%cbfbdb4", text("dianshanghai")),
                                             18, kHurtViewSize.width, 25, "%c"),
                         {.anchor = kBottomLeft});
        labels.name = content->add(label(entry.name, 18, kGoldText), {.anchor = kTopLeft});
        m_hurtLabels.push_back(labels);
    }
    // The newest entry stands lowest.
    float y = 0;
    for (auto labels = m_hurtLabels.rbegin(); labels != m_hurtLabels.rend(); ++labels) {
        const float start = y;
        // A colour label stands by its top-left corner.
        y += labels->line->getLabelSize().height;
        labels->line->setPosition({0, y});
        y += labels->name->getHeight();
        labels->name->setPosition({0, y});
        y += 10;
        if (labels == m_hurtLabels.rbegin())
            m_newestHeight = y - start;
    }
    // Never smaller than the view, so a short list has room above it and adds no scrolling
    // distance.
    content->setContentSize({kHurtViewSize.width, std::max(y, kHurtViewSize.height)});
    const float grown = content->getContentSize().height - before;
    // A player reading older entries keeps them in place: when the content grows by 55, the offset
    // drops by 55, which cancels the upward push of the new entry.
    if (!showedNewest)
        m_hurtView->setContentOffset(m_hurtView->getContentOffset() - Point{0, grown});
    else if (animate && !m_hurtView->isScrollingByItself()) {
        // The content is first put back where it appeared before, then slid to the newest entry at
        // 3 milliseconds per unit of height, so 55 takes 0.165 seconds. If the view is already
        // moving by itself, it jumps there instead.
        m_hurtView->setContentOffset(m_hurtView->getContentOffset() - Point{0, grown});
        m_hurtView->setContentOffsetInDuration({0, 0}, m_newestHeight * 0.003f);
    } else
        m_hurtView->setContentOffset({0, 0});
}

void CBossPlayPanel::ClearHurtList()
{
    for (const HurtLabels& labels : m_hurtLabels) {
        labels.name->removeFromParent();
        labels.line->removeFromParent();
    }
    m_hurtLabels.clear();
    m_hurtList.clear();
    // Back to the starting size, so the next update measures its growth from an empty list.
    m_hurtView->getContainer()->setContentSize(kHurtViewSize);
    m_hurtView->setContentOffset({0, 0});
}

void CBossPlayPanel::ShowHurtNumber(int damage)
{
    // lrand48 yields 0 to 2147483647, so the division gives a fraction from 0 to 1.
    const auto random = [] { return static_cast<float>(lrand48()) / 2147483648.f; };
    // The corner of a 170 by 225 box centred on the screen; each number appears at a random point
    // in it, so that numbers shown together are less likely to overlap.
    const Point corner = screenCenter() - Point{85, 112.5f};
    auto* number = add(digitLabel("-" + std::to_string(damage), "font/word_zd_28.png", {18, 24}, '+'),
                       {.at = corner + Point{170 * random(), 225 * random()}, .anchor = kCenter, .z = 10});
    // The number jumps for 0.3 seconds, fades over the next 0.4 while two smaller jumps carry on,
    // and then removes itself, so nothing needs to keep track of it.
    number->run(sequence(jumpBy(0.3f, {-50, 50}, 20),
                         spawn(fadeOut(0.4f), sequence(jumpBy(0.2f, {-30, 10}, 10), jumpBy(0.2f, {-20, 5}, 5))),
                         removeSelf()));
    // Without a row the number is still shown, just with no reaction. With Hurt_Value 100 and
    // Atk_Value 500, a hit of 100 does nothing, 300 plays the light reaction and 501 the heavy
    // one.
    if (const BossConfigData* row = bossRow())
        if (const int reaction = bossRules::hitReaction(damage, row->Hurt_Value, row->Atk_Value))
            PlayerBossAction(reaction == 1);
}

void CBossPlayPanel::UpdateActivityTip()
{
    m_tip->setVisible(false);
    const BossState state = boss().state;
    // A phase is announced once, so coming back from a fight in the same phase does not replay the
    // opening animation.
    if (state == m_lastTipState)
        return;
    m_lastTipState = state;
    // An earlier sequence ends in hide(), which would otherwise take away the tip shown next.
    m_tip->stopAllActions();
    if (state == BossState::Attackable) {
        m_tipText->setText(text("huodongkaiqi"));
        m_tip->setPosition(fromTopLeft(524, 288));
        m_tip->setVisible(true);
        // The strip opens from its middle, moves up in two steps, rests for two seconds and hides,
        // 2.88 seconds in all.
        m_tip->run(sequence(progressFromTo(0.2f, 15, 25), progressTo(0.08f, 100), moveTo(0.3f, fromTopLeft(524, 160)),
                            moveTo(0.3f, fromTopLeft(524, 90)), delay(2), hide()));
    } else if (state == BossState::NotRunning || state == BossState::Announced) {
        m_tipText->setText(text("huodongshangweikaiqi"));
        m_tip->setPosition(fromTopLeft(524, 90));
        // The opening animation may have been stopped partway, so the strip is set to its full
        // width. This tip has no timer and stays up.
        m_tip->setPercentage(100);
        m_tip->setVisible(true);
    }
}

CBossPanel::CBossPanel()
{
    add(create<CBossPlayPanel>());
}

SceneBoss::SceneBoss() : SceneBase(sceneState::Boss)
{
    // The panel's constructor also creates CBossPlayPanel, so the screen and its observers exist
    // before onEnterAniFinish looks for it.
    add(create<CBossPanel>());
    add(create<FightScene>());
}

void SceneBoss::onEnterAniFinish()
{
    // This first showing asks for a reset, unlike the return from a fight, which keeps the list
    // and ranking.
    if (auto* screen = CBossPlayPanel::getSingletonPtr())
        screen->ShowBossPanel(true);
}

} // namespace wuxia
