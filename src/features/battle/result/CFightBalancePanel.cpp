/*
 * Plays the result of a won gate fight as a chain of timed steps. showWinerPanel closes two
 * curtains while the reply with the rewards may still be on its way; once both are there,
 * showWinBalanceAction draws the verdict and the amounts, and then come the reward item, the stars
 * and the box. What belongs to one fight is held in m_visit, which resetData clears, and what is
 * drawn hangs from m_winLayer, which removeWinLayer takes away. The two buttons lead back to the
 * campaign or ask for another attack.
 */
#include "features/battle/result/CFightBalancePanel.h"

#include "base/Check.h"
#include "base/EventSet.h"
#include "base/Log.h"
#include "config/CampaignTables.h"
#include "config/CityTables.h"
#include "config/GoodsTables.h"
#include "config/PlayerTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/contests/CampaignProgress.h"
#include "data/heroes/Lineup.h"
#include "data/heroes/MethodManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/battle/BattleGuideSteps.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"
#include "features/story/StorySystem.h"
#include "protocol/messages/City.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/effects/Star.h"
#include "toolkit/utilUi.h"
#include "widgets/Magic.h"
#include "widgets/TreasureBox.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {
namespace {

constexpr int kMenuPriority = priority::kFightResult;
constexpr int kStarSound = 5032;
constexpr int kMostStars = 3;

// A line of the result: its word, its height from the screen's centre, and the field that holds
// its amount.
struct Row {
    std::string_view word;
    float y;
    int tagFightResData::*amount;
};

// The last row has no amount: the stars stand on its line, at -103 as in starPlace.
constexpr Row kRows[] = {
    {"word_CZexp.png", 65, &tagFightResData::lordExp},
    {"word_exp.png", 9, &tagFightResData::exp},
    {"word_tongbi.png", -47, &tagFightResData::copper},
    {"jiesuan_wenzi_02.png", -103, nullptr},
};

constexpr Point kRewardPlace{363, 40};
constexpr float kLevelUpLine = -180;
/// Of the hero item and of what the box holds.
constexpr Point kBonusPlace{363, -80};
/// Where the box's item lands, a point left of its name and light.
constexpr Point kBoxItemPlace{362, -80};

constexpr Point starPlace(int index)
{
    return {157 + 60 * index, -103};
}

void confirmBuyThew()
{
    sendAndLock(msg::BuyStamina{});
}

void confirmBuyRestGate(int copyId)
{
    sendAndLock(msg::ResetEliteCopy{copyId});
}

} // namespace

CFightBalancePanel::CFightBalancePanel()
{
    // Subscribed while the panel is still hidden, so a reply that comes before it is shown is
    // noted too.
    keep(GameEventSet::instance()->SubscribeEvent(kEventFightWinBalance,
                                                  MemberFunctionSlot(this, &CFightBalancePanel::onEventWinBalance)));
    setVisible(false);
}

CFightBalancePanel::~CFightBalancePanel()
{
    debugLog("CFightBalancePanel::~CFightBalancePanel");
}

template <class T>
T* CFightBalancePanel::put(T* node, Point offset, OptionalPoint anchor)
{
    // Offsets are from the screen's centre. Needs m_winLayer, so showWinerPanel has to come first.
    return m_winLayer->add(node, {.at = screenCenter() + offset, .anchor = anchor});
}

void CFightBalancePanel::resetData()
{
    // Replaces the whole record, so the flags and rewards of the last fight go too. The level has
    // to be taken before the fight's reward can raise it, for callbackMagicActionFin compares
    // against it.
    m_visit = {.levelBefore = user().level};
    debugLog("CFightBalancePanel::resetData:%d", m_visit.levelBefore);
}

void CFightBalancePanel::showWinerPanel()
{
    loadAtlases({"fbBalance_panel.plist", "commonResource.plist"});
    // Takes down a layer left from before. It also hides the panel, so it must come ahead of
    // setVisible(true).
    removeWinLayer();
    setVisible(true);
    m_winLayer = add(create<Layer>());
    showMaskAction();
    musicPlayer().downMusicVolume();
    playSound(sound::kVictory);
}

