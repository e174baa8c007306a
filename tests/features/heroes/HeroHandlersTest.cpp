/*
 * Sends server replies and pushes to the hero handlers and checks what they write and what they
 * announce. A test fills the hero, pack, heart, formation and user stores, hands one encoded
 * message to the network, then reads the same stores back along with the recorded notifications.
 * The fixture subscribes its recorders and takes a hold on the locker before a test body starts,
 * so a handler that answers a request has to release it, while a push has to leave it alone. These
 * steps share global stores, so entries must be loaded before the message that changes them is
 * received.
 */
#include "config/HeroTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "features/heroes/HeroMessages.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"
#include "protocol/messages/Heroes.h"
#include "shell/net/Network.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "tests/shell/ConnectedShellFixture.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two heroes of the demo pack.
constexpr int kHero = 140009, kOther = 150007;
/// A sword of the demo pack, and its experience cauldron.
constexpr int kSword = 10101, kCauldron = 4101;

/// The handlers in a bare city, with a request's hold on the locker and a log of what they tell the screens.
class HeroHandlers : public ConnectedShellFixture {
protected:
    HeroHandlers()
    {
        registerHeroMessages();
        // These notifications are recorded by name alone, in the order they are told. The callback
        // copies the notification because the loop variable is gone by the time it runs.
        for (const auto notification :
             {kHeroInfoDirty, kEquipChanged, kSkillInfoDirty, kHeartInfoDirty, kPassExpInfoDirty, kExperiencePassed,
              kPackChanged, kAptitudeFed, kAptitudeRose, kHeroOverviewStars})
            m_watching.push_back(
                observe(notification, [this, notification] { posted.emplace_back(notification.name); }));
        // Swaps go into their own list and leave no name in posted, which is why the equipment
        // tests expect just kEquipChanged there.
        m_watching.push_back(observe(kShowLevelUpAttribute, [this](EquipSwap swap) { swaps.push_back(swap); }));
        // Recorded twice: the name in posted keeps its order against the other notifications, and
        // the flag tells an active skill from a passive one.
        m_watching.push_back(observe(kSkillLearnt, [this](bool active) {
            posted.emplace_back(kSkillLearnt.name);
            learntActive.push_back(active);
        }));
        // Stands for the hold a request takes before its reply comes. A test that receives a
        // second reply has to call lockInput() again, since the first may have released it.
        lockInput();
        EXPECT_TRUE(locked());
    }

    // Runs after the test body, so a failed check logged by a handler fails the test even when the
    // body's own expectations held.
    ~HeroHandlers() override { EXPECT_THAT(log.failedChecks(), IsEmpty()); }

    // Delivers the message as the server would, by its id and encoded bytes. The tests look at the
    // stores straight after this call, so the handler has to finish before it returns.
    template <class Message>
    void receive(const Message& message)
    {
        network().OnReceiveData(Message::kId, msg::encode(message));
    }

    // Puts one piece into the pack and returns the stored entry itself, so a test can keep the
    // reference and see what a later message does to it. Position -1 stands for a worn piece, and
    // wearer 0 for nobody.
    static PackItemInfo& item(int uid, int itemId, int position, int wearer = 0)
    {
        pack().CreatePackItemInfo(uid, itemId, 1, position);
        PackItemInfo& entry = *pack().GetPackItemInfo(uid);
        entry.heroId = wearer;
        return entry;
    }

    static bool locked() { return GetGameSystemPtr()->isLocked(); }

    std::vector<std::string_view> posted;
    std::vector<EquipSwap> swaps;
    std::vector<bool> learntActive;

private:
    // Declared last and therefore destroyed first, before the vectors that the callbacks write to.
    std::vector<Subscription> m_watching;
};

