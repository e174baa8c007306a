/*
 * Sends the tower's server messages through the real dispatch and checks the tower state of the
 * user, the goods gained, the history in the game data and the notifications to the screens. The
 * fixture writes each notification down in the order it comes, with its floor where it has one, so
 * a test can compare a whole sequence at once. Most tests take a hold on the input first and check
 * whether the message releases it. Expected failures in the log must be cleared, because the
 * fixture's destructor accepts none.
 */
#include "features/tower/TowerMessages.h"

#include "base/Text.h"
#include "config/CampaignTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "demo/pack/world/Numbers.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"
#include "protocol/messages/Tower.h"
#include "shell/net/Network.h"
#include "shell/system/CGameLocker.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Floors of the demo pack.
constexpr int kFloor = 3, kTopFloor = demo::kTowerFloors;
// The id of one fight of a floor by its number, as the demo pack numbers them. The tests count
// fights from 1, so the first entry of a floor info message is fight 1.
constexpr int fightOf(int floor, int number)
{
    return demo::towerFightId(floor, number);
}
constexpr int kHero = 140009, kSword = 10101, kHeart = 2001;

/// The tower's handlers in a bare city, with what they tell the screens in order.
class TowerReplies : public ShellFixture {
protected:
    TowerReplies()
    {
        gameData().Reset();
        registerTowerMessages();
        // Three groups, because the notifications carry different things: nothing here, a floor in
        // the next loop, and a whole result after that.
        for (const auto notification : {kTowerFightsChanged, kTowerChestCellsChanged, kTowerFightStarting,
                                        kVigourChanged, kTowerScrolledToStart, kTowerSwept})
            m_watching.push_back(observe(notification, [this, notification] { told.emplace_back(notification.name); }));
        for (const auto notification : {kTowerHeroModel, kTowerCurrentFloor, kTowerFloorWanted})
            m_watching.push_back(observe(notification, [this, notification](int floor) {
                // The floor goes into the text, so a notification with the wrong floor fails the
                // comparison just like a missing one.
                told.push_back(fmt::format("{}({})", notification.name, floor));
            }));
        m_watching.push_back(observe(kTowerResult, [this](const ShilianResult& result) {
            // Kept twice: the name in told for its place in the order, the result itself for its
            // content.
            told.emplace_back(kTowerResult.name);
            results.push_back(result);
        }));
    }

    // Runs after every test, so a test that provokes a failed check on purpose has to clear the
    // log before it ends.
    ~TowerReplies() override { EXPECT_THAT(log.failedChecks(), IsEmpty()); }

    template <class Message>
    void receive(const Message& message)
    {
        // The message is encoded and handed over as received bytes, so its decoding is tested
        // along with the handler.
        network().OnReceiveData(Message::kId, msg::encode(message));
    }

    /// Takes a hold as a request would on a live connection, which this fixture has not.
    static void lockInput()
    {
        // The locker is reached through the children of the game system and found by its type.
        for (const auto& child : GetGameSystemPtr()->getChildren())
            if (auto* locker = dynamic_cast<CGameLocker*>(child.get()))
                locker->ShowGameLocker();
        // A failed assertion here leaves only this helper: the test is marked as failed but goes
        // on.
        ASSERT_TRUE(locked());
    }
    static bool locked() { return GetGameSystemPtr()->isLocked(); }

    // A reference to the live state, so tests both prepare and check the tower through it.
    static TowerState& tower() { return user().tower; }

    std::vector<std::string> told;
    std::vector<ShilianResult> results;

private:
    // Declared after told and results and therefore destroyed before them, so no callback is left
    // that could write into a vector already gone.
    std::vector<Subscription> m_watching;
};

