/*
 * Checks the requests that change a hero: equipment, skills, passing experience, dismissal and
 * return. Each test arranges the player "li" through withLi, sends requests through the client
 * from loggedIn, and then compares the reply with the records on the server. A worn piece is
 * recorded twice, in its bag entry and in the hero's equipment, and much of the checking is that
 * both sides change together. Refused requests matter as much as accepted ones, since they must
 * leave the equipment as it was.
 */
#include "protocol/messages/Heroes.h"

#include "demo/server/Rules.h"
#include "tests/server/SmallWorld.h"

namespace wuxia::demo {
// Declared by hand so that the fixture can install this group of handlers; the signature has to
// match the definition or the program will not link.
void serveHeroes(Handlers& handlers);
}

namespace wuxia::test {
namespace {

using namespace testing;
using namespace demo;

class HeroServer : public SmallWorld {
protected:
    // The pack entry and the feature are in place before a test calls server() for the first time.
    HeroServer()
    {
        // Each level of the first hero's skill costs two herbs.
        m_folder.write("pack/config/UniEffectConfig.xml", R"(<Root><Item ID="70" UNG="100,2"/></Root>)");
        m_feature = serveHeroes;
    }

    // The client lives in the fixture, so the returned reference holds for the whole test, and it
    // is destroyed before the base class. A second call would replace the client and leave the
    // first reference dangling.
    BareClient& loggedIn()
    {
        EXPECT_TRUE(m_client.emplace(server()).logIn("li"));
        return *m_client;
    }

