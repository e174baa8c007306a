/*
 * Builds the arena's older board and runs a challenge on it, from the choice of an opponent to the
 * request for the fight. Notifications drive it: new data in user().arena refills the strip and
 * the reports, and the strip's own per-frame update lays its cells along the arc wherever
 * scrolling has taken them. A tapped cell and the random button both end in pvpAttack, which goes
 * on only while no versus effect plays and the last refresh of the counts allows it. The effect's
 * end hides the board and sends the request. The static functions at the end work without the
 * board and reach it by notification.
 */
#include "features/arena/CGameAthletePanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/PlayerTables.h"
#include "data/GameData.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/contests/PvpHeroManager.h"
#include "features/arena/ArenaMessages.h"
#include "features/arena/ArenaRules.h"
#include "features/arena/CHeroListPanel.h"
#include "features/arena/FightDetail.h"
#include "features/arena/PvpMainPanel.h"
#include "features/battle/PerFightLoading.h"
#include "features/formation/CFBBuZhen.h"
#include "protocol/messages/Arena.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

// Cells are 150 wide, so two neighbours at full scale stand 20 apart.
constexpr float kCellStep = 170;
/// The top of the arc, in the strip.
constexpr float kArcTop = 170;
constexpr Color kFightText = kTitleText;
constexpr int kReportsShown = 3;
// The whole versus effect. It includes the 0.3 seconds in which the letters meet and must not be
// shorter, as the second delay is the difference of the two.
constexpr float kVersusSeconds = 1.2f;

Node* head(bool sex, int face)
{
    auto* frame = sprite("head/zhandou_touxiangkuang_005.png");
    // The frame's well is filled: the face lies on it.
    frame->add(sprite(ResourceData::GetUserIcon(sex, face)), {.at = centerOf(frame), .z = 1, .scale = 0.8f});
    return frame;
}

} // namespace

// The centre anchor makes the cell shrink about its own middle, so its distance from the strip's
// middle does not change with its scale.
CAthleteUserCell::CAthleteUserCell(const PvpUserInfo& player) : m_userId(player.userId)
{
    setContentSize(kSize);
    setAnchor({0.5f, 0.5f});
    // Without this the opacity that the arc sets would fade the cell node alone and leave its
    // pictures and labels at full strength.
    setCascadeOpacityEnabled(true);
    add(nineSlice("yingxiongbang_dengjidi_01.png", kSize), {.at = centerOf(this)});
    add(sprite("njjc_touxiangdi.png"), {.at = {75, 145}});
    add(head(player.sex, player.face), {.at = {75, 145}});
    add(label(player.name, 20, kGoldText), {.at = {75, 82}});
    add(label(Strprintf("lv%d  %s: %d", player.level, text("paihang"), player.rank), 17), {.at = {75, 54}});
    add(label(Strprintf("%s%d", text("zhandouli:"), player.fightPower), 16, kFightText), {.at = {75, 28}});
    add(playOnce("texiao/ui/jmtx_lsdw/jmtx_lsdw.ani"), {.at = centerOf(this), .z = 3});
}

CAthleteUserControl::CAthleteUserControl(Size size, int touchPriority, std::function<void(Point world)> onTap)
{
    setContentSize(size);
    listenToTouches({.priority = touchPriority,
                     .swallows = false,
                     .began = [this](const Touch& touch) { return isVisible() && containsWorldPoint(touch.location); },
                     .ended =
                         [onTap = std::move(onTap)](const Touch& touch) {
                             // A finger that has scrolled the strip also lifts inside it; without
                             // this test each scroll would end in a challenge.
                             if (!isDrag(touch))
                                 onTap(touch.location);
                         }});
}

CAthleteUserView::CAthleteUserView(int touchPriority, std::function<void(int userId)> onChoose)
    : m_onChoose(std::move(onChoose))
{
    setContentSize(kSize);
    m_strip = add(create<ScrollView>(kSize, ScrollDirection::Horizontal, touchPriority));
    add(create<CAthleteUserControl>(kSize, touchPriority - 1, [this](Point world) { chooseAt(world); }));
    // The arc depends on the scroll offset, so it is worked out anew each frame.
    scheduleUpdate();
}

