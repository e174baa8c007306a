/*
 * Builds the arena's board once, with labels, buttons and an empty strip, and fills it later from
 * user().arena. Each opening starts the clock and asks the server for the state; the clock then
 * copies that state into the labels every frame and keeps in m_canAttack whether a challenge may
 * start. A challenge either goes out as a message or, when refused for lack of attempts or time,
 * leaves its target in pendingTarget and offers a purchase. The observers for the arena's replies
 * stand back once an older athlete board exists, since both boards work on the same state.
 */
#include "features/arena/PvpMainPanel.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "config/LimitTables.h"
#include "config/PlayerTables.h"
#include "data/GameData.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "features/arena/ArenaGuideSteps.h"
#include "features/arena/ArenaMessages.h"
#include "features/arena/ArenaRules.h"
#include "features/arena/CGameAthletePanel.h"
#include "features/arena/CHeroListPanel.h"
#include "features/arena/PvpHelpLayer.h"
#include "features/arena/PvpReportLayer.h"
#include "features/formation/CFBBuZhen.h"
#include "features/items/shops/ShopBasePanel.h"
#include "protocol/messages/Arena.h"
#include "shell/dialogs/CBuyCoolTime.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/Style.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/spirits/MethodItem.h"

namespace wuxia {
namespace {

constexpr Size kBoardSize{950, 520};
// The same height as the strip, so that a row of cards fills it exactly; change the two together.
constexpr Size kCardSize{156, 348};
constexpr Size kStripSize{873, 348};
constexpr float kButtonRow = 412;
constexpr Color kFightText = kTitleText;
constexpr Color kChallengeText = kIvoryText;

// Read from the configuration on each call, so no copy of the prices is kept here.
ArenaPrices arenaPrices()
{
    const auto& limits = AttributeLimitConfig::instance()->GetAttributeLimitConfigData();
    return {limits.ArenaBuyTimesPrice, limits.ArenaBuyTimesIncreasePrice, limits.ArenaBuyTimesToplimitPrice};
}

// The picture is a child of the frame and takes on its scale, so 0.8 is divided by frameScale to
// keep the face the same size in any frame. At 1.1 the child gets about 0.727, and 0.727 * 1.1 is
// 0.8 again. frameScale must not be 0.
Node* head(bool sex, int face, float frameScale)
{
    auto* frame = sprite("head/zhandou_touxiangkuang_005.png");
    frame->setScale(frameScale);
    auto* picture = frame->add(sprite(ResourceData::GetUserIcon(sex, face)),
                               {.at = centerOf(frame), .z = 1, .scale = 0.8f / frameScale});
    (void)picture;
    return frame;
}

/// Moves out and back, to say that there is more to see that way.
Node* swingingArrow(bool mirrored, float out)
{
    auto* arrow = mirrored ? mirroredSprite("t_jiantou_005.png") : sprite("t_jiantou_005.png");
    // The two moves cancel out, so the arrow does not drift however long it swings; one round
    // takes a second.
    arrow->run(act::forever(act::sequence(act::moveBy(0.5f, {out, 0}), act::moveBy(0.5f, {-out, 0}))));
    return arrow;
}

} // namespace

// Makes everything but the buy button, which the board adds to its own menu and must set before
// the first show(). The titles of the count and of the time share one place, because show() makes
// only one of the two pairs visible.
void ArenaBoardCounts::build(Node& board, Point rankAt)
{
    rank = board.add(digitLabel("0", "font/chongzhi_shuzi_001.png", {18, 24}), {.at = rankAt, .anchor = kLeft});
    countTitle = board.add(label(text("jinrishengyutiaozhan"), 18), {.at = {40, 409}, .anchor = {0, 0.5f}});
    count = board.add(label("", 18, kGoldText), {.at = {150, 409}, .anchor = {0, 0.5f}});
    timeTitle = board.add(label(text("julixiacitiaozhanshijian"), 18), {.at = {40, 409}, .anchor = {0, 0.5f}});
    time = board.add(label("", 18, kGoldText), {.at = {190, 409}, .anchor = {0, 0.5f}});
}

// Changes nothing but the nodes, and works out the remaining time once, so that the label and the
// returned answer rest on the same moment.
bool ArenaBoardCounts::show(const ArenaState& arena) const
{
    rank->setText(std::to_string(arena.board.rank));
    const std::int64_t rest = coolDownRest(arena.board.coolDownStamp, gameData().GetServerTime());
    time->setText(utilString::timeTostring2(rest));
    // With 40 seconds left and 0 attempts the time is shown, and the count and the buy button are
    // hidden. A negative number of attempts does not count as cooling, whatever the time left.
    const bool cooling = rest > 0 && arena.attemptsLeft >= 0;
    time->setVisible(cooling);
    timeTitle->setVisible(cooling);
    countTitle->setVisible(!cooling);
    count->setVisible(!cooling);
    buy->setVisible(!cooling);
    count->setText(Strprintf("%d/%d", arena.attemptsLeft, VipConfig::instance()->GetPvpNum(user().vipLevel)));
    return canAttack(arena.attemptsLeft, rest);
}

PvpEnemyNode* PvpEnemyNode::create(const PvpUserInfo& player)
{
    return wuxia::create<PvpEnemyNode>(player);
}

// A card is filled once and has no way to refresh itself: new opponents mean new cards, made by
// PvpMainPanel::updateEnemy().
PvpEnemyNode::PvpEnemyNode(const PvpUserInfo& player) : m_userId(player.userId)
{
    setContentSize(kCardSize);
    setAnchor({0.5f, 0.5f});
    // The handlers capture this copy and not the reference, as they run long after the constructor
    // and the record may be gone by then.
    const int userId = player.userId;
    auto* buttons = add(menu(priority::kArena - 4));
    buttons->add(
        MenuItemScale::createWithScale9Sprite(
            "yingxiongbang_dengjidi_01.png", {170, 293}, [userId] { PvpMainPanel::pvpDetail(userId); }, Press::Still),
        {.at = {78, 206}});
    buttons->add(button("t_anniu_017.png", [userId] { PvpMainPanel::pvpDetail(userId); }),
                 {.at = {kCardSize.width - 10, 325}});
    // Kept in a member because the newbie guide has to point at it.
    m_challenge =
        buttons->add(captionButton("t_anniu_054.png", {.key = "tiaozhan1", .size = 25, .color = kChallengeText},
                                   [userId] {
                                       // The board is looked up at the press, so the card holds no
                                       // pointer to it.
                                       if (PvpMainPanel* board = PvpMainPanel::getSingletonPtr())
                                           board->pvpAttack(userId);
                                   }),
                     {.at = {78, 41}, .scale = 0.83f});

    add(sprite("njjc_touxiangdi.png"), {.at = {78, 270}});
    add(head(player.sex, player.face, 1.1f), {.at = {78, 270}});
    add(label(Strprintf("lv%d", player.level), 18), {.at = {12, 325}, .anchor = {0, 0.5f}});
    add(label(player.name, 20, kGoldText), {.at = {78, 200}});
    auto* box = add(nineSlice("t_xinxikuang_001.png", {150, 64}), {.at = {78, 120}});
    for (const auto& [line, y] : {std::pair{Strprintf("%s: %d", text("paihang"), player.rank), 46.f},
                                  std::pair{Strprintf("%s%d", text("zhandouli:"), player.fightPower), 18.f}})
        box->add(label(line, 18), {.at = {8, y}, .anchor = {0, 0.5f}});
}

// Creates the nodes before subscribing, since the observers write to labels and cards straight
// away. No arena data is requested here; that is left to open().
PvpMainPanel::PvpMainPanel()
{
    loadAtlases({"commonResource.plist", "pvpScene_scene.plist"});
    add(sprite("img/kezhan_beijing_01.jpg"), {.at = screenCenter(), .z = -2});
    auto* board = addBoard(sprite("njjc_beijing_01.png"), {.at = screenCenter(), .z = 1});
    buildBoard(board);
    buildButtons(board);
    musicPlayer().playMusic(1002);

    // Where the older board has been opened, the replies are its own.
    observe(kUpdateEnemy, [this] {
        if (!olderBoardInUse())
            updateEnemy();
    });
    observe(kUpdatePvpBoard, [this](float dt) {
        if (!olderBoardInUse())
            update(dt);
    });
    observe(kPvpAttack, [this](int target) {
        if (!olderBoardInUse())
            pvpAttack(target);
    });
    observe(kShowPvpWin, [this] {
        if (!olderBoardInUse())
            showPvpWin();
    });
    // Needs no check for the older board, as ShowPvpMainPanel() hands over to it by itself. The
    // formation's observer below has none either: it only rewrites a label.
    observe(kShowPvpMainPanel, [] { ShowPvpMainPanel(); });
    observe(kFormationClosed, [this] { updateUserFight(); });
}

void PvpMainPanel::buildBoard(Node* board)
{
    board->add(sprite("njjc_di_01.png"), {.at = {476, 411}});
    board->add(sprite("njjc_di_02.png"), {.at = {131, 436}});
    board->add(head(user().sex, user().face, 1), {.at = {69, 475}});
    board->add(label(text("zhandouli:"), 20, kFightText), {.at = {120, 489}, .anchor = {0, 0.5f}});
    m_fightNum = board->add(label("", 20, kFightText), {.at = {190, 489}, .anchor = {0, 0.5f}});
    board->add(label(Strprintf("%s: ", text("paihang")), 20), {.at = {120, 456}, .anchor = {0, 0.5f}});
    m_counts.build(*board, {208, 456});

    // Centred on the board: (950 - 873) / 2 puts its left edge at 38.5.
    auto* stripFrame = board->add(group(kStripSize), {.at = {(kBoardSize.width - kStripSize.width) / 2, 20}});
    m_strip = stripFrame->add(create<ScrollView>(kStripSize, ScrollDirection::Horizontal, kStripPriority));
    m_cards = m_strip->getContainer();
    // The arrows hang on the frame and not in the scrolled container, so they keep their place at
    // the edges while the cards move.
    stripFrame->add(swingingArrow(true, -20), {.at = {12, kStripSize.height / 2}, .z = 2});
    stripFrame->add(swingingArrow(false, 20), {.at = {kStripSize.width - 12, kStripSize.height / 2}, .z = 2});
}

// Completes m_counts with its buy button and sets m_score. update() uses both without a check, so
// this must have run before the clock starts.
void PvpMainPanel::buildButtons(Node* board)
{
    auto* buttons = board->add(menu(kMenuPriority), {.z = 3});
    buttons->add(create<MethodItem>([] {
                     CFBBuZhen::showPanelPerUiLoading();
                     playSound(5051);
                 }),
                 {.at = {338, kButtonRow}});
    board->add(sprite("neili_ditu_01.png"), {.at = {338, kButtonRow}, .z = 2});
    buttons->add(button("njjc_anniu_01.png",
                        [] {
                            PvpHelpLayer::show();
                            playSound(5051);
                        }),
                 {.at = {435, kButtonRow}});
    buttons->add(button("njjc_anniu_05.png",
                        [] {
                            PvpReportLayer::show();
                            playSound(5051);
                        }),
                 {.at = {537, kButtonRow}});
    buttons->add(button("njjc_anniu_04.png", [] { showExchangeShop(ShopType::Arena); }), {.at = {637, kButtonRow}});
    m_score = buttons->add(button("njjc_anniu_02.png",
                                  [] {
                                      sendAndLock(msg::GetArenaScoreRewards{});
                                      playSound(5052);
                                  }),
                           {.at = {737, kButtonRow}});
    buttons->add(button("njjc_anniu_03.png",
                        [] {
                            if (CHeroListPanel* list = CHeroListPanel::getSingletonPtr(true))
                                list->ShowHeroListPanel();
                            playSound(5051);
                        }),
                 {.at = {836, kButtonRow}});
    // Passing true marks a purchase for its own sake, with no challenge waiting for it.
    m_counts.buy = buttons->add(button("zhujiemian_zengjia_001.png", [] { _menu_buyCount(true); }), {.at = {212, 410}});

    auto* exit = add(menu(kMenuPriority), {.z = 4});
    // Hangs on the panel itself rather than on the board, in a menu of its own, and is placed from
    // the top left corner.
    exit->add(button("t_anniu_055.png", [this] { _menu_exit(); }), {.at = fromTopLeft(874, 10), .anchor = {0, 1}});
}

// Does nothing while the building is closed. An older athlete board, if there is one, is shown in
// place of this one.
void PvpMainPanel::ShowPvpMainPanel()
{
    if (!gameData().CheckBuildOpen(building::kArena))
        return;
    if (CGameAthletePanel* older = CGameAthletePanel::getSingletonPtr())
        return older->ShowAthletePanel();
    if (PvpMainPanel* board = getSingletonPtr(true))
        board->open();
}

bool PvpMainPanel::olderBoardInUse()
{
    return CGameAthletePanel::getSingletonPtr() != nullptr;
}

// Runs at every opening, also on a board already built. Until the answer to GetArenaInfo arrives,
// the clock shows whatever state user() still holds.
void PvpMainPanel::open()
{
    const RecordingScope recording(kTraits.record);
    PanelBase::open();
    scheduleUpdate();
    pvpHeroes().ClearHeroInfo();
    updateUserFight();
    sendAndLock(msg::GetArenaInfo{});
    // Opening the board completes the step that pointed at the building, so the guide moves on to
    // the challenge button.
    if (guide().isAt(kArenaBuilding)) {
        guide().resetCurrentPanelNull();
        guide().showNewbieGuidePanel(kArenaChallengeButton);
    }
}

// The counterpart of scheduleUpdate() in open(). With the clock stopped, m_canAttack keeps its
// last value until the board is opened again.
void PvpMainPanel::HidePvpMainPanel()
{
    unscheduleUpdate();
    setTouchEnabled(false);
}

void PvpMainPanel::updateEnemy()
{
    // The exchange empties m_enemies before the first card goes, so the member never lists a
    // removed card.
    for (PvpEnemyNode* card : std::exchange(m_enemies, {}))
        card->removeFromParent();
    const auto& opponents = user().arena.board.opponents;
    for (int k = 0; k < static_cast<int>(opponents.size()); ++k) {
        m_enemies.push_back(
            m_cards->add(PvpEnemyNode::create(opponents[k]), {.at = enemyCardPlace(k, kCardSize.height)}));
    }
    // The width follows the number of cards and is set before the scroll, so that the start is
    // that of the new content.
    m_strip->setContentSize({enemyStripWidth(static_cast<int>(opponents.size())), kCardSize.height});
    m_strip->scrollToStart();
    // front() needs at least one card; without opponents nothing is registered. A button already
    // registered for the step is left as it is.
    if (!m_enemies.empty() && !guide().getButtonWithIdStep(kArenaChallengeButton))
        guide().registerButton(kArenaChallengeButton, m_enemies.front()->challengeButton());
}

// The number comes from gameData() and not from the arena's answer, so open() can show it at once.
void PvpMainPanel::updateUserFight()
{
    m_fightNum->setText(std::to_string(gameData().getFightNum()));
}

// The frame time is ignored: the rest of the cool-down is worked out from the server's time, so
// missed frames cannot make it drift. Polling also means that a bought attempt shows up without a
// call of its own. While the board is invisible, m_canAttack is not renewed.
void PvpMainPanel::update(float)
{
    if (!isVisible())
        return;
    const ArenaState& arena = user().arena;
    m_canAttack = m_counts.show(arena);
    m_score->GetRedPointSpr()->setVisible(arena.scoreRewardWaiting);
}

// Called for every challenge and exit, so it first asks whether the guide has been passed, and
// finishes it only once.
void PvpMainPanel::_finish_newbie_guide()
{
    if (!guide().getIsIdPassed(GuideId::Arena))
        guide().finishId(GuideId::Arena);
}

void PvpMainPanel::pvpAttack(int target)
{
    if (readyToAttack(target, m_canAttack))
        sendPvpAttackMsg(target);
}

// The guide is finished first, even if the challenge is then refused. When the formation check
// fails, nothing is stored and no purchase is offered.
bool PvpMainPanel::readyToAttack(int target, bool canAttack)
{
    _finish_newbie_guide();
    if (!methods().MethodLessOneHero(true))
        return false;
    if (canAttack) {
        // Stored before the caller sends its message, so that the kind of fight and its target are
        // in place when the answer comes.
        user().fightType = FightType::Arena;
        user().arena.targetUserId = target;
        return true;
    }
    // Remembered for the time after the purchase. With 3 attempts left the obstacle is the
    // cool-down, so its dialog opens; with 0 the player is offered an attempt, and false keeps the
    // target stored here.
    user().arena.board.pendingTarget = target;
    if (user().arena.attemptsLeft != 0)
        CBuyCoolTime::show(BuyCoolType::Arena, 1);
    else
        _menu_buyCount(false);
    return false;
}

void PvpMainPanel::sendPvpAttackMsg(int target)
{
    HidePvpMainPanel();
    // Target 0 stands for any opponent: it sets anyOpponent, while another id is sent as the one
    // to fight.
    sendAndLock(msg::AttackArena{.anyOpponent = target == 0, .opponentId = target});
}

// Depends on how many attempts have been bought already; 0 means that no more can be bought.
int PvpMainPanel::_getPvpNumCostIngot()
{
    return pvpNumCostIngot(user().arena.board.attemptsBought, arenaPrices());
}

void PvpMainPanel::_menu_buyCount(bool fromButton)
{
    if (fromButton)
        user().arena.board.pendingTarget = 0;
    const int cost = _getPvpNumCostIngot();
    if (cost == 0)
        return showMessage("goumaicishuyiyongwan");
    // Both halves of the sentence hang on the same flag, since the price stands between them and
    // they must belong together.
    const bool pending = user().arena.board.pendingTarget != 0;
    askToConfirm({.text = {{text(pending ? "pvp_buy_num_01" : "querenhuafei"), kPaleText},
                           {std::to_string(cost), kValueText},
                           {text(pending ? "pvp_buy_num_02" : "goumaitiaozhancishu"), kPaleText}},
                  .onConfirm = [] { _menu_buyCount_certain(); },
                  .cost = cost});
}

// The price is worked out anew, because attemptsBought may have changed while the question was
// open. If the player cannot pay, nothing is sent.
void PvpMainPanel::_menu_buyCount_certain()
{
    if (user().checkResouceEnough(true, _getPvpNumCostIngot()))
        sendAndLock(msg::BuyArenaAttempts{});
}

void PvpMainPanel::showPvpWin()
{
    CGameMessageDlg* dialog = CGameMessageDlg::create(true, {});
    dialog->SetItemVisible(true, false);
    dialog->ShowGameMessageDlg("%cffea00" + text("pvpzhejieshengli"), true);
    // Opens the board again, which also asks for the state after the win.
    ShowPvpMainPanel();
}

void PvpMainPanel::_menu_exit()
{
    _finish_newbie_guide();
    HidePvpMainPanel();
    TempSceneTo(sceneState::City);
    playSound(5052);
}

void PvpMainPanel::updateHeroIcon()
{
    if (m_heroIcons)
        m_heroIcons->removeFromParent();
    // The new row is made before the formation is looked up, so m_heroIcons never points at the
    // removed one, even when there is no formation.
    m_heroIcons = board()->add(group(), {.z = 2});
    const HoldMethodInfo* method = methods().GetCurMethod();
    if (!method)
        return;
    int k = 0;
    // Id 0 is an empty position. k grows only for heroes drawn, so the row has no gaps: for the
    // ids 12, 0 and 7, if both heroes are found, the frames stand at x 233 and 344.
    for (const int heroId : method->positions) {
        const HeroInfo* hero = heroId != 0 ? heroes().GetHeroByID(heroId) : nullptr;
        if (!hero)
            continue;
        // Keeps the picture's number between 001 and 005: quality 0 takes the first frame and 7
        // the fifth.
        const int type = std::clamp(hero->quality, 1, 5);
        auto* frame = m_heroIcons->add(sprite(Strprintf("head/zhandou_touxiangkuang_%03d.png", type)),
                                       {.at = {233 + 111 * static_cast<float>(k++), 160}});
        frame->add(label(Strprintf("lv%d", hero->level), 18), {.at = centerOf(frame)});
    }
}

void PvpMainPanel::pvpDetail(int userId)
{
    CGameAthletePanel::PvpDetail(userId);
}

} // namespace wuxia
