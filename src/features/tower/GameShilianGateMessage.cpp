/*
 * Shows one tower fight before it is fought and starts it. The constructor builds the fixed frame
 * with empty labels and nine grey platforms. showGateMessage then fills in the drop, the living
 * enemies and their blood, taking the full values from the config tables and what is left from the
 * shared tower state. The attack button writes the chosen floor and fight into that state and
 * sends the request, while the player's own fight value is refreshed whenever spirits or formation
 * change.
 */
#include "features/tower/GameShilianGateMessage.h"

#include "base/Format.h"
#include "config/CampaignTables.h"
#include "config/GoodsTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsInfo.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/formation/CFBBuZhen.h"
#include "features/formation/FormationMessages.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/TowerGuideSteps.h"
#include "features/tower/TowerRules.h"
#include "protocol/messages/Formation.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/utilUi.h"
#include "widgets/CGameTopInfo.h"
#include "widgets/HeroModelNode.h"
#include "widgets/spirits/MethodItem.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kMenuPriority = priority::kTowerGate - 3;
constexpr int kTotalBarTag = 1000, kTotalTextTag = 1001;
constexpr int kFormationSound = 5051;
// Three columns of three, each from top to bottom and slanting to the left, as in x = 193, 155,
// 117. The index of a place is also the index of its monster in the wave and of its blood in the
// tower state.
constexpr std::array<Point, 9> kEnemyPlaces{
    {{193, 318}, {155, 213}, {117, 109}, {348, 318}, {300, 213}, {262, 109}, {484, 318}, {446, 213}, {408, 109}}};

TowerState& tower()
{
    return user().tower;
}

} // namespace

GameShilianGateMessage::GameShilianGateMessage()
    : ModalLayer(priority::kTowerGate),
      m_frame(add(nineSlice("wupin_zuiditoumingkuang_01.png", {915, 512}), {.at = screenCenter() + Point{0, -30}}))
{
    add(dimmer(), {.z = -1});
    m_frame->add(nineSlice("t_zhutikuang_012.png", {256, 490}), {.at = {147, 255}});
    m_frame->add(nineSlice("t_fengexian_001.png", {256, 4}), {.at = {147, 305}});
    m_frame->add(label(text("wofangzhanli"), 22, kGoldText), {.at = {147, 470}});
    m_fightNumber = m_frame->add(label("", 20, kAmberText), {.at = {147, 443}});
    m_frame->add(label(text("qiangduowupin"), 21, kPlainText), {.at = {147, 270}});
    m_dropName = m_frame->add(label("", 21), {.at = {147, 155}});
    m_description = m_frame->add(create<CColorLabel>("", 18, 240, 25, "#"), {.at = {35, 101}});

    m_right = m_frame->add(nineSlice("t_zhutikuang_012.png", {604, 490}), {.at = {600, 255}});
    for (std::size_t i = 0; i < m_platforms.size(); ++i) {
        m_platforms[i] = m_right->add(sprite("jjc_taizi_01.png"),
                                      {.at = kEnemyPlaces[i], .tag = static_cast<int>(i), .scale = 0.8f});
        // Platforms start out grey, and showGateMessage gives the colour back to those with a
        // living enemy.
        utilUi::setNodeGrayScale(m_platforms[i]);
    }
    m_right->add(label(text("difangzhanli"), 22, kGoldText), {.at = {371, 470}});
    m_enemyFightNumber = m_right->add(label("", 20, kAmberText), {.at = {367, 443}});
    // The caption and its number stay hidden unless the fight gives dragon coins.
    m_dragonCaption = m_right->add(label(text("longbi"), 20, kGoldText), {.at = {367, 389}, .visible = false});
    m_dragonCoins = m_right->add(label("", 20, kAmberText), {.at = {367, 362}, .visible = false});

    auto* trough = m_frame->add(sprite("xiakacaoz_suip_01.png"), {.at = {595, 35}});
    m_totalBar =
        m_frame->add(create<ProgressTimer>("xiake_jingyantiao_01.png"), {.at = {595, 35}, .tag = kTotalBarTag});
    // The caption ends 15 to the left of the bar's trough, whatever the width of its picture: for
    // a trough 400 wide its right edge is at 595 - 200 - 15 = 380.
    m_frame->add(label(text("zongxueliang"), 20), {.at = {595 - trough->getWidth() / 2 - 15, 35}, .anchor = kRight});
    m_totalText = m_frame->add(label("", 15), {.at = {595, 35}, .tag = kTotalTextTag});

    auto* buttons = m_frame->add(menu(kMenuPriority), {.at = {0, 0}});
    buttons->add(button("xiakecaoz_fanhui_007.png", [this] { _exit(); }), {.at = {896, 518}});
    buttons->add(create<MethodItem>([this] { _menu_buzhen(); }), {.at = {143, 365}, .scale = 1.1f});
    auto* attack = buttons->add(button("slz_qiang_01.png", [this] { _qiang(); }), {.at = {839, 67}});
    attack->add(playLooped("texiao/ui/zhandouli_tx01/zhandouli_tx01.ani"), {.at = centerOf(attack)});
    guide().registerButton(kTowerAttackButton, attack);

    add(create<CGameTopInfo>(GameTopInfoType::TowerGate), {.z = 2});
    auto* bar = add(menu(priority::kTowerGateTopBar), {.z = 2});
    m_vigour = std::make_unique<TowerVigourBar>(bar, [this] { reconver(); });
    updateFightNum();

    // The fight value can change while this window stays open, since the formation panel is opened
    // from here.
    observe(kSpiritsFilled, [this] { updateFightNum(); });
    observe(kFormationClosed, [this] { updateFightNum(); });
}