// Replaces all cells and sets the strip back to its middle opponent. With five players the offset
// is -340, as 5 / 2 is 2; cell 2 lies at 776.5 in the strip and so at 436.5 in the window, its
// exact middle. With four players it is again cell 2, the third.
void CAthleteUserView::setPlayers(const std::vector<PvpUserInfo>& players)
{
    Node* container = m_strip->getContainer();
    // The exchange empties m_cells before the first cell goes, so the member holds no pointer to a
    // removed cell.
    for (CAthleteUserCell* cell : std::exchange(m_cells, {}))
        cell->removeFromParent();
    // The first and the last can come to the middle.
    const float margin = kSize.width / 2 - kCellStep / 2;
    // The margin is 436.5 - 85 = 351.5, so cell 0 has its centre at 436.5, the middle of the
    // window while the strip is unscrolled.
    for (std::size_t k = 0; k < players.size(); ++k)
        m_cells.push_back(container->add(create<CAthleteUserCell>(players[k]),
                                         {.at = {margin + kCellStep * (static_cast<float>(k) + 0.5f), kArcTop}}));
    // Five players give 703 + 850 = 1553. That leaves 1553 - 873 = 680 to scroll, four steps of
    // 170, which brings the last cell to the middle.
    m_strip->setContentSize({2 * margin + kCellStep * static_cast<float>(players.size()), kSize.height});
    // The middle one stands on the top of the arc, with the others down both sides.
    m_strip->setContentOffset({-kCellStep * static_cast<float>(players.size() / 2), 0});
    // Puts the new cells on the arc at once; otherwise they would stand in a flat row at full size
    // until the next frame.
    update(0);
}

// Signed distance of the cell's centre from the middle of the window, negative to the left. Going
// through world coordinates takes in the scroll offset of the container. Only x is used, since y
// is what the arc itself changes.
float CAthleteUserView::middleOffset(const CAthleteUserCell* cell) const
{
    return toLocal(cell->getParent()->toWorld({cell->getPosition().x, 0})).x - kSize.width / 2;
}

void CAthleteUserView::update(float)
{
    for (CAthleteUserCell* cell : m_cells) {
        const ArcPlace place = arcPlace(middleOffset(cell));
        // The x set by setPlayers is kept and only the height moves; the next frame measures from
        // that same x, so nothing drifts.
        cell->setPosition(cell->getPosition().x, kArcTop - place.drop);
        cell->setScale(place.scale);
        cell->setOpacity(place.opacity);
    }
}

// A cell counts while its centre is inside the window, less than 436.5 from the middle. With five
// players at the starting offset the outermost are 340 away and all count. A cell that shows just
// an edge does not, so it can be neither tapped nor picked at random.
std::vector<CAthleteUserCell*> CAthleteUserView::visibleCells() const
{
    std::vector<CAthleteUserCell*> shown;
    for (CAthleteUserCell* cell : m_cells)
        if (std::abs(middleOffset(cell)) < kSize.width / 2)
            shown.push_back(cell);
    return shown;
}

// A tap between cells chooses nobody. The first cell that is hit ends the search, so one tap makes
// at most one challenge.
void CAthleteUserView::chooseAt(Point world)
{
    for (CAthleteUserCell* cell : visibleCells())
        if (cell->containsWorldPoint(world))
            return m_onChoose(cell->userId());
}

CGameAthletePanel::CGameAthletePanel()
{
    loadAtlases({"commonResource.plist", "pvpScene_scene.plist", "pvp_panel.plist"});
    add(sprite("img/kezhan_beijing_01.jpg"), {.at = screenCenter(), .z = -2});
    auto* board = addBoard(sprite("njjc_beijing_01.png"), {.at = screenCenter(), .z = 1});
    // Comes before the observers: their handlers use m_view, m_reports and m_fightNum, which have
    // no value until the board is built.
    buildBoard(board);
    musicPlayer().playMusic(1002);

    observe(kUpdateEnemy, [this] { updateEnemy(); });
    observe(kUpdatePvpBoard, [this](float dt) { update(dt); });
    observe(kPvpAttack, [this](int target) { pvpAttack(target); });
    observe(kShowPvpWin, [this] { showPvpWin(); });
    // The arena's board sends the player here, where it exists.
    observe(kShowPvpMainPanel, [this] {
        if (!PvpMainPanel::getSingletonPtr())
            ShowAthletePanel();
    });
    observe(kFormationClosed, [this] { m_fightNum->setText(std::to_string(gameData().getFightNum())); });
}

