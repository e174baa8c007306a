/*
 * Shows the tower as a carousel of four entrances, one per fight of the chosen level, around the
 * strongest hero of the formation. A sideways drag turns the entrances; on release they snap to a
 * whole step, and a full step changes the level. A level with unknown drops is requested, and the
 * entrances are filled when the fights change. A tap on an entrance stores the fight in the user's
 * state and sends the attack. The rules' board with its history can cover part of this, and touch
 * priorities decide which control gets a touch.
 */
#include "features/tower/GameShilianPanel.h"

#include "base/Format.h"
#include "config/CampaignTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/formation/CFBBuZhen.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/TowerMessages.h"
#include "features/tower/TowerRules.h"
#include "protocol/messages/Formation.h"
#include "protocol/messages/Tower.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/HeroModelNode.h"
#include "widgets/spirits/MethodItem.h"

#include <algorithm>
#include <cmath>

namespace wuxia {

using namespace act;

namespace {

// The controls count down from this number, and a smaller one is asked first: the toggle at 6
// less, the history at 5, the rules' board at 4, the entrances at 3, the menus at 1, then the
// panel itself. A changed offset can cut a control off from its touches.
constexpr int kPriority = priority::kTower;
constexpr Size kHistorySize{340, 190};
constexpr float kHistoryRow = 26;
/// A drag of this many points turns the carousel by one step.
constexpr float kStepWidth = 300;
/// Of a step, each frame, while the carousel snaps.
constexpr float kSnapSpeed = 0.12f;

TowerState& tower()
{
    return user().tower;
}

std::string levelCaption(int level)
{
    return Strprintf("%s%d%s", text("di"), level, text("zhen"));
}

} // namespace

ShilianLevelMit::ShilianLevelMit(Callback callback) : MenuItem(std::move(callback))
{
    setContentSize({120, 60});
    add(playLooped("texiao/ui/sltx_bowenlianyi_01/sltx_bowenlianyi_01.ani"), {.at = {60, 30}});
    m_caption = add(label("", 20, kGoldText), {.at = {60, 30}});
}

// Hides itself for a level outside the tower: on level 1 the left item is given 0 and disappears.
void ShilianLevelMit::setCurrentLevel(int level)
{
    setVisible(level >= 1 && level <= towerRules::kFloors);
    m_caption->setText(levelCaption(level));
}

ShilianEntranceLayer::ShilianEntranceLayer(int index) : m_index(index)
{
    setAnchor(kBottomLeft);
    setContentSize({0, 0});
    m_link = add(sprite("shilianzhen_lianjietiao_001.png"));
    m_content = add(create<Node>(), {.scale = 0.6f});
    m_content->add(sprite("shilianzhen_zhuangbeibeijing_001.png"));
    m_dropHolder = m_content->add(sprite("t_tubiaodi_001.png"), {.at = {0, 10}});
    m_content->add(sprite("t_wenzi_zhanli.png"), {.at = {0, -45}});
    m_stamp = m_content->add(sprite("t_chenggong_001.png"), {.at = {30, 30}, .visible = false});
    setTouchPriority(kPriority - 3);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    scheduleUpdate();
}

// The y of carouselPoint is negated because fromTopLeft counts downward. The link lies 85 points
// away on the side opposite to the angle: at 90 degrees it is at about {0, -85} and turned by
// -125, while the content is turned by -90.
void ShilianEntranceLayer::setAngle(float degrees)
{
    m_angle = towerRules::wrapAngle(degrees);
    const Point at = towerRules::carouselPoint(m_angle);
    setPosition(fromTopLeft(at.x, -at.y));
    const float radians = m_angle * 3.14159265f / 180.f;
    m_link->setPosition({-85 * std::cos(radians), -85 * std::sin(radians)});
    m_link->setRotation(-35 - m_angle);
    m_content->setRotation(-m_angle);
}

// Works from m_fightId, so setFightId must come first. The holder is cleared before the look-up
// and so stays empty for an unknown drop. m_done is kept for onTouchEnded, which ignores a tap on
// a won fight.
void ShilianEntranceLayer::updateContent()
{
    m_dropHolder->removeAllChildren();
    m_done = std::ranges::find(tower().wonToday, m_fightId) != tower().wonToday.end();
    m_stamp->setVisible(m_done);
    const auto chest = tower().chests.find(m_fightId);
    if (chest == tower().chests.end())
        return;
    if (Node* icon = towerDropIcon(chest->second))
        m_dropHolder->add(icon, {.at = centerOf(m_dropHolder)});
}

// The layer's own size is zero, so the touch square is built here: an entrance at {300, 200} takes
// x 240 to 360 and y 140 to 260. A claimed touch goes no further, so a drag that begins here does
// not turn the carousel.
bool ShilianEntranceLayer::onTouchBegan(const Touch& touch)
{
    if (!utilUi::getIsReallyVisible(this))
        return false;
    const Rect area{getWorldPosition() - Point{60, 60}, {120, 120}};
    m_stillTouch = area.contains(touch.location);
    return m_stillTouch;
}

void ShilianEntranceLayer::onTouchMoved(const Touch& touch)
{
    if (isDrag(touch))
        m_stillTouch = false;
}

// A drag or a fight already won ends here without a message. Vigour, formation and pack are then
// checked in that order, and the first to fail stops the attempt before any state is written.
void ShilianEntranceLayer::onTouchEnded(const Touch&)
{
    if (!m_stillTouch || m_done)
        return;
    if (tower().vigour <= 0)
        return showMessage("yuanqibuzu");
    if (!methods().MethodLessOneHero(true) || pack().IsPackFull(true))
        return;
    _startAttack();
}

// Floor, fight id and fight type are stored before the request goes out, so they are in place when
// its answer comes. Without a panel the level falls back to 1.
void ShilianEntranceLayer::_startAttack()
{
    const GameShilianPanel* panel = GameShilianPanel::getSingletonPtr();
    const int level = panel ? panel->currentLevel() : 1;
    tower().fightFloor = level;
    tower().fightId = m_fightId;
    user().fightType = FightType::Tower;
    sendAndLock(msg::AttackTower{level, m_fightId, gameData().getFightNum()});
}

ShilianInfoLayer::ShilianInfoLayer()
{
    m_board = add(nineSlice("wupin_zuiditoumingkuang_01.png", {350, 440}), {.at = fromTopLeft(715, 320)});
    add(sprite("t_wenzi_youxiguize.png"), {.at = fromTopLeft(700, 120)});
    add(boxLabel(text("shilian_help"), 18, kPlainText, {300, 0}), {.at = fromTopLeft(560, 140), .anchor = kTopLeft});
    m_history = add(create<ScrollView>(kHistorySize, ScrollDirection::Vertical, kPriority - 5),
                    {.at = fromTopLeft(550, 320 + kHistorySize.height)});
    // The board covers entrances and a level button: a touch on it goes no further.
    setTouchPriority(kPriority - 4);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    refresh();
}

// A hidden board must refuse the touch, or it would block the entrances under it.
bool ShilianInfoLayer::onTouchBegan(const Touch& touch)
{
    return utilUi::getIsReallyVisible(this) && m_board->getWorldBounds().contains(touch.location);
}

// Rows are placed from the top down although y grows upward: ten entries need 10 * 26 = 260
// points, so the first stands at 260 - 13 = 247 and the next at 221. Up to seven entries, 182
// points, fit into the 190 of the view, which is then the height used.
void ShilianInfoLayer::refresh()
{
    Node* rows = m_history->getContainer();
    rows->removeAllChildren();
    const std::vector<TowerInfo>& history = gameData().getVecTowerInfo();
    const float height = std::max(kHistorySize.height, kHistoryRow * static_cast<float>(history.size()));
    m_history->setContentSize({kHistorySize.width, height});
    float down = kHistoryRow / 2;
    for (const TowerInfo& info : history) {
        const float y = height - down;
        rows->add(label(levelCaption(info.floor), 18, kGoldText), {.at = {10, y}, .anchor = kLeft});
        rows->add(sprite(info.won ? "t_chenggong_001.png" : "t_shibai_001.png"), {.at = {100, y}, .scale = 0.5f});
        if (info.won)
            if (const TowerCopyConfigData* fight = TowerCopyConfig::instance()->GetTowerCopyConfigData(info.fightId)) {
                std::string gains = Strprintf("%s %s%d %s%d", text("huode"), text("jingyan"), fight->exp,
                                              text("tongbi"), fight->copper);
                if (const auto chest = tower().chests.find(info.fightId); chest != tower().chests.end()) {
                    gains += Strprintf(" %s%s", text("daoju"), towerDropName(chest->second));
                    if (chest->second.count > 1 && chest->second.kind != GoodsKind::Xinfa)
                        gains += Strprintf("%s%d", text("chenghao"), chest->second.count);
                }
                rows->add(label(gains, 16), {.at = {140, y}, .anchor = kLeft});
            }
        down += kHistoryRow;
    }
    m_history->scrollToStart();
}

ShilianHelp::ShilianHelp()
{
    add(dimmer());
    auto* board = add(nineSlice("wupin_zuiditoumingkuang_01.png", {600, 400}), {.at = screenCenter()});
    board->add(sprite("shilianzhen_wenzi_shilianjieshao.png"), {.at = {300, 370}});
    board->add(boxLabel(text("shilian_help"), 20, kPlainText, {540, 0}), {.at = {30, 330}, .anchor = kTopLeft});
    board->add(menu(kPriority - 4))->add(button("t_anniu_055.png", [this] { removeFromParent(); }), {.at = {580, 380}});
    setTouchPriority(kPriority - 3);
    setTouchEnabled(true);
}

// The order at the end matters: the level items, the caption and the entrances must exist, and the
// observer must be in place, before _updateLevel writes to them and perhaps asks for a level.
GameShilianPanel::GameShilianPanel() : m_highest(tower().highestFloor)
{
    loadAtlases({"shilian_panel.plist", "inn_panel.plist"});
    add(sprite("shilianzhen_beijing_001.jpg"), {.at = screenCenter()});
    auto* light = add(sprite("sltx_liudongxuanzhuan_01.png"), {.at = fromTopLeft(493, 250)});
    light->run(forever(rotateBy(4, 360)));

    add(sprite("ico_mijicanjuan_001.png"), {.at = fromTopLeft(60, 30)});
    add(label(text("mijicanpian"), 18), {.at = fromTopLeft(90, 30), .anchor = kLeft});
    m_books = add(label("", 18, kGoldText), {.at = fromTopLeft(170, 30), .anchor = kLeft});
    add(sprite("ico_lingshisuipian_001.png"), {.at = fromTopLeft(60, 64)});
    add(label(text("lingshisuipian"), 18), {.at = fromTopLeft(90, 64), .anchor = kLeft});
    m_stones = add(label("", 18, kGoldText), {.at = fromTopLeft(170, 64), .anchor = kLeft});

    auto* trough = add(sprite("under_tili_02.png"), {.at = fromTopLeft(740, 28)});
    m_vigour = trough->add(create<ProgressTimer>("under_tili_01.png"), {.at = centerOf(trough)});
    m_vigourNumbers = trough->add(label("", 16), {.at = centerOf(trough), .z = 1});
    m_vigourNumbers->setOutline(1);
    auto* buttons = add(menu(kPriority - 1), {.z = 2});
    buttons->add(button("shilianzhen_buchong_001.png", [this] { _recover(); }), {.at = fromTopLeft(900, 28)});
    add(label(Strprintf("%s  06:00:00", text("yuanqihuifu")), 16), {.at = fromTopLeft(740, 62)});
    // Over the corner of the rules' board, and first to its touches.
    auto* toggle = add(menu(kPriority - 6), {.z = 2});
    m_showIntro = toggle->add(button("shilianzhen_wenzi_shilianjieshao.png", [this] { _toggleIntroduction(); }),
                              {.at = fromTopLeft(860, 520)});
    m_hideIntro = toggle->add(button("shilianzhen_wenzi_guanbijieshao.png", [this] { _toggleIntroduction(); }),
                              {.at = fromTopLeft(860, 520)});
    m_hideIntro->setVisible(false);
    buttons->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = fromTopLeft(920, 110)});
    buttons->add(create<MethodItem>([this] { _buzhen(); }), {.at = fromTopLeft(100, 520)});
    // Under the rules' board, which may cover one of them.
    auto* levels = add(menu(kPriority - 1), {.z = 1});
    m_left = levels->add(create<ShilianLevelMit>([this] { _leftLevel(); }), {.at = fromTopLeft(120, 300)});
    m_right = levels->add(create<ShilianLevelMit>([this] { _rightLevel(); }), {.at = fromTopLeft(860, 300)});
    m_caption = add(label("", 26, kGoldText), {.at = fromTopLeft(493, 110)});

    m_hero = add(create<Node>(), {.at = fromTopLeft(493, 300)});
    updateHeroModel();
    for (int i = 0; i < 4; ++i) {
        m_entrances[i] = add(create<ShilianEntranceLayer>(i), {.z = 1});
        m_entrances[i]->setAngle(_getAngleWithIndex(i));
    }
    m_info = add(create<ShilianInfoLayer>(), {.z = 1, .tag = 10, .visible = false});

    setTouchPriority(kPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    scheduleUpdate();
    // The fights of a level asked for come with their drops.
    observe(kTowerFightsChanged, [this] { updateEntrance(); });
    musicPlayer().playMusic(kTowerMusic);
    // Starts one level above the highest floor, held between 1 and kFloors: a highest floor of 0
    // gives level 1, and one equal to kFloors stays there.
    m_level = std::max(1, std::min(m_highest + 1, towerRules::kFloors));
    _updateLevel();
}