void CFightBalancePanel::hideWinerPanel()
{
    resetData();
    removeWinLayer();
}

void CFightBalancePanel::removeWinLayer()
{
    setVisible(false);
    // replyArrived is left alone: a reply that came before showWinerPanel still counts.
    m_visit.curtainClosed = false;
    // The pointer is cleared along with the layer, since ask() takes null to mean that there is
    // nothing to put a question on.
    if (m_winLayer)
        std::exchange(m_winLayer, nullptr)->removeFromParent();
}

void CFightBalancePanel::showMaskAction()
{
    // Two halves slide in and meet in the middle: at a height of 640 the upper goes from 640 to
    // 320, the lower from -320 to 0. Both take half a second, so the lower one's callback serves
    // for the pair.
    const Size half(getWidth(), getHeight() / 2);
    m_winLayer->add(create<ColorLayer>(kBlack, kDeepDim, half), {.at = {0, getHeight()}})
        ->run(act::moveTo(0.5f, {0, half.height}));
    m_winLayer->add(create<ColorLayer>(kBlack, kDeepDim, half), {.at = {0, -half.height}})
        ->run(act::sequence(act::moveTo(0.5f, {}), act::call([this] { callbackMaskActionFin(); })));
    drawEmptyRows();
}

void CFightBalancePanel::drawEmptyRows()
{
    // What the fight gave, and its stars, stay in view while a guide speaks over the verdict.
    for (const Row& row : kRows) {
        // The mirrored half starts half a point to the left of where the first ends, so that no
        // gap shows between them.
        keepClearOfGuideWords(put(sprite("under_pingjiakuang.png"), {170, row.y}, kRight));
        keepClearOfGuideWords(put(mirroredSprite("under_pingjiakuang.png"), {169.5f, row.y}, kLeft));
        put(sprite(row.word), {70, row.y});
    }
    for (int index = 0; index < kMostStars; ++index)
        keepClearOfGuideWords(put(sprite("ico_star_big_02.png"), starPlace(index)));
}

void CFightBalancePanel::callbackMaskActionFin()
{
    m_visit.curtainClosed = true;
    showWinBalanceAction();
}

bool CFightBalancePanel::onEventWinBalance(const EventArgs&)
{
    // Repeated replies are ignored, else the verdict and the buttons would be drawn twice.
    if (!std::exchange(m_visit.replyArrived, true))
        showWinBalanceAction();
    return true;
}

void CFightBalancePanel::showWinBalanceAction()
{
    // The closed curtain and the first reply both lead here, and the earlier of the two has to
    // stop and leave the drawing to the other.
    if (!isResultShown())
        return;
    drawWinBg();
    m_winLayer->add(create<Magic>())->runMagic(fromCenter(-180, 0), m_visit.result.stars);
    m_winLayer->run(act::after(0.8f, [this] { callbackMagicActionFin(); }));
    drawWeiWangProgress();
}

void CFightBalancePanel::drawWinBg()
{
    drawButtons();
    put(sprite(Strprintf("word_pingjia_%02d.png", m_visit.result.stars)), {146, 176});
    // A zero amount leaves its row blank, as does the row without a field.
    for (const Row& row : kRows)
        if (row.amount && m_visit.result.*row.amount != 0)
            put(label(std::to_string(m_visit.result.*row.amount), 20, kGoldText), {135, row.y}, kLeft);

    if (const CopyInfo* fourth = gameData().GetCopyInfo(4); fourth && fourth->gatesCleared == 4 && user().level > 8)
        guide().showGuidePanelWithLevel();
}

