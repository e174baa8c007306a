/*
 * Writes small server lists into a sandbox's storage, loads them through ServerListConfig and
 * checks which rows are kept and which server is preselected. load() adds the root element around
 * the items, so a test passes bare rows, and it returns whether the load succeeded.
 */
#include "base/Settings.h"
#include "features/login/servers/ServerInfo.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

bool load(const Sandbox& sandbox, const std::string& items)
{
    sandbox.storage.write("serverList.xml", "<Servers>" + items + "</Servers>");
    return ServerListConfig::instance()->loadServerListConfig("/serverList.xml");
}

TEST(ServerList, PreselectsTheLastPlayedThenTheFirstRecommendedThenTheNewest)
{
    const std::string plain = R"(<Item ServerId="9"/><Item ServerId="1"/><Item ServerId="7"/>)";
    const std::string recommended = R"(<Item ServerId="5" RecommendFlag="1"/><Item ServerId="3" RecommendFlag="2"/>)";
    // Server 8 is in none of the lists, so it leaves the choice open: 3 is then taken although 9
    // is higher, and without flagged rows 9 is taken. An empty list selects 0.
    const std::tuple<std::string, int, int> cases[] = {
        {plain + recommended, 7, 7}, {plain + recommended, 8, 3}, {plain, 8, 9}, {"", 7, 0}};
    for (const auto& [items, lastPlayed, selected] : cases) {
        const Sandbox sandbox;
        utilUserDefault::instance()->setIntegerForKey("server_save", lastPlayed);
        ASSERT_TRUE(load(sandbox, items));
        serverInfo().buildServerInfo();
        EXPECT_EQ(serverInfo().getSelectedID(), selected);
        // The selection is also written back to the settings; the default of -1 tells a missing
        // key from a stored 0.
        EXPECT_EQ(utilUserDefault().getIntegerForKey("server_save", -1), selected);
    }
}

TEST(ServerList, TheFirstRowOfAnIdStandsAlsoAcrossLoads)
{
    const Sandbox sandbox;
    ASSERT_TRUE(load(sandbox, R"(<Item ServerId="4"/><Item ServerId="4" ServerName="second"/>)"));
    ASSERT_TRUE(load(sandbox, R"(<Item ServerId="4" ServerName="third"/><Item ServerId="6"/>)"));
    // The unfinished element makes the XML malformed: the load reports failure and the two rows
    // loaded before stay.
    EXPECT_FALSE(load(sandbox, "<Item"));

    const auto& rows = ServerListConfig::instance()->rows();
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(4).ServerName, "unKnown");
    EXPECT_EQ(rows.at(4).ServerIP, "127.0.0.1");
}

} // namespace
} // namespace wuxia::test
