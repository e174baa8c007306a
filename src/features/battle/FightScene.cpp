/*
 * Assembles the battle screen and rebuilds its changing parts for each fight. The constructor
 * makes what lasts: the field, the story stage, the victory panel, the headers and the counters.
 * Reset() removes the last fight's controls, has the field choose its manager, and adds the
 * controls that this type of fight needs. The field runs the fight itself and calls back here to
 * take the controls away at the end or to open the iris.
 */
#include "features/battle/FightScene.h"

#include "base/Log.h"
#include "config/CampaignTables.h"
#include "engine/action/Actions.h"
#include "engine/nodes/ClippingNode.h"
#include "features/battle/FightEnding.h"
#include "features/battle/FightManager.h"
#include "features/battle/FightSceneLayer.h"
#include "features/battle/FightStroyLayer.h"
#include "features/battle/hud/AngerSkillNode.h"
#include "features/battle/hud/BossTalk.h"
#include "features/battle/hud/FightCounters.h"
#include "features/battle/hud/FightSideInfoLayer.h"
#include "features/battle/hud/FightSpeedController.h"
#include "features/battle/result/CFightBalancePanel.h"
#include "features/battle/result/FightBalancePanel2.h"
#include "shell/window/Panel.h"
#include "toolkit/Layout.h"

#include <numbers>

namespace wuxia {
namespace {

// Shared by the growth of the hole and the wait before the iris goes, so that it goes just when
// the hole is full size.
constexpr float kIrisSeconds = 0.5f;

// Clears the caller's pointer before the node leaves the tree, so calling it again, or with null,
// does nothing.
void dismiss(Node*& node)
{
    if (node)
        std::exchange(node, nullptr)->removeFromParent();
}

} // namespace

FightScene::FightScene()
{
    loadBattleAtlases();
    const float width = getWidth();
    const float top = getHeight() - battleInset();

    m_field = add(create<FightSceneLayer>(*this));
    m_storyStage = add(create<FightStroyLayer>(*this), {.z = kResultZ});
    m_winPanel = add(create<CFightBalancePanel>(), {.z = kResultZ});
    m_bossTalk = add(create<BossTalk>(), {.at = {width - 380, top - 150}, .z = kHudZ, .visible = false});
    m_roundCounter = add(create<FightRoundControl>(), {.at = {width / 2 - 20, top - 40}, .z = kHudZ, .visible = false});
    m_ownHeader = add(create<FightSideInfoLayer>(FightSide::Left), {.at = {0, top}, .z = kHudZ, .tag = 1});
    m_enemyHeader = add(create<FightSideInfoLayer>(FightSide::Right), {.at = {width, top}, .z = kHudZ, .tag = 2});
    // The enemy header reports its blood as a percentage, and the boss's talk follows it.
    m_enemyHeader->setSetBloodCallback([this](int percent) { m_bossTalk->onSetBloodPercent(percent); });
    setVisible(false);
}

void FightScene::Reset()
{
    debugLog("FightScene::Reset()");
    loadBattleAtlases();
    removeControls();
    dismiss(m_waveCounter);
    resetResultScreens();
    // The field picks the type and the manager here, so everything below that asks for them has to
    // come after.
    m_field->Reset();
    // Without a manager there is no fight, and the screen is left without controls.
    if (!m_field->manager())
        return;

    const FightType type = m_field->fightType();
    const float middle = getWidth() / 2;
    // Only these fights take orders from the player. In the others no bar exists, and the field's
    // code allows for that.
    if (type == FightType::Gate || type == FightType::Tower || type == FightType::Arena) {
        auto* bar = add(create<AngerSkillNode>(*m_field), {.at = {middle, battleInset() + 48}, .z = kHudZ});
        bar->setAuto(user().GetAutoSkill());
        m_angerBar = bar;
    }
    // Only gate and tower fights have a row to count waves from. This counter is not among the
    // controls that removeControls() takes away, so it stays until the next Reset().
    if (const Encounter* encounter = m_field->manager()->encounter()) {
        m_waveCounter = add(create<FightGroupCountControl>(encounter->GetTotalGroup()),
                            {.at = {middle, getHeight() - battleInset() - 80}, .z = kHudZ});
    }
    m_speedControl = add(create<FightSpeedController>(*m_field), {.at = {59, battleInset() + 50}, .z = kHudZ});
}

void FightScene::resetResultScreens()
{
    m_winPanel->resetData();
    // The board sits in a container made for it alone, so the container is what has to go;
    // removing just the board would leave an empty one behind after every battle.
    if (m_resultBoard)
        m_resultBoard->getParent()->removeFromParent();
    m_resultBoard = create<FightBalancePanel2>();
    add(create<PanelContainer>(m_resultBoard));
}

// Runs at the end of a fight and again at the next Reset(); the second run finds null pointers.
void FightScene::removeControls()
{
    dismiss(m_angerBar);
    dismiss(m_speedControl);
}

void FightScene::RunChangeAction(AfterIris next)
{
    auto* hole = sprite("stencil/stencil_big.png");
    hole->setPosition(screenCenter());
    hole->setScale(0);
    // The hole grows to the screen's width times the root of two. At 960 by 640 that is about 1358
    // across, more than the diagonal of about 1154. The lower limit of 1 prevents a division by
    // zero if the picture has no width.
    hole->run(act::scaleTo(kIrisSeconds, getWidth() * std::numbers::sqrt2_v<float> / std::max(1.f, hole->getWidth())));

    auto* iris = add(create<ClippingNode>(hole), {.z = kTopmostZ});
    // Inverted, the black layer shows only outside the hole, so the growing hole uncovers the
    // screen.
    iris->setInverted(true);
    iris->setAlphaThreshold(0.05f);
    iris->add(dimmer(255));
    // The iris is taken off before the call, so the fight or the story starts on a clear screen.
    iris->run(act::sequence(act::delay(kIrisSeconds), act::removeSelf(), act::call([this, next] {
                                if (next == AfterIris::Fight)
                                    m_field->FightLogic();
                                else
                                    startGateStory(StoryStage::After);
                            })));
}

} // namespace wuxia