void CFightBalancePanel::drawButtons()
{
    const ButtonFace face("t_anniu_054.png", {132, 64});
    // Tells what menu_OkItem will do: go on to the next gate, or just go back.
    const std::string_view onward = hasNextGate() && !IsNewGuide(m_visit.result.gate) ? "balance_next" : "balance_ok";
    Menu* buttons = m_winLayer->add(menu(kMenuPriority));
    m_againButton = buttons->add(captionButton(face, {"balance_againItem", 25}, [this] { menu_AgainItem(); }),
                                 {.at = fromCenter(131, -190)});
    m_onButton =
        buttons->add(captionButton(face, {onward, 25}, [this] { menu_OkItem(); }), {.at = fromCenter(326, -190)});

    // One button under several names, since different guides point at it. It is registered before
    // setButtonEnabled, which may open a guide on kFirstTaskResultButton.
    guide().registerButton(kFirstTaskResultButton, m_onButton);
    guide().registerButton(kSecondGateResultButton, m_onButton);
    if (guide().isAt(GuideId::NextGate) && guide().getCurrentStep() > 1)
        guide().registerButton(kNextGateSecondResult, m_onButton);
    else if (guide().isAt(GuideId::NextGate) && guide().getCurrentStep() == 1)
        guide().registerButton(kNextGateFirstResult, m_onButton);
    // Both stay disabled until showFirstStarAction.
    setButtonEnabled(false);
}

void CFightBalancePanel::drawWeiWangProgress()
{
    const BanneretConfig& levels = *BanneretConfig::instance();
    // At the highest level there is no next one, so the bar measures against that level's own
    // need.
    const auto* next = levels.GetDataByLevel(std::min(user().level + 1, levels.GetMaxLevel()));
    if (!check(next, "GetDataByLevel failed"))
        return;
    const int prestige = user().prestige;
    const int needed = next->LevelPrestige;

    // The guide's words keep clear of how far the next level is, as they do of the rows above.
    keepClearOfGuideWords(put(sprite("jiesuan_weiwangtiao_001.png"), {-185, -270}));
    // A prestige of 30 with 120 needed fills 25 percent. A need of 0 fills the bar and avoids the
    // division.
    put(create<ProgressTimer>("jiesuan_weiwangtiao_002.png"), {-185, -270})
        ->setPercentage(needed > 0 ? 100.f * static_cast<float>(prestige) / static_cast<float>(needed) : 100);
    put(label(Strprintf("%s  %d/%d", text("weiwang"), prestige, needed), 15), {-260, -270}, kLeft);
    keepClearOfGuideWords(put(label(Strprintf("Lv%d", user().level), 18, kPlainText), {-330, -270}));
}

void CFightBalancePanel::setButtonEnabled(bool enabled)
{
    m_againButton->setEnabled(enabled);
    m_onButton->setEnabled(enabled);
    // Looked at on enabling and disabling alike. Once the guide has been passed or is under way,
    // it is not opened again.
    if (IsNewGuide(m_visit.result.gate) && !guide().getIsIdPassed(GuideId::FirstTask) &&
        !guide().isAt(GuideId::FirstTask)) {
        guide().showNewbieGuidePanel(kFirstTaskResultButton);
        guide().sendFinishMessage(GuideId::FirstTask);
    }
}

void CFightBalancePanel::callbackMagicActionFin()
{
    // Both ways end at showFirstStarAction, which enables the buttons; an item only puts it off.
    if (m_visit.result.rewardItem != 0)
        showFlyItemAction();
    else
        showFirstStarAction();
    debugLog("callbackMagicActionFin:%d", user().level);
    // Runs beside the chain, which does not wait for it.
    if (user().level != m_visit.levelBefore)
        playLevelupAction();
}

void CFightBalancePanel::showFlyItemAction()
{
    // Starts at the right edge of the screen, as put() adds half the width to the centre.
    Node* item = put(ResourceData::GetGoodItemSprite(m_visit.result.rewardItem), {getWidth() / 2, -60});
    keepClearOfGuideWords(item);
    item->run(act::sequence(act::moveTo(0.05f, screenCenter() + kRewardPlace),
                            act::call([this] { callbackFlyItemActionFin(); })));
    showHeroAction();
}