GameShilianPanel::~GameShilianPanel()
{
    windows().clean(EWindowShowId::Tower);
}

float GameShilianPanel::_getAngleWithIndex(int index)
{
    return towerRules::restAngle(index);
}

// Without a formation the loop runs over nine zeros, and 0 marks an empty place, so no hero is
// found and the spot stays bare. The comparison is strict: of two heroes with equal fight value,
// the one placed earlier stays.
void GameShilianPanel::updateHeroModel()
{
    m_hero->removeAllChildren();
    const HoldMethodInfo* method = methods().GetCurMethod();
    const HeroInfo* strongest = nullptr;
    for (const int id : method ? method->positions : std::array<int, 9>{})
        if (const HeroInfo* hero = id ? heroes().GetHeroByID(id) : nullptr)
            if (!strongest || hero->getFightNum() > strongest->getFightNum())
                strongest = hero;
    if (!strongest)
        return;
    m_hero->add(sprite("kezhan_dizuo_001.png"));
    // File names are built from the quality, so it is held to 1 to 5: a quality of 7 loads
    // tx_pingzhi_01_5.png and pinzhitx_05.ani. The model below still gets the unclamped value.
    const int quality = std::clamp(strongest->quality, 1, 5);
    m_hero->add(sprite(Strprintf("tx_pingzhi_01/tx_pingzhi_01_%d.png", quality)), {.at = {0, 130}, .z = 1});
    m_hero->add(playLooped(Strprintf("texiao/ui/pinzhitx_%02d/pinzhitx_%02d.ani", quality, quality)),
                {.at = {-5, 80}, .z = 3, .scale = 0.8f});
    m_hero->add(create<HeroModelNode>(), {.z = 2})->setHeroInfo(strongest->heroId, strongest->quality);
    if (const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(strongest->heroId))
        if (const ProfessInfoConfigData* career =
                ProfessInfoConfig::instance()->GetProfessInfoConfigData(row->Hero_Type))
            m_hero->add(sprite("icon_zhiye/" + career->Icon), {.at = {0, -3}, .z = 4});
    m_hero->add(sprite("t_wenzi_zhandouli.png"), {.at = {-20, -50}});
    m_hero->add(label(std::to_string(strongest->getFightNum()), 18, kGoldText), {.at = {40, -50}});
}

