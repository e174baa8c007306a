/*
 * Drives a small demo server through logins and checks what the client is sent, which logins and
 * role names are refused, and what a restart keeps. The fixture is SmallWorld under the name
 * Login: server() gives the running server, and after stopServer() the next call starts one with
 * the current m_options, so options are set before that call. Tests change the world through a
 * client's requests or directly through withPlayer, and mostly read the outcome from the messages
 * that the client received.
 */
#include "config/RoleNames.h"
#include "demo/server/Rules.h"
#include "protocol/messages/User.h"
#include "tests/server/SmallWorld.h"
#include "tests/support/Wire.h"

#include <fmt/format.h>

namespace wuxia::test {
namespace {

using namespace testing;
using demo::Session;
using Login = SmallWorld;

// State such as a feature would keep, used below both for a player and for the realm. It mixes an
// enum, a map with number keys that holds lists, and a set, so that each shape has to survive
// being saved.
struct Diary {
    static constexpr std::string_view kName = "diary";
    enum class Mood { Calm, Fierce } mood{};
    std::map<int, std::vector<std::string>> pages;
    std::set<int> marks;
};
WUXIA_SAVED(Diary, mood, pages, marks)

TEST_F(Login, ANewPlayerGetsTheWholeStreamWithAHeroInPlace)
{
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    EXPECT_TRUE(client.last<msg::LoginAccepted>()->newRole);
    // Only the presence of these is required: others may come too, in any order. The order is
    // checked below for the first four messages and the last.
    EXPECT_THAT(client.ids(), IsSupersetOf({"1/3",   "1/12",  "1/13",  "1/15",  "1/100", "1/101", "1/102",   "1/103",
                                            "1/104", "1/105", "1/106", "1/107", "1/108", "1/109", "1/110",   "1/111",
                                            "1/112", "2/21",  "232/1", "238/2", "238/3", "240/1", "240/2",   "248/1",
                                            "252/1", "252/2", "252/3", "252/4", "256/1", "262/1", "255/1064"}));
    const auto ids = client.ids();
    EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 4), ElementsAre("1/120", "1/2", "3/27", "1/100"));
    EXPECT_EQ(ids.back(), "1/10");