    // Copies the entry out of the session, or gives nullopt if the bag does not hold the uid.
    std::optional<msg::BagRecord> bagEntry(int uid)
    {
        std::optional<msg::BagRecord> entry;
        withLi([&](Session& session) {
            if (const auto* found = find(session.player.bag, uid))
                entry = *found;
        });
        return entry;
    }

private:
    std::optional<BareClient> m_client;
};

TEST_F(HeroServer, APieceGoesOnAndComesBackIntoACellUnlessTheBagIsFull)
{
    BareClient& client = loggedIn();
    int sword = 0;
    withLi([&](Session& session) { sword = grant(session, {SGoods::item(kSword, 1)}).items.at(0).uid; });

    // The list may be shorter than the four slots; those it leaves out count as empty, so {sword}
    // becomes sword, 0, 0, 0.
    const auto on = client.ask<msg::SetEquipmentReply>(msg::SetEquipment{kFirstHero, {sword}});
    ASSERT_TRUE(on);
    EXPECT_EQ(on->result, msg::kSuccess);
    EXPECT_THAT(on->equipment, ElementsAre(sword, 0, 0, 0));
    EXPECT_THAT(on->items, IsEmpty()) << "a worn piece reported without a cell would be erased";
    // While worn, the entry stays in the bag's records with position -1 and the wearer's id.
    EXPECT_THAT(bagEntry(sword).value(), FieldsAre(5, -1, sword, kSword, 1, kFirstHero));

    // An empty list takes everything off, and the sword is reported with the cell it went back to.
    const auto off = client.ask<msg::SetEquipmentReply>(msg::SetEquipment{kFirstHero, {}});
    ASSERT_TRUE(off);
    EXPECT_THAT(off->equipment, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(off->items, ElementsAre(FieldsAre(sword, kSword, 1, 0)));

    // The sword goes on again first, which frees its cell, and then the herbs take up the room.
    // Taking it off now has nowhere to put it, so it must stay on the hero.
    client.ask<msg::SetEquipmentReply>(msg::SetEquipment{kFirstHero, {sword}});
    withLi([](Session& session) { grant(session, {SGoods::item(kHerb, 3 * kMaxStack)}); });
    EXPECT_EQ(client.ask<msg::SetEquipmentReply>(msg::SetEquipment{kFirstHero, {}})->result, kBagFull);
    EXPECT_EQ(bagEntry(sword)->heroId, kFirstHero);
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(HeroServer, OnlyUidZeroTakesAPieceOffAndAnyOtherMustBeAFittingPieceOfTheBag)
{
    BareClient& client = loggedIn();
    int sword = 0, herb = 0;
    withLi([&](Session& session) {
        sword = grant(session, {SGoods::item(kSword, 1)}).items.at(0).uid;
        herb = grant(session, {SGoods::item(kHerb, 1)}).items.at(0).uid;
    });
    ASSERT_EQ(client.ask<msg::SetEquipmentReply>(msg::SetEquipment{kFirstHero, {sword}})->result, msg::kSuccess);
    // Negative uids must not pass for the empty 0, 9999 is not in the bag, and the herb is there
    // but is no equipment. The sword is checked after each one, so taking it off before the new
    // uid is examined would show here.
    for (const int uid : {-5, -1, 9999, herb}) {
        const auto refused = client.ask<msg::SetEquipmentReply>(msg::SetEquipment{kFirstHero, {uid}});
        ASSERT_TRUE(refused) << uid;
        EXPECT_EQ(refused->result, kNotAllowed) << uid;
        withLi([&](Session& session) {
            EXPECT_THAT(session.player.heroes.at(kFirstHero).equipment, ElementsAre(sword, 0, 0, 0)) << uid;
        });
        EXPECT_EQ(bagEntry(sword)->heroId, kFirstHero) << uid;
    }
}

TEST_F(HeroServer, ASkillRequestMayLeaveOutItsKindWhichMeansTheActiveSkill)
{
    BareClient& client = loggedIn();
    // Five herbs pay for two levels at two each: 5 - 2 = 3, then 3 - 2 = 1, which is too few for a
    // third.
    withLi([](Session& session) { grant(session, {SGoods::item(kHerb, 5)}); });

    const auto first = client.ask<msg::UpgradeSkillReply>(msg::UpgradeSkill{kFirstHero});
    ASSERT_TRUE(first);
    EXPECT_THAT(std::tuple(first->result, first->kind, first->level),
                FieldsAre(msg::kSuccess, msg::SkillKind::Active, 2));
    // The reply carries the new total of the stack, 3, and not the 2 that were spent.
    EXPECT_THAT(first->items, ElementsAre(FieldsAre(_, kHerb, 3, _)));

    const auto second = client.ask<msg::UpgradeSkillReply>(msg::UpgradeSkill{kFirstHero, msg::SkillKind::Active});
    EXPECT_THAT(std::tuple(second->result, second->level), FieldsAre(msg::kSuccess, 3));
    EXPECT_EQ(client.ask<msg::UpgradeSkillReply>(msg::UpgradeSkill{kFirstHero})->result, kNotAllowed)
        << "one herb is not enough";
    // The hero has no passive skill.
    EXPECT_EQ(client.ask<msg::UpgradeSkillReply>(msg::UpgradeSkill{kFirstHero, msg::SkillKind::Passive})->result,
              kNotAllowed);
}

TEST_F(HeroServer, PassingExperienceWithoutACauldronStripsTheSenderAndLiftsTheReceiver)
{
    BareClient& client = loggedIn();
    int sword = 0;
    withLi([&](Session& session) {
        msg::HeroRecord& sender = *addHero(session, 8);
        // Three values unlike a fresh hero's, so that the transfer can be recognised in the
        // receiver.
        std::tie(sender.level, sender.exp, sender.skillLevel) = std::tuple(3, 5, 4);
        addHero(session, 9);
        msg::BagRecord& entry = session.player.bag.at(grant(session, {SGoods::item(kSword, 1)}).items.at(0).uid);
        // Dresses the sender by hand. The entry's position and hero and the hero's slot have to
        // agree, as they would after a real request.
        std::tie(entry.position, entry.heroId) = std::tuple(-1, 8);
        sender.equipment[0] = sword = entry.uid;
    });

    const auto passed = client.ask<msg::PassExperienceReply>(msg::PassExperience{8, 9});
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->result, msg::kSuccess);
    // The receiver has taken over level 3, experience 5 and skill level 4, while the sender falls
    // back to level 1 and skill level 1.
    EXPECT_THAT(passed->receiver, FieldsAre(9, 3, 5, 0, 0, 0, 90, 4, 0, 1));
    EXPECT_THAT(std::tuple(passed->sender.level, passed->sender.skillLevel), FieldsAre(1, 1));
    // The sender's sword is not passed on: it returns to cell 0, in the reply as well as in the
    // bag.
    EXPECT_THAT(passed->items, ElementsAre(FieldsAre(sword, kSword, 1, 0)));
    EXPECT_THAT(bagEntry(sword).value(), FieldsAre(5, 0, sword, kSword, 1, 0));
    EXPECT_EQ(client.ask<msg::PassExperienceReply>(msg::PassExperience{9, 8, 77})->result, kNotAllowed)
        << "no such cauldron";
}

TEST_F(HeroServer, ADismissedHeroLeavesTheFormationAndWhatItWoreAndRejoinsAsAFreshRecruit)
{
    BareClient& client = loggedIn();
    int sword = 0;
    withLi([&](Session& session) {
        msg::HeroRecord& hero = *addHero(session, 8);
        hero.level = 3;
        // Puts hero 8 into the formation so that the dismissal has a place to clear.
        session.player.methods.begin()->second.positions[1] = 8;
        // A place for each of the two.
        session.player.user.heroLimit = 2;
        sword = grant(session, {SGoods::item(kSword, 1)}).items.at(0).uid;
        session.player.bag.at(sword).position = -1;
        session.player.bag.at(sword).heroId = 8;
        hero.equipment[0] = sword;
    });
    EXPECT_EQ(client.ask<msg::DismissHeroReply>(msg::DismissHero{kFirstHero})->result, kNotAllowed)
        << "the first hero stays";
    EXPECT_EQ(client.ask<msg::DismissHeroReply>(msg::DismissHero{8})->heroId, 8);
    // The hero's record remains after the dismissal, stripped of its equipment, and the id is
    // listed among the dismissed; rejoining depends on this.
    withLi([](Session& session) {
        EXPECT_THAT(session.player.firedHeroes, ElementsAre(8));
        EXPECT_THAT(session.player.methods.begin()->second.positions, Not(Contains(8)));
        EXPECT_THAT(session.player.heroes.at(8).equipment, Each(0));
    });
    // Any cell will do, as long as the sword is no longer at -1 and no longer names hero 8.
    EXPECT_THAT(bagEntry(sword).value(), FieldsAre(5, Ge(0), sword, kSword, 1, 0));

    EXPECT_EQ(client.ask<msg::RejoinHeroReply>(msg::RejoinHero{8})->heroId, 8);
    withLi([](Session& session) {
        const msg::HeroRecord& hero = session.player.heroes.at(8);
        // The level of 3 from before the dismissal is gone: the old record is reset and not
        // restored.
        EXPECT_THAT(std::tuple(hero.fired, hero.level, hero.quality, hero.equipment[0]), FieldsAre(false, 1, 1, 0));
        EXPECT_THAT(session.player.firedHeroes, IsEmpty());
    });
    // The hero is back and no longer listed as dismissed, so a second return is refused.
    EXPECT_EQ(client.ask<msg::RejoinHeroReply>(msg::RejoinHero{8})->result, kNotAllowed);
}

} // namespace
} // namespace wuxia::test
