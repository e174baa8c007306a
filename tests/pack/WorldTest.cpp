/*
 * Checks that the tables of the demo pack fit together: ids found in one table are looked up in
 * the table they refer to, and pictures and animations are looked up as files. The fixture
 * supplies the tables, the helpers of DemoWorld do the lookups, and the tests walk the rows of one
 * area of the game at a time. The helpers report with EXPECT wherever they can go on, so one run
 * lists many broken references. Further tests check how files are stored, which levels have rows,
 * and the rows with fixed numbers.
 */
#include "base/AnimationTimes.h"
#include "base/FileWrapping.h"
#include "base/Files.h"
#include "base/PropertyList.h"
#include "base/Strings.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "config/CityTables.h"
#include "config/CombatTables.h"
#include "config/ContestTables.h"
#include "config/GoodsTables.h"
#include "config/GuideTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/LoadingSteps.h"
#include "config/MethodTables.h"
#include "config/PlayerTables.h"
#include "config/PoemTables.h"
#include "config/RewardTables.h"
#include "config/SkillTables.h"
#include "config/SocialTables.h"
#include "config/SpiritTables.h"
#include "config/StoryTables.h"
#include "config/TaskTables.h"
#include "config/XinfaTables.h"
#include "tests/pack/PackFixture.h"

#include <ranges>

namespace wuxia::test {
namespace {

// The helpers differ in how they treat 0: expectRows and expectGoods skip it, while expectRow
// looks it up like any other id. Choose expectRow where a reference is compulsory.
class DemoWorld : public PackFixture {
protected:
    template <class T>
    void expectRow(int id)
    {
        EXPECT_TRUE(tables.get<T>().find(id)) << T::kPath << " lacks " << id;
    }

    /// 0 stands for none.
    template <class T>
    void expectRows(const auto& ids)
    {
        // Takes any range of numbers, so callers can pass a list, the keys of a map, or a
        // std::array around a single id that may be 0.
        for (const int id : ids)
            if (id != 0)
                expectRow<T>(id);
    }

    // Both ends are included, and a first above last checks nothing.
    template <class T>
    void expectKeys(int first, int last)
    {
        for (int id = first; id <= last; ++id)
            expectRow<T>(id);
    }

    void expectGoods(const auto& items)
    {
        for (const auto& item : items)
            if (item.id != 0)
                expectRow<GoodConfig>(item.id);
    }

    // The kind decides which table the id belongs to. Kinds other than Item and Xinfa must be
    // Value, whose id is not looked up. Unlike in expectGoods, an id of 0 fails here for an Item
    // or Xinfa.
    void expectRewards(const auto& rewards)
    {
        for (const Rewards& reward : rewards) {
            EXPECT_GT(reward.count, 0);
            if (reward.kind == GoodsKind::Item)
                expectRow<GoodConfig>(reward.id);
            else if (reward.kind == GoodsKind::Xinfa)
                expectRow<XinFaConfig>(reward.id);
            else
                EXPECT_EQ(reward.kind, GoodsKind::Value);
        }
    }

    // A skill is split over two tables under the same id, and both halves must exist.
    void expectSkill(int id)
    {
        expectRow<UniConfig>(id);
        expectRow<UniHurtConfig>(id);
    }

    void expectWaves(const Encounter& encounter)
    {
        // ASSERT leaves only this helper, so the calling test goes on with its next encounter.
        ASSERT_GT(encounter.GetTotalGroup(), 0);
        // Just the waves counted by GetTotalGroup are checked; later entries of the array are
        // ignored.
        for (const MonsterWave& wave : std::span(encounter.waves).first(encounter.GetTotalGroup())) {
            // Single places in a wave may be empty, but not all of them.
            EXPECT_THAT(wave.monsters, testing::Contains(testing::Ne(0)));
            expectRows<MonsterConfig>(wave.monsters);
            expectRow<MethodConfig>(wave.method);
        }
    }

    void expectScripts(const StoryConfigData& story)
    {
        for (const StoryScript& script : story.scripts)
            for (const StoryContentData& step : script)
                expectRow<DialogueConfig>(step.id);
    }

    void expectFile(const std::string& path) { EXPECT_TRUE(tables.hasFile(path)) << path; }

