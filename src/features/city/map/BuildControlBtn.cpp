/*
 * Keeps the button row in step with the selected building. Every update calls SetBuild() again
 * with the current id; it works out the row kind from the building's level, its upgrading flag and
 * its top level, and swaps the row only when the building or the kind has changed. The static
 * functions derive kind and button positions from the same helpers without needing a row, so the
 * guide's pointer and the real buttons agree. A press also moves the newbie guide on if the guide
 * is waiting for that button.
 */
#include "features/city/map/BuildControlBtn.h"

#include "base/Check.h"
#include "config/CityTables.h"
#include "data/GameData.h"
#include "features/city/CityGuideSteps.h"
#include "features/city/map/BuildingPanels.h"
#include "features/mainui/MainUiGuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/utilUi.h"

namespace wuxia {
namespace {

using enum BuildButton;

constexpr int kTouchPriority = priority::kCityBar;
constexpr int kRowTag = 1;

/// By BuildButton.
constexpr std::string_view kPictures[] = {
    "jianzhu_btn_jianzao_001.png", "jianzhu_btn_shengjianniu_001.png",     "jianzhu_btn_caozuoanniu_001.png",
    "jianzhu_btn_xinxi_001.png",   "jianzhu_btn_shunjianwancheng_001.png",
};

/// A press that takes a guide from one step to another, which may wait for a window.
struct GuideHook {
    BuildButton button;
    GuideStep from;
    /// None ends the guide.
    GuideStep to;
    EWindowShowId wait = EWindowShowId::None;
};

// A default step serves as the end marker, so no real step may compare equal to it.
constexpr GuideStep kFinished{};

// Many entries share a button; the step the guide is at picks the one that applies. The search
// runs from the top and takes the first match.
constexpr GuideHook kGuideHooks[] = {
    {Build, kSkillUpgradeBuildButton, kSkillUpgradeBuildPanel},
    {Build, kBuyStaminaBuildButton, kBuyStaminaBuildPanel},
    {Build, kTowerBuildButton, kTowerBuildPanel},
    {Build, kAptitudeBuildButton, kAptitudeBuildPanel},
    {Upgrade, kSkillUpgradeUpgradeButton, kSkillUpgradeUpgradePanel},
    {Upgrade, kBuyStaminaUpgradeButton, kBuyStaminaUpgradePanel},
    {Operate, kHeartsOperateButton, kHeartsInStorage, EWindowShowId::Storage},
    {Operate, kArenaOperateButton, kArenaInInn, EWindowShowId::Inn},
    {Operate, kSkillUpgradeOperateButton, kSkillUpgradeInEquipment, EWindowShowId::Equipment},
    {Operate, kBuyStaminaOperateButton, kBuyStaminaInMethods, EWindowShowId::Methods},
    {Operate, kTowerOperateButton, kTowerInSpirits, EWindowShowId::Spirits},
    {Operate, kAptitudeOperateButton, kAptitudeInInvest, EWindowShowId::Invest},
    {Operate, kMethodsOperateButton, kMethodsInFindHeart, EWindowShowId::FindHeart},
    {Operate, kSpiritsStoreBottle, kFinished},
    {Operate, kRankUpBarHeroes, kRankUpInSkills, EWindowShowId::Skills},
    {FinishNow, kSkillUpgradeFinishNowButton, kSkillUpgradeCoolingDialog},
    {FinishNow, kBuyStaminaFinishNowButton, kBuyStaminaCoolingDialog},
};

// The order in each list is the order on screen from left to right. GetBtnPos() searches the same
// lists, so a change here moves the guide's pointer as well.
std::vector<BuildButton> buttonsOf(BuildRowKind kind)
{
    switch (kind) {
    case BuildRowKind::Unbuilt: return {Information, Build};
    case BuildRowKind::Complete: return {Operate, Information};
    case BuildRowKind::Upgradable: return {Operate, Information, Upgrade};
    case BuildRowKind::Upgrading: return {Operate, Information, FinishNow};
    default: return {};
    }
}

Point rowCenter()
{
    return {visibleSize().width / 2, 150};
}

// Buttons stand 140 apart, centred on the row's origin: three lie at -140, 0 and 140, two at -70
// and 70.
Point placeInRow(std::ptrdiff_t index, std::ptrdiff_t count)
{
    return {140 * index - 70 * (count - 1), 0};
}

// The vertical moves, -6, 12, -9, 5 and -2, add up to 0, so the button ends exactly where
// placeInRow() put it. Keep that sum when changing a step.
Action bounce()
{
    return act::sequence(act::moveBy(0.03f, {0, -6}), act::moveBy(0.03f, {0, 12}), act::moveBy(0.02f, {0, -9}),
                         act::moveBy(0.02f, {0, 5}), act::moveBy(0.02f, {0, -2}));
}

} // namespace

// Level 0 is settled first, whatever the upgrading flag says. After that, with a top level of 10,
// a building at level 3 is Upgrading or Upgradable depending on the flag, while one at level 10 is
// Complete even if the flag is set.
BuildRowKind buildRowKind(const BuildInfo& building, int topLevel)
{
    if (building.level == 0)
        return building.hasLevels ? BuildRowKind::Unbuilt : BuildRowKind::Complete;
    if (building.upgrading && building.level != topLevel)
        return BuildRowKind::Upgrading;
    return building.level < topLevel ? BuildRowKind::Upgradable : BuildRowKind::Complete;
}

BuildControlBtn::BuildControlBtn()
{
    g_btn = this;
    scheduleUpdate();
}

BuildControlBtn::~BuildControlBtn()
{
    // A newer row may have taken over g_btn already, and its pointer must survive the end of this
    // one.
    if (g_btn == this)
        g_btn = nullptr;
}

BuildRowKind BuildControlBtn::GetBtnType(int buildingId)
{
    // 0 means that nothing is selected and passes quietly; an id without a record or a config row
    // goes through check() and gives None too.
    if (buildingId == 0)
        return BuildRowKind::None;
    const BuildInfo* record = gameData().GetBuildInfo(buildingId);
    const BuildConfigData* row = record ? record->GetBuildConfigData() : nullptr;
    return check(row, "GetBtnType") ? buildRowKind(*record, row->levelLimit) : BuildRowKind::None;
}

// Adds the row's centre to the button's place within the row, which is where its entry animation
// ends. The result is in this layer's space, and a button that the row does not hold gives the
// zero point.
Point BuildControlBtn::GetBtnPos(int buildingId, BuildButton type)
{
    const std::vector<BuildButton> buttons = buttonsOf(GetBtnType(buildingId));
    const auto found = std::ranges::find(buttons, type);
    if (!check(found != buttons.end(), "GetBtnPos"))
        return {};
    return rowCenter() + placeInRow(found - buttons.begin(), std::ssize(buttons));
}

void BuildControlBtn::SetBuild(int buildingId)
{
    const BuildRowKind kind = GetBtnType(buildingId);
    // Runs on every update, so without this exit the row would be rebuilt each frame and its entry
    // animation would never finish.
    if (kind == m_kind && buildingId == m_building)
        return;
    m_building = buildingId;
    m_kind = kind;
    if (m_row)
        dismissRow();
    if (kind != BuildRowKind::None) {
        m_row = add(menu(kTouchPriority), {.at = rowCenter(), .z = 0, .tag = kRowTag});
        AddBtnAction(buttonsOf(kind));
        // dismissRow() fades only the row node, and the buttons fade with it through cascading
        // opacity, which is set after they have been added.
        utilUi::setAllCascadeOpacityEnabled(m_row);
    }
}

void BuildControlBtn::dismissRow()
{
    // The leaving row gives its tag up to the next one at once.
    m_row->setTag(0);
    // m_row is cleared before the animation runs, so SetBuild() can put up the next row while the
    // old one sinks from 150 to 100, fades and removes itself.
    std::exchange(m_row, nullptr)
        ->run(
            act::sequence(act::spawn(act::fadeOut(0.1f), act::moveTo(0.1f, {rowCenter().x, 100})), act::removeSelf()));
}

MenuItemScale* BuildControlBtn::CreateBtn(BuildButton type)
{
    // The enum value indexes kPictures, so a new button needs its picture at the same position.
    MenuItemScale* item = button(kPictures[static_cast<int>(type)], [this, type] { CilckBtn(type); });
    item->setTag(static_cast<int>(type));
    return item;
}

void BuildControlBtn::AddBtnAction(std::span<const BuildButton> buttons)
{
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // Each button starts transparent and 130 above its row, then drops into place 0.1 s after
        // its left neighbour; the third one sets off at 0.2 s.
        Node* item = m_row->add(CreateBtn(buttons[index]), {.at = {0, 130}});
        item->setOpacity(0);
        item->run(act::sequence(
            act::delay(0.1f * static_cast<float>(index)),
            act::spawn(act::fadeIn(0.1f), act::moveTo(0.1f, placeInRow(index, std::ssize(buttons)))), bounce()));
    }
}

void BuildControlBtn::CilckBtn(BuildButton type) const
{
    const auto hook = std::ranges::find_if(kGuideHooks, [type](const GuideHook& candidate) {
        return candidate.button == type && guide().isAt(candidate.from);
    });
    if (hook != std::end(kGuideHooks)) {
        // The end marker names no guide, so the id comes from the step being left.
        if (hook->to == kFinished)
            guide().finishId(hook->from.id);
        else
            guide().showNewbieGuidePanel(hook->to, hook->wait);
    }
    ShowBuildUILayer(m_building);
}

} // namespace wuxia
