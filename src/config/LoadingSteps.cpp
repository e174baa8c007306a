/*
 * Lists the steps that load the config tables and runs them. Each step is a plain function pointer
 * that takes the ConfigTables, so tables, the character models and the settings fit in one array.
 * tableLoadingSteps() hands the main list to a caller that paces the work itself, while
 * loadAllTables() runs that list without the settings step and then the list of tables that
 * otherwise wait for their first use. A new table needs an entry in one of the two lists, or
 * neither route loads it ahead of time.
 */
#include "config/LoadingSteps.h"

#include "base/Settings.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "config/CityTables.h"
#include "config/CombatTables.h"
#include "config/ContestTables.h"
#include "config/GoodsTables.h"
#include "config/GuideTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/MethodTables.h"
#include "config/PlayerTables.h"
#include "config/PoemTables.h"
#include "config/RewardTables.h"
#include "config/SensitiveWords.h"
#include "config/SkillTables.h"
#include "config/SocialTables.h"
#include "config/SpiritTables.h"
#include "config/StoryTables.h"
#include "config/TaskTables.h"
#include "config/XinfaTables.h"

namespace wuxia {
namespace {

// Each instantiation has exactly the signature of LoadingStep, so load<T> can stand in the arrays
// as a function pointer.
template <class T>
void load(const ConfigTables& tables)
{
    // Called for its effect of loading the table; the result is dropped.
    tables.get<T>();
}

/// The models' registry comes with the times of every model, which its animation files give.
void loadModels(const ConfigTables& tables)
{
    // Goes one call further than load<T>: asking for rows() is what brings in the models, and its
    // result is not needed.
    tables.get<CharacterManager>().rows();
}

// Takes the tables only to match LoadingStep and does not use them. It stays a named function
// because loadAllTables() recognises this step by its address.
void loadSettings(const ConfigTables&)
{
    // The first call to instance() is the work here, done during loading and not in the middle of
    // a later screen.
    utilUserDefault::instance();
}

// The steps are listed in the order in which loadAllTables() runs them. The whole array is also
// what tableLoadingSteps() exposes, so an entry added here becomes part of the first loading
// screen.
constexpr LoadingStep kTables[] = {
    load<AttributeLimitConfig>,
    load<BanneretConfig>,
    load<BuildConfig>,
    load<BuildDetailConfig>,
    load<BuildingComment>,
    load<BuyResConsumeConfig>,
    load<BuyResCountConfig>,
    loadModels,
    load<CopyConfig>,
    load<DailyRewardConfig>,
    load<DailyTaskConfig>,
    load<EquipCombineConfig>,
    load<EquipConfig>,
    load<EquipStrongConfig>,
    load<FlowerConfig>,
    // Reads the monsters too, for the heads of its leaders; their own step then finds them read.
    load<GateConfig>,
    load<GiftBagConfig>,
    load<GoodConfig>,
    load<HeroConfig>,
    load<HeroExpConfig>,
    load<HeroGetConfig>,
    load<HillTecConfig>,
    load<InterfaceConfig>,
    load<MetaConfig>,
    load<MetaMaxNumConfig>,
    load<MetaProConfig>,
    load<MetaTecConfig>,
    load<MethodConfig>,
    load<MethodProConfig>,
    load<MethodTecConfig>,
    load<MonsterConfig>,
    load<NewStepConfig>,
    load<NewStepTextConfig>,
    load<OpenGradConfig>,
    load<PartyConfig>,
    load<CareerRestrainConfig>,
    load<ProfessInfoConfig>,
    load<PvpAwardConfig>,
    load<LevelPenaltyConfig>,
    load<StorageConfig>,
    load<TaskConfig>,
    load<Text>,
    load<TipsConfig>,
    load<TowerConfig>,
    load<TowerCopyConfig>,
    load<TwelfthConf>,
    load<UniConfig>,
    load<UniHurtConfig>,
    load<UpgradeRewardConfig>,
    load<WeaponStrenProbConfing>,
    load<XuanRankConfig>,
    load<ColorConfig>,
    load<DialogueConfig>,
    load<HeadConfig>,
    load<NameConfig>,
    load<StoryConfig>,
    load<StoryTextConfig>,
    load<VipConfig>,
    load<YuanBaoShopConfig>,
    load<XinFaConfig>,
    load<XinFaExp>,
    load<XinFaOpenCount>,
    load<XinfaPlaceOpen>,
    load<XinfaShop>,
    loadSettings,
    load<OnlineBoxConf>,
    load<StoryGateConfig>,
    load<StoryCharacterConfig>,
    load<SensitiveWords>,
    load<StoryNewGuidConfig>,
    load<PvpScoreConfig>,
};

// No table here appears in kTables, so the loading screen does not pay for them. Moving one to
// kTables loads it at the start; deleting it from here makes loadAllTables() miss it.
constexpr LoadingStep kLoadedOnFirstUse[] = {
    load<NewOpenLevelConfig>, load<BossStartConfig>,   load<ReplaceBaby>,           load<PlayerFightConf>,
    load<AptitudeConfig>,     load<AptitudeExpConfig>, load<AtkAngerConf>,          load<BossConfig>,
    load<GrowUpMoneyConf>,    load<InspireConfig>,     load<MysticalShopConf>,      load<PartyBurner>,
    load<PartyLevel>,         load<PartyValueSet>,     load<PlayerFightRewardConf>, load<PoemConf>,
    load<PoemRewardConf>,     load<PoemTimeConf>,      load<PoemYuanBaoConf>,
};

} // namespace

// The span views a constant array with static lifetime, so it stays valid for the whole run and a
// caller may keep it between frames. It includes the settings step, so a thread other than the
// main one should use loadAllTables() instead.
std::span<const LoadingStep> tableLoadingSteps()
{
    return kTables;
}

// Runs every step before it returns, with no pause between them. The settings step is found by
// comparing function pointers, so wrapping loadSettings in another function inside kTables would
// let it slip past the test.
void loadAllTables(const ConfigTables& tables)
{
    // The settings belong to the process, which a set on another thread must leave alone.
    for (const LoadingStep step : kTables)
        if (step != loadSettings)
            step(tables);
    // This list is run without the settings test, so a step that touches state of the whole
    // process must not be put in it.
    for (const LoadingStep step : kLoadedOnFirstUse)
        step(tables);
}

} // namespace wuxia