    void expectEffect(const std::string& name)
    {
        // The word null stands for no effect. Otherwise the name gives both folder and file: glow
        // leads to texiao/glow/glow.ani.
        if (name != "null")
            expectFile(fmt::format("texiao/{0}/{0}.ani", name));
    }
};

TEST_F(DemoWorld, EveryTableLoadsWithAllItsColumns)
{
    // The loading must come first, since the columns can only be looked for while tables are read.
    loadAllTables(tables);
    EXPECT_THAT(tables.columnsNeverFound(), testing::IsEmpty());
}

TEST_F(DemoWorld, SomeTablesAreStoredWrapped)
{
    // Reads the bytes straight from the folder, since the tables would only show the unwrapped
    // rows. A file that cannot be read makes value() throw, which fails the test.
    const auto stored = [](std::string_view path) {
        return readFile(std::filesystem::path(demoPackFolder()) / path).value();
    };
    EXPECT_TRUE(VrAes::isEnciphered(stored(HeroConfig::kPath)));
    EXPECT_TRUE(utilZip::IsZipData(stored(GateConfig::kPath)));
}

TEST_F(DemoWorld, EveryPropertyListAndAnimationCanBeRead)
{
    // The walk below sees only files that are there, so it would not notice if one of these were
    // gone.
    for (const std::string name : {"configuration.plist", "chineseText.plist", "NetworkError.plist"})
        expectFile(name);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(demoPackFolder())) {
        const std::string path = entry.path();
        if (path.ends_with(".plist")) {
            EXPECT_TRUE(utilFile::createDictionaryWithContentsOfFile(path)) << path;
        } else if (path.ends_with(".ani")) {
            // An animation needs at least two frame times to pass.
            EXPECT_GE(readAnimationFrameTimes(path).size(), 2U) << path;
        }
    }
}

TEST_F(DemoWorld, HeroesAndSkillsNameOnlyWhatExists)
{
    for (const auto& [id, hero] : rows<HeroConfig>()) {
        // A failed helper names the table and the missing id; the trace adds the row that refers
        // to it.
        SCOPED_TRACE(id);
        // Hero_SkillID may be empty, but each hero needs at least one entry here.
        EXPECT_FALSE(hero.Special_Uni_ID.empty());
        for (const auto& chain : {hero.Hero_SkillID, hero.Special_Uni_ID})
            for (const int skill : chain)
                expectSkill(skill);
        expectRow<CharacterManager>(hero.ModelId);
        expectRow<AptitudeConfig>(hero.Aptitude);
        expectRow<PartyConfig>(hero.Party);
        expectRow<GoodConfig>(hero.PieceId);
        // These numbers are rows of CopyConfig, not of GateConfig.
        expectRows<CopyConfig>(hero.pieceGates);
        // The number is padded to two digits: 3 gives word_dingwei_03.png.
        expectFile(fmt::format("icon_dingwei/word_dingwei_{:02}.png", hero.Hero_Dir));
    }
    for (const auto& [id, skill] : rows<UniConfig>()) {
        // The id comes from UniConfig itself, so what this really checks is the matching row of
        // UniHurtConfig. If that is missing, the at() below throws and ends the test.
        expectSkill(id);
        expectGoods(rows<UniHurtConfig>().at(id).neededItems);
        expectRows<GoodConfig>(skill.G | std::views::keys);
        expectFile("skillName/" + skill.namePicture + ".png");
        expectEffect(skill.UF);
        expectEffect(skill.UE);
    }
    for (const auto& [id, sect] : rows<PartyConfig>()) {
        expectFile("icon_party/" + sect.Pic);
        expectFile("fightScene/" + sect.Scene);
        // The same number must exist both as a hero and as a model.
        for (const PartyHeroData& member : sect.heroes) {
            expectRow<HeroConfig>(member.heroId);
            expectRow<CharacterManager>(member.heroId);
        }
    }
    for (const auto& [id, career] : rows<ProfessInfoConfig>()) {
        expectRows<CopyConfig>(std::array{career.WeaponFindRoadID, career.DefEquipFindRoadID});
        expectFile("icon_zhiye/" + career.Icon);
    }
}

TEST_F(DemoWorld, GoodsNameOnlyWhatExists)
{
    for (const auto& [id, goods] : rows<GoodConfig>()) {
        SCOPED_TRACE(id);
        expectRows<HeroConfig>(goods.heroes);
        // For a fragment the icon column holds the number of a hero instead of the name of a
        // picture.
        if (goods.type == GoodsType::HeroFragment)
            expectRow<HeroConfig>(utilString::ToInt(goods.icon));
        else
            expectFile("itemIcon/" + goods.icon);
        // The result is not looked at; a check that fails during the call would be caught by the
        // fixture's TearDown.
        if (goods.type == GoodsType::Equipment)
            tables.get<EquipConfig>().GetEquipChangeItem(id);
        if (goods.type == GoodsType::Scroll)
            expectRow<EquipCombineConfig>(id);
        if (goods.type == GoodsType::GiftBag)
            expectRow<GiftBagConfig>(id);
    }
    // Equipment shares its ids with the goods, so each key must be found there too.
    expectRows<GoodConfig>(rows<EquipConfig>() | std::views::keys);
    for (const auto& [id, recipe] : rows<EquipCombineConfig>()) {
        // The first ingredient and the product must be equipment; the other ingredients need only
        // be goods.
        expectRows<EquipConfig>(std::array{recipe.ingredients[0].id, recipe.Des_Good_ID});
        expectGoods(recipe.ingredients);
        expectRows<CopyConfig>(recipe.copies);
    }
    for (const auto& [id, bag] : rows<GiftBagConfig>()) {
        expectGoods(bag.goods);
        // A bag may lead on to another bag, and 0 ends the chain.
        expectRows<GiftBagConfig>(std::array{bag.Next_Good_ID});
    }
    for (const auto& [level, aptitude] : rows<AptitudeExpConfig>())
        expectRow<GoodConfig>(aptitude.AptitudePill);
    expectRows<XinFaConfig>(rows<XinfaShop>() | std::views::keys);
}

TEST_F(DemoWorld, TheCampaignNamesOnlyWhatExists)
{
    for (const auto& [id, copy] : rows<CopyConfig>()) {
        expectRows<GateConfig>(copy.gates);
        expectRows<CopyConfig>(copy.PreCopy);
        expectGoods(copy.drops);
        // LocatedMap counts from 0 and the chapters from 1, so a copy with LocatedMap 0 belongs to
        // chapter 1.
        expectRow<TwelfthConf>(copy.LocatedMap + 1);
    }
    for (const auto& [id, gate] : rows<GateConfig>()) {
        expectWaves(gate);
        expectRows<GoodConfig>(gate.drops);
        expectRows<GoodConfig>(std::array{gate.extraDrop});
        expectFile("fightScene/" + gate.background);
    }
    for (const auto& [id, monster] : rows<MonsterConfig>()) {
        expectSkill(monster.skill);
        expectRow<CharacterManager>(monster.model);
    }
    for (const auto& [id, chapter] : rows<TwelfthConf>()) {
        expectRow<CopyConfig>(chapter.Finish_Copy);
        expectRows<GoodConfig>(chapter.goods);
        expectFile("icon_copy/" + chapter.CopyIcon);
    }
    for (const auto& [number, floor] : rows<TowerConfig>())
        for (const int fight : floor.gates)
            if (fight != 0)
                expectWaves(rows<TowerCopyConfig>().at(fight));
    for (const auto& [level, boss] : rows<BossConfig>()) {
        expectSkill(boss.Monster_Uni);
        expectRows<CharacterManager>(std::array{boss.Model, boss.UiModel});
        expectRow<MethodConfig>(boss.Method);
    }
    for (const auto& [id, task] : rows<TaskConfig>()) {
        expectRows<TaskConfig>(task.Next_TaskID);
        expectRows<CopyConfig>(std::array{task.Copy_ID, task.OpenCopy});
        if (task.Copy_ID != 0) {
            // It is not enough that the gate exists: it must be one of the gates of the copy that
            // the task names.
            EXPECT_THAT(rows<CopyConfig>().at(task.Copy_ID).gates, testing::Contains(task.Gate_ID));
        }
        expectRewards(task.Reward);
        expectFile(task.Icon);
    }
}

TEST_F(DemoWorld, TheStoryNamesOnlyWhatExists)
{
    EXPECT_FALSE(rows<StoryConfig>().at(0).GetContent(0).empty());
    // The keys are ids of copies, except for the opening story under 0, which expectRows passes
    // over.
    expectRows<CopyConfig>(rows<StoryConfig>() | std::views::keys);
    for (const auto& [id, story] : rows<StoryConfig>())
        expectScripts(story);
    for (const auto& [id, story] : rows<StoryNewGuidConfig>())
        expectScripts(story);
    for (const auto& [id, gate] : rows<StoryGateConfig>()) {
        // The row is keyed by the gate it belongs to, so the key itself is a reference.
        expectRow<GateConfig>(id);
        expectScripts(gate.story);
        expectRows<StoryCharacterConfig>(gate.characters);
        expectRows<StoryCharacterConfig>(gate.rCharacters);
    }
    for (const auto& [id, dialogue] : rows<DialogueConfig>()) {
        // A line of dialogue may go without a name or a head, but a number other than 0 must lead
        // to a row.
        expectRows<NameConfig>(std::array{dialogue.nameId});
        expectRows<HeadConfig>(std::array{dialogue.headId});
        expectRows<StoryTextConfig>(dialogue.content);
    }
    for (const auto& [id, text] : rows<StoryTextConfig>())
        expectRow<ColorConfig>(text.colorId);
    for (const auto& [id, head] : rows<HeadConfig>())
        expectFile("head/" + head.file);
    for (const auto& [id, character] : rows<StoryCharacterConfig>())
        expectRow<CharacterManager>(character.modelId);
}

TEST_F(DemoWorld, RewardsNameOnlyWhatExists)
{
    // Two shapes of reward occur below: those with a kind go to expectRewards, plain lists of
    // goods ids to expectGoods.
    for (const auto& [id, box] : rows<DailyRewardConfig>())
        expectRewards(box.RewardList);
    for (const auto& [level, gift] : rows<UpgradeRewardConfig>())
        expectRewards(gift.rewards);
    for (const auto& [rank, award] : rows<PvpAwardConfig>())
        expectRewards(award.rewards);
    // Cost and reward are single values, wrapped in an array to fit the helper. Both therefore
    // need a count above 0.
    for (const auto& [id, flower] : rows<FlowerConfig>())
        expectRewards(std::array{flower.CostValue, flower.RewardValue});
    for (const auto& [id, box] : rows<OnlineBoxConf>())
        expectGoods(box.goods);
    for (const auto& [score, award] : rows<PvpScoreConfig>())
        expectGoods(award.goods);
    for (const auto& [rank, award] : rows<PlayerFightRewardConf>())
        expectGoods(award.goods);
    for (const auto& [id, guide] : rows<NewStepConfig>())
        expectGoods(guide.goods);
    for (const auto& [level, stove] : rows<PartyBurner>())
        expectRows<GoodConfig>(stove.drugs | std::views::keys);
    for (const auto& [score, award] : rows<PoemRewardConf>()) {
        expectGoods(award.Normal_Reward);
        expectGoods(award.VIP_Reward);
    }
}

TEST_F(DemoWorld, TheOtherPicturesExist)
{
    // Some columns hold a bare file name and need their folder put in front; others, such as
    // BuildIcon, already hold the path within the pack.
    for (const auto& [id, method] : rows<MethodConfig>())
        expectFile("icon_method/" + method.Icon);
    for (const auto& [id, rank] : rows<XuanRankConfig>()) {
        expectFile("icon_xuanRank/" + rank.Icon);
        expectFile("icon_xuanRank/" + rank.Word_Icon);
    }
    for (const auto& [id, building] : rows<BuildConfig>()) {
        expectFile("gameScene_building/" + building.BuildPic);
        expectFile(building.BuildIcon);
    }
    for (const auto& [id, topic] : rows<InterfaceConfig>())
        expectFile("help/" + topic.Icon);
    for (const auto& [id, flower] : rows<FlowerConfig>())
        expectFile(flower.Icon);
    for (const auto& [id, offer] : rows<YuanBaoShopConfig>())
        expectFile(offer.Icon);
}

/// The rank-up tip cuts a rank's name after its two characters of tier and takes one of grade.
TEST_F(DemoWorld, EveryRankReachedIsNamedByTierAndGrade)
{
    for (const auto& [id, rank] : rows<XuanRankConfig>()) {
        // Row 0 is exempt from the rule.
        if (id > 0) {
            // The split counts characters, not bytes: three Chinese characters take nine bytes in
            // UTF-8 but count as 3.
            EXPECT_EQ(utilString::Utf8StringSplit(rank.Name).size(), 3u) << rank.Name;
        }
    }
}

TEST_F(DemoWorld, HasARowForEveryLevel)
{
    // The highest level comes from the pack, so a longer BanneretConfig also demands longer tables
    // below.
    const int top = tables.get<BanneretConfig>().GetMaxLevel();
    // Demands 80 levels at least: with a top of 60, the missing rows 61 to 80 would fail.
    expectKeys<BanneretConfig>(1, std::max(top, 80));
    expectKeys<HeroExpConfig>(1, top);
    expectKeys<XinFaOpenCount>(1, top);
    expectKeys<EquipStrongConfig>(1, top);
    expectKeys<BuyResCountConfig>(1, top);
    // The keys run to both sides of 0: a top of 80 asks for 161 rows, from -80 to 80.
    expectKeys<LevelPenaltyConfig>(-top, top);
    expectKeys<AptitudeConfig>(1, tables.get<AptitudeExpConfig>().getMaxLevel());
    expectKeys<VipConfig>(0, tables.get<VipConfig>().GetMaxVipLevel());
    for (int level = 1; level <= top; ++level) {
        for (int id = 1; id <= 5; ++id) {
            // MetaProConfig must reach one level further: with a top of 80 it needs rows up to 81.
            EXPECT_TRUE(tables.get<MetaMaxNumConfig>().find(id, level) &&
                        tables.get<MetaProConfig>().find(id, level + 1));
            // This lookup takes the level first, unlike its neighbours.
            EXPECT_TRUE(tables.get<XinfaPlaceOpen>().GetXinfaPlaceOpenData(level, id));
            // ReplaceBaby is asked only for the ids 1 to 3; for 4 and 5 the left side is already
            // true.
            EXPECT_TRUE(id > 3 || tables.get<ReplaceBaby>().find(id, level));
        }
    }
    for (const auto& [id, method] : rows<MethodConfig>())
        EXPECT_EQ(std::ssize(rows<MethodProConfig>().at(id)), method.Max_Level);
    for (const auto& [id, building] : rows<BuildConfig>())
        for (int level = 1; level <= building.levelLimit; ++level)
            EXPECT_TRUE(tables.get<BuildDetailConfig>().find(id, level)) << "building " << id << " level " << level;
    // The main hall, and the buildings that its list shows with their levels.
    for (const int levelled : {1, 6, 3, 7, 5, 16})
        EXPECT_GT(rows<BuildConfig>().at(levelled).levelLimit, 1) << "building " << levelled;
}

TEST_F(DemoWorld, TheTowerHasThirtySixFloorsOfFourFightsAndTheBoostsStartAtOne)
{
    EXPECT_EQ(rows<TowerConfig>().size(), 36u);
    for (const auto& [number, floor] : rows<TowerConfig>()) {
        // The array has a fifth place beyond the four fights, and it must stay 0.
        EXPECT_THAT(std::span(floor.gates).first(4), testing::Each(testing::Gt(0))) << "floor " << number;
        EXPECT_EQ(floor.gates[4], 0) << "floor " << number;
    }
    EXPECT_EQ(rows<TowerConfig>().at(1).gates[0], 40111) << "the fight that the tower's guide points at";
    EXPECT_EQ(tables.get<AttributeLimitConfig>().record().YuanQiBase, 100);
    // A row 0 must not exist, as the rows start at 1.
    EXPECT_FALSE(tables.get<InspireConfig>().find(0));
    EXPECT_TRUE(tables.get<InspireConfig>().find(1));
}

TEST_F(DemoWorld, HasTheRowsThatTheGameKnowsByNumber)
{
    // InitHero is read from the pack. As expectRows skips 0, an InitHero of 0 would pass
    // unnoticed, while the fixed numbers are all looked up.
    expectRows<HeroConfig>(std::array{140009, 150007, 50002, tables.get<AttributeLimitConfig>().record().InitHero});
    expectRows<CharacterManager>(std::array{30001, 30002, 30003, 50047});
    expectRows<GateConfig>(std::array{10011, 20035});
    expectRows<BuildConfig>(std::array{1, 2, 3, 4, 5, 7, 9, 13, 14, 17, 18});
    expectRows<Text>(std::array{8008, 10000, 10001, 10002, 10003});
    // Model 0 is a real row, so it needs expectRow; in the list above, a 0 would be skipped.
    expectRow<CharacterManager>(0);
    expectRow<GoodConfig>(1400090);
    expectRow<TaskConfig>(20000);
    expectRow<DailyTaskConfig>(1001);
    expectSkill(400411);
    // Steps and their texts must cover the same 35 numbers.
    expectKeys<NewStepConfig>(1001, 1035);
    expectKeys<NewStepTextConfig>(1001, 1035);
    expectKeys<DailyRewardConfig>(1, 12);
    expectKeys<BuyResConsumeConfig>(1, 200);
    expectKeys<AtkAngerConf>(1, 4);
    expectKeys<CareerRestrainConfig>(1, 5);
    expectKeys<MetaConfig>(1, 5);
    expectKeys<HeroGetConfig>(1, 2);
    expectKeys<FlowerConfig>(1, 3);
}

} // namespace
} // namespace wuxia::test