// The server sends zeros for a fight nobody has begun. The handler fills them from the monster
// table when the fight has a chest, and keeps blood that is not all zeros as it came.
TEST_F(TowerReplies, FloorInfoStoresChestsAndBloodAndFillsAnUntouchedFightWithItsMonstersFullBlood)
{
    // Blood in the last slot alone is enough to make a fight count as begun.
    const TowerState::EnemyBlood worn{0, 0, 0, 0, 0, 0, 0, 0, 40};
    // Takes the kind of the first chest as a parameter, so the second answer can be sent with kind
    // 0 and otherwise the same fights.
    const auto floorInfo = [&](int chestKind) {
        return msg::TowerFloorInfoReply{.floor = kFloor,
                                        .fights = {msg::TowerFightState{{GoodsKind{chestKind}, kSword, 2}, {}},
                                                   msg::TowerFightState{},
                                                   msg::TowerFightState{{GoodsKind::Value, 13, 30}, worn}}};
    };
    lockInput();
    receive(floorInfo(2));

    EXPECT_FALSE(locked());
    // The expected blood is worked out from the tables, slot by slot over the first wave. A slot
    // without a monster has id 0 and keeps 0.
    const auto* fight = TowerCopyConfig::instance()->GetTowerCopyConfigData(fightOf(kFloor, 1));
    ASSERT_TRUE(fight);
    TowerState::EnemyBlood full{};
    for (std::size_t slot = 0; slot < full.size(); ++slot)
        if (const int id = fight->waves[0].monsters[slot])
            full[slot] = MonsterConfig::instance()->GetMonsterConfigData(id)->attributes.blood;
    // Guards the comparison below: if the monsters had no blood, a fight that was never filled
    // would pass too.
    EXPECT_GT(fight->GetTotalBlood(), 0);
    EXPECT_EQ(tower().enemyBlood[fightOf(kFloor, 1)], full);
    EXPECT_EQ(tower().chests[fightOf(kFloor, 1)], (Rewards{GoodsKind::Item, kSword, 2}));
    // Without a chest an untouched fight keeps its zeros.
    EXPECT_EQ(tower().enemyBlood[fightOf(kFloor, 2)], TowerState::EnemyBlood{});
    // contains() only looks, whereas operator[] would add the entry that is asked about.
    EXPECT_FALSE(tower().chests.contains(fightOf(kFloor, 2)));
    // This fight has a chest as well, but its blood is not all zeros, so it is not filled up.
    EXPECT_EQ(tower().enemyBlood[fightOf(kFloor, 3)], worn);
    EXPECT_EQ(tower().enemyBlood[fightOf(kFloor, 4)], TowerState::EnemyBlood{});
    EXPECT_FALSE(tower().enemyBlood.contains(fightOf(kFloor, 5)));
    // One message makes two notifications, the fights before the chest cells.
    EXPECT_THAT(told, ElementsAre(kTowerFightsChanged.name, kTowerChestCellsChanged.name));

    // The second answer for the floor stands.
    auto again = floorInfo(0);
    // The first answer left full blood for this fight. The worn blood has to replace it, not be
    // ignored because an entry is already there.
    again.fights[0].blood = worn;
    receive(again);
    EXPECT_EQ(tower().enemyBlood[fightOf(kFloor, 1)], worn);
}

// The chest is sent along on purpose, since nothing of it may be stored under a floor the tables
// do not know. The hold is released all the same, or the player would stay locked.
TEST_F(TowerReplies, FloorInfoOfAFloorThatTheTablesLackStoresNothing)
{
    lockInput();
    receive(msg::TowerFloorInfoReply{.floor = 99, .fights = {msg::TowerFightState{{GoodsKind::Item, kSword, 2}, {}}}});
    EXPECT_FALSE(locked());
    EXPECT_TRUE(tower().enemyBlood.empty());
    EXPECT_TRUE(tower().chests.empty());
    EXPECT_TRUE(log.contains("TowerConfig has no floor 99"));
    log.clear();
}

