/*
 * Fills the four windows of a building: build, upgrade, finish now and information. Opening one
 * hands it the building's id before it is shown, and setBuildId() does the layout from the records
 * and tables. In the two windows that cost stock, showCost() comes first, _createCondition() adds
 * to what it found lacking, and the action button asks checkRequirements() before a request is
 * sent. The finish-now window sends no request itself but opens a dialog.
 */
#include "features/city/build/BuildPanels.h"

#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "features/city/CityGuideSteps.h"
#include "features/city/CityMessages.h"
#include "features/city/build/BuildRules.h"
#include "features/city/build/BuyBuildCoolingDialog.h"
#include "protocol/messages/Build.h"
#include "shell/dialogs/LevelNotEnoughLayer.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

/// The kind of precondition that asks for a level of the player.
constexpr int kLeaderLevel = 201;
constexpr int kNoticeZ = 9;

Color colorOfNeed(bool lacking)
{
    return lacking ? kLackText : kValueText;
}

// `T` is deduced from the member pointer, so naming a show method is enough to choose the window.
template <class T>
void registerBuildingPanel(void (T::*show)())
{
    registerPanel<T>([show](T& panel, int buildingId) {
        panel.setBuildId(buildingId);
        (panel.*show)();
    });
}

} // namespace

void BuildWorkPanel::showCost(std::string_view verbKey, const BuildDetailConfigData& level, bool judged)
{
    // Assigning a fresh value also clears the flags of the leader's level and of the buildings, so
    // a condition judged before this call would be forgotten. Only less than the cost is lacking:
    // 500 stone against a cost of 500 will do.
    m_lacks = {.stone = judged && user().stone < level.Stone, .lumber = judged && user().lumber < level.Lumber};

    Node* needs = add(group(), {.z = 2});
    needs->add(label(text(verbKey) + text("suoxuziyuan"), 20, kPlainText), {.at = fromTopLeft(203, 452)});
    needs->add(label(text(verbKey) + text("qianzhitiaojian"), 20, kPlainText), {.at = fromTopLeft(203, 505)});
    needs->add(sprite("ico_shi_003.png"), {.at = fromTopLeft(299, 453)});
    needs->add(label(std::to_string(level.Stone), 20, colorOfNeed(m_lacks.stone)),
               {.at = fromTopLeft(320, 453), .anchor = kLeft});
    needs->add(sprite("ico_mu_003.png"), {.at = fromTopLeft(423, 453)});
    needs->add(label(std::to_string(level.Lumber), 20, colorOfNeed(m_lacks.lumber)),
               {.at = fromTopLeft(445, 453), .anchor = kLeft});
    for (const float down : {478.f, 531.f})
        needs->add(sprite("t_fengexian_002.png"), {.at = fromTopLeft(321, down), .rotation = 90})->setScaleY(1.5f);
}

void BuildWorkPanel::_createCondition(int slot, int kind, int level)
{
    const bool ofLeader = kind == kLeaderLevel;
    // The result is or-ed into its flag, so that a condition that is met cannot hide an earlier
    // one that was not. A building that the player does not have is judged by a blank record.
    const bool lacking = (ofLeader ? user().level : buildingRecord(kind).level) < level;
    (ofLeader ? m_lacks.leaderLevel : m_lacks.building) |= lacking;

    const std::string name = ofLeader ? text("chengzhudengji") : buildingRow(kind).BuildName;
    add(label(Strprintf("%s LV%d", name, level), 18, colorOfNeed(lacking)),
        {.at = fromTopLeft(slot == 1 ? 287 : 450, 504), .anchor = kLeft, .z = 2});
}

// Only one lack is told, in this order: a player short of both stone and lumber hears of the stone
// alone. The flags are those set at layout, so the stock is not read again here.
bool BuildWorkPanel::checkRequirements()
{
    if (m_lacks.stone)
        showMessage("shitoubuzu");
    else if (m_lacks.lumber)
        showMessage("mucaibuzu");
    else if (m_lacks.leaderLevel)
        add(create<LevelNotEnoughLayer>(), {.z = kNoticeZ});
    else if (m_lacks.building)
        showMessage("jianzaotiaojianbuzu");
    else
        return true;
    return false;
}

void BuildBuildPanel::setBuildId(int buildingId)
{
    GameBuildBasePanel::setBuildId(buildingId);
    showCost("jianzao", buildingLevelRow(buildingId, 1));
    for (int slot = 1; const auto& [kind, level] : buildingRow(buildingId).preconditions) {
        if (kind != 0)
            _createCondition(slot, kind, level);
        // An empty condition, of kind 0, still uses up its slot, so that the next keeps its place:
        // with the first empty, the second is drawn in slot 2.
        ++slot;
    }
    // A new building stands as soon as the server answers, so there is no time to show.
    _hideProgressTimer();
    _setIsUpdateTime(false);
    addActionButton(button("button_jianzao_001.png", [this] { _build(); }));
}