void CFightBalancePanel::callbackFlyItemActionFin()
{
    presentItem(m_visit.result.rewardItem, kRewardPlace);
    m_winLayer->run(act::after(0.4f, [this] { showFirstStarAction(); }));
}

void CFightBalancePanel::showHeroAction()
{
    if (m_visit.result.heroItem == 0)
        return;
    put(ResourceData::GetGoodItemSprite(m_visit.result.heroItem), {})
        ->run(act::sequence(act::fadeIn(0.01f), act::moveTo(0.15f, screenCenter() + kBonusPlace),
                            act::call([this] { presentItem(m_visit.result.heroItem, kBonusPlace); })));
}

void CFightBalancePanel::presentItem(int itemId, Point place)
{
    // An unknown item gets its light but no name.
    if (const auto* goods = GoodConfig::instance()->GetGoodConfigData(itemId); check(goods, "GetGoodConfigData failed"))
        keepClearOfGuideWords(
            put(label(goods->name, 18, ResourceData::GetColorByQua(goods->quality)), place - Point(0, 55)));
    m_winLayer->add(create<Light>())->runLight(screenCenter() + place);
}

void CFightBalancePanel::showFirstStarAction()
{
    // From here on the player may leave, even while the stars and the box are still to come.
    setButtonEnabled(true);
    showStarAction(0);
}

void CFightBalancePanel::showStarAction(int index)
{
    m_winLayer->add(create<Star>())->runStar(screenCenter() + starPlace(index));
    playSound(kStarSound);
    // Three stars light at 0, 0.2 and 0.4 seconds, and the box follows the last at once. The first
    // is lit without a look at the count.
    if (index + 1 < m_visit.result.stars)
        m_winLayer->run(act::after(0.2f, [this, index] { showStarAction(index + 1); }));
    else
        showBoxAction();
}

void CFightBalancePanel::showBoxAction()
{
    if (m_visit.result.boxItem == 0)
        return;
    // Handed on through the callbacks, so that the last step can fade it out.
    Node* boxCurtain = m_winLayer->add(dimmer());
    put(create<TreasureBox>(), {})->runTreasureBox([this, boxCurtain] { showBoxItemAction(boxCurtain); });
}

void CFightBalancePanel::showBoxItemAction(Node* boxCurtain)
{
    Node* item = put(ResourceData::GetGoodItemSprite(m_visit.result.boxItem), {});
    // Must come before the fade, so that the parts of the icon fade along with it.
    utilUi::setAllCascadeOpacityEnabled(item);
    item->setOpacity(0);
    item->run(
        act::sequence(act::fadeIn(2), act::moveTo(0.15f, screenCenter() + kBoxItemPlace), act::call([this, boxCurtain] {
                          presentItem(m_visit.result.boxItem, kBonusPlace);
                          boxCurtain->run(act::fadeTo(0.3f, 0));
                      })));
}

void CFightBalancePanel::playLevelupAction()
{
    constexpr std::pair<std::string_view, float> kLetters[] = {
        {"t_wenzi_sheng.png", -264}, {"t_wenzi_ji.png", -185}, {"t_wenzi_l.png", -95}};
    constexpr float kStagger = 0.3f;

    playSound(sound::kSuccess);
    put(playOnce("texiao/ui/chenggong_tx_01/chenggong_tx_01.ani"), {-214, kLevelUpLine});
    // Up and down by the same 40 points, so that the endless repeat does not drift. One round
    // takes 1.15 seconds.
    const Action bounce = act::sequence(act::moveBy(0.3f, {0, 40}), act::moveBy(0.25f, {0, -40}), act::delay(0.6f));
    for (float wait = 0; const auto& [picture, x] : kLetters) {
        Node* letter = put(sprite(picture), {x, kLevelUpLine});
        // The wait of 0, 0.3 or 0.6 seconds stands outside the repeat, so the letters keep their
        // distance in time.
        letter->run(act::sequence(act::delay(wait), act::forever(bounce)));
        // The guide's words keep to another corner while the letters wave.
        keepClearOfGuideWords(letter);
        wait += kStagger;
    }
}