// The highest floor rises only when the floor won is exactly one above it and is not the top
// floor. The current floor follows any win, even one that leaves the highest as it was, and a loss
// changes neither.
TEST_F(TowerReplies, TheVerdictMovesTheHighestFloorOnlyOneFloorAtATimeAndNeverToTheTop)
{
    struct Case {
        const char* what;
        int highest;
        int floor;
        /// The byte on the wire: only 1 is a win.
        std::int8_t won;
        int highestAfter;
        int currentAfter;
    };
    // With highest 3, winning floor 4 gives 4, while winning floor 5 leaves 3 and still makes 5
    // the current floor. A flag of 2 is treated like 0.
    const Case cases[] = {
        {"the next floor won", 3, 4, 1, 4, 4},
        {"a floor beyond the next won", 3, 5, 1, 3, 5},
        {"a floor below won", 3, 2, 1, 3, 2},
        {"the top floor won", kTopFloor - 1, kTopFloor, 1, kTopFloor - 1, kTopFloor},
        {"the next floor lost", 3, 4, 0, 3, 1},
        {"the next floor with a flag of 2", 3, 4, 2, 3, 1},
    };
    for (const Case& c : cases) {
        // The cases share one test body, so history and tower state must be emptied for each. The
        // floors are set after the resets, which would otherwise undo them.
        gameData().Reset();
        user().reset();
        tower().highestFloor = c.highest;
        tower().currentFloor = 1;
        receive(msg::TowerFightVerdict{.floor = c.floor, .towerCopyId = fightOf(c.floor, 2), .won = c.won});

        EXPECT_EQ(tower().highestFloor, c.highestAfter) << c.what;
        EXPECT_EQ(tower().currentFloor, c.currentAfter) << c.what;
        // The fight is listed as won, for today and for good, whenever the flag is 1, whether or
        // not the highest floor moved.
        const std::vector<int> won = c.won == 1 ? std::vector{fightOf(c.floor, 2)} : std::vector<int>{};
        EXPECT_EQ(tower().wonToday, won) << c.what;
        EXPECT_EQ(tower().won, won) << c.what;
        // Lost fights enter the history too, so each case leaves exactly one entry there.
        ASSERT_EQ(gameData().getVecTowerInfo().size(), 1u) << c.what;
        const TowerInfo& history = gameData().getVecTowerInfo()[0];
        EXPECT_EQ(std::tuple(history.floor, history.fightId, history.won),
                  std::tuple(c.floor, fightOf(c.floor, 2), c.won == 1))
            << c.what;
    }
}

// The verdict arrives during a battle and is not an answer to the held request, so the hold taken
// here must outlast it.
TEST_F(TowerReplies, AWonFightStoresItsGainsInOrderAndHandsTheBoardItsResultWithoutTouchingTheLocker)
{
    heroes().LoadUsrHeroInfo({.heroId = kHero, .level = 11});
    // Emptied after the hero is loaded, so that the one message counted later comes from the
    // verdict.
    upgradeMessages().clearMsgList();
    // The fight already counts as won today; winning it again must not list it twice.
    tower().wonToday = {fightOf(kFloor, 1)};
    lockInput();
    // Hero 999 is one the player lacks. It stands between valid gains, so the checks on values,
    // items and hearts also show that the handler goes on after it.
    receive(msg::TowerFightVerdict{.floor = kFloor,
                                   .towerCopyId = fightOf(kFloor, 1),
                                   .won = true,
                                   .vigour = 38,
                                   .copper = 5000,
                                   .gains = {.rating = 3,
                                             .heroes = {{kHero, 12, 340, true}, {999, 2, 0, true}},
                                             .values = {{static_cast<int>(PureNumType::Prestige), 77}},
                                             .items = {{12, kSword, 3, 5}},
                                             .hearts = {{50, kHeart, 6}},
                                             .reward = {GoodsKind::Item, kSword, 3},
                                             .dragonCoins = 45}});

    EXPECT_TRUE(locked());
    EXPECT_THAT(tower().wonToday, ElementsAre(fightOf(kFloor, 1)));
    EXPECT_EQ(tower().vigour, 38);
    EXPECT_EQ(user().copper, 5000);
    EXPECT_EQ(user().prestige, 77);
    EXPECT_EQ(user().dragonCoins, 45);
    EXPECT_EQ(heroes().GetHeroByID(kHero)->level, 12);
    EXPECT_EQ(heroes().GetHeroByID(kHero)->exp, 340);
    ASSERT_EQ(upgradeMessages().pending().heroes.size(), 1u);
    ASSERT_TRUE(pack().GetPackItemInfo(12));
    // The reward names the same three swords as the items do. The count of 3 shows that the reward
    // is meant for the result board and is not added to the bag a second time.
    EXPECT_EQ(pack().GetPackItemInfo(12)->count, 3);
    EXPECT_TRUE(hearts().getXinfaBagItem(50));
    EXPECT_THAT(results, ElementsAre(ShilianResult{fightOf(kFloor, 1), 3, {GoodsKind::Item, kSword, 3}}));
    // The hero that the player does not have is left out.
    EXPECT_THAT(log.failedChecks(), ElementsAre("heroInfo invalide"));
    log.clear();
}

