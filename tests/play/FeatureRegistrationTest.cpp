/*
 * Checks which message handlers a feature's registration brings when it stands alone, that one
 * such handler works without the login, and which window each panel record opens. The fixture
 * clears the services and points the search paths at the demo pack before and after a test, so a
 * test starts with a registration call of its own and then reads the network's handler list, feeds
 * it a message or walks the panel openers. No scene is entered, so code that reaches for one fails
 * a check, which the captured log lets a test name exactly.
 */
#include "app/Features.h"
#include "base/Files.h"
#include "base/Service.h"
#include "data/GameData.h"
#include "features/city/CityFeature.h"
#include "features/city/storage/StorageMessages.h"
#include "features/login/LoginFeature.h"
#include "features/mainui/MainUiFeature.h"
#include "features/rewards/RewardsFeature.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Shop.h"
#include "protocol/messages/Tasks.h"
#include "protocol/messages/User.h"
#include "shell/net/Network.h"
#include "shell/window/Panels.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace wuxia::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// A feature's registration alone, on services of its own, with the demo pack's tables and no scene.
class OneFeature : public testing::Test {
protected:
    OneFeature()
    {
        // Cleared here as well as in the destructor, so that handlers left by an earlier test
        // cannot be counted as this feature's.
        shutDownServices();
        setSearchPaths({demoPackFolder()});
    }
    ~OneFeature() override
    {
        shutDownServices();
        resetPaths();
    }

    static std::vector<MessageId> handled() { return network().handledMessages(); }

    LogCapture log;
};

// One row of the ownership table. The others are a chosen sample, not everything foreign: the
// city's row, for one, does not look for the rewards' messages.
struct Ownership {
    const char* feature;
    void (*registration)();
    std::vector<MessageId> owned;
    std::vector<MessageId> others;
};

TEST_F(OneFeature, RegistersTheHandlersOfItsOwnStateAndNoOthers)
{
    using Ids = std::vector<MessageId>;
    const Ids peasants{msg::BuyPeasantReply::kId, msg::AssignPeasantsReply::kId, msg::BorrowPeasantReply::kId,
                       msg::PeasantsFreed::kId};
    const Ids userRecord{msg::TakeSalaryReply::kId, msg::PrestigeChanged::kId, msg::SetCoinReply::kId};
    const Ids login{msg::LoginAccepted::kId, msg::RandomNameReply::kId, msg::CreateRoleReply::kId};
    // Takes its first list by value, so the named lists stay whole and can be joined again in
    // another row.
    const auto join = [](Ids ids, const Ids& more) {
        ids.insert(ids.end(), more.begin(), more.end());
        return ids;
    };
    const Ids rewardsOwn{msg::SignInCalendar::kId,  msg::TakeSignInRewardReply::kId, msg::DailyPresents::kId,
                         msg::PaymentCredited::kId, msg::TasksStarted::kId,          msg::GrowthFunds::kId};
    const Ownership cases[] = {
        {"city", registerCity, peasants, join(userRecord, login)},
        {"mainui", registerMainUi, userRecord, join(join(peasants, login), rewardsOwn)},
        {"login", registerLogin, login, join(peasants, userRecord)},
        {"rewards", registerRewards, rewardsOwn, join(userRecord, login)},
    };
    for (const auto& [feature, registration, owned, others] : cases) {
        // Each row must start without handlers: the login's row forbids the user record's
        // messages, which the main UI's row has just registered.
        shutDownServices();
        registration();
        for (const MessageId id : owned)
            EXPECT_THAT(handled(), Contains(id)) << feature << " " << id.main << "/" << id.sub;
        for (const MessageId id : others)
            EXPECT_THAT(handled(), Not(Contains(id))) << feature << " " << id.main << "/" << id.sub;
    }
    EXPECT_THAT(log.failedChecks(), testing::IsEmpty());
}

TEST_F(OneFeature, TheStorageHearsOfFreedPeasantsWithoutTheLogin)
{
    registerCity();
    gameData().GetTotalResourceInfo().idlePeasants = 2;
    std::vector<int> changes;
    // The observer is told the difference, not the new count: 2 idle before and 5 after give 3.
    const Subscription watching = observe(kIdlePeasantsChanged, [&](int change) { changes.push_back(change); });

    // Encoded and handed in as if received, so the message also passes the decoding and the lookup
    // by id.
    network().OnReceiveData(msg::PeasantsFreed::kId,
                            msg::encode(msg::PeasantsFreed{.idlePeasants = 5, .allPeasants = 9}));
    EXPECT_THAT(changes, ElementsAre(3));
    EXPECT_EQ(gameData().GetTotalResourceInfo().allPeasants, 9);
    EXPECT_THAT(log.failedChecks(), ElementsAre("GetGameSystemPtr failed")) << "only the locker, which needs a scene";
}

// Each record opens the window of its panel, and no other record opens one; a panel that exists already is then shown
// at once rather than loaded again. The weapon conversion stays off the window stack.
TEST_F(OneFeature, EachRecordOpensItsOwnWindow)
{
    registerFeatures();
    using enum EWindowShowId;
    // 29 is paired with None, which is compared like any window: its opener must name None to be
    // counted as seen.
    const std::map<int, EWindowShowId> windowOf{
        {7, Market},   {8, Settings},      {9, Shop},        {10, Chat},      {11, DailyTasks},     {12, FindHeart},
        {13, Friends}, {14, WorldFlowers}, {15, Help},       {16, Inn},       {17, Mail},           {18, Overview},
        {20, Tower},   {21, Skills},       {22, Equipment},  {23, Invest},    {24, Spirits},        {25, Methods},
        {26, Storage}, {27, Tasks},        {28, User},       {29, None},      {30, Formation},      {33, MajorCity},
        {34, Wall},    {35, Rewards},      {36, Activities}, {38, HeroParty}, {39, SkillSettings},  {40, Entrances},
        {41, PassExp}, {42, Guild},        {43, AllHeroes},  {44, Melee},     {45, OpponentHeroes}, {46, Poem},
        {47, SignIn},  {48, Hero},         {49, Bag}};
    // The panels that open themselves after their loading.
    const std::set<int> selfOpening{31, 32};
    std::set<int> seen;
    for (const PanelOpener& opener : panelOpeners()) {
        const int record = static_cast<int>(opener.record);
        if (opener.record == RecordId::None || selfOpening.contains(record))
            continue;
        const auto found = windowOf.find(record);
        // A record missing from the map ends the test here, so a new panel must be entered in the
        // map or among those that open themselves.
        ASSERT_NE(found, windowOf.end()) << "record " << record << " opens a panel";
        // A second board may share its record and open a window of its own.
        if (opener.window == found->second)
            seen.insert(record);
    }
    // The loop above tolerates an opener with a different window; this one finds the records for
    // which no opener named the expected window.
    for (const auto& [record, window] : windowOf)
        EXPECT_TRUE(seen.contains(record))
            << "record " << record << " does not open window " << static_cast<int>(window);
}

} // namespace
} // namespace wuxia::test