TEST_F(HeroHandlers, APieceFromTheBagTakesTheSlotAndTheOldOneItsCell)
{
    // Slots 0 and 2 are filled. Slot 0 stays the same in the reply and slot 2 changes from 21 to
    // 30, so both outcomes are seen in one message.
    heroes().LoadUsrHeroInfo({.heroId = kHero, .equipUids = {20, 0, 21, 0}});
    const PackItemInfo& kept = item(20, kSword, -1, kHero);
    const PackItemInfo& put = item(30, kSword, 7);
    const PackItemInfo& off = item(21, kSword, -1, kHero);

    // The reply carries no cell numbers. The handler has to work out the exchange by comparing old
    // and new slots: 30 leaves cell 7, and 21 moves into it.
    receive(msg::SetEquipmentReply{msg::kSuccess, kHero, {20, 0, 30, 0}});

    EXPECT_THAT(heroes().GetHeroByID(kHero)->equipUids, ElementsAre(20, 0, 30, 0));
    EXPECT_THAT(std::tuple(put.position, put.heroId), testing::FieldsAre(-1, kHero));
    EXPECT_THAT(std::tuple(off.position, off.heroId), testing::FieldsAre(7, 0));
    // An unchanged slot must not send its piece through the bag.
    EXPECT_THAT(std::tuple(kept.position, kept.heroId), testing::FieldsAre(-1, kHero));
    // The uid taken off comes first, then the one put on.
    EXPECT_THAT(swaps, ElementsAre(EquipSwap{21, 30}));
    EXPECT_THAT(posted, ElementsAre(kEquipChanged.name));
    EXPECT_FALSE(locked());
}

TEST_F(HeroHandlers, APieceTakenFromAnotherHeroLeavesItWearingWhatTheServerSays)
{
    heroes().LoadUsrHeroInfo({.heroId = kHero});
    heroes().LoadUsrHeroInfo({.heroId = kOther, .equipUids = {30}});
    item(30, kSword, -1, kOther);
    // The other hero gets the hero's old piece, which the bag change had to report as lying in a cell.
    const PackItemInfo& given = item(31, kSword, 4);

    // The first list holds the slots of kHero, the last one those of kOther. Piece 30 changes
    // wearer and piece 31 takes its place, with no second message for the other hero.
    receive(msg::SetEquipmentReply{msg::kSuccess, kHero, {30}, {}, kOther, {31}});

    EXPECT_EQ(pack().GetPackItemInfo(30)->heroId, kHero);
    EXPECT_THAT(heroes().GetHeroByID(kOther)->equipUids, ElementsAre(31, 0, 0, 0));
    // The entry started in cell 4 with no wearer. The slot list of kOther has to override both
    // values.
    EXPECT_THAT(std::tuple(given.position, given.heroId), testing::FieldsAre(-1, kOther));
}

TEST_F(HeroHandlers, AFullBagChangesNothingButRefreshesAndAnyOtherRefusalEndsTheLink)
{
    // Gives the text key a known wording, so the prompt can be found on screen below.
    sandbox.setTexts({{"beibaoyiman", "bag full"}});
    heroes().LoadUsrHeroInfo({.heroId = kHero, .equipUids = {20}});
    // This refusal keeps the slots as they were, yet it still tells the screens once and gives the
    // locker back.
    receive(msg::SetEquipmentReply{msg::kBagFull});
    EXPECT_THAT(heroes().GetHeroByID(kHero)->equipUids, ElementsAre(20, 0, 0, 0));
    EXPECT_THAT(posted, ElementsAre(kEquipChanged.name));
    EXPECT_FALSE(locked());
    // The prompt is looked for after the shell has run for a moment, not straight after the
    // message.
    driver.runFor(0.1f);
    EXPECT_TRUE(driver.showsText("bag full"));

    // The first reply released the hold and left a name in posted; both are put back to their
    // starting state for the second one.
    lockInput();
    posted.clear();
    // A result that is neither success nor a full bag takes the fatal path, which logs the
    // handler's name with the code and announces nothing.
    receive(msg::SetEquipmentReply{1001});
    EXPECT_THAT(posted, IsEmpty());
    EXPECT_TRUE(log.contains("OnSUB_S_REP_HERO_EQUIP_SET fatal error 1001"));
}