// It stands here for the sake of m_vigour, whose type the header need not know in full.
GameShilianGateMessage::~GameShilianGateMessage() = default;

bool GameShilianGateMessage::onTouchBegan(const Touch&)
{
    return utilUi::getIsReallyVisible(this);
}

void GameShilianGateMessage::showGateMessage(int fightId)
{
    // Stored before any early return, because the attack button works from this id.
    m_fightId = fightId;
    const TowerCopyConfigData* fight = TowerCopyConfig::instance()->fightToShow(fightId);
    if (!fight)
        return;
    if (fight->dragonCoins > 0) {
        m_dragonCaption->setVisible(true);
        m_dragonCoins->setVisible(true);
        m_dragonCoins->setText(std::to_string(fight->dragonCoins));
    }
    const auto chest = tower().chests.find(fightId);
    // While the chest is unknown the rest stays empty, enemies and total blood included.
    if (chest == tower().chests.end())
        return;
    const Rewards& drop = chest->second;
    // The old icon has to leave the frame before the pointer is replaced, or it would remain under
    // the new one. The new icon may be null, and then none is shown.
    if (m_dropIcon)
        m_dropIcon->removeFromParent();
    m_dropIcon = towerDropIcon(drop);
    if (m_dropIcon)
        m_frame->add(m_dropIcon, {.at = {147, 211}});
    m_dropName->setColor(towerDropColor(drop));
    // Five of an item read as the name followed by X5. A single one, or a Xinfa of any count,
    // shows the name alone.
    m_dropName->setText(drop.count < 2 || drop.kind == GoodsKind::Xinfa
                            ? towerDropName(drop)
                            : Strprintf("%sX%d", towerDropName(drop), drop.count));

    m_living = 0;
    int sum = 0;
    // Without an entry for this fight no enemy is drawn, and both the sum and the number of the
    // living stay 0.
    if (const auto blood = tower().enemyBlood.find(fightId); blood != tower().enemyBlood.end()) {
        for (std::size_t i = 0; i < m_platforms.size(); ++i) {
            // Only the monsters of the first wave are placed on the platforms.
            const int monsterId = fight->waves[0].monsters[i];
            const int left = blood->second[i];
            // Added before the checks below, so the total still counts blood whose monster has no
            // config row.
            sum += left;
            // An empty place and a beaten enemy look alike: a bare grey platform.
            if (monsterId == 0 || left == 0)
                continue;
            const MonsterConfigData* monster = MonsterConfig::instance()->GetMonsterConfigData(monsterId);
            // A monster without a row is skipped, since its full blood is needed for the bar
            // below. It is not counted as living either.
            if (!check(monster, "MonsterConfig has no monster %d", monsterId))
                continue;
            auto* figure = m_platforms[i]->add(create<HeroModelNode>(), {.at = {75, 109}});
            figure->setMonsterInfo(monsterId);
            figure->setTouchPriority(kMenuPriority);
            figure->setTouchCallbackRunSkill(HeroModelNode::Cast::Monster);
            keepClearOfGuideWords(figure);
            m_platforms[i]->add(sprite("under_xuetiao_01.png"), {.at = {75, 90}});
            auto* bar = m_platforms[i]->add(create<ProgressTimer>("under_xuetiao_02.png"), {.at = {75, 90}});
            bar->setPercentage(towerRules::percentOf(left, monster->attributes.blood));
            utilUi::resetOneNodeShader(m_platforms[i]);
            ++m_living;
        }
    }
    // The total is the fight's full blood from the config, so with half of 9000 left the text
    // reads 4500/9000.
    const int total = fight->GetTotalBlood();
    m_totalBar->setPercentage(towerRules::percentOf(sum, total));
    m_totalText->setText(Strprintf("%d/%d", sum, total));
    // This has to follow the loop, which counts m_living.
    m_enemyFightNumber->setText(std::to_string(towerRules::enemyFightValue(fight->backgroundOffset, m_living)));
    // Only items have a description to look up; for other drops the text is left as it is.
    if (drop.kind == GoodsKind::Item)
        if (const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(drop.id))
            m_description->setString(goods->description);
}

