/*
 * Pins the bodies of the melee and poem contest messages, from requests that have none to replies
 * with nested lists. Records and bytes that several rows need are defined once above the table.
 * The table holds closures, and the test at the end runs them and names a row that fails.
 */
#include "protocol/messages/Arena.h"
#include "protocol/messages/Contests.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

// Takes the bytes as a string, not a view: some rows build them with joined(), whose result would
// be gone before the closure runs.
template <class T>
Check pinned(const T& record, std::string bytes)
{
    return [=] { return test::isOnWire(record, bytes); };
}

// This record and kFightBytes describe the same fight and have to change together. The contest
// info and the notice of a finished fight both embed it.
const MeleeResult kFight{9, true, {1001, "ab", true, 2}, {1002, "cd", false, 1}};
constexpr std::string_view kFightBytes = "0900000000000000 01 | e9030000 0200'ab' 01 02 | ea030000 0200'cd' 00 01";
const ItemGoods kScroll{12, 200, 3, 5};

// Puts a space behind each part, so that pieces of hex text can be strung together without their
// digits running into one another.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text.append(part).append(" ");
    return text;
}

// Lists are preceded by a one-byte count, so an empty contest info ends in two zero bytes, but the
// fight record is raw bytes up to the end. The reply to an answer has two zero bytes behind the
// result that no value in the row supplies; its 480 is 0x1e0 in eight bytes. Refused replies stop
// after the result.
const std::pair<std::string_view, Check> kBodies[] = {
    {"registration opens", pinned(MeleeRegistrationOpened{}, "")},
    {"register", pinned(RegisterForMelee{}, "")},
    {"register reply", pinned(RegisterForMeleeReply{}, "e803")},
    {"contest info", pinned(GetMeleeInfo{}, "")},
    {"contest info reply", pinned(MeleeInfo{kSuccess, 1, true, {{1001, "ab", true, 2, 1, 3}}, {kFight}},
                                  joined({"e803 01 01 | 01 e9030000 0200'ab' 01 02 01 03 | 01", kFightBytes}))},
    {"contest info, nothing yet", pinned(MeleeInfo{}, "e803 00 00 00 00")},
    {"a fight is over", pinned(MeleeFightOver{kSuccess, kFight}, joined({"e803", kFightBytes}))},

    {"fetch a fight", pinned(GetMeleeFightDetail{9}, "0900000000000000")},
    {"fight record", pinned(MeleeFightDetail{kSuccess, 9, {0xaa}}, "e803 0900000000000000 aa")},
    {"fight record gone", pinned(MeleeFightDetail{kNoSuchFight}, "fc05")},

    {"send a substitute", pinned(UseSubstitute{2, true}, "02 01")},
    {"send a substitute reply", pinned(UseSubstituteReply{kSuccess, 2, true}, "e803 02 01")},
    {"send a substitute refused", pinned(UseSubstituteReply{1801}, "0907")},
    {"a substitute fought", pinned(SubstituteFought{kSuccess, {true, false, true}, 2}, "e803 01 00 01 02")},

    {"a new poem day", pinned(PoemDayStarted{}, "")},
    {"ask a question", pinned(AskPoemQuestion{}, "")},
    {"question", pinned(PoemQuestion{kSuccess, 12}, "e803 0c00")},
    {"answer", pinned(AnswerPoem{false, 12, "ab"}, "00 0c00 0200'ab'")},
    {"paid answer", pinned(AnswerPoem{true, 12, ""}, "01 0c00 0000")},
    {"answer reply", pinned(AnswerPoemReply{kSuccess, true, 1, 480}, "e803 0000 01 01 e001000000000000")},
    {"answer refused", pinned(AnswerPoemReply{kPoemRefused}, "d407")},
    {"take a reward", pinned(TakePoemReward{}, "")},
    {"take a reward reply",
     pinned(TakePoemRewardReply{kSuccess, 3, {kScroll}}, "e803 03 01 0c000000 c8000000 0300 0500")},
    {"take a reward, bag full", pinned(TakePoemRewardReply{kBagFull}, "de05")},
};

// A melee record comes in parts however short it is.
static_assert(MeleeFightDetail::kInParts);

TEST(ContestMessages, EveryBodyHasItsLayout)
{
    // Goes on after a failure, so one run shows every layout that is off.
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

} // namespace
} // namespace wuxia::msg