TEST_F(HeroHandlers, LearningASkillTellsOncePerBagChangeAndAlwaysReleasesTheLocker)
{
    heroes().LoadUsrHeroInfo({.heroId = kHero, .skillId = 70, .skillLevel = 10, .passiveSkillId = 80});
    // No bag rows come with this reply, so nothing is announced. The new skill starts at level 1
    // instead of keeping the old 10, and the passive skill is untouched.
    receive(msg::LearnSkillReply{msg::kSuccess, kHero, msg::SkillKind::Active, 71, 400});
    const HeroInfo& hero = *heroes().GetHeroByID(kHero);
    EXPECT_THAT(std::tuple(hero.skillId, hero.skillLevel, hero.passiveSkillId), testing::FieldsAre(71, 1, 80));
    EXPECT_EQ(user().copper, 400);
    EXPECT_THAT(posted, IsEmpty());
    EXPECT_FALSE(locked());

    lockInput();
    const PackItemInfo& book = item(40, kSword, 2);
    // The returned reference is not kept, because the message below removes this entry.
    item(41, kSword, 3);
    // Both bag rows name an item uid, an item id, a new count and a cell. Count 4 replaces the old
    // count of 40, and count 0 deletes 41.
    receive(msg::LearnSkillReply{
        msg::kSuccess, kHero, msg::SkillKind::Passive, 81, 300, {{40, kSword, 4, 2}, {41, kSword, 0, 3}}});
    EXPECT_EQ(book.count, 4);
    EXPECT_EQ(pack().GetPackItemInfo(41), nullptr);
    EXPECT_EQ(hero.passiveSkillId, 81);
    // Two bag rows give two pairs of notifications, dirty first and learnt second in each pair.
    EXPECT_THAT(posted, ElementsAre(kSkillInfoDirty.name, kSkillLearnt.name, kSkillInfoDirty.name, kSkillLearnt.name));
    EXPECT_THAT(learntActive, ElementsAre(false, false));
    EXPECT_FALSE(locked());
}

TEST_F(HeroHandlers, LevelsAreWrittenAsTheyComeAndOnlyARiseIsAnnounced)
{
    heroes().LoadUsrHeroInfo({.heroId = kHero, .level = 30, .exp = 5});
    heroes().LoadUsrHeroInfo({.heroId = kOther, .level = 11});
    // The notices live outside the fixture, so they are emptied first; the size check below then
    // counts just what this message adds.
    upgradeMessages().clearMsgList();

    // kHero drops from 30 to 20 and kOther rises from 11 to 12. Both levels are stored as sent,
    // but a notice is made for the rise alone.
    receive(msg::HeroLevels{msg::kSuccess, {{kHero, 20, 7}, {kOther, 12, 0}}});

    EXPECT_THAT(std::tuple(heroes().GetHeroByID(kHero)->level, heroes().GetHeroByID(kHero)->exp),
                testing::FieldsAre(20, 7));
    EXPECT_EQ(heroes().GetHeroByID(kOther)->level, 12);
    const auto& notices = upgradeMessages().pending().heroes;
    // Stops the test here on a wrong size, since notices[0] is read next.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(std::tuple(notices[0].heroId, notices[0].level), testing::FieldsAre(kOther, 12));
    // The push answers no request, so the request's hold stays.
    EXPECT_TRUE(locked());
}

TEST_F(HeroHandlers, ARiseOfAptitudeThatComesUnaskedLeavesTheLockerToTheRequest)
{
    heroes().LoadUsrHeroInfo({.heroId = kHero, .aptitudeLevel = 2});
    item(40, kSword, 2);
    // The bag row has count 0, so entry 40 disappears along with the rise from 2 to 3.
    receive(msg::AptitudeLevelUp{msg::kSuccess, kHero, 3, {40, kSword, 0, 2}});
    EXPECT_EQ(heroes().GetHeroByID(kHero)->aptitudeLevel, 3);
    EXPECT_EQ(pack().GetPackItemInfo(40), nullptr);
    EXPECT_THAT(posted, ElementsAre(kHeroInfoDirty.name, kAptitudeRose.name));
    EXPECT_TRUE(locked());
}

