#pragma once

#include "base/Goods.h"
#include "data/contests/ArenaBoard.h"
#include "data/contests/BossFightInfo.h"
#include "data/contests/UserFightInfo.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

/// Set by the screen that starts a fight; picks the fight manager.
enum class FightType { None, Gate, Tower, Arena, Boss, MeleeReplay, Story, ArenaReplay };

/// The gate that the player attacks next.
struct CampaignPosition {
    int copyId = 0;
    int copyType = 0;
    int gateId = 0;
    /// The gate's place in its copy, from 1.
    int gateNumber = 0;
};

/// How far a line of stories has been told. Campaign-map stories leave the gate 0.
struct StoryProgress {
    int copyId = 0;
    int gateId = 0;
    int step = 0;
};

/// Market purchases made today.
struct PurchaseCounts {
    int copper = 0;
    int stone = 0;
    int lumber = 0;
    int stamina = 0;
};

struct TowerState {
    /// What the nine enemies of a fight have left, by slot.
    using EnemyBlood = std::array<int, 9>;

    int vigour = 0;
    int vigourPurchases = 0;
    int highestFloor = 0;
    int currentFloor = 0;
    int resetsToday = 0;
    std::vector<int> wonToday;
    std::vector<int> won;
    /// Both by fight id.
    std::map<int, Rewards> chests;
    std::map<int, EnemyBlood> enemyBlood;

    /// The fight being started.
    int fightFloor = 0;
    int fightId = 0;
    EnemyBlood fightBlood{};
};

enum class ScoreRewardState { NotReached = 1, Claimable, Taken };

struct ArenaState {
    int attemptsLeft = 0;
    /// Server time of the last challenge; 0 when no cool-down runs.
    int coolDownStamp = 0;
    int targetUserId = 0;
    int score = 0;
    bool scoreRewardWaiting = false;
    std::map<int, ScoreRewardState> scoreRewards;
    /// The score rewards whose claim has gone out; its answer marks them taken.
    std::set<int> claimsPending;
    ArenaBoard board;
};

struct WorldBossState {
    int inspireCount = 0;
    BossState state = BossState::NotRunning;
    int level = 0;
    int infoValue = 0;
    std::int64_t lastAttackTime = 0;
    bool coolDownCleared = false;
    std::int64_t attackStartTime = 0;
};

struct OnlineRewardState {
    int boxId = 0;
    /// The online time that the server had counted at `receivedAt`.
    std::int64_t countedSeconds = 0;
    std::int64_t receivedAt = 0;

    /// The current box, 0 when the table has no such box.
    int GetCurAwardId() const;
    /// Seconds until the current box is due, negative afterwards; 0 without a box.
    std::int64_t GetLastAwardTime() const;
};

struct GrowthFundState {
    static constexpr std::array kPayoutLevels{10, 30, 50, 70};

    bool loaded = false;
    /// For each fund bought, the levels whose payout was taken.
    std::map<int, std::vector<int>> takenLevels;
    std::int64_t endTime = 0;
};

struct PoemState {
    int questionsToday = 0;
    int paidAnswersToday = 0;
    int rewardsTaken = 0;
    int score = 0;
};

struct SignInState {
    struct Day {
        SGoods reward;
        int value = 0;
        bool signedIn = false;
    };

    std::array<Day, 30> days{};
    int lotteryCount = 0;
    /// The calendar day that was signed last.
    int today = 0;
    /// From 2 on, today's reward has still to be asked for.
    int signState = 0;
};