void CGameAthletePanel::buildBoard(Node* board)
{
    board->add(sprite("njjc_di_02.png"), {.at = {131, 456}});
    board->add(head(user().sex, user().face), {.at = {62, 470}});
    board->add(label(text("zhandouli:"), 20, kFightText), {.at = {110, 489}, .anchor = {0, 0.5f}});
    // Empty until ShowAthletePanel writes the number.
    m_fightNum = board->add(label("", 20, kFightText), {.at = {180, 489}, .anchor = {0, 0.5f}});
    board->add(label(Strprintf("%s: ", text("paihang")), 20), {.at = {110, 456}, .anchor = {0, 0.5f}});
    m_counts.build(*board, {198, 456});

    // (950 - 873) / 2 = 38.5 centres the strip in a width of 950.
    m_view = board->add(create<CAthleteUserView>(kStripPriority, [this](int userId) { pvpAttack(userId); }),
                        {.at = {(950 - CAthleteUserView::kSize.width) / 2, 90}});

    // The latest reports, in place of the report window.
    auto* reports = board->add(nineSlice("t_xinxikuang_001.png", {420, 74}), {.at = {270, 46}});
    reports->add(label(text("zhanbao"), 18, kGoldText), {.at = {10, 62}, .anchor = {0, 0.5f}});
    m_reports = reports->add(group({400, 50}), {.at = {10, 2}, .anchor = {0, 0}});

    auto* buttons = board->add(menu(kMenuPriority), {.z = 3});
    m_random = buttons->add(
        captionButton("t_anniu_054.png", {.key = "suijitiaozhan", .size = 24}, [this] { RandPvpAttack(); }),
        {.at = {620, 46}});
    buttons->add(button("njjc_anniu_03.png",
                        [] {
                            if (CHeroListPanel* list = CHeroListPanel::getSingletonPtr(true))
                                list->ShowHeroListPanel();
                            playSound(5051);
                        }),
                 {.at = {836, 46}});
    m_counts.buy = buttons->add(button("zhujiemian_zengjia_001.png", [] { PvpMainPanel::_menu_buyCount(true); }),
                                {.at = {212, 410}});

    auto* exit = add(menu(kMenuPriority), {.z = 4});
    exit->add(button("t_anniu_055.png",
                     [this] {
                         HideAthletePanel();
                         TempSceneTo(sceneState::City);
                         playSound(5052);
                     }),
              {.at = fromTopLeft(874, 10), .anchor = {0, 1}});
}

void CGameAthletePanel::ShowAthletePanel()
{
    if (!gameData().CheckBuildOpen(building::kArena))
        return;
    // Its board stands in for the newer one, which leaves the screen to it.
    if (PvpMainPanel* board = PvpMainPanel::ifVisible()) {
        board->HidePvpMainPanel();
        board->setVisible(false);
    }
    // A named object, so it lasts until the function returns and covers both the opening and the
    // request.
    const RecordingScope recording(kTraits.record);
    open();
    scheduleUpdate();
    // Heroes kept from earlier are dropped, so PvpDetail asks the server again for each player
    // after the board is opened.
    pvpHeroes().ClearHeroInfo();
    m_fightNum->setText(std::to_string(gameData().getFightNum()));
    // Until kUpdateEnemy comes, the board still shows the opponents and reports of the last time.
    sendAndLock(msg::GetArenaInfo{});
}

// The panel is hidden, not removed. Its observers stay registered, which is why update tests for
// visibility; ShowAthletePanel starts the clock again.
void CGameAthletePanel::HideAthletePanel()
{
    unscheduleUpdate();
    setTouchEnabled(false);
    setVisible(false);
}

void CGameAthletePanel::updateEnemy()
{
    m_view->setPlayers(user().arena.board.opponents);
    updateReports();
}

// Takes the first three reports in the order the board holds them; fewer leave the rest of the
// strip blank. They stand 135 apart, so the third has its mark at 288 and its name from 310.
void CGameAthletePanel::updateReports()
{
    m_reports->removeAllChildren();
    const std::vector<PvpPaperInfo>& reports = user().arena.board.reports;
    for (int k = 0; k < std::min<int>(kReportsShown, static_cast<int>(reports.size())); ++k) {
        // Whether a report is a win, and which side is the opponent, depends on the player's own
        // id.
        const ReportSides sides = sortReport(reports[static_cast<std::size_t>(k)], user().userId);
        const float x = 135 * static_cast<float>(k);
        m_reports->add(sprite(sides.playerWon ? "jjc_shengli_01.png" : "jjc_shibai_01.png"),
                       {.at = {x + 18, 25}, .scale = 0.5f});
        m_reports->add(label(sides.opponent.name, 16, sides.playerWon ? kGoldText : kPaleText),
                       {.at = {x + 40, 25}, .anchor = {0, 0.5f}});
    }
}

void CGameAthletePanel::update(float)
{
    if (!isVisible())
        return;
    // The only place that writes m_canAttack. It starts false, so a challenge relies on the value
    // of the last refresh while the board was visible.
    m_canAttack = m_counts.show(user().arena);
}

// m_versus is set from the start of the effect to its end, so a second tap in those 1.2 seconds is
// dropped, and dropped before readyToAttack is asked.
void CGameAthletePanel::pvpAttack(int target)
{
    if (m_versus == nullptr && PvpMainPanel::readyToAttack(target, m_canAttack))
        showVersus(target);
}