void CFightBalancePanel::menu_OkItem()
{
    // A copy, so that the steps below do not depend on m_visit staying as it is.
    const GateChoice won = m_visit.result.gate;
    continueGuidesAfterWin();
    leaveBattle(kBackToCampaign);

    const std::optional<GateChoice> next = getNextGateID(won);
    if (next && !IsNewGuide(won))
        notify(kShowGateSelection, *next);
    else if (!next && StorySystem::IsNeedToStartFBStory(won.copyId, StoryStage::After))
        StorySystem::StartFBStory(won.copyId, StoryStage::After);

    showHeroLevelupPrompt();
    // Comes last because it clears m_visit, from which showHeroLevelupPrompt reads the heroes.
    hideWinerPanel();
}

void CFightBalancePanel::menu_AgainItem()
{
    // The panel is not hidden here, so a refusal in againCopy leaves the result in view.
    showHeroLevelupPrompt();
    againCopy();
}

void CFightBalancePanel::showHeroLevelupPrompt() const
{
    for (const msg::HeroGrowth& hero : m_visit.result.levelledHeroes)
        upgradeMessages().addHeroUpgradeMsg(hero.heroId, hero.level);
}

void CFightBalancePanel::againCopy()
{
    // Goes by the user's present place in the campaign, not by the gate in m_visit.
    const auto* copy = CopyConfig::instance()->GetCopyConfigData(user().campaign.copyId);
    const auto* gate = GateConfig::instance()->GetGateConfigData(user().campaign.gateId);
    if (!check(copy, "GetCopyConfigData failed") || !check(gate, "GetGateConfigData failed"))
        return;

    switch (obstacleToFightingAgain(copy->CopyType, gate->staminaCost)) {
    case AgainObstacle::NeedsStamina: return showBuyThewPrompt();
    case AgainObstacle::NoPurchasesLeft: return showMessage("goumaicishuyiyongwan");
    case AgainObstacle::NeedsReset: return showRestGatePrompt(copy->CopyID);
    case AgainObstacle::NoResetsLeft: return showMessage("gongdachishuyiyongwan");
    case AgainObstacle::None:
        // Without a current formation, or if gateToAttack turns it down, nothing is sent.
        if (const HoldMethodInfo* method = methods().GetCurMethod(); method && gateToAttack(*method))
            sendAndLock(gateAttack(gameData().getFightNum(), user().gateAttackFlag));
        return;
    }
}

void CFightBalancePanel::showBuyThewPrompt()
{
    // The price depends on the purchase's number: after two purchases it is that of the third.
    const auto* price = BuyResConsumeConfig::instance()->getBuyResConsumeData(user().purchases.stamina + 1);
    if (!check(price, "getBuyResConsumeData failed"))
        return;
    ask({.text = {{text("buythewprompt1"), kPaleText},
                  {std::to_string(price->YuanBaoForThew), kValueText},
                  {text("buythewprompt2"), kPaleText},
                  {std::to_string(gameLimits().BuyThewCount), kValueText},
                  {text("buythewprompt3"), kPaleText}},
         .onConfirm = confirmBuyThew,
         .cost = price->YuanBaoForThew});
}

void CFightBalancePanel::showRestGatePrompt(int copyId)
{
    const int cost = GetResetCopyCostIngot(copyId);
    ask({.text = {{text("resetgatepromt1"), kPaleText},
                  {std::to_string(cost), kValueText},
                  {text("resetgatepromt2"), kPaleText}},
         .onConfirm = [copyId] { confirmBuyRestGate(copyId); },
         .cost = cost});
}

void CFightBalancePanel::ask(Question question)
{
    // The question hangs from the result's layer and goes away with it. Without a layer it is
    // dropped.
    if (m_winLayer)
        m_winLayer->add(create<GameCommonDialog>(std::move(question)), {.z = kTopmostZ});
}

} // namespace wuxia
