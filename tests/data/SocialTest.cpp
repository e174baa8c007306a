/*
 * Checks the chat, friend, mail, gang and button state, first as it is kept in the user's XML file
 * and then in memory. Most of the file tests fill the managers or write the XML by hand, log in
 * again and compare what the managers and the file's sections hold. SavedFile and Social are one
 * fixture under two names, which only groups the results. The tests of text splitting and of the
 * stove notice need no login and use no fixture.
 */
#include "base/DamagedFiles.h"
#include "base/Files.h"
#include "config/LimitTables.h"
#include "data/OpenUiButtonManager.h"
#include "data/UserFile.h"
#include "data/social/ChatManager.h"
#include "data/social/FriendManager.h"
#include "data/social/GangManager.h"
#include "data/social/MailManager.h"
#include "data/social/RollingNoticeManager.h"
#include "tests/data/PlayerState.h"

namespace wuxia::test {
namespace {

using SavedFile = PlayerState;

// Three starting points give three section orders. Sections that a file has keep their places, and
// the lacking ones are appended in a fixed order. Here OpenUiButton and FlowerMsg stay in front,
// followed by WorldMsg, FriendMsg and FriendPrompt.
TEST_F(SavedFile, IsCompletedWhenSectionsLackAndRemadeWhenItIsCut)
{
    const auto sections = [] {
        // The names are copied into strings because the temporary UserFile ends with this
        // statement.
        return column(UserFile().root().children(), [](XmlNode node) { return std::string(node.name()); });
    };
    saveFile(UserFile::path(), R"(<Root><OpenUiButton><boss isOpened="1"/></OpenUiButton><FlowerMsg/></Root>)");
    logIn(7);
    EXPECT_THAT(sections(), ElementsAre("OpenUiButton", "FlowerMsg", "WorldMsg", "FriendMsg", "FriendPrompt"));
    // The file held one button; the other ten were added beside it, and boss kept its opened
    // state.
    EXPECT_EQ(UserFile().section("OpenUiButton").children().size(), 11u);
    EXPECT_TRUE(uiButtons().getIsUiButtonOpened(OpenNewButtonType::Boss));
    EXPECT_THAT(log.failedChecks(), IsEmpty());

    // The text stops inside a tag. WorldMsg had begun and is kept, the other sections are
    // appended, and the bytes as they were found go to a copy beside the file.
    saveFile(UserFile::path(), "<Root><WorldMsg><Pla");
    logIn(7);
    EXPECT_THAT(log.failedChecks(), IsEmpty());
    EXPECT_THAT(sections(), ElementsAre("WorldMsg", "FriendMsg", "FlowerMsg", "FriendPrompt", "OpenUiButton"));
    EXPECT_EQ(readFile(UserFile::path() + ".damaged"), "<Root><WorldMsg><Pla");

    // Only a file made from nothing gets a Setting section; completing the two files above added
    // none.
    removeFile(UserFile::path());
    logIn(7);
    EXPECT_THAT(sections(),
                ElementsAre("WorldMsg", "FriendMsg", "FlowerMsg", "Setting", "FriendPrompt", "OpenUiButton"));
}

TEST_F(SavedFile, CutShortByADiskFaultItKeepsWhatCameBeforeTheCutAndThePlayerIsToldOnce)
{
    for (int time = 1; time <= 20; ++time)
        chat().receivePlayerMsg({.time = 5'000'000'000 + time, .content = Strprintf("line %d", time)});
    chat().saveTempMsg();
    const std::string whole = readFile(UserFile::path()).value();
    // Half the text followed by zero bytes, so the reader meets bytes that are not XML and not
    // merely an early end.
    const std::string cut = whole.substr(0, whole.size() / 2) + std::string(64, '\0');
    saveFile(UserFile::path(), cut);

    logIn(7);
    const auto lines = chat().getVecPlayerMsg(ChatChannel::World);
    // How many lines survive depends on where the middle of the text falls, so only a range is
    // checked.
    EXPECT_GT(lines.size(), 5u);
    EXPECT_LT(lines.size(), 20u);
    EXPECT_EQ(readFile(UserFile::path() + ".damaged"), cut);
    // This must stop the test on failure, because the next lines use the pointer.
    ASSERT_NE(DamagedFiles::existing(), nullptr);
    EXPECT_THAT(DamagedFiles::existing()->untold(),
                ElementsAre(testing::Field(&DamagedFiles::File::path, "data/user_7.xml")));
    EXPECT_THAT(log.failedChecks(), IsEmpty());

    // What was read stands in the file's place now: the next login reads it whole and tells nothing more.
    logIn(7);
    EXPECT_EQ(chat().getVecPlayerMsg(ChatChannel::World).size(), lines.size());
    EXPECT_EQ(DamagedFiles::existing()->untold().size(), 1u);
    EXPECT_FALSE(fileExists(UserFile::path() + ".damaged-2"));
}

// Both changes are made while the file is gone. The managers answer from memory, each failure to
// read is logged, and nothing creates the file again before the next login.
TEST_F(SavedFile, WhenItGoesMissingPlayGoesOnInMemory)
{
    removeFile(UserFile::path());
    friends().loadFriendChatInfo({.playerId = 1, .chatMsgId = 1});
    uiButtons().setUiButtonOpened(OpenNewButtonType::Gang);
    EXPECT_TRUE(friends().getHasNewMessage());
    EXPECT_TRUE(uiButtons().getIsUiButtonOpened(OpenNewButtonType::Gang));
    // The count makes two equal lines: two failed reads in all for the two changes and the two
    // queries.
    EXPECT_EQ(log.failedChecks(), std::vector(2, UserFile::path() + " reading fail"));
    EXPECT_FALSE(fileExists(UserFile::path()));
}

TEST_F(SavedFile, KeepsButtonStates)
{
    // Level 30 meets the 30 of Boss exactly, so the limit is inclusive, while 31 is missed by one.
    tables.add<NewOpenLevelConfig>({.Boss = 30, .Party = 31});
    uiButtons().setOpenedWithLevel(30);
    uiButtons().setIsShowCircle(OpenNewButtonType::Daily, true);
    logIn(7);
    EXPECT_TRUE(uiButtons().getIsUiButtonOpened(OpenNewButtonType::Boss));
    EXPECT_FALSE(uiButtons().getIsUiButtonOpened(OpenNewButtonType::Gang));
    EXPECT_FALSE(uiButtons().getIsUiButtonOpened(OpenNewButtonType::Lianyu));
    EXPECT_THAT(uiButtons().getVecShowCircleButtons(), ElementsAre(OpenNewButtonType::Daily));
}

TEST_F(SavedFile, KeepsTheNewestThirtyWorldLinesAndNotices)
{
    // Quotes, angle brackets and an ampersand all need escaping in an XML attribute, so the text
    // comes back equal only if writing and reading agree on it.
    const std::string awkward = R"(<"it's" & more>)";
    // The times lie beyond 32 bits, so one that was narrowed on the way through the file would not
    // compare equal below.
    for (int time = 1; time <= 40; ++time)
        chat().receivePlayerMsg({.time = 5'000'000'000 + time, .content = awkward});
    // This is newer than every world line, yet it neither counts among them nor takes one of the
    // thirty places in the file.
    chat().receivePlayerMsg({.channel = ChatChannel::Guild, .time = 6'000'000'000});
    chat().receiveSystemMsg({8, 5'000'000'040, {{.type = SystemMsgItem::Type::Hero, .name = "Li"}}});
    EXPECT_EQ(chat().getVecPlayerMsg(ChatChannel::World).size(), 30u);
    chat().saveTempMsg();
    EXPECT_EQ(UserFile().section(UserFile::kWorldMsg).child().name(), "System");

    logIn(7);
    const auto lines = chat().getVecPlayerMsg(ChatChannel::World);
    // Lines and notices share the thirty places. The notice takes one, so 29 lines are left,
    // numbers 12 to 40, although memory held thirty before the login.
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines.front().time, 5'000'000'012);
    EXPECT_EQ(lines.back().content, awkward);
    EXPECT_EQ(chat().getVecSystemMsg().at(0).items.at(0).name, "Li");
}

// The XML is written out by hand instead of saved by the managers. A round trip would still pass
// if an attribute were renamed in the writer and the reader together, but files that players
// already have would no longer load.
TEST_F(SavedFile, ReadsEveryFieldOfTheEntriesThatItHoldsAlready)
{
    saveFile(UserFile::path(),
             R"(<Root><WorldMsg><System type="1" promptInfoId="8" time="5000000001">)"
             R"(<SystemItem type="5" itemType="2" id="3" name="Li" num="4"/></System>)"
             R"(<Player type="2" playerId="9" nickname="Wu" head="1" banneret="30" time="5000000000" content="hi")"
             R"( sex="1" vip="2"/></WorldMsg><FriendMsg><BigMessage playerId="9">)"
             R"(<Message chatMsgId="4" sender="1" time="5000000002" content="yo"/></BigMessage></FriendMsg>)"
             R"(<FlowerMsg><Message flowerMsgId="6" sender="1" playerId="9" nickname="Wu" flowerId="3")"
             R"( time="5000000003"/></FlowerMsg><FriendPrompt/></Root>)");
    logIn(7);

    const PlayerMsg line = chat().getVecPlayerMsg(ChatChannel::World).at(0);
    EXPECT_EQ(
        std::tuple(line.playerId, line.nickname, line.head, line.banneret, line.time, line.content, line.sex, line.vip),
        std::tuple(9, "Wu", 1, 30, 5'000'000'000, "hi", 1, 2));
    const SystemMsg notice = chat().getVecSystemMsg().at(0);
    const SystemMsgItem item = notice.items.at(0);
    EXPECT_EQ(std::tuple(notice.promptInfoId, notice.time, item.type, item.itemType, item.id, item.name, item.num),
              std::tuple(8, 5'000'000'001, SystemMsgItem::Type::Hero, 2, 3, "Li", 4));
    // The player id comes from the enclosing BigMessage, since the Message element has none. The
    // outer lookup is by player and the inner one by chatMsgId, here 4.
    const FriendChatInfo message = friends().getMapFriendChatInfo(9)->at(4);
    EXPECT_EQ(std::tuple(message.playerId, message.sender, message.time, message.content),
              std::tuple(9, true, 5'000'000'002, "yo"));
    const FlowerMsgInfo flowers = friends().getMapFlowerMsgInfo().at(6);
    EXPECT_EQ(std::tuple(flowers.sender, flowers.playerId, flowers.nickname, flowers.flowerId, flowers.time),
              std::tuple(true, 9, "Wu", 3, 5'000'000'003));
}

TEST_F(SavedFile, LoadsOnlyTheFirstThirtyEntriesAndSkipsThoseOfNoKnownType)
{
    std::string entries;
    // Counts down because the file has its newest entry first. Entry 45 gets a type that is not
    // known here and entry 44 gets none.
    for (int time = 45; time >= 1; --time) {
        const char* type = time == 45 ? R"( type="3")" : time == 44 ? "" : R"( type="2")";
        entries += "<Player" + std::string(type) + " time=\"" + std::to_string(time) + "\"/>";
    }
    saveFile(UserFile::path(),
             "<Root><WorldMsg>" + entries + "</WorldMsg><FriendMsg/><FlowerMsg/><FriendPrompt/></Root>");
    logIn(7);

    const auto lines = chat().getVecPlayerMsg(ChatChannel::World);
    // The limit applies before the types are looked at. The first thirty entries are 45 to 16, and
    // leaving out 45 and 44 makes 28; entries 15 and 14 do not move up to fill the gap.
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines.front().time, 16);
    EXPECT_EQ(lines.back().time, 43);
    // Loading has also cut the file itself to thirty entries, two more than became lines.
    EXPECT_EQ(UserFile().section(UserFile::kWorldMsg).children().size(), 30u);
}

TEST_F(SavedFile, AReadConversationStaysReadAtTheNextLogin)
{
    friends().loadFriendChatInfo({.playerId = 1, .chatMsgId = 4});
    friends().loadFriendChatInfo({.playerId = 2, .chatMsgId = 5});
    friends().readNewMessage(1);
    // A message with sender set does not make a read conversation unread again.
    friends().loadFriendChatInfo({.playerId = 1, .chatMsgId = 6, .sender = true});

    logIn(7);
    // The login brings back conversations but not the friends themselves, so they are loaded here.
    friends().loadFriendInfo({.playerId = 1});
    friends().loadFriendInfo({.playerId = 2});
    EXPECT_FALSE(friends().getHasNewMessageWithId(1));
    // Friend 1 was loaded first, so this order shows that friend 2, whose message is unread, was
    // put ahead.
    EXPECT_THAT(column(friends().getVecFriendshipInfo(), &FriendshipInfo::playerId), ElementsAre(2, 1));
}

// Deleting a derived object through a pointer to either class is defined only if that class has a
// virtual destructor.
static_assert(std::has_virtual_destructor_v<ChatManager> && std::has_virtual_destructor_v<FriendManager>);

/// The first copy is what the login reads; new messages go to the last.
TEST_F(SavedFile, AConversationHeldTwiceIsReadFromItsFirstCopyAndGrowsInItsLast)
{
    saveFile(UserFile::path(), R"(<Root><FriendMsg><BigMessage playerId="1"><Message chatMsgId="1"/></BigMessage>)"
                               R"(<BigMessage playerId="1"><Message chatMsgId="2"/></BigMessage></FriendMsg></Root>)");
    logIn(7);
    ASSERT_NE(friends().getMapFriendChatInfo(1), nullptr);
    EXPECT_EQ(friends().getMapFriendChatInfo(1)->size(), 1u);
    EXPECT_TRUE(friends().getMapFriendChatInfo(1)->contains(1));
    // Message 1 stands in the first copy but not in the last, and is written to the last all the
    // same.
    friends().loadFriendChatInfo({.playerId = 1, .chatMsgId = 1});
    friends().loadFriendChatInfo({.playerId = 1, .chatMsgId = 3});
    const auto ids = [](XmlNode conversation) {
        return column(conversation.children(), [](XmlNode message) { return message.GetIntProperty("chatMsgId"); });
    };
    // The file gets a name here because its nodes are used over several statements.
    const UserFile file;
    const auto conversations = file.section(UserFile::kFriendMsg).children();
    ASSERT_EQ(conversations.size(), 2u);
    EXPECT_THAT(ids(conversations[0]), ElementsAre(1));
    // Each new message goes to the front: 1 was put before 2, then 3 before both.
    EXPECT_THAT(ids(conversations[1]), ElementsAre(3, 1, 2));
}

TEST_F(SavedFile, DropsTheOldestMessagesConversationsAndFlowers)
{
    // One more than the limit of thirty, so conversation 1 and flower message 1 are dropped.
    for (int id = 1; id <= 31; ++id) {
        friends().loadFriendChatInfo({.playerId = id, .chatMsgId = 1});
        friends().loadFlowerMsg({.flowerMsgId = friends().createFlowerMsgId()});
    }
    // Conversation 2 already holds message 1, so this adds 2 to 51. That makes 51 messages, one
    // over the limit, and message 1 goes.
    for (int id = 1; id <= 51; ++id)
        friends().loadFriendChatInfo({.playerId = 2, .chatMsgId = id});
    // Only the dropped conversation is reported, by its player id 1 as four bytes, lowest first.
    // Dropped messages and flowers send nothing.
    EXPECT_THAT(outlets.take(), ElementsAre("237/25 01 00 00 00"));

    // The first round checks memory and then logs in, so the second checks what was read back. The
    // login after the second round changes nothing that is compared.
    for (const char* when : {"in memory", "from the file"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(friends().getMapMapFriendChatInfo().size(), 30u);
        EXPECT_EQ(friends().getMapFriendChatInfo(2)->begin()->first, 2);
        EXPECT_EQ(friends().getMapFlowerMsgInfo().begin()->first, 2);
        logIn(7);
    }
    // Numbering goes on after the highest id in the file, 31, and does not start again at 1.
    EXPECT_EQ(friends().createFlowerMsgId(), 32);

    friends().loadFriendInfo({.playerId = 2});
    friends().removeUnusedFriendChatContent();
    // Conversations 2 to 31 are left and only player 2 is a friend, so 29 are removed with one
    // request each.
    EXPECT_EQ(outlets.take().size(), 29u);
    EXPECT_EQ(UserFile().section(UserFile::kFriendMsg).children().size(), 1u);
}

/// Only a new conversation trims their number: a file that holds more keeps them while old ones go on.
TEST_F(SavedFile, ConversationsBeyondThirtyGoOnlyWhenANewOneBegins)
{
    std::string conversations;
    for (int id = 1; id <= 31; ++id)
        conversations += "<BigMessage playerId=\"" + std::to_string(id) + "\"><Message chatMsgId=\"1\"/></BigMessage>";
    saveFile(UserFile::path(), "<Root><FriendMsg>" + conversations + "</FriendMsg></Root>");
    logIn(7);
    friends().loadFriendChatInfo({.playerId = 31, .chatMsgId = 2});
    EXPECT_EQ(UserFile().section(UserFile::kFriendMsg).children().size(), 31u);
    EXPECT_THAT(outlets.take(), IsEmpty());

    friends().loadFriendChatInfo({.playerId = 32, .chatMsgId = 1});
    EXPECT_EQ(UserFile().section(UserFile::kFriendMsg).children().size(), 30u);
    // These are players 30 and 31 in hexadecimal. The new conversation makes 32, two too many, and
    // the two at the end of the file's order go. Player 31 goes too, although that conversation
    // had the latest message before this one.
    EXPECT_THAT(outlets.take(), ElementsAre("237/25 1e 00 00 00", "237/25 1f 00 00 00"));
    EXPECT_EQ(friends().getMapMapFriendChatInfo().size(), 30u);
}

TEST(ChatText, SplitsAtPlaceholdersAndEmoticonsOnly)
{
    // A placeholder is # with exactly two digits, and its number becomes the item's. An emoticon
    // is three digits in brackets and carries 0, as plain text does. In "##013" the first # has no
    // digits after it and stays text, "#01" is taken, and the 3 is left over.
    const std::pair<std::string, std::vector<StringItem>> cases[] = {
        {"", {}},
        {"a#12b", {{0, "a"}, {12, "#12"}, {0, "b"}}},
        {"a[001][002]b", {{0, "a"}, {0, "[001]"}, {0, "[002]"}, {0, "b"}}},
        {"##013", {{0, "#"}, {1, "#01"}, {0, "3"}}},
        {"#a1[12][1234]#1", {{0, "#a1[12][1234]#1"}}},
    };
    for (const auto& [text, items] : cases)
        EXPECT_EQ(ChatManager::parseString(text), items) << text;
}

using Social = PlayerState;

TEST_F(Social, AFriendRequestNeedsTheLevelRoomAndAStranger)
{
    useKeysAsTexts({"bengongneng", "jikaifang", "friend_count_full", "is_your_friend"});
    tables.add<NewOpenLevelConfig>({.Friend = 5});
    tables.add<AttributeLimitConfig>({.MaxFriend = 2});
    friends().loadFriendInfo({.playerId = 1, .nickname = "A"});
    // The level is still below 5. The prompt puts the needed level between two texts, giving
    // "bengongneng5jikaifang".
    EXPECT_FALSE(friends().sendFriendRequest(true, 3, ""));
    user().level = 5;
    EXPECT_FALSE(friends().sendFriendRequest(false, 0, "A"));
    // With false the request goes by name, so id 1 does not matter although it is a friend's.
    // Names are compared with their case, so "a" is a stranger beside "A". On the wire it is a
    // two-byte length and the letter, 01 00 61.
    EXPECT_TRUE(friends().sendFriendRequest(false, 1, "a"));
    friends().loadFriendInfo({.playerId = 2});
    // The second friend reaches MaxFriend, so even a stranger is refused now.
    EXPECT_FALSE(friends().sendFriendRequest(true, 3, ""));
    EXPECT_THAT(outlets.take(), ElementsAre("message bengongneng5jikaifang", "message is_your_friend",
                                            "237/13 01 00 61", "message friend_count_full"));
}

TEST_F(Social, FlowerBoardsBeginWithThePlayer)
{
    for (const auto& [id, rank] : {std::pair{1, 5}, {2, 0}, {3, 2}})
        friends().loadFriendInfo({.playerId = id, .flowerRank = rank});
    friends().updateDayFlowerBoard({{.playerId = 4, .flowers = 9}, {.playerId = 7, .flowers = 3}, {.playerId = 5}});
    // The player, 7, leads without having been loaded as a friend. Then come the ranks upwards, 2
    // for friend 3 and 5 for friend 1, and rank 0 counts as unranked and goes last.
    EXPECT_THAT(column(friends().getVecFriendFlowerBoardInfo(), &FlowerBoardInfo::playerId), ElementsAre(7, 3, 1, 2));
    // Player 7 stands before 4 despite having fewer flowers, and 5, who has none, is left out.
    EXPECT_THAT(column(friends().getVecDayFlowerBoardInfo(), &FlowerBoardInfo::playerId), ElementsAre(7, 4));

    // A ranked friend that is swapped forward leaves the unranked one it displaced behind the others.
    friends().reset();
    for (const auto& [id, rank] : {std::pair{1, 0}, {2, 0}, {3, 1}})
        friends().loadFriendInfo({.playerId = id, .flowerRank = rank});
    // Friend 3 trades places with friend 1, which turns 1, 2, 3 into 3, 2, 1 behind the player.
    EXPECT_THAT(column(friends().getVecFriendFlowerBoardInfo(), &FlowerBoardInfo::playerId), ElementsAre(7, 3, 2, 1));
}

TEST_F(Social, UnreadMailComesFirst)
{
    for (const auto& [id, read] : {std::pair{7, true}, {9, false}, {4, false}, {4, true}})
        mailbox().receiveMail({.mailId = id, .isRead = read});
    mailbox().setTempBag({SGoods::item(1, 1)});
    // Mail 7 came first but is read, so 9 and 4 go ahead of it. The repeated id 4 makes no second
    // entry.
    EXPECT_THAT(column(mailbox().getMailList(), &MailInfo::mailId), ElementsAre(9, 4, 7));
    // Mails 9 and 4 count, and the filled temp bag counts as one more. The second mail 4 did not
    // mark the first as read, or the sum would be 2.
    EXPECT_EQ(mailbox().getNotReadMailCount(), 3);
}

TEST_F(Social, GuildListsKeepTheirOrdersAndTheStoveItsTenPositions)
{
    gang().setMyGangInfo(
        true, {.members = {{.playerId = 1, .nickname = "c"}, {.playerId = 2, .nickname = "z", .banggong = 4}}});
    gang().addNewMember(3, "b", 1);
    EXPECT_THAT(column(gang().getMyGangInfo().members, &GangPersonInfo::playerId), ElementsAre(2, 3, 1));
    // This makes member 1 equal to member 2, who has led with 4 so far.
    gang().setBanggong(1, 4);
    EXPECT_EQ(gang().getGangPersonInfo(1).order, 1);

    gang().setGangList({{.gangId = 1, .rank = 2}, {.gangId = 2, .rank = 2}, {.gangId = 3, .rank = 1}});
    // The lower rank number comes first; gangs 1 and 2 share rank 2 and stay in the order given.
    EXPECT_THAT(column(gang().getVecGangBriefInfo(), &GangBriefInfo::gangId), ElementsAre(3, 1, 2));

    // Positions run from 0 to 9. The ones just outside at either end are refused with a logged
    // check, so the player is not yet winding.
    gang().setBlastInfo(10, {.playerId = 7});
    gang().setBlastInfo(-1, {.playerId = 7});
    EXPECT_FALSE(gang().getIsMeWinding());
    gang().setBlastInfo(9, {.playerId = 7});
    EXPECT_TRUE(gang().getIsMeWinding());
    // Position 9 is taken already, so the loop fills 0 to 8 and the stove must not count as full
    // before the last of them.
    for (int position = 0; position < GangManager::kBlastPositions - 1; ++position) {
        EXPECT_FALSE(gang().getIsBlastPositionFull()) << position;
        gang().setBlastInfo(position, {.playerId = 20 + position});
    }
    EXPECT_TRUE(gang().getIsBlastPositionFull());

    // An unknown member gives an empty record with id 0 and a failed check, not an error that
    // stops the caller.
    EXPECT_EQ(gang().getGangPersonInfo(9).playerId, 0);
    EXPECT_THAT(log.failedChecks(), ElementsAre("no stove position 10", "no stove position -1", "playerId not exist"));
}

TEST(GuildRecords, AStoveNoticeCarriesTheFieldsOfItsKind)
{
    using Kind = StoveNoticeStruct::Kind;
    // After the kind byte come two numbers of four bytes and a list with a two-byte count.
    EXPECT_TRUE(
        isOnWire(StoveNoticeStruct{Kind::Produced, 1, 2, {{3, 4}}}, "01 01000000 02000000 0100 03000000 04000000"));
    EXPECT_TRUE(
        isOnWire(StoveNoticeStruct{.kind = Kind::DrugTaken, .nickname = "a", .drugId = 5}, "03 0100 'a' 05000000"));
    // Kind 4 has its byte alone on the wire, so the count of 1 is left out.
    EXPECT_TRUE(isOnWire(StoveNoticeStruct{.kind = Kind{4}, .count = 1}, "04"));
}

} // namespace
} // namespace wuxia::test