void GameShilianPanel::ShowShilianPanel()
{
    setVisible(true);
    add(playOnce("texiao/ui/sltx_tupianpolie_01/sltx_tupianpolie_01.ani"), {.at = screenCenter(), .z = 5});
    m_info->refresh();
    windows().show(EWindowShowId::Tower);
}

void GameShilianPanel::HideShilianPanel()
{
    setVisible(false);
    windows().hide(EWindowShowId::Tower);
}

void GameShilianPanel::_moveToPrevLevel()
{
    if (m_level <= 1)
        return;
    --m_level;
    _updateLevel();
}

// One level above the highest floor may be entered, but none past the top: with a highest floor of
// 7 in a taller tower, level 8 opens and 9 does not.
void GameShilianPanel::_moveToNextLevel()
{
    if (m_level >= std::min(m_highest + 1, towerRules::kFloors))
        return;
    ++m_level;
    _updateLevel();
}

void GameShilianPanel::_updateLevel()
{
    m_caption->setText(levelCaption(m_level));
    m_left->setCurrentLevel(m_level - 1);
    m_right->setCurrentLevel(m_level + 1);
    sendUpdateEntranceData(m_level);
}

// One missing drop is enough to ask for the whole level, and returning at once keeps it to a
// single request; the observer then runs updateEntrance. When no drop is missing, the entrances
// are filled here. Ids of 0 or less are skipped, as no drop would come for them.
void GameShilianPanel::sendUpdateEntranceData(int level)
{
    const TowerConfigData* row = TowerConfig::instance()->floorToShow(level);
    if (!row)
        return;
    for (const int id : row->gates)
        if (id > 0 && !tower().chests.contains(id))
            return sendAndLock(msg::TowerFloorInfo{level});
    updateEntrance();
}