// Adds a strong sender wearing two pieces and a weak receiver wearing none. The base constructor
// has already run, so the recorders and the hold on the locker are in place.
class PassingExperience : public HeroHandlers {
protected:
    PassingExperience()
    {
        heroes().LoadUsrHeroInfo({.heroId = kHero, .level = 40, .metaId = 2, .metaCount = 5, .equipUids = {20, 21}});
        heroes().LoadUsrHeroInfo({.heroId = kOther, .level = 10});
        item(20, kSword, -1, kHero);
        item(21, kSword, -1, kHero);
        // Starts at 1 so that the value written by a returned spirit can be told from the old one.
        gameData().CreateMetaInfo(2).stock = 1;
    }

    static msg::PassExperienceReply reply()
    {
        // Both groups run in the same order: hero, level, experience, rank, aptitude level and
        // experience, skill and its level, passive skill and its level. The sender thus falls to
        // level 1 with skill 70, and the receiver gets level 40 with 900 experience.
        return {msg::kSuccess, {kHero, 1, 0, 0, 1, 0, 70, 1}, {kOther, 40, 900, 2, 3, 50, 80, 5, 90, 1}};
    }

    // Looks the hero up afresh at each call, so it shows the state after the message. The hero
    // must be in the store, as the pointer is not checked.
    const HeroInfo& sender() { return *heroes().GetHeroByID(kHero); }
    const HeroInfo& receiver() { return *heroes().GetHeroByID(kOther); }
};

TEST_F(PassingExperience, BothHeroesAreRewrittenAndWithoutBagChangesTheSenderKeepsItsPieces)
{
    receive(reply());
    EXPECT_THAT(std::tuple(receiver().level, receiver().exp, receiver().xuanRank, receiver().aptitudeLevel,
                           receiver().aptitudeExp, receiver().skillId, receiver().skillLevel, receiver().passiveSkillId,
                           receiver().passiveSkillLevel),
                testing::FieldsAre(40, 900, 2, 3, 50, 80, 5, 90, 1));
    EXPECT_EQ(sender().level, 1);
    // An empty item list means that no pieces came off, so the slots stay as they were.
    EXPECT_THAT(sender().equipUids, ElementsAre(20, 21, 0, 0));
    EXPECT_EQ(pack().GetPackItemInfo(20)->heroId, kHero);
    // The sender's spirit is cleared even though this reply returns none to the store.
    EXPECT_THAT(std::tuple(sender().metaId, sender().metaCount), testing::FieldsAre(0, 0));
    // The hero screen is not open.
    EXPECT_THAT(posted, ElementsAre(kExperiencePassed.name, kPassExpInfoDirty.name, kPackChanged.name));
    EXPECT_FALSE(locked());
}

TEST_F(PassingExperience, TheSendersPiecesGoBackToTheBagWornByNobodyAndItsHeartsAndSpiritsToTheirStores)
{
    // The link between hero and heart is kept on both sides: the heart names its wearer and slot
    // here, and the next line enters it on the hero.
    hearts().loadXinfaBagInfo({.uid = 50, .xinfaId = 300, .heroId = kHero, .slot = 1, .locked = true});
    heroes().equipXinfa(kHero, 1, 50);
    msg::PassExperienceReply passed = reply();
    // Rows for the worn pieces are what make the handler empty the sender's slots, unlike in the
    // test before.
    passed.items = {{20, kSword, 1, 3}, {21, kSword, 1, 4}};
    passed.hearts = {{50, 6}};
    // The pair is a spirit id and its new total. The stock was 1 and the hero held 5, so 6 is the
    // sum already made; adding it to the stock would give 7.
    passed.spirits = {2, 6};

    receive(passed);

    EXPECT_THAT(sender().equipUids, ElementsAre(0, 0, 0, 0));
    for (const auto& [uid, cell] : {std::pair(20, 3), std::pair(21, 4)})
        EXPECT_THAT(std::tuple(pack().GetPackItemInfo(uid)->position, pack().GetPackItemInfo(uid)->heroId),
                    testing::FieldsAre(cell, 0))
            << uid;
    const XinfaBagItem& heart = *hearts().getXinfaBagItem(50);
    // The heart changes its place and loses its wearer, but its lock survives the move.
    EXPECT_THAT(std::tuple(heart.bagPos, heart.heroId, heart.locked), testing::FieldsAre(6, 0, true));
    EXPECT_EQ(gameData().GetMetaInfo(2)->stock, 6);
}

