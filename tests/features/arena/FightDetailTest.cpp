#include "features/arena/FightDetail.h"

#include "fight/FightLog.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/FightResults.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

/// A hero of the demo pack.
constexpr int kHero = 140009;
constexpr int kMe = 1002, kRival = 1001;

/// The sides of a recorded fight as the detail carries them, and no fight after them.
struct RecordedSides {
    std::int8_t sideCount = 2;
    std::array<msg::ArenaSide, 2> sides;
    std::int8_t spare = 0;

    void fields(auto& io) { io(sideCount, sides, spare); }
};

class FightDetails : public ShellFixture {
protected:
    FightDetails() { user().userId = kMe; }

    static SFightDetailData detailOf(bool meFirst, bool meFights, bool rivalFights, const Body& fight = {})
    {
        msg::FightData someone;
        someone.heroes.push_back({.heroId = kHero, .level = 10, .position = 5, .aptitudeLevel = 1});
        const msg::ArenaSide me{30, 1, 0, "me", kMe, meFights ? someone : msg::FightData{}};
        const msg::ArenaSide rival{28, 0, 1, "rival", kRival, rivalFights ? someone : msg::FightData{}};
        const RecordedSides sides{.sides = meFirst ? std::array{me, rival} : std::array{rival, me}};
        Body record = msg::encode(sides, msg::HeroHasQuality{UserFightInfo::heroHasQuality});
        record.insert(record.end(), fight.begin(), fight.end());
        return msg::encode(msg::ArenaFightDetail{msg::kSuccess, 7, record});
    }
};

/// A side without anybody leaves nothing to replay; the words name the side that came second or first, and with
/// nobody on either side the player's own place decides.
TEST_F(FightDetails, ASideWithNobodyStartsNoReplayAndTheWordsNameThatSide)
{
    struct Case {
        bool meFirst, meFights, rivalFights;
        std::string_view words;
    };
    for (const auto& [meFirst, meFights, rivalFights, words] : {
             Case{true, true, false, "qunYingNoCharacter1"},   // the second had nobody
             Case{false, false, true, "qunYingNoCharacter1"},  // the player came second with nobody
             Case{true, false, true, "qunYingNoCharacter2"},   // the first had nobody
             Case{false, true, false, "qunYingNoCharacter2"},  // the rival came first with nobody
             Case{true, false, false, "qunYingNoCharacter2"},  // nobody at all, the player first
             Case{false, false, false, "qunYingNoCharacter1"}, // nobody at all, the player second
         }) {
        user().fightType = FightType::None;
        const DetailStart start = readRecordedFight(detailOf(meFirst, meFights, rivalFights), FightType::ArenaReplay);
        ASSERT_NE(start, DetailStart::Started) << words;
        ASSERT_NE(start, DetailStart::Broken) << words;
        EXPECT_EQ(noCharacterText(start), words) << meFirst << meFights << rivalFights;
        EXPECT_EQ(user().fightType, FightType::None);
        EXPECT_EQ(user().ownSide.userId, kMe) << "the player's own id goes to the player's side";
        EXPECT_EQ(user().opponentSide.userId, kRival);
    }
}

/// The lines of the record read go to the battle log, with those of the fights played.
TEST_F(FightDetails, TheRecordReadIsWrittenToTheBattleLog)
{
    FightLog::instance()->Clear();
    const msg::RecordedStep blow{1, {{kHero, 1000, msg::AttackCode::Plain, 1, {}, {{2, kHero, 1, 123}}}}};
    const Body fight = msg::encode(msg::ReplayBody{.record = {{{1, 1, {blow}}}}});
    ASSERT_EQ(readRecordedFight(detailOf(true, true, true, fight), FightType::ArenaReplay), DetailStart::Started);
    std::string written;
    for (const std::string& chunk : FightLog::instance()->chunks())
        written += chunk;
    for (const char* line : {"fightSet:1", "fightTime:1", "heroPos:0 assistantCount:0 dstCount:1", "totalFightTime:1"})
        EXPECT_THAT(written, testing::HasSubstr(line));
}

} // namespace
} // namespace wuxia::test
