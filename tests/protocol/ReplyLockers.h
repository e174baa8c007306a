/*
 * Holds a constexpr table that gives, for a message with its handler and sample bodies, what
 * becomes of the hold on the input locker. The builders push and reply make a plain row, and the
 * chained methods of the row type return changed copies of it, so that each row is one constant
 * expression. A row can describe up to four paths: success, a code unknown to the handler, one
 * refusal that it knows, and success in another scene. Bodies are text in hexadecimal and not
 * bytes, so whoever uses a row has to convert them first.
 */
#pragma once

#include "protocol/Fields.h"

#include <optional>
#include <string_view>

/// What every message of the game's families does to the input locker: a request takes a hold on it, and the handler
/// of its answer releases that hold on some paths and keeps it on others. The bodies are spelt as `test::hex` reads
/// them. A message that comes unasked keeps the locker, since a hold that is up belongs to a request still waiting.
namespace wuxia::test {

// Hidden says that the hold is gone after the handler has run, Kept that it is still as it was.
// Hidden comes first and so has the value zero, which is what a Locker left out of an aggregate
// initialiser becomes: a row built without its success value would claim a release, and the
// compiler need not complain.
enum class Locker : std::uint8_t { Hidden, Kept };

/// The scene in which a row's locker paths hold.
enum class Scene : std::uint8_t { City, Campaign, Arena, Tower };

/// What the answer finds waiting besides the hold.
enum class Waiting : std::uint8_t {
    // The default, for an answer that needs nothing but the hold. Only three rows ask for one of
    // the others, through finding: {245, 1059} and {255, 1060} for a fight record, {245, 1064} for
    // the board.
    Nothing,
    /// A fight record asked for from the report list or the melee board.
    FightRecord,
    /// The arena's top-players board is open.
    TopPlayers,
};

/// A refusal that the game lives with.
struct SoftPath {
    // The complete message with its result, because some refusals carry more than a code. {2, 23}
    // is refused with f603, which is 1014, and eight further bytes that belong to the answer,
    // while {252, 6} is refused with de05, 1502, and nothing else. A body cut down to the code
    // would not be the message that the first of these handlers gets.
    std::string_view body;
    // Hidden in each row whose success releases the hold as well, since such a refusal also ends
    // the request. Kept stands in {235, 4}, {237, 4} and {237, 14} only, whose success leaves the
    // locker alone too.
    Locker after;
};

// One message and what the paths of its handler leave of the hold. The type is an aggregate so
// that push and reply can use designated initialisers; these have to follow the order of the
// members, so reordering members can break both builders, and a constructor would. The first four
// members have no default and are set by both builders. The others default to the plainest case:
// no failing code, no known refusal, the city, nothing waiting and a message in one piece.
struct ReplyLocker {
    // The main and the sub number, as in {2, 13}. Rows are grouped by family and not sorted, 254
    // standing after 262, so a search must not count on rising ids.
    MessageId id;
    std::string_view handler;
    /// The success body, or the whole message of one that carries no result.
    std::string_view body;
    // The hold after body has been handled in scene. When an answer comes as several messages,
    // only the one that ends it is Hidden: {254, 4}, {254, 6} and {254, 7} keep the hold and {254,
    // 8} releases it. A release in one of the earlier messages would drop the hold while the rest
    // of the answer is still to come.
    Locker success;
    /// After a code that the handler does not handle; none for a message without a result.
    std::optional<Locker> failing = std::nullopt;
    // This is 999 with its low byte first, one below the success code 1000, e803. It suits a
    // handler whose message begins with a 16-bit result; where the result has another place,
    // another width or codes of its own, failingWith puts other bytes here. In a row made by push
    // the value has no meaning, because failing is empty there.
    std::string_view failBody = "e703";
    // Needed because the known refusal cannot be read off the other two paths. {241, 1061}
    // releases the hold on success and on de05, a full bag, but keeps it on e703; without this
    // member, the row would suggest that every code other than success keeps it.
    std::optional<SoftPath> soft = std::nullopt;
    // Changed only through in. The two city rows that call in, {2, 13} and {2, 15}, name the value
    // that is already here, because what they are after is the second argument, the hold outside
    // the city.
    Scene scene = Scene::City;
    /// After success in another scene (the campaign for a row of the city, else the city), for a row whose locker
    /// depends on its scene.
    std::optional<Locker> elsewhere = std::nullopt;
    // A state that has to be set up before the answer arrives, not something the answer brings.
    // The success of {245, 1059} is the replay of a record, so that row makes sense only when a
    // record has been asked for.
    Waiting waiting = Waiting::Nothing;
    // True where the message travels as parts with a flag byte in front, the way sendInParts cuts
    // them. The body in the row is still the joined message without any flag: {245, 1059} begins
    // with its result, e803. It therefore has to be cut into parts before it can be fed to a
    // receiver that joins them.
    bool sentInParts = false;