// Building takes the skill upgrade guide from step 4 to 12 and the stamina guide from 3 to 11,
// past the steps of an upgrade. The other two guides are left to advance(), and a success there
// ends the chain.
void BuildBuildPanel::_build()
{
    if (guide().isAt(kSkillUpgradeBuildPanel))
        guide().showNewbieGuidePanel(kSkillUpgradeForgeReady);
    else if (guide().isAt(kBuyStaminaBuildPanel))
        guide().showNewbieGuidePanel(kBuyStaminaMethodHallReady);
    else if (!guide().advance(kTowerBuildPanel))
        guide().advance(kAptitudeBuildPanel);

    if (!checkRequirements())
        return;
    // The lock outlasts this window: the handler of the reply releases it on the map.
    sendAndLock(msg::CreateBuilding{buildId()});
    exit();
}

void BuildUpgradePanel::setBuildId(int buildingId)
{
    GameBuildBasePanel::setBuildId(buildingId);
    const BuildInfo building = buildingRecord(buildingId);
    // Cost, time and the leader's level belong to the level to be reached: a building at 4 reads
    // row 5 and asks for a leader of level 5.
    const BuildDetailConfigData& next = buildingLevelRow(buildingId, building.level + 1);
    // A running upgrade has already been paid for, so its cost is not held against the stock that
    // is left.
    showCost("shengji", next, !building.upgrading);
    _createCondition(1, kLeaderLevel, building.level + 1);

    _setProgressTimerPercentage(100);
    _setProgressTimerTime(next.Time);
    _setIsUpdateTime(building.upgrading);

    MenuItem* upgrade = CControlTools::GetButton3("jianzao_shengji_001.png", [this] { _upgrade(); });
    upgrade->setEnabled(!building.upgrading);
    addActionButton(upgrade);
}

void BuildUpgradePanel::_upgrade()
{
    if (!guide().advance(kSkillUpgradeUpgradePanel))
        guide().advance(kBuyStaminaUpgradePanel);
    if (!checkRequirements())
        return;

    // These are the steps that follow the upgrade panel, where the advance above leads. A guided
    // player is let through even with full queues, and the request carries the flag.
    const bool guided = guide().isAt(kSkillUpgradeUpgrading) || guide().isAt(kBuyStaminaUpgrading);
    if (!guided && gameData().IsBuildPrompFull())
        return showMessage("duilieyiman");
    sendAndLock(msg::UpgradeBuilding{buildId(), guided});
    exit();
}

BuildQuickUpgradePanel::BuildQuickUpgradePanel() : Panel(true)
{
    observe(kWrongFinishPrice, [this] { wrongYuanbaoNum(); });
}

void BuildQuickUpgradePanel::setBuildId(int buildingId)
{
    GameBuildBasePanel::setBuildId(buildingId);
    _setIsUpdateTime(true);
    addActionButton(button("jianzao_shunjianwancheng_001.png", [this] { _quickUpgrade(); }));
}

void BuildQuickUpgradePanel::wrongYuanbaoNum()
{
    // The upgrade may have ended while the refusal was on its way, and then there is nothing left
    // to buy off.
    if (buildingRecord(buildId()).upgrading)
        _showConfirmDialog();
}

void BuildQuickUpgradePanel::_showConfirmDialog()
{
    // Added to the scene's panel, so the dialog is no child of this window.
    GetCurScenePanel()->add(create<BuyBuildCoolingDialog>(buildId()), {.z = kNoticeZ});
}

void BuildInfoPanel::setBuildId(int buildingId)
{
    GameBuildBasePanel::setBuildId(buildingId);
    const BuildInfo building = buildingRecord(buildingId);
    add(boxLabel(buildingRow(buildingId).DetailComment, 18, kPlainText, {827, 214}),
        {.at = fromTopLeft(70, 325), .anchor = kTopLeft, .z = 2});

    const auto* rules = BuildingComment::instance()->getBuildingCommentData(buildingId);
    // The text of the rules is for buildings without levels, and only where the table has one.
    if (rules && !building.hasLevels) {
        add(boxLabel(rules->RuleComment, 18, kPlainText, {548, 177}),
            {.at = fromCenter(-120, 190), .anchor = kTopLeft, .z = 2});
    }
    _setIsUpdateTime(building.hasLevels);
    // The bar is thus left only for a building that has levels and is upgrading at this moment.
    if (!building.hasLevels || !building.upgrading)
        _hideProgressTimer();
}

void registerBuildPanels()
{
    registerBuildingPanel(&BuildBuildPanel::showBuildBuildPanel);
    registerBuildingPanel(&BuildUpgradePanel::showBuildUpgradePanel);
    registerBuildingPanel(&BuildQuickUpgradePanel::showBuildQuickUpgradePanel);
    registerBuildingPanel(&BuildInfoPanel::showBuildInfoPanel);
}

} // namespace wuxia