TEST_F(HeroHandlers, AnAptitudeFeedStoresTheRiseAndTakesTheEatenHeroesOutOfTheFormations)
{
    heroes().LoadUsrHeroInfo({.heroId = kHero, .aptitudeLevel = 2});
    heroes().LoadUsrHeroInfo({.heroId = kOther});
    // The hero that will be eaten stands in a formation beside the one that is fed, so removing it
    // from the store alone is not enough.
    methods().LoadMethod(1, std::vector<HoldMethodInfo>{{.methodId = 1, .positions = {kOther, kHero}}});
    item(20, kSword, -1, kOther);
    // Has to be read before the message, which changes the number.
    const int fightNumBefore = heroes().GetHeroByID(kHero)->getFightNum();
    std::vector<int> remembered;
    const Subscription watching = observe(kRememberFightNum, [&](int fightNum) { remembered.push_back(fightNum); });

    receive(msg::FeedAptitudeReply{msg::kSuccess, kHero, 3, 120, {kOther}, {{20, kSword, 1, 5}}});

    EXPECT_THAT(std::tuple(heroes().GetHeroByID(kHero)->aptitudeLevel, heroes().GetHeroByID(kHero)->aptitudeExp),
                testing::FieldsAre(3, 120));
    EXPECT_EQ(heroes().GetHeroByID(kOther), nullptr);
    EXPECT_FALSE(methods().MethodContainHero(kOther));
    // Screens are given the old number, so it has to be taken before the new aptitude is stored.
    EXPECT_THAT(remembered, ElementsAre(fightNumBefore));
    EXPECT_NE(heroes().GetHeroByID(kHero)->getFightNum(), fightNumBefore);
    // The eaten hero is gone but its piece is not: it lies in cell 5, worn by nobody.
    EXPECT_THAT(std::tuple(pack().GetPackItemInfo(20)->position, pack().GetPackItemInfo(20)->heroId),
                testing::FieldsAre(5, 0));
    // The match is strict in order and number, so both kHeroInfoDirty calls are part of what is
    // expected.
    EXPECT_THAT(posted, ElementsAre(kHeroInfoDirty.name, kHeroInfoDirty.name, kAptitudeFed.name));
    EXPECT_FALSE(locked());
}

TEST_F(HeroHandlers, ADismissedHeroLeavesTheTroopAndItsSpiritsGoBack)
{
    sandbox.setTexts({{"yilikaiduiwu", " left"}, {"suopeidaidezhenhunyifanhuikucun", ", spirits back"}});
    heroes().LoadUsrHeroInfo({.heroId = kHero});
    methods().LoadMethod(1, std::vector<HoldMethodInfo>{{.methodId = 1, .positions = {kHero}}});
    // The spirit needs an entry in the store before the reply can set its stock to 9.
    gameData().CreateMetaInfo(2);

    receive(msg::DismissHeroReply{msg::kSuccess, kHero, {2, 9}, 800});

    EXPECT_EQ(heroes().GetHeroByID(kHero), nullptr);
    EXPECT_FALSE(methods().MethodContainHero(kHero));
    EXPECT_THAT(user().firedHeroes, ElementsAre(kHero));
    EXPECT_EQ(gameData().GetMetaInfo(2)->stock, 9);
    EXPECT_EQ(user().copper, 800);
    EXPECT_THAT(posted, ElementsAre(kHeroOverviewStars.name));
    driver.runFor(0.1f);
    // The prompt is the hero's configured name followed by the two texts set above, joined without
    // a separator.
    EXPECT_TRUE(driver.showsText(HeroConfig::instance()->GetHeroConfig(kHero)->Hero_Name + " left, spirits back"));
    EXPECT_FALSE(locked());
}

} // namespace
} // namespace wuxia::test