    // Changes the bytes of the unknown code and leaves the expected hold as reply has set it. {3,
    // 23} has a result of one byte with 00 for success, so its failure is 02; the default would
    // have its first byte taken for the whole result. {2, 13} sends a four-byte number before its
    // result, so its failure is 04000000 02. {1, 11} has the usual width but takes a code of its
    // own, 6b00, which is 107.
    constexpr ReplyLocker failingWith(std::string_view bytes) const
    {
        // A copy is changed and returned, since the method is const and is called on the temporary
        // that push, reply or an earlier link of the chain has made. The result must therefore be
        // used; calling the method for its effect alone does nothing. The five methods set
        // different members, so the order of the links does not matter: {245, 1062} names its
        // refusal before its scene, and the reverse would give the same row.
        ReplyLocker row = *this;
        // Only the view is stored, not the text. In the constexpr table it has to point to
        // something with static lifetime, which the literals have.
        row.failBody = bytes;
        return row;
    }
    // Records the refusal that the handler knows, beside the unknown code of failBody. In {2, 19}
    // the second byte is the result: 02 01 is the unknown code and keeps the hold, while 02 06
    // with two amounts behind it is the known refusal and releases it. A row has room for one such
    // refusal, so a second call replaces the first instead of adding to it.
    constexpr ReplyLocker refusing(std::string_view bytes, Locker after) const
    {
        ReplyLocker row = *this;
        // Both members are given on purpose: without after, the refusal would count as Hidden, the
        // zero value.
        row.soft = SoftPath{bytes, after};
        return row;
    }
    // The first argument is the scene of the row's own paths, the second the hold after the same
    // success body in the other scene. The other scene is not passed, it follows from the first:
    // the campaign for City, the city for the rest. So {2, 13} releases the hold in the city and
    // keeps it in the campaign, and {245, 1051} releases it in the arena and keeps it in the city.
    // {243, 1055} passes Hidden, because its answer releases the hold in the tower and in the city
    // alike.
    constexpr ReplyLocker in(Scene where, std::optional<Locker> otherwise) const
    {
        ReplyLocker row = *this;
        row.scene = where;
        // Empty would mean that the row says nothing about another scene. Each row that calls this
        // method gives a value, so only rows that do not call it are empty here.
        row.elsewhere = otherwise;
        return row;
    }
    // Names what the request has left open besides its hold. For {245, 1059} the three results
    // then differ: success goes on to the replay and releases the hold, an unknown code keeps it,
    // and fc05, which is 1532, releases it although there is nothing to replay. The member holds a
    // single value, so a row cannot ask for a fight record and the board at once.
    constexpr ReplyLocker finding(Waiting what) const
    {
        ReplyLocker row = *this;
        row.waiting = what;
        return row;
    }
    // Called by {245, 1059}, {245, 1064}, {249, 1053} and {255, 1060}. The mark tells how a
    // message travels and not how long it is: the sample bodies are far below the 2000 bytes at
    // which sendInParts cuts, so each of them goes as one part with the flag 2. A message marked
    // wrongly would have its first byte, e8, taken for a flag, or a flag taken for the start of
    // its result.
    constexpr ReplyLocker inParts() const
    {
        ReplyLocker row = *this;
        row.sentInParts = true;
        return row;
    }
};

/// A message that carries no result.
constexpr ReplyLocker push(MessageId id, std::string_view handler, std::string_view body, Locker after)
{
    // The hold goes into success, as the only path there is, and failing stays empty, so there is
    // no failure to try. Kept suits a message that nobody has asked for; Hidden suits one that
    // closes a longer answer, as {251, 6} does after {251, 2} to {251, 5}. An empty body, as in
    // {1, 10}, is a real message without any bytes and not a gap in the row.
    return {.id = id, .handler = handler, .body = body, .success = after};
}

/// One whose handler reads a result first.
constexpr ReplyLocker reply(MessageId id, std::string_view handler, std::string_view body, Locker success,
                            Locker failing)
{
    // The last two arguments have the same type, so swapping them still compiles. The table uses
    // three pairs: Hidden, Hidden for a handler that releases the hold whatever the result;
    // Hidden, Kept for one that does not release it on a code it does not know; and Kept, Kept for
    // one that leaves it alone. No row has Kept, Hidden, so that pair in a new row hints at
    // swapped arguments. A known refusal, a scene or a waiting state is then chained onto the row
    // returned.
    return {.id = id, .handler = handler, .body = body, .success = success, .failing = failing};
}

namespace lockers {

using enum Locker;

// Rows do not depend on each other, so a new message can go anywhere within its family. To trace
// one, take {256, 4}: e803 with its amounts releases the hold, the default e703 keeps it, and
// a20f, which is 4002, releases it as the known refusal, with amounts of its own behind the code.
// Handler names begin with On in some families and with on in others, and a comparison of string
// views tells the two apart. Being inline, the table is one object however many sources include
// it.
inline constexpr ReplyLocker kRows[] = {
    // Login and the first state: none of these touches the locker.
    push({1, 2}, "OnSUB_S_REQ_CHARACTER_INFO_SUCCESS",
         "01000000 0200 'Li' 0200000000000000 0300000000000000 0400000000000000 0500000000000000 "
         "06000000 07000000 "
         "08000000 09000000 10000000 11000000 01 00000000 00 14000000 15000000 1600000000000000 "
         "1700000000000000 18 "
         "19000000 01 20 21000000 22000000 23000000 24000000 25 2600000000000000 2700000000000000 "
         "2800000000000000 "
         "2900000000000000",
         Kept),
    push({1, 3}, "OnSUB_S_BUILD_INSTANCE", "0100 01000000 02000000 0000000000000000 00", Kept),
    push({1, 4}, "OnSUB_S_HILL_TEC", "", Kept),
    push({1, 10}, "OnSUB_S_SEND_CHARACTER_INFO_FINISH", "", Kept),
    reply({1, 11}, "OnSUB_S_REQ_CHARACTER_INFO_ERROR", "6900", Kept, Kept).failingWith("6b00"),
    push({1, 12}, "OnSUB_S_XINFA_START", "09000000 01000100 01 03000000", Kept),
    push({1, 13}, "OnSUB_S_XINFA_BAG", "0000", Kept),
    push({1, 14}, "OnSUB_S_XINFA_FINISH", "", Kept),
    push({1, 15}, "OnSUB_S_DROP_HERO_LIST", "0100 07000000", Kept),
    push({1, 100}, "OnSUB_S_HERO_LIST", "0000", Kept),
    push({1, 101}, "OnSUB_S_COPY_INFOS", "0100 0900 01 04 030201030000", Kept),
    push({1, 102}, "OnSUB_S_METHOD_INFO", "0900 0000", Kept),
    push({1, 103}, "OnSUB_S_INN_INFO", "05000000 0600000000000000 01 0700000000000000", Kept),
    push({1, 104}, "OnSUB_S_META_SPIRIT", "0100 01000000 02000000 03000000 0400000000000000 0500000000000000", Kept),
    push({1, 105}, "OnSUB_S_BAG_INFO", "0100 05 ffff 02000000 03000000 0400 06000000", Kept),
    push({1, 106}, "OnSUB_S_TOWER_INFO", "0100 02 03 04 0100 05000000 06000000 0100 07000000", Kept),
    push({1, 107}, "OnSUB_S_TASK_INFO", "01 0300 04000000 01 00", Kept),
    push({1, 108}, "OnSUB_S_GUIDE_INFO", "01 e9030000", Kept),
    push({1, 109}, "OnSUB_S_CREAM_COPY_INFO", "0100 09000000 01 020300000000", Kept),
    push({1, 110}, "OnSUB_S_COPY_INFO", "0100 07000000", Kept),
    push({1, 111}, "OnSUB_S_TWELFTH_REWARD", "0100 07000000", Kept),
    push({1, 112}, "OnSUB_S_PLAYER_POEM", "00 01 02 03 04", Kept),
    push({1, 120}, "OnSUB_S_PRE_LOGON_SUCCESS", "00 02", Kept),
    push({1, 200}, "OnSUB_S_GAMESVR_MAINTAIN", "", Kept),

    // The city's buildings and the market.
    reply({2, 2}, "OnSUB_S_BUY_UPGRADE_BUILD_COUNT", "e803 02 0300000000000000", Hidden, Kept),
    // Released where the city map is, which its requests come from.
    reply({2, 13}, "OnSUB_S_BUILD_CREATE", "04000000 00 0100000000000000 0200000000000000", Hidden, Kept)
        .failingWith("04000000 02")
        .in(Scene::City, Kept),
    reply({2, 15}, "OnSUB_S_BUILD_LEVEL_UP", "05000000 00 0900000000000000 01 0200000000000000 0300000000000000",
          Hidden, Kept)
        .failingWith("05000000 02")
        .in(Scene::City, Kept),
    push({2, 16}, "OnSUB_S_BUILD_LEVEL_UP_FINISH", "0100 05000000 02000000", Kept),
    push({2, 17}, "OnSUB_S_SYNC_VOLATILE_DATA", "0100000000000000 0200000000000000 03000000", Kept),
    reply({2, 19}, "OnSUB_S_HILL_TEC_LEVEL_UP", "02 00 0900000000000000 0300000000000000 0400000000000000", Hidden,
          Kept)
        .failingWith("02 01")
        .refusing("02 06 0300000000000000 0400000000000000", Hidden),
    push({2, 20}, "OnSUB_S_HILL_TEC_LEVEL_UP_FINISH", "01 02 03000000", Kept),
    push({2, 21}, "OnSUB_S_NEW_BUILD_BY_BANNERET", "01 04000000 01000000", Kept),
    reply({2, 23}, "OnSUB_S_KILL_LEVEL_UP_TIME", "e803 0900000000000000 00 05000000 02000000 0300000000000000", Hidden,
          Hidden)
        .refusing("f603 0900000000000000", Hidden),

    // The user record.
    reply({3, 23}, "OnSUB_S_ASSIGN_PEASANT_RESULT", "00 01000000 02000000 03000000 04000000", Hidden, Kept)
        .failingWith("02"),
    reply({3, 25}, "OnSUB_S_BUY_PEASANT_RESULT", "00 0100000000000000 02000000 03000000 04000000", Hidden, Kept)
        .failingWith("02"),
    push({3, 26}, "OnSUB_S_ADD_PRESTIGE", "01000000 02000000", Kept),
    push({3, 27}, "OnSUB_S_SERVER_TIME", "0200000001000000", Kept),
    reply({3, 29}, "OnSUB_S_TAKE_SALARY", "e803 0100000000000000 0200000000000000", Hidden, Kept),
    reply({3, 31}, "OnSUB_S_BORROW_PEASANT", "e803 01000000 02000000", Hidden, Kept),
    reply({3, 35}, "OnSUB_S_UPDATE_NAME", "e803 01 02000000 0200 'Li'", Kept, Kept),
    reply({3, 37}, "OnSUB_S_SET_NAME", "e803 01 02000000 0200 'Li'", Hidden, Hidden).refusing("4506", Hidden),
    push({3, 38}, "OnSUB_S_FREE_PEASANT", "01000000 02000000", Hidden),
    push({50, 2}, "OnSUB_S_SET_COIN", "0100000000000000 0200000000000000 03000000 04000000 05000000", Hidden),

    // The campaign's gates and their story.
    reply({201, 1002}, "OnSUB_S_REQ_COPY_START", "e803 2800 0000 0000", Hidden, Kept).in(Scene::Campaign, Kept),
    reply({201, 1008}, "OnSUB_S_REP_COPY_GATE_FINISH", "e803 00", Kept, Kept),
    push({201, 1009}, "OnSUB_S_REQ_DAY_COPY_CREAM_INFO", "", Kept),
    reply({201, 1011}, "OnSUB_S_REP_CREAM_COPY_RESET", "e803 6500 0000 0900000000000000", Hidden, Kept)
        .in(Scene::Campaign, Kept),
    reply({201, 1013}, "OnSUB_S_REQ_TWELFTH",
          "e803 0200 0300000000000000 0400000000000000 0500000000000000 0600000000000000 00", Hidden, Hidden),
    reply({201, 1015}, "OnSUB_S_REQ_SWEEP",
          "e803 01 65000000 02 14520000 03 04000000 01 05000000 0700000000000000 0800000000000000 "
          "0900000000000000 "
          "06000000 00 00 0a000000 0b000000 0c000000",
          Hidden, Kept),
    reply({247, 2}, "OnSUB_S_SET_PROGRESS", "e803", Kept, Kept),
    reply({247, 4}, "OnSUB_S_SET_GATE_PROGRESS", "e803", Kept, Kept),

    // Formation methods and spirits.
    reply({211, 1012}, "OnSUB_S_REQ_METHOD_UP_LEVEL", "e803 0200 0500000000000000", Hidden, Hidden)
        .refusing("0004 0200 0500000000000000", Hidden),
    push({211, 1013}, "OnSUB_S_METHOD_UP_LEVEL_FINISH", "0100 0200 0700", Kept),
    reply({211, 1015}, "OnSUB_S_SET_BATCH_METHOD", "e803", Kept, Kept),
    // A refused finish would otherwise leave the locker up with no answer to come: the refusal releases it too.
    reply({211, 1017}, "OnSUB_S_KILL_METHOD_LEVEL_UP_TIME", "e803 0500000000000000 0200 0700 0900000000000000", Hidden,
          Kept)
        .refusing("f603 0500000000000000", Hidden),
    reply({211, 1019}, "OnSUB_S_SET_LAST_METHOD", "e803", Kept, Kept),
    reply({230, 1031}, "OnSUB_S_REQ_PRODUCE_META",
          "e803 0200 07000000 0500000000000000 0600000000000000 0700000000000000 0800000000000000 "
          "0900000000000000",
          Hidden, Kept)
        .refusing("1204 0200 07000000 0500000000000000 0600000000000000 0700000000000000 0800000000000000 "
                  "0900000000000000",
                  Hidden),
    reply({230, 1033}, "OnSUB_S_REP_PRODUCE_ALL_META", "e803 0000 0500000000000000 0600000000000000 0700000000000000",
          Hidden, Kept)
        .refusing("1204 0000 0500000000000000 0600000000000000 0700000000000000", Hidden),
    reply({230, 1041}, "OnSUB_S_META_REMOVE_COOLING", "e803 0500000000000000 0200 0900000000000000", Hidden, Kept)
        .refusing("f603 0500000000000000", Hidden),
    push({230, 1042}, "OnSUB_S_META_COOLING_END", "0100 0200", Kept),
    reply({230, 1044}, "OnSUB_S_META_REMOVE_ALL_COOLING", "e803 0500000000000000 0100 0200 0900000000000000", Hidden,
          Kept)
        .refusing("f603 0500000000000000", Hidden),
    reply({230, 1051}, "OnSUB_S_REQ_LEVELUP_META",
          "e803 0200 07000000 0500000000000000 0600000000000000 0700000000000000", Hidden, Kept)
        .refusing("1204 0200 07000000 0500000000000000 0600000000000000 0700000000000000", Hidden),
    reply({230, 1061}, "OnSUB_S_ASSIGN_META", "e803 0200 07000000 09000000 0100 0200 04000000", Hidden, Kept),
    reply({230, 1063}, "OnSUB_S_ASSIGN_FULL_META", "e803 0000 0100 0200 04000000", Hidden, Kept),
    reply({230, 1071}, "OnSUB_S_UNASSIGN_META", "e803 09000000 0200 04000000", Hidden, Kept)
        .refusing("1904 09000000 0200 04000000", Hidden),

    // Heroes.
    reply({221, 1017}, "OnSUB_S_REP_HERO_COME_BACK", "e803 07000000", Hidden, Hidden),
    reply({221, 1020}, "OnSUB_S_REP_HERO_EQUIP_SET", "e803 07000000 0b000000 00000000 00000000 00000000 00 00000000",
          Hidden, Kept)
        .refusing("de05", Hidden),
    reply({221, 1022}, "OnSUB_S_REQ_HERO_SKILL_UPGRADE", "e803 07000000 01 04000000 f401000000000000 00", Hidden,
          Hidden),
    reply({221, 1024}, "OnSUB_S_REQ_HERO_DEL", "e803 07000000 0000 28000000 f401000000000000", Hidden, Kept),
    reply({221, 1026}, "OnSUB_S_REQ_HERO_SKILL_STUDY", "e803 07000000 02 47000000 f401000000000000 00", Hidden, Hidden),
    reply({221, 1028}, "OnSUB_S_EXPAND_MAX_HERO_NUM", "e803 0b000000 2c01000000000000", Hidden, Kept),
    reply({221, 1032}, "OnSUB_S_REP_HERO_XUAN_RANK_UPGRADE", "e803 07000000 0300 14000000 0a000000", Hidden, Kept),
    reply({221, 1033}, "OnSUB_S_REQ_HERO_LEVEL_UPGRADE", "e803 0000", Kept, Kept),
    reply({221, 1035}, "OnSUB_S_SEND_POWER",
          "e803 07000000 0100 00000000 0000 01000000 00000000 46000000 01000000 00000000 00000000 "
          "08000000 1e00 "
          "b0040000 0200 03000000 96000000 50000000 05000000 51000000 02000000 00000000 00 0000 "
          "00000000",
          Hidden, Hidden),
    reply({221, 1037}, "OnSUB_S_HERO_REJOIN", "e803 07000000 2c01000000000000", Hidden, Hidden),
    reply({221, 1039}, "OnSUB_S_APTITUDE_ADD_EXP", "e803 07000000 04000000 84030000 00000000 00000000 00 00", Hidden,
          Hidden),
    // It comes unasked: the hold that is up is another request's.
    reply({221, 1041}, "OnSUB_S_APTITUDE_LEVEL_UP", "e803 07000000 05000000 0c000000 c8000000 0300 0500", Kept, Kept),

    // The inn.
    push({231, 1}, "OnSUB_S_RESET_INN", "05000000 0504030201000000", Kept),
    reply({231, 3}, "OnSUB_S_INN_REFRESH", "e803 02 00 00 00 00 0100000000000000 0000000000000000 01", Hidden, Hidden),
    reply({231, 7}, "OnSUB_S_IMPROVE_HERO", "e803 b1ad0100 03 01 07000000 64000000 0000 ffff", Hidden, Hidden),

    // The market's purchases.
    push({232, 1}, "OnSUB_S_BUY_RES_COUNT", "01000000 02000000 03000000 04000000", Kept),
    reply({232, 4}, "OnSUB_S_BUY_COPPER", "e803 0100000000000000 0200000000000000 03000000", Hidden, Hidden)
        .refusing("3804", Hidden),
    reply({232, 6}, "OnSUB_S_BUY_STONE", "e803 0400000000000000 0500000000000000 06000000", Hidden, Hidden)
        .refusing("3804", Hidden),
    reply({232, 8}, "OnSUB_S_BUY_LUMBER", "e803 0700000000000000 0800000000000000 09000000", Hidden, Hidden)
        .refusing("3904", Hidden),
    reply({232, 10}, "OnSUB_S_BUY_THEW", "e803 82000000 c201000000000000 02000000", Hidden, Hidden)
        .refusing("3904", Hidden),

    // Hearts.
    reply({233, 2}, "OnSUB_S_FIND_XINFA", "e803 01 00 00 8813000000000000 0d000000 66000000", Hidden, Hidden)
        .refusing("1705", Hidden),
    reply({233, 4}, "OnSUB_S_AUTO_FIND_XINFA", "e803 0100 66000000 03 00 02 8813000000000000 0d000000", Hidden, Hidden),
    reply({233, 6}, "OnSUB_S_PICK_XINFA", "e803 01000000 02000000 03000000 8813000000000000 0c000000", Hidden, Hidden),
    reply({233, 8}, "OnSUB_S_PICK_ALL_XINFA", "e803 8813000000000000 0c000000 0100 01000000 02000000 03000000", Hidden,
          Hidden),
    reply({233, 10}, "OnSUB_S_SET_CASH_MODE", "e803 04 5802000000000000 00000000 01000000", Hidden, Hidden),
    reply({233, 12}, "OnSUB_S_SELL_RUBBISH", "e803 8813000000000000 0100 29000000", Hidden, Hidden),
    reply({233, 14}, "OnSUB_S_DRAG_TO_BAG_POS", "e803 00000000 29000000 c9ea0000 03000000 fa000000 07000000 01", Hidden,
          Hidden),
    reply({233, 16}, "OnSUB_S_DRAG_TO_EQUIP_POS", "e803 29000000 ea030000 03000000 00000000", Hidden, Hidden),
    reply({233, 18}, "OnSUB_S_AUTO_SYNTHE_XINFA", "e803 00000000 0000", Hidden, Hidden),
    reply({233, 20}, "OnSUB_S_BUY_XINFA", "e803 14000000 33000000 c9ea0000 01000000 00000000 08000000", Hidden, Hidden),
    // Locking is sent without a hold, so its answer has none to release.
    reply({233, 22}, "OnSUB_S_LOCK_XINFA", "e803 29000000 00", Kept, Kept),
    push({233, 23}, "OnSUB_S_ADD_XINFA", "01 33000000 c9ea0000 02000000 1e000000 08000000", Kept),
    reply({233, 26}, "OnSUB_S_CLEAN_UP", "e803 0100 29000000 01000000", Hidden, Hidden),
    reply({233, 28}, "OnSUB_S_CUSTOM_SYNTHE_XINFA", "e803 00000000 0000 0000", Hidden, Hidden),
    push({233, 29}, "OnSUB_S_RESET_FREETIMES", "", Kept),

    // Chat and notices.
    push({235, 1}, "OnSUB_S_SYSTEM", "07000000 6400000000000000 00", Kept),
    reply({235, 4}, "OnSUB_S_CHAT",
          "e803 02 09000000 6400000000000000 0200 'hi' 0300 'bob' 05000000 1e000000 01 02000000", Kept, Kept)
        .refusing("7000", Kept),
    push({235, 5}, "OnSUB_S_LOGON_CHAT",
         "e803 09000000 0300 'bob' 05000000 1e000000 01 6400000000000000 0200 'hi' 01 02000000", Kept),
    push({235, 6}, "OnSUB_S_LOGON_CHAT_FINISH", "", Kept),
    push({236, 1}, "OnSUB_S_RULE_TRIGGER", "07000000 03 0900000000000000 00", Kept),

    // Friends and flowers.
    push({237, 1}, "OnSUB_S_FRIEND_FINISH", "", Kept),
    push({237, 2}, "OnSUB_S_RECV_FLOWER", "09000000 0300 'bob' 0100 6400000000000000", Kept),
    push({237, 3}, "OnSUB_S_FRIENDSHIP",
         "09000000 0300 'bob' 01 05000000 1e000000 01 6400000000000000 d0070000 02000000 28000000 "
         "0000",
         Kept),
    reply({237, 4}, "OnSUB_S_FRIEND_CHAT", "e803 09000000 4d000000 01 6400000000000000 0200 'hi'", Kept, Kept)
        .refusing("7000", Kept),
    push({237, 5}, "OnSUB_S_FRIEND_REQ", "09000000 0300 'bob' 6400000000000000", Kept),
    push({237, 6}, "OnSUB_S_FRIEND_LOGON", "09000000 6400000000000000", Kept),
    push({237, 7}, "OnSUB_S_FRIEND_LONGOUT", "09000000", Kept),
    reply({237, 10}, "OnSUB_S_RECOMMEND_FRIEND", "e803 00", Kept, Kept),
    reply({237, 12}, "OnSUB_S_ADD_FRIEND_BY_ID", "e803", Kept, Kept),
    // The search by name is sent without a hold, so its answer has none to release.
    reply({237, 14}, "OnSUB_S_ADD_FRIEND_BY_NAME", "e803", Kept, Kept).refusing("2d05", Kept),
    reply({237, 19}, "OnSUB_S_SEND_FLOWER", "e803 c800000000000000 01 04 5a00000000000000", Hidden, Hidden)
        .refusing("2905", Hidden),
    reply({237, 21}, "OnSUB_S_DAY_FLOWER_LIST", "e803 0000 ffff 00000000", Kept, Kept),
    reply({237, 23}, "OnSUB_S_WEEK_FLOWER_LIST", "e803 0000 0400 0c000000", Kept, Kept),
    reply({237, 26}, "OnSUB_S_DEL_FRIEND", "e803 09000000", Hidden, Hidden),
    push({237, 27}, "OnSUB_S_DELETED_FRIEND", "09000000", Kept),
    reply({237, 29}, "OnSUB_S_FLOWRER_FIGHT", "e803 0000", Kept, Kept),
    reply({237, 30}, "OnSUB_S_AGREE_ADD_FRIEND", "e803 09000000", Hidden, Hidden).refusing("3205", Hidden),

    // Daily tasks, task chains and the guide.
    push({238, 1}, "OnSUB_S_CLEAR", "", Kept),
    push({238, 2}, "OnSUB_S_TASK", "09000000 0100 01000000 0200 03000000", Kept),
    push({238, 3}, "OnSUB_S_REWARD", "0100 01000000 02", Kept),
    reply({238, 5}, "OnSUB_S_TAKE_REWARD", "e803 04000000 00 00 00", Hidden, Hidden).refusing("de05", Hidden),
    reply({244, 1050}, "OnSUB_S_REP_TASK_START", "e803 01 0300 04000000 01 02", Kept, Kept),
    reply({244, 1051}, "OnSUB_S_REP_TASK_STATUS", "e803 01 0300 04000000 01", Kept, Kept),
    reply({244, 1053}, "OnSUB_S_REP_TASK_REWARD", "e803 0300 00 00", Hidden, Kept),
    reply({244, 1055}, "OnSUB_S_REP_TASK_SEE", "e803 0300", Kept, Kept),
    reply({246, 1051}, "OnSUB_S_REP_PLAYER_GUIDE",
          "e803 0100000000000000 0200000000000000 0300000000000000 0400000000000000 05000000 00", Kept, Kept),

    // Mail.
    push({240, 1}, "OnSUB_S_NEW_MAIL", "0000 0000", Kept),
    push({240, 2}, "OnSUB_S_TEMP_BAG", "00", Kept),
    reply({240, 4}, "OnSUB_S_DEL_MAIL", "e803 0900", Hidden, Hidden),
    // The server deletes all mail of its own accord: the hold that is up is another request's.
    reply({240, 6}, "OnSUB_S_DEL_ALL_MAIL", "e803", Kept, Kept),
    reply({240, 8}, "OnSUB_S_READ_MAIL", "e803 09000000 00 00 00", Hidden, Hidden).refusing("de05", Hidden),
    reply({240, 10}, "OnSUB_S_PICK_TEMP_BAG", "e803 00 00 00", Hidden, Hidden).refusing("2105", Hidden),

    // Bag items and equipment.
    reply({241, 1051}, "OnSUB_S_REP_GOOD_SELL", "e803 07000000 0200 e803000000000000", Hidden, Kept),
    reply({241, 1053}, "OnSUB_S_REP_GOOD_USE",
          "e803 07000000 08000000 09000000 0100000000000000 0200000000000000 0300000000000000 "
          "0400000000000000 "
          "0500000000000000 0600000000000000 0700000000000000 0800000000000000 0900000000000000 "
          "0a00000000000000 0000 00",
          Hidden, Kept)
        .refusing("3304", Hidden),
    reply({241, 1055}, "OnSUB_S_REP_GOOD_POS", "e803 07000000 08000000 1000", Hidden, Kept),
    reply({241, 1057}, "OnSUB_S_REP_OPEN_GAME_BAG", "e803 0f000000 00000000 8403000000000000", Hidden, Kept),
    reply({241, 1059}, "OnSUB_S_REP_ORDER_GAME_BAG", "e803 0000", Hidden, Kept),
    reply({241, 1061}, "OnSUB_S_USE_EXPDAN",
          "e803 0100000000000000 0200000000000000 a10f0000 09000000 01 05000000 06000000", Hidden, Kept)
        .refusing("de05", Hidden),
    reply({242, 1051}, "OnSUB_S_REQ_EQUIP_STRONG", "e803 01 0c 07000000 0d00 0100000000000000 0200000000000000", Hidden,
          Kept),
    reply({242, 1053}, "OnSUB_S_REQ_EQUIP_COMBINE", "e803 01 00000000 09000000 3200000000000000 00", Hidden, Kept)
        .refusing("de05", Hidden),

    // The trial tower.
    reply({243, 1002}, "OnSUB_S_GET_REWARD",
          "e803 01 00 00000000 00000000 "
          "000000000000000000000000000000000000000000000000000000000000000000000000 00 "
          "00000000 00000000 000000000000000000000000000000000000000000000000000000000000000000000000 "
          "00 00000000 "
          "00000000 000000000000000000000000000000000000000000000000000000000000000000000000 00 "
          "00000000 00000000 "
          "000000000000000000000000000000000000000000000000000000000000000000000000",
          Hidden, Hidden),
    reply({243, 1051}, "OnSUB_S_REQ_TOWER_START",
          "e803 03 09000000 2800 64000000 00000000 00000000 00000000 00000000 00000000 00000000 "
          "00000000 07000000",
          Hidden, Hidden),
    reply({243, 1053}, "OnSUB_S_REQ_TOWER_FINISH",
          "e803 03 09000000 00 2500 00000000 8813000000000000 00 00 00 00 00 00 00000000 00000000 "
          "0000000000000000",
          Kept, Kept),
    // The tower's window opens in the city as well, and its purchase takes a hold there too: the answer releases it
    // in every scene.
    reply({243, 1055}, "OnSUB_S_REQ_TOWER_BUY", "e803 3c00 e001000000000000", Hidden, Kept).in(Scene::Tower, Hidden),
    push({243, 1056}, "OnSUB_S_TOWER_INFO_SYNC", "", Kept),
    reply({243, 1058}, "OnSUB_S_RESET_TOWER_INFO", "e803 02000000", Hidden, Hidden),
    reply({243, 1060}, "OnSUB_S_GET_AWARED_BY_VIGOUR",
          "e803 03 09000000 2400 00000000 5014000000000000 02 00 00 00 00 02 c8000000 01000000 "
          "0000000000000000",
          Hidden, Hidden),

    // The arena.
    reply({245, 1051}, "OnSUB_S_REQ_GET_PVPINFO", "e803 00 00 00 00000000 00000000 00000000 0000000000000000 00 00 00",
          Hidden, Kept)
        .in(Scene::Arena, Kept),
    push({245, 1053}, "OnSUB_S_REP_GET_PVP_REWARD", "", Kept),
    reply({245, 1055}, "OnSUB_S_REP_BUY_PVP_ATTACK", "e803 04 02 2c01000000000000", Hidden, Kept)
        .in(Scene::Arena, Kept),
    reply({245, 1057}, "OnSUB_S_REP_CLEAN_PVP_ATTACK_TIME", "e803 00000000 2201000000000000", Hidden, Kept)
        .in(Scene::Arena, Kept),
    // A report that no longer exists is not replayed, so the refusal releases the hold that the replay would have.
    reply({245, 1059}, "OnSUB_S_REP_SEE_PVP_DETAIL", "e803 0700000000000000 aa bb", Hidden, Kept)
        .refusing("fc05", Hidden)
        .finding(Waiting::FightRecord)
        .inParts(),
    push({245, 1060}, "OnSUB_S_REQ_NOTICE_OPEN_PVP", "", Kept),
    reply({245, 1062}, "OnSUB_S_REQ_ATTACK_PVP", "e803 00000000 00", Hidden, Hidden)
        .refusing("fa05 00f1536500000000", Hidden)
        .in(Scene::Arena, Kept),
    reply({245, 1064}, "OnSUB_S_REP_GET_PVP_ORDER", "e803 0000", Hidden, Kept)
        .in(Scene::Arena, Kept)
        .finding(Waiting::TopPlayers)
        .inParts(),
    reply({245, 1066}, "OnSUB_S_REP_CHECK_PVP_ATTACK", "e803 01 04 78000000 8813000000000000 01", Kept, Kept),
    reply({245, 1068}, "OnSUB_S_REQ_GET_PVP_PLAYER_INFO", "e803 ea030000 00", Hidden, Kept),
    reply({245, 1070}, "OnSUB_S_REQ_GET_PVP_SCORE_INFO", "e803 06000000 0000", Hidden, Kept),
    reply({245, 1072}, "OnSUB_S_REQ_GET_PVP_SCORE_EWARD", "e803 01 03 8813000000000000 00", Hidden, Kept),

    // Payment.
    push({248, 1}, "onSUB_S_BOUGHT_ITEM", "01 07000000", Kept),
    reply({248, 1051}, "OnSUB_S_RepPay", "e803 06000000 0200 'ab'", Hidden, Hidden),
    reply({248, 1053}, "OnSUB_S_ReqAddMoney", "e803 0900000000000000 01000000 02000000 03000000", Hidden, Hidden),

    // The world boss.
    reply({249, 1051}, "OnSUB_S_REQ_ENTER_BOSS", "e803 00000000 02 00000000 905f0100 0300 e8030000 84030000 00", Hidden,
          Hidden),
    reply({249, 1053}, "OnSUB_S_REQ_ATTACK_BOSS",
          "e803 1e000000 b0040000 e8030000 00000000 0000 00000000 00000000 00000000 00000000 00000000 "
          "00000000 "
          "00000000 00000000 00000000 00000000 05000000 0000 0000 00 00 aabb",
          Hidden, Hidden)
        .inParts(),
    reply({249, 1054}, "OnSUB_S_REQ_BOSS_ATK_BLOOD", "e803 0200 'ab' 2c010000 dc05000000000000 b459010000000000", Kept,
          Kept),
    reply({249, 1055}, "OnSUB_S_REQ_BOSS_ATK_ENTER", "e803", Kept, Kept),
    reply({249, 1056}, "OnSUB_S_REQ_BOSS_ATK_ATTACK", "e803", Kept, Kept),
    reply({249, 1058}, "OnSUB_S_REP_BOSS_INSPIRE", "e803 04 d403000000000000", Hidden, Kept),
    reply({249, 1059}, "OnSUB_S_REQ_GET_BOSS_INFO", "e803 02 03", Kept, Kept),
    reply({249, 1060}, "OnSUB_S_REQ_BOSS_ATK_END", "e803 0000", Kept, Kept),
    reply({249, 1062}, "OnSUB_S_REQ_EXIT_BOSS", "e803", Kept, Kept),
    reply({249, 1064}, "OnSUB_S_REQ_BOSS_CLEAR_CD", "e803 ca03000000000000", Hidden, Kept),
    reply({249, 1066}, "OnSUB_S_REQ_BOSS_JOIN", "e803 00", Hidden, Kept),

    // Shops.
    push({250, 1}, "onSUB_S_SHOP_INFO",
         "02 0300000000000000 04000000 05000000 01 000000000000000000 000000000000000000 "
         "000000000000000000 "
         "000000000000000000 000000000000000000",
         Kept),
    reply({250, 4}, "onSUB_S_REFRESH_SHOP",
          "e803 02 07000000 08000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 "
          "00000000 00000000 "
          "00000000 0900000000000000",
          Hidden, Hidden),
    reply({250, 6}, "onSUB_S_BUY_ITEM", "e803 02 00 0d 0900000000000000 06", Hidden, Hidden),
    reply({250, 8}, "onSUB_S_BUY_GOOD", "e803 00 0800000000000000 0900000000000000", Hidden, Hidden),

    // Activities, presents and the reward pages.
    reply({251, 2}, "onSUB_S_GET_ACTIVITY_START", "e803", Kept, Kept),
    push({251, 3}, "onSUB_S_ONE_ACTIVITY_DATA_BEGIN", "0c000000", Kept),
    push({251, 4}, "onSUB_S_ONE_ACTIVITY_DATA_PART", "0200 'h'", Kept),
    push({251, 5}, "onSUB_S_ONE_ACTIVITY_DATA_END", "'i' 0000", Kept),
    push({251, 6}, "onSUB_S_GET_ACTIVITY_FINISH", "", Hidden),
    push({252, 1}, "onSUB_S_PRESENT_DAILY", "00 00 00 00 00 00 00 00 00 00 00 00 00 00", Kept),
    push({252, 2}, "onSUB_S_PRESENT_FIRST_RECHARGE", "00 00", Kept),
    push({252, 3}, "onSUB_S_PRESENT_VIP", "00 00", Kept),
    push({252, 4}, "onSUB_S_PRESENT_NEWER", "00 00", Kept),
    reply({252, 6}, "onSUB_S_TAKE_DAILY_PRESENT", "e803 03 00 00 00 00", Hidden, Hidden).refusing("de05", Hidden),
    reply({252, 8}, "onSUB_S_TAKE_FIRST_RECHARGE", "e803 02 00 00 00", Hidden, Hidden).refusing("de05", Hidden),
    reply({252, 10}, "onSUB_S_TAKE_VIP_PRESENT", "e803 00 00 00 03000000", Hidden, Hidden).refusing("0c07", Hidden),
    reply({252, 12}, "onSUB_S_TAKE_NEWER_PRESENT", "e803 00 00 00", Hidden, Hidden).refusing("0907", Hidden),
    reply({252, 14}, "onSUB_S_TAKE_AD_PRESENT", "e803 00 00 00 00", Hidden, Hidden).refusing("0e07", Hidden),
    push({252, 15}, "onSUB_S_DAILY_STATE", "02 01 00 00 00 00 00", Kept),
    push({252, 16}, "onSUB_S_FIRST_RECHARGE", "", Kept),
    push({256, 1}, "onSUB_S_ON_LINE_STATE", "01000000 02000000", Kept),
    reply({256, 4}, "onSUB_S_TAKE_ON_LINE_REWARD",
          "e803 03000000 00000000 8813000000000000 5000000000000000 5802000000000000 bc02000000000000 "
          "00",
          Hidden, Kept)
        .refusing("a20f 02000000 0a000000 8813000000000000 5000000000000000 0000000000000000 0000000000000000 "
                  "00",
                  Hidden),
    push({257, 2}, "onSUB_S_GROW_UP_MONEY", "e803 3c00000000000000 0000", Hidden),
    reply({257, 4}, "onSUB_S_BUY_GROW_UP_MONEY", "e803 02000000 b004000000000000", Hidden, Kept)
        .refusing("0510", Hidden),
    reply({257, 6}, "onSUB_S_TAKE_BANNERET", "e803 02000000 1e000000 dc05000000000000", Hidden, Kept),
    push({257, 7}, "OnSUB_S_GROW_UP_END_TIME", "3c00000000000000", Kept),
    push({261, 1}, "onSUB_S_GIVE_THEW", "", Kept),
    reply({261, 3}, "onSUB_S_GET_THEW", "e803 5a000000", Hidden, Kept),
    push({262, 1}, "onSUB_S_LOGON_INFO", "05000000 0100 00 04000000", Kept),
    reply({262, 3}, "OnSUB_S_GIVE_REWARD", "e803 04000000 02000000 00 00 00", Hidden, Kept).refusing("de05", Hidden),
    reply({262, 5}, "onSUB_S_DRAW", "e803 00 04000000 00 00 00", Hidden, Kept),
    reply({262, 7}, "onSUB_S_FILL_CHECK", "e803 02000000 01000000 00 00 00", Hidden, Kept).refusing("de05", Hidden),
    reply({262, 9}, "onSUB_S_GET_NOTIVE", "e803 00000000", Kept, Kept),
    push({262, 10}, "onSUB_S_NOTICE_REFRESH", "", Kept),

    // The guild and its stove: an answer releases the hold whatever its result.
    reply({254, 2}, "OnSUB_S_GET_MY_PARTY_INFO",
          "e803 05000000 0200 'ab' 02000000 1e000000 9001000000000000 01000000 00000000 01", Hidden, Hidden)
        .refusing("b90b", Hidden),
    // The stove's hold lasts until the end of its log.
    reply({254, 4}, "OnSUB_S_GET_MY_PARTY_DRUG",
          "e803 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 "
          "00000000 03000000 "
          "78000000 00000000",
          Kept, Kept),
    reply({254, 6}, "OnSUB_S_GET_MY_PARTY_NOTICE_START", "e803", Kept, Kept),
    push({254, 7}, "OnSUB_S_GET_MY_PARTY_NOTICE_INFO", "00000000", Kept),
    push({254, 8}, "OnSUB_S_GET_MY_PARTY_NOTICE_FINISH", "", Hidden),
    reply({254, 10}, "OnSUB_S_GET_PARTY_LIST", "e803 00000000 00000000", Hidden, Hidden),
    reply({254, 12}, "OnSUB_S_GET_PARTY_INFO",
          "e803 07000000 0200 'cd' 01000000 04000000 0000000000000000 03000000 00000000", Hidden, Hidden)
        .refusing("ba0b", Hidden),
    reply({254, 14}, "OnSUB_S_CREATE_PARTY",
          "e803 05000000 0200 'ab' 00000000 00000000 0000000000000000 00000000 00000000 00 "
          "8403000000000000",
          Hidden, Hidden),
    reply({254, 16}, "OnSUB_S_QUIT_PARTY", "e803", Hidden, Hidden),
    reply({254, 18}, "OnSUB_S_REQUEST_PARTY", "e803 05000000", Hidden, Hidden).refusing("ba0b", Hidden),
    reply({254, 20}, "OnSUB_S_NEW_MEMBER", "e803 09000000 0300 'bob' 14000000", Hidden, Hidden),
    reply({254, 22}, "OnSUB_S_DELETE_REQUEST", "e803 09000000", Hidden, Hidden),
    reply({254, 24}, "OnSUB_S_TAKE_DRUG", "e803 05100000 02000000", Hidden, Hidden),
    push({254, 25}, "OnSUB_S_DRUG_CHANGE_BY_USER", "01000000 05100000 01000000", Kept),
    push({254, 26}, "OnSUB_S_REFRESH_DRUG", "03000000 78000000 00000000", Kept),
    reply({254, 28}, "OnSUB_S_BLAST", "e803 04 6400000000000000 82000000 08000000", Hidden, Hidden)
        .refusing("c90b 04 09000000 02000000 01 0300 'bob' 6400000000000000", Hidden),
    push({254, 29}, "OnSUB_S_OTHER_BLAST", "04 09000000 02000000 01 0300 'bob' 6400000000000000 82000000", Kept),
    push({254, 30}, "OnSUB_S_NOTICE", "00000000", Kept),
    reply({254, 32}, "OnSUB_S_ADD_FIRE", "e803 8c000000 09000000 5000000000000000", Hidden, Hidden),
    push({254, 33}, "OnSUB_S_ALCHEMY_EXP_CHANGE", "8c000000", Kept),
    reply({254, 35}, "OnSUB_S_GET_MY_PARTY_REQUEST_START", "e803", Kept, Kept),
    push({254, 36}, "OnSUB_S_GET_MY_PARTY_REQUEST_INFO", "00000000", Kept),
    push({254, 37}, "OnSUB_S_GET_MY_PARTY_REQUEST_FINISH", "", Hidden),
    push({254, 38}, "OnSUB_S_GET_MY_PARTY_NEW_REQUEST_INFO", "00000000", Kept),
    reply({254, 40}, "OnSUB_S_ADD_JOB", "e803 09000000 02", Hidden, Hidden),
    reply({254, 42}, "OnSUB_S_DEL_JOB", "e803 09000000 04", Hidden, Hidden),
    reply({254, 44}, "OnSUB_S_SIGN_IN", "e803 8403000000000000 0c000000", Hidden, Hidden),
    push({254, 45}, "OnSUB_S_OTHER_QUIT_PARTY", "01000000 0a000000", Kept),
    push({254, 46}, "OnSUB_S_GET_PARTY_CHANGE_INFO", "03000000 32000000 02000000 00000000", Kept),
    reply({254, 48}, "OnSUB_S_KICKOUT_MEMBER", "e803 09000000", Hidden, Hidden),

    // The melee and the poem contest.
    push({255, 1050}, "onSUB_S_NOTIFY_PLAYER_REGIST", "", Kept),
    push({255, 1051}, "onSUB_S_NOTIFY_PLAYER_START", "", Kept),
    push({255, 1052}, "onSUB_S_NOTIFY_PLAYER_END", "", Kept),
    reply({255, 1055}, "onSUB_S_REQ_PLAYER_REGIST", "e803", Hidden, Hidden),
    reply({255, 1057}, "onSUB_S_REQ_PLAYER_ENTER", "e803 00 00 00 00", Hidden, Hidden),
    reply({255, 1058}, "onSUB_S_NOTIFY_PLAYER_FIGHT_END",
          "e803 0900000000000000 01 01000000 0200 'me' 01 00 02000000 0300 'bob' 00 01", Kept, Kept),
    // A record that no longer exists is not replayed, so the refusal releases the hold that the replay would have.
    reply({255, 1060}, "onSUB_S_REQ_GET_PLAYER_FIGHT_DETAIL", "e803 0900000000000000 aa", Hidden, Kept)
        .refusing("fc05", Hidden)
        .finding(Waiting::FightRecord)
        .inParts(),
    reply({255, 1062}, "onSUB_S_REQ_USE_BABY", "e803 02 01", Hidden, Kept),
    // The substitute's flags come unasked: the hold that is up is another request's.
    reply({255, 1064}, "onSUB_S_REQ_SEE_BABY", "e803 01 00 01", Kept, Kept),
    reply({255, 1065}, "onSUB_S_NOTIFY_BABY_PLAYER_FIGHT", "e803 01 00 01 02", Kept, Kept),
    push({258, 1050}, "onSUB_S_NOTIFY_PLAYER_POEM_INIT", "", Kept),
    reply({258, 1052}, "onSUB_S_PLAYER_POEM_GET_QUESTION", "e803 0c00", Hidden, Kept),
    reply({258, 1054}, "onSUB_S_PLAYER_POEM_ANSWER_QUESTION", "e803 0000 01 01 e001000000000000", Hidden, Kept)
        .refusing("d407", Hidden),
    reply({258, 1056}, "onSUB_S_PLAYER_POEM_GET_REWARD", "e803 03 00", Hidden, Kept).refusing("de05", Hidden),

    // The ends of a session.
    push({259, 1}, "OnSUB_S_DE_MAD", "0000000000000000", Kept),
    push({260, 1}, "onSUB_S_ACCOUNT_CLOSE", "", Kept),
};

} // namespace lockers
} // namespace wuxia::test