/// The player's own record. Each resource has one name here and in the code above it (ingots, copper, stone, lumber,
/// stamina, prestige, level); only the messages and the tables keep the names of the wire and of the XML.
///
/// When to use the setters: an amount that has a setter changes through it whenever the change answers something
/// that the player or the server did, with a tag that names the handler or the request. The setter writes the change
/// log, which shows where an amount came from, and setStone, setLumber and setBanneret tell the observers. An amount is
/// written directly only where there is no change to trace: the character record at login, which fills the record for a
/// new session; the debug dialog's level and prestige, which must not play a level-up; and the few replies that the log
/// has always left out (the salary's copper, a sale's copper, the ingots of a bought build queue and of a hurried
/// method, the purse of a shop purchase, the currencies of a read mail and of an opened daily box, and the arena's
/// ingots of a bought attempt or a cleared cool-down and its copper of a fight). Counters without a setter (vigour,
/// fragments, the shop coins, points) are plain fields. For a currency known by its PureNumType,
/// setAndLogPureNumTypeCount() takes the setter and setPureNumTypeCount() the raw write.
struct UserInfo {
    /// Stone and lumber set under this tag come from the collection timer itself and do not restart it.
    static constexpr std::string_view kCollectResourceTag = "CollectResource";

    int userId = 0;
    std::string name;
    int level = 0;
    int vipLevel = 0;
    int vipExp = 0;
    int sex = 0;
    int face = 0;

    std::int64_t ingots = 0;
    std::int64_t copper = 0;
    std::int64_t stone = 0;
    std::int64_t lumber = 0;
    std::int64_t heroCoins = 0;
    std::int64_t dragonCoins = 0;
    std::int64_t brotherCoins = 0;
    std::int64_t points = 0;
    int stamina = 0;
    int prestige = 0;
    /// Secret-book and spirit-stone fragments: the materials of a rank-up.
    int bookFragments = 0;
    int stoneFragments = 0;

    int heroLimit = 0;
    int extraBagCells = 0;
    int buildQueues = 0;
    std::int64_t flowerLockTime = 0;
    std::int64_t salaryTime = 0;
    StoryProgress copyStory;
    StoryProgress gateStory;

    /// The account has still to create its role; the city's opening story follows.
    bool newRole = false;
    bool wordFilterOn = false;
    /// Sent back with the gate attack.
    bool gateAttackFlag = false;
    /// Set by the guide: its hero sorts first among equals, and the sign-in notice stays away.
    bool guideOrdering = false;
    bool staminaGiftWaiting = false;
    bool gangSignedIn = false;

    FightType fightType = FightType::None;
    /// The sides of the coming arena, boss or replayed fight.
    UserFightInfo ownSide;
    UserFightInfo opponentSide;
    /// The record being replayed.
    std::int64_t fightDetailId = 0;

    CampaignPosition campaign;
    PurchaseCounts purchases;
    TowerState tower;
    ArenaState arena;
    WorldBossState boss;
    OnlineRewardState onlineReward;
    GrowthFundState growthFund;
    PoemState poem;
    SignInState signIn;
    std::vector<int> passedGuides;
    /// The campaign maps whose star award was taken.
    std::vector<int> twelfthRewards;
    std::vector<int> firedHeroes;

    void setCoin1(std::int64_t newIngots, std::string_view tag);
    void setCoin2(std::int64_t newCopper, std::string_view tag);
    void setStone(std::int64_t newStone, std::string_view tag);
    void setLumber(std::int64_t newLumber, std::string_view tag);
    void setThew(int newStamina, std::string_view tag);
    void setPrestige(int newPrestige, std::string_view tag);
    void setBanneret(int newLevel, std::string_view tag);
    void setVipLevel(int newLevel) { vipLevel = newLevel; }

    /// With `show`, tells the player of the first shortage.
    bool checkResouceEnough(bool show, std::int64_t needIngots, std::int64_t needCopper = 0, std::int64_t needStone = 0,
                            std::int64_t needLumber = 0) const;
    bool checkThewEnough(bool show, int need) const;

    std::string GetUserIcon() const;
    std::string GetUserFace() const;
    /// The factor on the damage dealt to the world boss.
    float GetBossFightHurtAdvance() const;
    void removeFireHeroId(int heroId);

    bool IsAutoSkillOpen() const;
    bool IsFightSpeedOpen() const;
    int GetMaxFightSpeed() const;
    /// These two options are kept per user in the settings file.
    void SetFightSpeed(int speed);
    int GetFightSpeed() const;
    void SetAutoSkill(bool on);
    bool GetAutoSkill() const;

    void reset() { *this = {}; }
};

UserInfo& user();

} // namespace wuxia