// Reads m_level, not the level last asked for, so a late answer still draws the level on show.
// Without a row the entrances get fight id 0.
void GameShilianPanel::updateEntrance()
{
    const TowerConfigData* row = TowerConfig::instance()->GetTowerConfigData(m_level);
    for (int i = 0; i < 4; ++i) {
        m_entrances[i]->setFightId(row ? row->gates[i] : 0);
        m_entrances[i]->updateContent();
    }
}

void GameShilianPanel::_updateEntranceWithPercentage(float fraction)
{
    for (ShilianEntranceLayer* entrance : m_entrances)
        entrance->setAngle(towerRules::draggedAngle(entrance->index(), fraction));
}

bool GameShilianPanel::onTouchBegan(const Touch&)
{
    return utilUi::getIsReallyVisible(this);
}

void GameShilianPanel::onTouchMoved(const Touch& touch)
{
    // The drag is measured from where the touch began and held to one step either way: 150 points
    // to the right give 0.5, and 450 give 1.
    m_drag = std::clamp((touch.location.x - touch.start.x) / kStepWidth, -1.f, 1.f);
    _updateEntranceWithPercentage(m_drag);
}

void GameShilianPanel::onTouchEnded(const Touch&)
{
    _startAutoAdapt();
}

// Rounds to the nearest whole step, with halves going outward, so 150 points turn the carousel and
// 149 let it swing back. The entrances take no touches until autoAdapt, so no fight starts while
// they move.
void GameShilianPanel::_startAutoAdapt()
{
    m_target = std::round(m_drag);
    for (ShilianEntranceLayer* entrance : m_entrances)
        entrance->setTouchEnabled(false);
    schedule("autoAdapt", 0, [this](float dt) { autoAdaptScheduler(dt); });
}