// Vigour and ingots are taken from the answer as they are. The number of purchases is not in it
// and is counted up here, from 1 to 2.
TEST_F(TowerReplies, BoughtVigourReleasesTheHoldInTheCityToo)
{
    tower().vigourPurchases = 1;
    lockInput();
    receive(msg::BuyVigourReply{.vigour = 60, .ingots = 480});
    EXPECT_FALSE(locked());
    EXPECT_EQ(std::tuple(tower().vigour, tower().vigourPurchases, user().ingots), std::tuple(60, 2, 480));
    EXPECT_THAT(told, ElementsAre(kVigourChanged.name));
}

// Reset for the day are the vigour, the purchases, the resets, today's wins, the chests and the
// blood. The list of all fights won and the history stay.
TEST_F(TowerReplies, TheNewDayRenewsTodayAndKeepsWhatWasEverWonWithoutReleasingAnotherRequestsHold)
{
    tower() = {.vigour = 3,
               .vigourPurchases = 2,
               .highestFloor = 4,
               .currentFloor = 2,
               .resetsToday = 1,
               .wonToday = {fightOf(1, 1)},
               .won = {fightOf(1, 1), fightOf(2, 1)},
               .chests = {{fightOf(1, 1), {GoodsKind::Item, kSword, 1}}},
               .enemyBlood = {{fightOf(1, 1), {}}}};
    gameData().addTowerInfo({1, fightOf(1, 1), true});
    lockInput();
    receive(msg::TowerRenewed{});

    EXPECT_TRUE(locked());
    EXPECT_EQ(tower().vigour, 100);
    // The current floor moves up to the highest one, from 2 to 4, and does not go back to 1.
    EXPECT_EQ(std::tuple(tower().vigourPurchases, tower().currentFloor, tower().resetsToday), std::tuple(0, 4, 0));
    EXPECT_TRUE(tower().wonToday.empty());
    EXPECT_TRUE(tower().chests.empty());
    EXPECT_TRUE(tower().enemyBlood.empty());
    EXPECT_THAT(tower().won, ElementsAre(fightOf(1, 1), fightOf(2, 1)));
    EXPECT_EQ(gameData().getVecTowerInfo().size(), 1u);
    // Only the vigour is announced; the fights and chest cells get no notification from this
    // message.
    EXPECT_THAT(told, ElementsAre(kVigourChanged.name));
}