void GameShilianGateMessage::updateYuanqi()
{
    m_vigour->updateYuanqi();
}

void GameShilianGateMessage::updateFightNum()
{
    m_fightNumber->setText(std::to_string(gameData().getFightNum()));
}

void GameShilianGateMessage::_exit()
{
    // Leaving ends the tower guide as an attack does, so it does not go on waiting at a closed
    // window.
    if (!guide().getIsIdPassed(GuideId::Tower))
        guide().finishId(GuideId::Tower);
    if (auto* layer = GameShilianLayer::getSingletonPtr())
        layer->setNull();
    removeFromParent();
}

void GameShilianGateMessage::_menu_buzhen()
{
    CFBBuZhen::showPanelPerUiLoading();
    musicPlayer().playEffect(kFormationSound);
}

void GameShilianGateMessage::_qiang()
{
    // A fight won today is not sent again; only m_done is set. This is tested before the vigour,
    // so a won fight gives no message about missing vigour.
    if (std::ranges::find(tower().wonToday, m_fightId) != tower().wonToday.end()) {
        m_done = true;
        return;
    }
    if (tower().vigour <= 0)
        return showMessage("yuanqibuzu");
    _startAttack();
}

void GameShilianGateMessage::_startAttack()
{
    if (!guide().getIsIdPassed(GuideId::Tower))
        guide().finishId(GuideId::Tower);
    const GameShilianLayer* layer = GameShilianLayer::getSingletonPtr();
    // The floor is the one the tower layer stands at, or the stored current floor when that layer
    // does not exist.
    const int floor = layer ? layer->getMCurrent() : tower().currentFloor;
    // Floor, fight and fight type are written before the request goes out, so they are in place
    // when the answer comes.
    tower().fightFloor = floor;
    tower().fightId = m_fightId;
    user().fightType = FightType::Tower;
    sendAndLock(msg::AttackTower{floor, m_fightId, gameData().getFightNum()});
}

void GameShilianGateMessage::reconver()
{
    buyTowerVigour(this);
}

} // namespace wuxia