// Moves by a fixed amount per frame, whatever time has passed: from 0.5 to 1 it goes through 0.62,
// 0.74, 0.86 and 0.98. The last move assigns the target itself, so the equality test is sure to
// hold.
void GameShilianPanel::autoAdaptScheduler(float)
{
    const float gap = m_target - m_drag;
    m_drag = std::abs(gap) <= kSnapSpeed ? m_target : m_drag + std::copysign(kSnapSpeed, gap);
    _updateEntranceWithPercentage(m_drag);
    if (m_drag == m_target)
        autoAdapt();
}

// A drag to the right leads back a level, one to the left leads on. At either end of the allowed
// levels the move does nothing and the entrances just return to rest. The target must be read
// before it is cleared.
void GameShilianPanel::autoAdapt()
{
    unschedule("autoAdapt");
    // A whole step moves to the next level or the one before, and the entrances stand at rest again.
    if (m_target > 0)
        _moveToPrevLevel();
    else if (m_target < 0)
        _moveToNextLevel();
    m_drag = m_target = 0;
    _updateEntranceWithPercentage(0);
    for (ShilianEntranceLayer* entrance : m_entrances)
        entrance->setTouchEnabled(true);
}

void GameShilianPanel::_recover()
{
    _confirmBuyYuanqi();
}

void GameShilianPanel::_confirmBuyYuanqi()
{
    buyTowerVigour(this);
}

void GameShilianPanel::_buzhen()
{
    CFBBuZhen::showPanelPerUiLoading();
}

void GameShilianPanel::_exit()
{
    InitSceneTo(SceneInitType::City);
}

void GameShilianPanel::_toggleIntroduction()
{
    m_introShown = !m_introShown;
    m_info->setVisible(m_introShown);
    m_showIntro->setVisible(!m_introShown);
    m_hideIntro->setVisible(m_introShown);
}

void GameShilianPanel::update(float)
{
    m_books->setText(std::to_string(user().bookFragments));
    m_stones->setText(std::to_string(user().stoneFragments));
    const int ceiling = AttributeLimitConfig::instance()->GetAttributeLimitConfigData().YuanQiBase;
    m_vigour->setPercentage(towerRules::percentOf(tower().vigour, ceiling));
    m_vigourNumbers->setText(Strprintf("%d/%d", tower().vigour, ceiling));
}

} // namespace wuxia
