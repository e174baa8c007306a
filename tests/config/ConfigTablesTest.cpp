/*
 * Checks how configuration tables get from files into typed rows, and what is reported when a file
 * is missing, broken or holds numbers out of range. Two kinds of set are at work: the fixture's
 * own, and the shared one behind instance(), which follows the sandbox's search paths. Both log
 * their complaints, but the shared one also enters damage in DamagedFiles for the player. A set
 * reads a table at its first use and then keeps it, so files must be written before the table is
 * asked for.
 */
#include "base/DamagedFiles.h"
#include "base/FileWrapping.h"
#include "config/CampaignTables.h"
#include "config/CityTables.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/LoadingSteps.h"
#include "config/MethodTables.h"
#include "tests/config/TableFixture.h"
#include "tests/support/Sandbox.h"

namespace wuxia::test {
namespace {

using TableSet = TableFixture;

constexpr std::string_view kExpFile = R"(<Any><Item Hero_Level="1" Hero_Exp="50"/></Any>)";

TEST_F(TableSet, TakesOnlyTheItemsDirectlyUnderTheRoot)
{
    // The lower-case item and the one inside Group are passed over, which leaves two rows.
    // GetMaxLevel gives 2, their number, although the highest level among them is 3.
    const auto& exp = load<HeroExpConfig>(R"(<item Hero_Level="1"/> <Group><Item Hero_Level="2"/></Group> text
        <!-- note --> <Item Hero_Level="3" Hero_Exp="12abc" DropCopper=""/> <Item Hero_Exp=" +7"/>)");
    EXPECT_EQ(exp.GetMaxLevel(), 2);
    EXPECT_EQ(exp.find(3)->Hero_Exp, 12);
    // A row without its key column is stored under 0.
    EXPECT_EQ(exp.find(0)->Hero_Exp, 7);
}

TEST_F(TableSet, ReadsRowsWhoseColumnsDifferInOrderAndNumber)
{
    // Where a column stands twice in a row, the first counts, so P is 6. Missing columns take
    // their defaults and nothing carries over from the row before. An empty entry ends a list, so
    // 4;;5 gives just 4.
    const auto& goods = load<GoodConfig>(R"(<Item ID="1" N="a" P="5" AH="101:1;102:1"/>
        <Item P="6" Unknown="x" ID="2" P="9"/> <Item N="c" ID="3" AH="4;;5"/>)");
    EXPECT_THAT(goods.find(1)->heroes, ElementsAre(101, 102));
    EXPECT_EQ(goods.find(2)->salePrice, 6);
    EXPECT_EQ(goods.find(2)->name, "");
    EXPECT_THAT(goods.find(2)->heroes, IsEmpty());
    EXPECT_EQ(goods.find(3)->salePrice, 0);
    EXPECT_THAT(goods.find(3)->heroes, ElementsAre(4));
}

TEST_F(TableSet, KeepsTheFirstOrTheLastOfEqualKeysByTable)
{
    EXPECT_EQ(load<GoodConfig>(R"(<Item ID="1" N="a"/><Item ID="1" N="b"/>)").find(1)->name, "a");
    EXPECT_EQ(load<MethodConfig>(R"(<Item Method_ID="1" Name="a"/><Item Method_ID="1" Name="b"/>)").find(1)->Name, "b");
    // The key has two parts, and the first, missing from the rows, is 0.
    EXPECT_EQ(load<MethodProConfig>(R"(<Item Level="1" Time="1"/><Item Level="1" Time="2"/>)").find(0, 1)->Time, 2);
    EXPECT_EQ(load<AttributeLimitConfig>(R"(<Item MaxThew="1"/><Item MaxThew="2"/>)").record().MaxThew, 1);
}

TEST_F(TableSet, ReportsAMissingOrBrokenFileOnceAndStaysUsable)
{
    const std::string enciphered = *FileDecrypt::saveString(kExpFile);
    // The dash stands for no file at all. The others are an empty file, a plain one cut between
    // the / and the > of its row, and an enciphered one cut short.
    for (const std::string& content :
         {std::string("-"), std::string(), std::string(kExpFile.substr(0, 40)), enciphered.substr(0, 30)}) {
        const TempDir folder;
        if (content != "-")
            folder.write(HeroExpConfig::kPath, content);
        // Pointing the set at a folder also drops the tables it has read; otherwise later rounds
        // would neither read nor complain again.
        tables.useFolder(folder.path());
        EXPECT_EQ(tables.get<HeroExpConfig>().find(1), nullptr);
        // A second use of the table, which must not add a second complaint.
        EXPECT_EQ(tables.get<HeroExpConfig>().GetMaxLevel(), 0);
        EXPECT_THAT(takeFailures(), ElementsAre("config/HeroExpConfig.xml reading fail"));
    }
}

TEST_F(TableSet, ASetOfItsOwnIgnoresTheSearchPaths)
{
    const Sandbox sandbox;
    sandbox.resources.write(HeroExpConfig::kPath, R"(<Root><Item Hero_Level="1" Hero_Exp="1"/></Root>)");
    const TempDir folder;
    // Compressed first and enciphered second, so reading has to undo the two in reverse order.
    folder.write(HeroExpConfig::kPath, *FileDecrypt::saveString(*utilZip::compressContents(kExpFile)));

    EXPECT_EQ(ConfigTables(folder.path()).get<HeroExpConfig>().find(1)->Hero_Exp, 50);
    EXPECT_EQ(HeroExpConfig::instance()->find(1)->Hero_Exp, 1);

    sandbox.resources.write(HeroExpConfig::kPath, kExpFile);
    // The shared table is kept in memory, so the rewritten file goes unnoticed until release.
    // Releasing twice in a row is allowed.
    EXPECT_EQ(HeroExpConfig::instance()->find(1)->Hero_Exp, 1);
    HeroExpConfig::release();
    HeroExpConfig::release();
    EXPECT_EQ(HeroExpConfig::instance()->find(1)->Hero_Exp, 50);
}

TEST_F(TableSet, NamesTheColumnsThatNoRowHas)
{
    // Column names are matched by case, so Hero_exp does not count as Hero_Exp. DropCopper in a
    // single row is enough for it to count as found.
    load<HeroExpConfig>(R"(<Item Hero_Level="1" Hero_exp="5"/><Item Hero_Level="2" DropCopper="1"/>)");
    EXPECT_THAT(tables.columnsNeverFound(), ElementsAre("config/HeroExpConfig.xml: Hero_Exp"));

    load<AttributeLimitConfig>("<Item/>");
    // Farmer goes unnamed although the only row has no attributes at all.
    EXPECT_THAT(tables.columnsNeverFound(), testing::Not(testing::Contains(testing::HasSubstr("Farmer"))));
}

TEST_F(TableSet, NumbersBeyondAnIntAreHeldAtItsEndsAndTheGamesOwnFileIsToldAsDamaged)
{
    const Sandbox sandbox;
    sandbox.resources.write(TowerConfig::kPath, R"(<Root><Item cengshu="99999999999" GateID1="7"/>
        <Item cengshu="-3000000000"/><Item cengshu="5" GateID1="99999999999999999999999"/></Root>)");
    // 4294967297 is 2 to the power of 32 plus 1; cut to 32 bits it would pass for hero 1, so it is
    // held at the largest int instead.
    sandbox.resources.write(GoodConfig::kPath, R"(<Root><Item ID="1" AH="101:1;4294967297:1"/></Root>)");
    const TowerConfig& tower = *TowerConfig::instance();
    EXPECT_EQ(tower.find(std::numeric_limits<int>::max())->gates[0], 7);
    EXPECT_NE(tower.find(std::numeric_limits<int>::min()), nullptr);
    EXPECT_EQ(tower.find(5)->gates[0], std::numeric_limits<int>::max());
    EXPECT_THAT(GoodConfig::instance()->find(1)->heroes, ElementsAre(101, std::numeric_limits<int>::max()));
    // The complaint comes once per file with a count, not once per number.
    EXPECT_THAT(takeFailures(), ElementsAre("config/TowerConfig.xml has 3 numbers out of range",
                                            "config/GoodConfig.xml has 1 numbers out of range"));
    ASSERT_NE(DamagedFiles::existing(), nullptr);
    EXPECT_THAT(DamagedFiles::existing()->untold(),
                ElementsAre(testing::Field(&DamagedFiles::File::path, "config/TowerConfig.xml"),
                            testing::Field(&DamagedFiles::File::path, "config/GoodConfig.xml")));
    EXPECT_FALSE(DamagedFiles::existing()->missesNeededFile()) << "the game goes on without those screens";

    // A set of its own, as the demo server's, tells only its log.
    load<TowerConfig>(R"(<Item cengshu="99999999999"/>)");
    EXPECT_THAT(takeFailures(), ElementsAre("config/TowerConfig.xml has 1 numbers out of range"));
    EXPECT_EQ(DamagedFiles::existing()->untold().size(), 2u);
}

TEST_F(TableSet, AScreenThatFindsNoRowToShowTellsThePlayerOfTheGamesOwnFile)
{
    const Sandbox sandbox;
    // The number fits an int, so the file itself raises no complaint; what fails is the search for
    // floor 1.
    sandbox.resources.write(TowerConfig::kPath, R"(<Root><Item cengshu="2000000000"/></Root>)");
    EXPECT_EQ(TowerConfig::instance()->floorToShow(1), nullptr);
    EXPECT_THAT(takeFailures(), ElementsAre("TowerConfig has no floor 1"));
    ASSERT_NE(DamagedFiles::existing(), nullptr);
    EXPECT_THAT(DamagedFiles::existing()->untold(),
                ElementsAre(testing::Field(&DamagedFiles::File::path, "config/TowerConfig.xml")));

    // The same search in the fixture's own set is logged, but adds nothing to the player's list.
    EXPECT_EQ(load<TowerConfig>(R"(<Item cengshu="2"/>)").floorToShow(1), nullptr);
    EXPECT_THAT(takeFailures(), ElementsAre("TowerConfig has no floor 1"));
    EXPECT_EQ(DamagedFiles::existing()->untold().size(), 1u);
}

TEST_F(TableSet, TheLoadingStepsComplainOnceOfEachFileThatIsNotOptional)
{
    const Sandbox sandbox;
    ASSERT_EQ(tableLoadingSteps().size(), 71U);
    // The second pass must add no complaints, as a file found missing is not tried again.
    for (int pass = 0; pass < 2; ++pass)
        for (const LoadingStep step : tableLoadingSteps())
            step(*ConfigTables::instance());

    // Less the settings, three tables without a file and four with an optional one.
    const std::vector<std::string> failures = takeFailures();
    // Leaves 63 complaints; a new table changes this count as well as the number of steps.
    EXPECT_EQ(failures.size(), 71U - 1 - 3 - 4);
    EXPECT_THAT(failures, testing::Each(testing::EndsWith(".xml reading fail")));
}

TEST_F(TableSet, TheGatesStepReadsTheMonstersOfItsLeadersBeforeTheirOwnStep)
{
    const Sandbox sandbox;
    sandbox.resources.write(GateConfig::kPath, R"(<Root><Item ID="1" GI="5"/></Root>)");
    sandbox.resources.write(MonsterConfig::kPath, R"(<Root><Item ID="5"/></Root>)");
    // Hides the fixture's member of the same name: here the shared set is meant, since it reads
    // from the sandbox.
    const ConfigTables& tables = *ConfigTables::instance();
    std::vector<std::vector<std::string>> readByStep;
    for (const LoadingStep step : tableLoadingSteps()) {
        // Newly read tables are added at the end of the list, so whatever lies beyond the old size
        // was read by this step.
        const auto before = static_cast<std::ptrdiff_t>(tables.tablesRead().size());
        step(tables);
        readByStep.emplace_back(tables.tablesRead().begin() + before, tables.tablesRead().end());
    }
    ASSERT_GE(readByStep.size(), 71U);
    // Indexes count from 0, so this is the sixteenth step. Reading the gate looks up its leader
    // and thereby pulls in the monsters, which leaves their own step with nothing to read.
    EXPECT_THAT(readByStep[15], testing::IsSupersetOf({"config/GateConfig.xml", "config/MonsterConfig.xml"}));
    EXPECT_THAT(readByStep[18], ElementsAre("config/HeroConfig.xml"));
    EXPECT_THAT(readByStep[30], IsEmpty()) << "step 31's monsters";
    takeFailures();
}

TEST_F(TableSet, OptionalCityTablesComplainOnlyWhileTheyAreEmpty)
{
    EXPECT_EQ(tables.get<BuildDetailConfig>().GetStartTime(3, 1, 1000), 0);
    EXPECT_THAT(takeFailures(), ElementsAre("GetBuildDetailConfigData", "GetBuildDetailConfigs"));

    const auto& details = load<BuildDetailConfig>(R"(<Item BuildID="3" Level="2" Time="60"/>)");
    // The time for leaving level 1 stands in the row of level 2: 1000 - 60 = 940. From level 2 the
    // row of level 3 would be needed, and without it the result is 0.
    EXPECT_EQ(details.GetStartTime(3, 1, 1000), 940);
    EXPECT_EQ(details.GetStartTime(3, 2, 1000), 0);
}

} // namespace
} // namespace wuxia::test