// Sends the same reply without and with a tower layer, then a refusal. The hold is released in all
// three cases, because each one answers the request.
TEST_F(TowerReplies, AResetIsAppliedOnlyWithTheTowerLayerAndARefusalOnlyTellsThePlayer)
{
    tower().wonToday = {fightOf(1, 1)};
    lockInput();
    receive(msg::ResetTowerReply{.resetsToday = 2});
    EXPECT_FALSE(locked());
    EXPECT_EQ(tower().resetsToday, 0) << "no tower layer";
    EXPECT_THAT(tower().wonToday, ElementsAre(fightOf(1, 1)));
    EXPECT_TRUE(told.empty());

    // Makes the layer known as the tower window for the rest of the test, which is what the
    // handler looks for before it applies a reset.
    const WindowBinding towerLayer{EWindowShowId::Tower, city->add(create<Layer>())};
    lockInput();
    receive(msg::ResetTowerReply{.resetsToday = 2});
    EXPECT_FALSE(locked());
    EXPECT_EQ(tower().resetsToday, 2);
    EXPECT_TRUE(tower().wonToday.empty());
    // The order counts: the fights are redrawn first, then the floor views are told of floor 1,
    // and the scrolling back comes last.
    EXPECT_THAT(told, ElementsAre(kTowerFightsChanged.name, "GameShilianScrollView::updateHeroModel(1)",
                                  "GameShilianScrollView::setCurrentFloor(1)",
                                  "GameShilianScrollView::sendUpdateData(1)", kTowerScrolledToStart.name));

    told.clear();
    // Put back after the reset emptied it, so the check below can show that a refusal leaves it
    // alone.
    tower().wonToday = {fightOf(1, 1)};
    lockInput();
    receive(msg::ResetTowerReply{.result = 1001});
    driver.runFor(0.5f);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(driver.showsText(text("CopyResetTip_1")));
    // Here 1001 is an expected refusal with a text of its own, while the start of a fight logs the
    // same number as a fatal error.
    EXPECT_FALSE(log.contains("fatal error"));
    EXPECT_THAT(tower().wonToday, ElementsAre(fightOf(1, 1)));
    EXPECT_TRUE(told.empty());
}

TEST_F(TowerReplies, AStartedFightKeepsWhatItStartsFromAndHeadsForTheBattle)
{
    lockInput();
    // The blood list names only its first slot; the others are 0, and the stored fight blood must
    // match slot for slot.
    receive(msg::AttackTowerReply{.floor = kFloor, .towerCopyId = fightOf(kFloor, 2), .vigour = 40, .blood = {5}});
    EXPECT_FALSE(locked());
    EXPECT_EQ(std::tuple(tower().fightFloor, tower().fightId, tower().vigour),
              std::tuple(kFloor, fightOf(kFloor, 2), 40));
    EXPECT_EQ(tower().fightBlood, (TowerState::EnemyBlood{5}));
    // Set along with the floor and the fight id, so that the battle knows it was started from the
    // tower.
    EXPECT_EQ(user().fightType, FightType::Tower);
    EXPECT_THAT(told, ElementsAre(kTowerFightStarting.name));
    // The bare city has no battle to load; the tower scene will.
    EXPECT_THAT(log.failedChecks(), ElementsAre("this scene has no battle screen"));
    log.clear();

    receive(msg::AttackTowerReply{.result = 1001});
    EXPECT_TRUE(log.contains("OnSUB_S_REQ_TOWER_START fatal error 1001"));
    log.clear();
}

// A sweep repeats a fight that was won before. It adds the fight to today's wins but leaves the
// lasting list, the highest floor and the history as they were.
TEST_F(TowerReplies, ASweepRoundCountsForTodayOnlyAndPlaysItsChest)
{
    tower().highestFloor = kFloor;
    tower().won = {fightOf(kFloor, 1)};
    lockInput();
    receive(msg::SweepTowerReply{.floor = kFloor,
                                 .towerCopyId = fightOf(kFloor, 1),
                                 .vigour = 36,
                                 .copper = 5200,
                                 .gains = {.rating = 2, .reward = {GoodsKind::Value, 13, 20}, .dragonCoins = 65}});
    EXPECT_FALSE(locked());
    EXPECT_THAT(tower().wonToday, ElementsAre(fightOf(kFloor, 1)));
    // Already listed from the set-up, and still listed only once.
    EXPECT_THAT(tower().won, ElementsAre(fightOf(kFloor, 1)));
    EXPECT_EQ(tower().highestFloor, kFloor);
    EXPECT_TRUE(gameData().getVecTowerInfo().empty());
    EXPECT_EQ(std::tuple(tower().vigour, user().copper, user().dragonCoins), std::tuple(36, 5200, 65));
    // The result is handed over before the sweep is announced, so its receiver has the chest by
    // then.
    EXPECT_THAT(told, ElementsAre(kTowerResult.name, kTowerSwept.name));
    // The change of dragon coins leaves its line in the change log, marked with the request it
    // came from.
    EXPECT_TRUE(log.contains("setCoin2 [REQ_TOWER_FINISH] :pre_"));
}

} // namespace
} // namespace wuxia::test
