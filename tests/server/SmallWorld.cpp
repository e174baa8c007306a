/*
 * Writes a tiny config pack into a temporary folder and runs a demo server over it, so a test
 * depends on a few known rows only. The constructor prepares files and options but starts nothing;
 * the server comes up at the first call of server(). Until then a derived fixture may overwrite
 * tables and set its feature.
 */
#include "tests/server/SmallWorld.h"

namespace wuxia::demo {
void serveLogin(Handlers& handlers);
}

namespace wuxia::test {
namespace {

// Each pair becomes pack/config/<name>.xml with the rows wrapped in one Root element. An empty
// string gives a table without rows.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"AttributeLimitConfig", R"(<Item MaxThew="20" ThewRecover="2" ThewSpace="60" InitHero="7" InitGradNum="3"/>)"},
    {"BanneretConfig", R"(<Item BanneretLevel="1" MaxHeroInMethod="1"/>
                          <Item BanneretLevel="2" MaxHeroInMethod="2" LevelPrestige="10"/>
                          <Item BanneretLevel="3" MaxHeroInMethod="2" LevelPrestige="30"/>)"},
    {"BuildConfig",
     R"(<Item BuildID="3"/><Item BuildID="5" AppearCondition="2"/><Item BuildID="7" AppearCondition="3"/>)"},
    {"HeroConfig", R"(<Item Hero_ID="7" Hero_Qua="2" Hero_SkillID="70,71" Hero_Type="1" Nurturance="1"/>
                      <Item Hero_ID="8" Hero_SkillID="80" Hero_Type="2" Nurturance="1"/>
                      <Item Hero_ID="9" Hero_SkillID="90" Hero_Type="2" Nurturance="1"/>)"},
    {"HeroExpConfig", R"(<Item Hero_Level="1" Hero_Exp="10"/><Item Hero_Level="2" Hero_Exp="20"/>
                         <Item Hero_Level="3" Hero_Exp="30"/>)"},
    {"MethodConfig", R"(<Item Method_ID="1" Mothod_Pos="2,5" Life_Pos="5"/><Item Method_ID="2" Appear_Level="2"/>)"},
    {"Meta", R"(<Item Meta_ID="1" Limit_Level="1" InitNum="40"/>)"},
    {"GoodConfig", R"(<Item ID="100" T="11"/><Item ID="200" T="5"/>)"},
    {"EquipConfig", R"(<Item Equip_ID="200" Pos="1" Profess="1"/>)"},
    {"EquipCombineConfig", ""},
    {"xinfa/XinfaConfig", R"(<Item XinfaID="300"/>)"},
    {"vip/VipConfig", R"(<Item VIP_Level="0"/><Item VIP_Level="1"/>)"},
    {"HeroGetConfig", ""},
    {"AptitudeExpConfig", ""},
    {"DailyTaskConfig", ""},
    {"DailyRewardConfig", ""},
    {"OnLineReward", ""},
    // Every feature open from the first level; the buildings' features wait for their buildings.
    {"NewOpenLevel", "<Item/>"},
};

} // namespace

SmallWorld::SmallWorld()
{
    for (const auto& [name, items] : kTables)
        m_folder.write(fmt::format("pack/config/{}.xml", name), fmt::format("<Root>{}</Root>", items));
    // The log callback appends to m_complaints, which outlives the server because m_server is
    // declared after it.
    m_options = {.packFolder = m_folder.path("pack"),
                 .clock = [] { return kStartTime; },
                 .seed = 1,
                 .recordRequests = true,
                 .log = [this](std::string_view line) { m_complaints.emplace_back(line); }};
    // m_feature is read when this callback runs, so a derived constructor can still assign it.
    m_options.features = [this](demo::Handlers& handlers) {
        demo::serveLogin(handlers);
        m_feature(handlers);
    };
}

SmallWorld::~SmallWorld()
{
    EXPECT_THAT(m_log.failedChecks(), testing::IsEmpty());
}

demo::DemoServer& SmallWorld::server()
{
    if (!m_server)
        m_server.emplace(m_options);
    return *m_server;
}

// Tests call this repeatedly and count on the player's progress surviving, so creating an existing
// account must leave it as it is.
void SmallWorld::withLi(const std::function<void(demo::Session&)>& use)
{
    server().createAccount("li");
    server().withPlayer("li", use);
}

// The copy is taken inside withRealm because the log callback may be appending while the server
// runs.
std::vector<std::string> SmallWorld::complaints()
{
    std::vector<std::string> lines;
    server().withRealm([&](demo::Realm&) { lines = m_complaints; });
    return lines;
}

} // namespace wuxia::test