void CGameAthletePanel::RandPvpAttack()
{
    const std::vector<CAthleteUserCell*> shown = m_view->visibleCells();
    if (!check(!shown.empty(), "RandPvpAttack failed"))
        return;
    // The upper bound is the last index: five visible cells give 0 to 4. The pick goes through
    // pvpAttack and so meets the same conditions as a tap.
    pvpAttack(shown[static_cast<std::size_t>(utilRandom::randInt(0, static_cast<int>(shown.size()) - 1))]->userId());
}

void CGameAthletePanel::showVersus(int target)
{
    // A fight's loading may have let the atlas go since the board was built.
    loadAtlas("pvp_panel.plist");
    // Dimmer, letters and effects all hang on this one node, so a single removal clears them.
    m_versus = add(group(), {.z = 6});
    m_versus->add(dimmer());
    const Point middle = screenCenter();
    auto* v = m_versus->add(sprite("vs2_v.png"), {.at = middle + Point{-400, 0}});
    v->run(act::moveTo(0.3f, middle + Point{-40, 0}));
    auto* s = m_versus->add(sprite("vs2_s.png"), {.at = middle + Point{400, 0}});
    s->run(act::moveTo(0.3f, middle + Point{40, 0}));
    m_versus->add(playOnce("texiao/ui/jmtx_jjcvs1/jmtx_jjcvs1.ani"), {.at = middle, .z = 1});
    // The second effect starts when the letters meet at 0.3 seconds, and the request follows 0.9
    // seconds later, at 1.2.
    m_versus->run(act::sequence(act::delay(0.3f), act::call([this, middle] {
                                    m_versus->add(playOnce("texiao/ui/jmtx_jjcvs2/jmtx_jjcvs2.ani"),
                                                  {.at = middle, .z = 2});
                                }),
                                act::delay(kVersusSeconds - 0.3f), act::call([this, target] {
                                    std::exchange(m_versus, nullptr)->removeFromParent();
                                    sendPvpAttackMsg(target);
                                })));
}

void CGameAthletePanel::sendPvpAttackMsg(int target)
{
    HideAthletePanel();
    // A target of 0 stands for no particular opponent and sets the flag instead.
    sendAndLock(msg::AttackArena{.anyOpponent = target == 0, .opponentId = target});
}

// Opening the board again also asks for its state, so the opponents and counts are renewed after
// the win.
void CGameAthletePanel::showPvpWin()
{
    CGameMessageDlg* dialog = CGameMessageDlg::create(true, {});
    dialog->SetItemVisible(true, false);
    dialog->ShowGameMessageDlg("%cffea00" + text("pvpzhejieshengli"), true);
    ShowAthletePanel();
}

// A null list means the heroes are not held yet and must be asked for; an empty list is an answer,
// that the player has none, and brings a message instead of another request.
void CGameAthletePanel::PvpDetail(int userId)
{
    if (userId == 0)
        return;
    if (const std::vector<pvpHeroInfo>* heroes = pvpHeroes().GetHeroInfo(userId)) {
        if (heroes->empty())
            return showMessage("duifangmeiyouxike");
        return notify(kShowOtherPlayersHeroes, {userId});
    }
    sendAndLock(msg::GetArenaPlayerHeroes{userId});
}

void CGameAthletePanel::goOnShowDetail(std::int64_t detailId)
{
    writeLog(LogLevel::Normal, "goOnShowDetail");
    if (const SFightDetailData* detail = meleeFight().getFightDetailById(detailId))
        return showFightDetail(*detail);
    showMessage("huoquzhanbaoxinxicuowu");
    // The board is reached by notification since this function is static. CGameAthletePanel
    // answers it only when no PvpMainPanel exists.
    notify(kShowPvpMainPanel);
}

// A record that starts leads into the loading of the battle. Every other result returns to the
// board, with a dialog that names the reason unless the record is Broken.
void CGameAthletePanel::showFightDetail(const SFightDetailData& detail)
{
    const DetailStart start = readRecordedFight(detail, FightType::ArenaReplay);
    if (start == DetailStart::Started)
        return PerFightLoading::start();
    if (start != DetailStart::Broken) {
        CGameMessageDlg* dialog = CGameMessageDlg::create(true, {});
        dialog->SetItemVisible(true, false);
        dialog->ShowGameMessageDlg("%cffea00" + text(noCharacterText(start)), true);
    }
    // No battle hides the board, so it takes up its clock and touches again.
    notify(kShowPvpMainPanel);
}

} // namespace wuxia
