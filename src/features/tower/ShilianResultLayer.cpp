/*
 * Shows the board after a won tower fight: two dark halves slide together, then the rating, the
 * rewards and the dropped item appear. The result and the end of the slide may come in either
 * order, so m_visit notes both, and whichever comes last calls _showWinBalanceAction. Everything
 * drawn hangs under m_content, which is replaced on each showing and removed on hiding. Hiding
 * also clears the result and m_visit for the next fight.
 */
#include "features/tower/ShilianResultLayer.h"

#include "base/Format.h"
#include "config/CampaignTables.h"
#include "config/LimitTables.h"
#include "data/UserInfo.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/battle/FightEnding.h"
#include "features/battle/FightScene.h"
#include "features/battle/PerFightLoading.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/TowerRules.h"
#include "shell/loading/SceneBase.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/Style.h"
#include "toolkit/effects/Star.h"
#include "widgets/Magic.h"

namespace wuxia {

using namespace act;
namespace {

constexpr int kBoardSound = 5033;
constexpr Color kNumberColor = kGoldText;
constexpr Color kAwardHeading{255, 99, 0};
constexpr Color kVigourText{147, 237, 108};
/// The rating fills its frame at the top of the left half.
constexpr float kRatingScale = 0.6f;

} // namespace

ShilianResultLayer::ShilianResultLayer()
{
    loadAtlas("fbBalance_panel.plist");
    setTouchPriority(priority::kTowerResult);
    setVisible(false);
    // The result is stored even while the board is hidden; showing the board is a separate
    // notification.
    observe(kTowerResult, [this](const ShilianResult& result) { setResult(result); });
    observe(kShowTowerVictory, [this] { showShilianResultPanel(); });
    // The answer to a sweep marks its result as arrived; a fight that starts must wait for its own.
    observe(kHideTowerForFight, [this] { forgetResult(); });
}

bool ShilianResultLayer::onTouchBegan(const Touch&)
{
    // Claims every touch offered to the layer, wherever it falls.
    return true;
}

void ShilianResultLayer::setResult(const ShilianResult& result)
{
    m_result = result;
    m_visit.arrived = true;
    const Rewards& drop = m_result.reward;
    // A fight without a drop gets no name here, and _showFlyItemAction later returns before using
    // the text.
    m_awardText = drop.kind == GoodsKind::None ? std::string{} : towerDropName(drop);
    m_awardColor = drop.kind == GoodsKind::None ? kWhite : towerDropColor(drop);
    // The count is added only from two pieces up, and never for a Xinfa.
    if (drop.count > 1 && drop.kind != GoodsKind::Xinfa)
        m_awardText += Strprintf("%s%d", text("chenghao"), drop.count);
    // The halves have already met, so their callback found no result and drew nothing; the drawing
    // starts from here instead.
    if (m_visit.closed)
        _showWinBalanceAction();
}

void ShilianResultLayer::forgetResult()
{
    m_visit.arrived = false;
}

void ShilianResultLayer::showShilianResultPanel()
{
    setVisible(true);
    setTouchEnabled(true);
    // A repeated call replaces the earlier board instead of stacking a second one on it.
    if (m_content)
        m_content->removeFromParent();
    m_content = add(create<Node>());
    _showMaskAction();
    musicPlayer().playEffect(kBoardSound);
}

void ShilianResultLayer::hideShilianResultPanel()
{
    setVisible(false);
    setTouchEnabled(false);
    _resetData();
    if (m_content)
        m_content->removeFromParent();
    // _showWinBalanceAction takes a null m_content as a hidden board, so a result that arrives
    // later draws nothing.
    m_content = nullptr;
}

void ShilianResultLayer::_resetData()
{
    m_result = {};
    m_visit = {};
}

void ShilianResultLayer::_showMaskAction()
{
    // Each half covers half the screen and starts just outside it. At a height of 640 the lower
    // one moves from -320 to 0 and the upper one from 640 to 320, so they meet in the middle.
    const Size visible = visibleSize();
    const Size half{visible.width, visible.height / 2};
    auto* lower = m_content->add(create<ColorLayer>(kBlack, 204, half), {.at = {0, -half.height}});
    auto* upper = m_content->add(create<ColorLayer>(kBlack, 204, half), {.at = {0, visible.height}});
    lower->run(moveTo(0.5f, {0, 0}));
    // Both moves last 0.5 seconds, so the callback on the upper half alone tells that the two have
    // met.
    upper->run(sequence(moveTo(0.5f, {0, half.height}), call(this, [this] {
                            m_visit.closed = true;
                            if (m_visit.arrived)
                                _showWinBalanceAction();
                        })));
    // Placed at the screen centre, so its children use offsets from there, the same ones that
    // _drawWinBg passes to fromCenter.
    auto* board = m_content->add(create<Node>(), {.at = screenCenter()});
    board->add(sprite("under_jiesuan.png"), {.at = {-160, 0}});
    board->add(mirroredSprite("under_jiesuan.png"), {.at = {160, 0}});
    board->add(sprite("under_pingjiakuang.png"), {.at = {-180, 110}});
    board->add(mirroredSprite("under_pingjiakuang.png"), {.at = {-180, -110}});
    board->add(boxLabel(text("balance_award"), 20, kAwardHeading, {220, 40}, HAlign::Center, VAlign::Center),
               {.at = {135, 110}});
    board->add(sprite("word_CZexp.png"), {.at = {90, 45}});
    board->add(sprite("word_exp.png"), {.at = {90, 0}});
    board->add(sprite("word_tongbi.png"), {.at = {90, -45}});
    board->add(sprite("money_longbi.png"), {.at = {90, -88}, .scale = 1.2f});
    m_content->add(create<Magic>())->runMagic(fromCenter(-180, 0), m_result.rating);
}

void ShilianResultLayer::_showWinBalanceAction()
{
    // Both setResult and the mask callback lead here; the drawn flag keeps the buttons and numbers
    // from being added twice.
    if (!m_content || m_visit.drawn)
        return;
    m_visit.drawn = true;
    _drawWinBg();
    // Run on m_content, so the delay belongs to this showing of the board.
    m_content->run(after(0.8f, [this] { _showFlyItemAction(); }));
}

void ShilianResultLayer::_drawWinBg()
{
    auto* buttons = m_content->add(menu(priority::kTowerResult - 1));
    buttons->add(
        captionButton("t_anniu_054.png", {"balance_cityItem", 25, kPaleText}, [] { InitSceneTo(SceneInitType::City); }),
        {.at = fromCenter(60, -200)});
    buttons->add(captionButton("t_anniu_054.png", {"fanhuifuben", 20}, [this] { _mitBackShilianCallback(); }),
                 {.at = fromCenter(300, -200)});
    m_content->add(sprite(towerRules::ratingPicture(m_result.rating)),
                   {.at = fromCenter(-180, 110), .scale = kRatingScale});

    // The four amounts come from the fight's configuration row, not from the result. Without a row
    // they are left out, and the vigour bar is still drawn.
    const TowerCopyConfigData* fight = TowerCopyConfig::instance()->GetTowerCopyConfigData(m_result.towerCopyId);
    if (check(fight, "TowerCopyConfig has no fight %d", m_result.towerCopyId)) {
        const auto number = [this](int value, float up) {
            m_content->add(label(std::to_string(value), 22, kNumberColor),
                           {.at = fromCenter(135, up), .anchor = kLeft});
        };
        // The heights match the reward captions that _showMaskAction has put on the board, so the
        // two lists must be changed together.
        number(fight->prestige, 45);
        number(fight->exp, 0);
        number(fight->copper, -45);
        number(fight->dragonCoins, -90);
    }
    // Read from the user's data at the moment of drawing, as the result does not supply it here.
    const int vigour = user().tower.vigour;
    const int ceiling = AttributeLimitConfig::instance()->GetAttributeLimitConfigData().YuanQiBase;
    // The caption and the bar stand within the right half, which ends 320 right of the centre.
    m_content->add(label(text("yuanqizhi"), 20), {.at = fromCenter(30, -130), .anchor = kLeft});
    auto* trough = m_content->add(sprite("under_tili_02.png"), {.at = fromCenter(206, -130)});
    auto* bar = trough->add(create<ProgressTimer>("under_tili_01.png"), {.at = centerOf(trough)});
    bar->setPercentage(towerRules::percentOf(vigour, ceiling));
    trough->add(label(Strprintf("%d / %d", vigour, ceiling), 16, kVigourText), {.at = centerOf(trough)});
}

void ShilianResultLayer::_showFlyItemAction()
{
    // No drop, or no icon for it, ends the board without the flying item.
    Node* icon = m_result.reward.kind == GoodsKind::None ? nullptr : towerDropIcon(m_result.reward);
    if (!icon)
        return;
    const Size visible = visibleSize();
    m_content->add(icon, {.at = {visible.width, visible.height / 2 - 60}});
    // The icon darts in from the right edge in 0.05 seconds; its name and the light follow only
    // when it has landed.
    icon->run(sequence(moveTo(0.05f, fromCenter(362, 40)), call(this, [this] {
                           m_content->add(label(m_awardText, 18, m_awardColor), {.at = fromCenter(363, -15)});
                           m_content->add(create<Light>())->runLight(fromCenter(363, 40));
                       })));
}

void ShilianResultLayer::_mitBackShilianCallback()
{
    if (auto* battle = FightScene::getSingletonPtr())
        battle->setVisible(false);
    // Clears the result and the visit before the tower screen returns, so nothing of this fight is
    // left for the next board.
    hideShilianResultPanel();
    if (auto* layer = GameShilianLayer::getSingletonPtr()) {
        layer->showShilianLayer();
        layer->showItem();
    }
    musicPlayer().stopMusic();
    musicPlayer().playMusic(kTowerMusic);
}

} // namespace wuxia