    EXPECT_EQ(client.last<msg::ServerTime>()->seconds, kStartTime);
    EXPECT_EQ(client.last<msg::CharacterInfo>()->stamina, 20);
    EXPECT_EQ(client.last<msg::HeroList>()->heroes.at(0).skillId, 70);
    const msg::MethodRecord method = client.last<msg::MethodList>()->methods.at(0);
    // The only hero stands at index 4, the middle of the nine positions, and is also first in the
    // normal row.
    EXPECT_THAT(method.positions, ElementsAre(0, 0, 0, 0, kFirstHero, 0, 0, 0, 0));
    EXPECT_EQ(method.normalRow[0], kFirstHero);
    EXPECT_EQ(client.all<msg::ShopStock>().at(4).shopType, 4);
    // The message cannot be read by itself: the number of table rows has to be supplied to decode
    // it.
    EXPECT_THAT(client.last<msg::VipPresents>(msg::VipTableRows{2})->levels, SizeIs(3));
    EXPECT_THAT(client.last<msg::SignInCalendar>()->days, SizeIs(30));
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(Login, AMasterAccountStartsAsAnEquippedVeteran)
{
    BareClient client(server());
    ASSERT_TRUE(client.logIn("master1"));
    EXPECT_FALSE(client.last<msg::LoginAccepted>()->newRole);
    EXPECT_EQ(client.last<msg::CharacterInfo>()->level, 3);
    EXPECT_THAT(client.last<msg::PassedGuideList>()->guideIds, SizeIs(35));
    EXPECT_THAT(client.last<msg::BuildingList>()->buildings, SizeIs(3));
    EXPECT_THAT(client.last<msg::MethodList>()->methods.at(0).positions, ElementsAre(0, 9, 0, 0, 7, 0, 0, 0, 0));

    const auto heroes = client.last<msg::HeroList>()->heroes;
    const msg::BagRecord sword = client.last<msg::BagList>()->items.at(0);
    // The link is kept on both sides: the hero's slot holds the item's uid, and the item holds the
    // hero's id.
    EXPECT_EQ(std::tuple(sword.uid, sword.heroId, sword.position),
              std::tuple(heroes.at(0).equipment[0], kFirstHero, -1));
    EXPECT_EQ(heroes.at(1).equipment[0], 0) << "the sword is for another career";
}

TEST_F(Login, ListsTooLongForAPacketAreSpreadOverSeveral)
{
    withLi([](Session& session) {
        // Room in the bag comes first, so that all 600 swords of the grant below fit.
        session.player.user.extraBagCells = 600;
        grant(session, {SGoods::item(kSword, 600)});
    });
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    std::size_t items = 0;
    // Summed over all the bag messages, so that a part lost or sent twice would show in the total.
    for (const msg::BagList& list : client.all<msg::BagList>())
        items += list.items.size();
    EXPECT_EQ(items, 600u);
}

TEST_F(Login, RefusalsCarryTheirCodesAndOnlyASecondLoginEndsTheFirst)
{
    // The requests and the answers byte for byte: account and password with 16-bit lengths, platform user id,
    // version major and minor, platform code; the answer 1/11 is a 16-bit code.
    constexpr std::string_view kVersionAndPlatform = "00000000 01000000 01000000 00000000";
    // Numbers stand low byte first: 0200 is a length of 2, and the answer 6500 is 0x65, or 101.
    const std::pair<std::string_view, std::string_view> refusals[] = {
        {"0200 'li' 0000", "6500"},         // no password, for an account that has one
        {"0200 'li' 0500 '12345'", "6500"}, // a wrong one
        {"0000 0000", "6600"},              // no account
        {"0100 ff 0000", "6600"},           // an account that is not UTF-8
    };
    BareClient owner(server()), stranger(server());
    // This login gives the account its password, without which the first two refusals would have
    // nothing to contradict.
    ASSERT_TRUE(owner.logIn("li", "123456"));
    for (const auto& [credentials, answer] : refusals) {
        SCOPED_TRACE(credentials);
        // A refusal closes the link, so each attempt connects again. The inbox is emptied as well,
        // or ElementsAre would also find the earlier 1/11.
        stranger.connect();
        stranger.forget();
        stranger.send({msg::LoginRequest::kId, hex(std::string(credentials) + std::string(kVersionAndPlatform))});
        EXPECT_THAT(stranger.bodies({1, 11}), ElementsAre(hex(answer)));
        // 1/120 opens the stream of an accepted login, so a refused one must not bring it.
        EXPECT_THAT(stranger.bodies({1, 120}), IsEmpty());
        EXPECT_FALSE(stranger.connected());
    }
    EXPECT_TRUE(owner.connected());

    BareClient second(server());
    ASSERT_TRUE(second.logIn("li", "123456"));
    EXPECT_THAT(owner.bodies({1, 11}), ElementsAre(hex("6900"))) << "logged in elsewhere";
    EXPECT_FALSE(owner.connected());
    EXPECT_TRUE(second.ask<msg::RandomNameReply>(msg::RandomName{}));
}

TEST_F(Login, ARoleNeedsAFreeAndProperNameAndIsCreatedOnce)
{
    BareClient li(server()), wang(server());
    ASSERT_TRUE(li.logIn("li") && wang.logIn("wang"));
    const auto create = [](BareClient& client, std::string name, int face = 1) {
        return client.ask<msg::CreateRoleReply>(msg::CreateRole{{true, face, name}}).value().result;
    };
    // A name that the server itself offers has to be accepted by it.
    const std::string name = li.ask<msg::RandomNameReply>(msg::RandomName{true, 1}).value().role.name;
    EXPECT_EQ(create(li, name), msg::kSuccess);
    EXPECT_EQ(create(li, "again"), demo::kNotAllowed);

    EXPECT_EQ(create(wang, name), msg::kNameTaken);
    for (const char* improper : {"", "一二三四五六七", "a,b", "\xe4\xb8"})
        EXPECT_EQ(create(wang, improper), msg::kNameInvalid) << improper;
    EXPECT_EQ(create(wang, "wang", 3), demo::kNotAllowed);
    // Accounts are numbered from 1001 in the order they are made.
    const int nextId = 1003;
    // li is 1001 and wang 1002, so the next account will be 1003. A veteran's name is made from
    // its number, and is refused to others before that account exists.
    EXPECT_EQ(create(wang, fmt::format("掌门{}", nextId)), msg::kNameTaken) << "the name of a veteran still to come";
    // The refusals above did not use up wang's one chance to create a role. Six characters are the
    // most allowed.
    EXPECT_EQ(create(wang, "一二三四五六"), msg::kSuccess);

    // A newcomer of a folder from before that form was kept.
    server().withPlayer("wang", [&](Session& session) { session.player.user.name = fmt::format("掌门{}", nextId); });
    BareClient veteran(server());
    ASSERT_TRUE(veteran.logIn("master"));
    // This account is number 1003, but wang holds its name by now, so 之2 is added. The result has
    // eight characters, more than a player may choose.
    EXPECT_EQ(veteran.last<msg::CharacterInfo>().value().name, fmt::format("掌门{}之2", nextId));
}

TEST_F(Login, ARoleNameHoldsOnlyWhatTheRoleScreenLetsAPlayerType)
{
    const std::pair<const char*, std::string_view> improper[] = {
        {"a Cyrillic look-alike", "\u0410li"},
        {"a zero-width space", "li\u200Bbai"},
        {"a right-to-left override", "\u202Eilbai"},
        {"full-width letters", "\uFF4C\uFF49"},
        {"an ideographic space", "李\u3000白"},
        {"a no-break space", "李\u00A0白"},
        {"a plain space", "li bai"},
        {"DEL", "li\x7F"},
        {"an emoji", "li\U0001F600"},
        {"the first character past the range", "\u9FA6"},
        {"the last before it", "\u4DFF"},
        {"a combining accent", "e\u0301"},
        {"a comma", "li,bai"},
        {"punctuation", "li_bai"},
        {"seven characters", "一二三四五六七"},
        {"nothing", ""},
        {"cut UTF-8", "\xe4\xb8"},
    };
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    const auto create = [&](std::string_view name) {
        return client.ask<msg::CreateRoleReply>(msg::CreateRole{{true, 1, std::string(name)}}).value().result;
    };
    for (const auto& [what, name] : improper) {
        // The shared check and the server's answer must agree on each name. As refusals create
        // nothing, the same client can go on and still create its role at the end.
        EXPECT_FALSE(isRoleNameText(name)) << what;
        EXPECT_EQ(create(name), msg::kNameInvalid) << what;
    }
    for (const std::string_view proper : {"\u4E00\u9FA5", "Li09Zz", "李白1"})
        EXPECT_TRUE(isRoleNameText(proper)) << proper;
    EXPECT_EQ(create("\u4E00\u9FA5Li09"), msg::kSuccess) << "both ends of every range";
}

TEST_F(Login, ProgressSurvivesRestartsAndThePasswordIsNotOnDisk)
{
    // Set before the first call of server(), so that this server already saves to the folder.
    m_options.stateFolder = m_folder.path("state");
    // Compares the encoded messages, so any field that changed over a restart shows. The client is
    // gone when the lambda returns, before the server is stopped.
    const auto logInAndEncodeState = [&] {
        BareClient client(server());
        EXPECT_TRUE(client.logIn("../master", "987654321"));
        return std::tuple(msg::encode(*client.last<msg::CharacterInfo>()), msg::encode(*client.last<msg::HeroList>()),
                          msg::encode(*client.last<msg::BagList>()), msg::encode(*client.last<msg::MethodList>()));
    };
    server().createAccount("../master", "987654321");
    server().withPlayer("../master", [](Session& session) {
        session.player.user.name = "李白";
        // 1 << 40 is more than 32 bits hold, so a value cut short on its way to or from the disk
        // would differ after the restart.
        grant(session, {SGoods::value(PureNumType::Copper, 1ll << 40), SGoods::item(kHerb, 5)});
        session.state<Diary>() = {Diary::Mood::Fierce, {{-3, {"一", "二"}}}, {4, 5}};
        session.realm().state<Diary>().marks = {6};
    });
    const auto before = logInAndEncodeState();

    // No feature asks for its state during the first restart, and it is kept all the same.
    stopServer();
    // Only logs in and leaves Diary alone. The second restart then shows that state nobody asked
    // for was written back too.
    EXPECT_EQ(logInAndEncodeState(), before);
    stopServer();
    // Checking the result makes sure that the callback, and with it the checks inside, has run.
    EXPECT_TRUE(server().withPlayer("../master", [](Session& session) {
        EXPECT_EQ(session.state<Diary>().mood, Diary::Mood::Fierce);
        EXPECT_THAT(session.state<Diary>().pages, ElementsAre(Pair(-3, ElementsAre("一", "二"))));
        EXPECT_THAT(session.state<Diary>().marks, ElementsAre(4, 5));
        EXPECT_THAT(session.realm().state<Diary>().marks, ElementsAre(6));
    }));
    EXPECT_FALSE(BareClient(server()).logIn("../master", "1"));
    // The file is named after the account's number, so the ../ in the account's name has no part
    // in the path.
    EXPECT_THAT(m_folder.read("state/accounts/1001.json"), AllOf(HasSubstr("李白"), Not(HasSubstr("987654321"))));
}

TEST_F(Login, ADamagedAccountFileIsReportedAndNeverOverwritten)
{
    m_options.stateFolder = m_folder.path("state");
    // This file breaks off in the middle, while the next is valid JSON with values of the wrong
    // types. Each has to give one complaint.
    m_folder.write("state/accounts/1001.json", R"({"name": "li", "pla)");
    m_folder.write("state/accounts/1002.json", R"({"name": 5, "player": {"user": [], "bag": 3, "shops": {}}})");
    EXPECT_TRUE(BareClient(server()).logIn("wang"));
    EXPECT_THAT(complaints(), SizeIs(2));
    stopServer();
    // Read after the stop, when the state has been written. The damaged file is unchanged byte for
    // byte, and the new account took 1003 rather than a number already on disk.
    EXPECT_EQ(m_folder.read("state/accounts/1001.json"), R"({"name": "li", "pla)");
    EXPECT_THAT(m_folder.read("state/accounts/1003.json"), HasSubstr("wang"));
}

TEST_F(Login, DebugMoneyIsHonouredOnlyBehindItsSwitch)
{
    for (const bool allowed : {false, true}) {
        // The switch is read when a server starts, so the old one has to go before the option
        // changes.
        stopServer();
        m_options.debugMoney = allowed;
        BareClient client(server());
        ASSERT_TRUE(client.logIn("li"));
        const auto reply = client.ask<msg::SetCoinReply>(msg::SetCoin{77, 88, 120, 10}).value();
        // A reply comes in both rounds, so only its contents tell whether the request took effect.
        // Without the switch the player stays at level 1 and VIP level 0.
        EXPECT_EQ(reply.copper == 77, allowed);
        EXPECT_EQ(std::pair(reply.level, reply.vipLevel), allowed ? std::pair(3, 1) : std::pair(1, 0));
    }
}

} // namespace
} // namespace wuxia::test
