#pragma once

#include "protocol/Fields.h"

/// The link's keep-alive, the login, and the stream that fills the player's state after it:
/// LoginRequest, LoginAccepted, GetCharacterInfo, CharacterInfo, the lists in any order (heroes before hearts),
/// CharacterInfoFinish. All times are seconds on the server's clock.
namespace wuxia::msg {

/// Sent by the server; the client's socket echoes it, whatever its body.
using KeepAlive = Empty<0, 1>;

struct LoginRequest {
    static constexpr MessageId kId{1, 1};
    std::string account;
    std::string password;
    int platformUserId = 0;
    int versionMajor = 1;
    int versionMinor = 1;
    int platformCode = 0;

    void fields(auto& io) { io(account, password, platformUserId, versionMajor, versionMinor, platformCode); }
};

struct LoginAccepted {
    static constexpr MessageId kId{1, 120};
    /// The account has yet to create its role.
    bool newRole = false;
    std::int8_t wordFilterSwitch = 0;

    void fields(auto& io) { io(newRole, wordFilterSwitch); }
};

inline constexpr std::uint16_t kWrongPassword = 101;
/// Empty, too long, or not UTF-8.
inline constexpr std::uint16_t kAccountNameInvalid = 102;
inline constexpr std::uint16_t kLoggedInElsewhere = 105;
inline constexpr std::uint16_t kMainVersionTooOld = 108;
inline constexpr std::uint16_t kSubVersionTooOld = 109;
inline constexpr std::uint16_t kPlayTimeUsedUp = 110;
inline constexpr std::uint16_t kAccountClosed = 111;

struct LoginRefused {
    static constexpr MessageId kId{1, 11};
    std::uint16_t result = 0;

    void fields(auto& io) { io(result); }
};

using ServerMaintenance = Empty<1, 200>;
using GetCharacterInfo = Empty<1, 121>;
using CharacterInfoFinish = Empty<1, 10>;

/// Has no answer.
struct DeviceId {
    static constexpr MessageId kId{1, 113};
    std::string deviceId;

    void fields(auto& io) { io(deviceId); }
};

/// How far the stories of the campaign map have been told.
struct CopyStoryProgress {
    int copyId = 0;
    int step = 0;
};

/// How far the stories before and after gates have been told.
struct GateStoryProgress {
    int copyId = 0;
    int gateId = 0;
    int step = 0;
};

struct CharacterInfo {
    static constexpr MessageId kId{1, 2};
    std::uint32_t userId = 0;
    std::string name;
    std::int64_t ingots = 0;
    std::int64_t copper = 0;
    std::int64_t stone = 0;
    std::int64_t lumber = 0;
    int stamina = 0;
    int prestige = 0;
    int level = 0;
    int vipLevel = 0;
    int vipExp = 0;
    int heroLimit = 0;
    /// Set when exactly 1.
    std::int8_t gateAttackFlag = 0;
    int copyId = 0;
    int gateNumber = 0;
    int bookFragments = 0;
    int spiritStoneFragments = 0;
    std::int64_t flowerLockTime = 0;
    std::int64_t salaryTime = 0;
    int buildQueues = 0;
    CopyStoryProgress copyStory;
    std::int8_t sex = 0;
    int extraBagCells = 0;
    int face = 0;
    GateStoryProgress gateStory;
    std::int64_t heroCoins = 0;
    std::int64_t dragonCoins = 0;
    std::int64_t brotherCoins = 0;
    std::int64_t points = 0;

    void fields(auto& io)
    {
        io(userId, name, ingots, copper, stone, lumber, stamina, prestige, level, vipLevel, vipExp, heroLimit);
        io(gateAttackFlag, copyId, as<std::int8_t>(gateNumber), bookFragments, spiritStoneFragments);
        io(flowerLockTime, salaryTime, as<std::int8_t>(buildQueues));
        io(copyStory.copyId, sex, as<std::int8_t>(copyStory.step), extraBagCells, face);
        io(gateStory.copyId, gateStory.gateId, as<std::int8_t>(gateStory.step));
        io(heroCoins, dragonCoins, brotherCoins, points);
    }
};

struct BuildingRecord {
    int id = 0;
    int level = 0;
    /// Of the running construction; 0 when there is none.
    std::int64_t endTime = 0;
    /// Above 0 while the construction takes a build queue.
    std::int8_t queued = 0;

    void fields(auto& io) { io(id, level, endTime, queued); }
};

struct BuildingList {
    static constexpr MessageId kId{1, 3};
    std::vector<BuildingRecord> buildings;

    void fields(auto& io) { io(counted<std::int16_t>(buildings)); }
};

/// The client reads nothing from these two.
using HillTecInfo = Empty<1, 4>;
using HeartListFinish = Empty<1, 14>;

struct HeroRecord {
    int id = 0;
    bool fired = false;
    int level = 0;
    int exp = 0;
    int xuanRank = 0;
    int quality = 0;
    int spiritId = 0;
    int spiritCount = 0;
    int skillId = 0;
    int skillLevel = 0;
    /// The bag uids of what is worn in slots 1 to 4; 0 is an empty slot.
    std::array<int, 4> equipment{};
    /// Whether the hero has received another's experience, or passed its own on.
    bool received = false;
    bool passed = false;
    std::int8_t spare = 0;
    int passiveSkillId = 0;
    int passiveSkillLevel = 0;
    int receivedFrom = 0;
    int passedTo = 0;
    int aptitudeLevel = 0;
    int aptitudeExp = 0;

    void fields(auto& io)
    {
        io(id, fired, as<std::int16_t>(level), exp, as<std::int16_t>(xuanRank), as<std::int8_t>(quality));
        io(as<std::int8_t>(spiritId), spiritCount, skillId, skillLevel);
        io(equipment[0], equipment[1], received, passed, equipment[2], equipment[3], spare);
        io(passiveSkillId, passiveSkillLevel, receivedFrom, passedTo, aptitudeLevel, aptitudeExp);
    }
};

struct HeroList {
    static constexpr MessageId kId{1, 100};
    std::vector<HeroRecord> heroes;

    void fields(auto& io) { io(counted<std::int16_t>(heroes)); }
};

struct FiredHeroList {
    static constexpr MessageId kId{1, 15};
    std::vector<int> heroIds;

    void fields(auto& io) { io(counted<std::int16_t>(heroIds)); }
};

struct CopyRecord {
    int id = 0;
    /// 1 once the copy is cleared.
    int state = 0;
    int gatesCleared = 0;
    std::array<int, 6> stars{};

    void fields(auto& io)
    {
        io(as<std::int16_t>(id), as<std::int8_t>(state), as<std::int8_t>(gatesCleared), as<std::int8_t>(stars));
    }
};

struct CopyList {
    static constexpr MessageId kId{1, 101};
    std::vector<CopyRecord> copies;

    void fields(auto& io) { io(counted<std::int16_t>(copies)); }
};

struct EliteCopyRecord {
    int id = 0;
    int paidResets = 0;
    /// Today's, for each gate.
    std::array<int, 6> attempts{};

    void fields(auto& io) { io(id, as<std::int8_t>(paidResets), as<std::int8_t>(attempts)); }
};

struct EliteCopyList {
    static constexpr MessageId kId{1, 109};
    std::vector<EliteCopyRecord> copies;

    void fields(auto& io) { io(counted<std::int16_t>(copies)); }
};

struct OpenedCopyList {
    static constexpr MessageId kId{1, 110};
    std::vector<int> copyIds;

    void fields(auto& io) { io(counted<std::int16_t>(copyIds)); }
};

/// The campaign maps whose star award has been taken.
struct TwelfthRewardList {
    static constexpr MessageId kId{1, 111};
    std::vector<int> mapIds;

    void fields(auto& io) { io(counted<std::int16_t>(mapIds)); }
};

/// A formation method. The arrays hold hero ids, 0 for none.
struct MethodRecord {
    int id = 0;
    int level = 0;
    /// Of the running level-up; 0 when there is none.
    std::int64_t endTime = 0;
    std::array<int, 9> positions{};
    /// Who casts in which turn: the priority row in its order (0 to 4), then the normal row (5), and the banned row
    /// (6).
    std::array<int, 5> priorityRow{};
    std::array<int, 5> normalRow{};
    std::array<int, 5> bannedRow{};

    void fields(auto& io)
    {
        io(as<std::int16_t>(id), as<std::int16_t>(level), endTime, positions, priorityRow, normalRow, bannedRow);
    }
};

struct MethodList {
    static constexpr MessageId kId{1, 102};
    int currentId = 0;
    std::vector<MethodRecord> methods;

    void fields(auto& io) { io(as<std::int16_t>(currentId), counted<std::int16_t>(methods)); }
};

struct InnInfo {
    static constexpr MessageId kId{1, 103};
    int normalFreeDraws = 0;
    std::int64_t normalFreeTime = 0;
    bool specialFlag = false;
    std::int64_t specialFreeTime = 0;

    void fields(auto& io) { io(normalFreeDraws, normalFreeTime, specialFlag, specialFreeTime); }
};

struct SpiritRecord {
    int id = 0;
    int level = 0;
    /// Those that no hero carries.
    int stock = 0;
    std::int64_t productionTime = 0;
    std::int64_t coolingEndTime = 0;

    void fields(auto& io) { io(id, level, stock, productionTime, coolingEndTime); }
};

struct SpiritList {
    static constexpr MessageId kId{1, 104};
    std::vector<SpiritRecord> spirits;

    void fields(auto& io) { io(counted<std::int16_t>(spirits)); }
};

struct BagRecord {
    int type = 0;
    /// The cell, from 0; negative for what takes no cell.
    int position = 0;
    int uid = 0;
    int itemId = 0;
    /// For equipment, its strengthen level.
    int count = 0;
    /// Who wears it; 0 for nobody.
    int heroId = 0;

    void fields(auto& io)
    {
        io(as<std::int8_t>(type), as<std::int16_t>(position), uid, itemId, as<std::int16_t>(count), heroId);
    }
};

struct BagList {
    static constexpr MessageId kId{1, 105};
    std::vector<BagRecord> items;

    void fields(auto& io) { io(counted<std::int16_t>(items)); }
};

struct TowerProgress {
    static constexpr MessageId kId{1, 106};
    int vigour = 0;
    int vigourPurchasesToday = 0;
    int highestFloor = 0;
    int currentFloor = 0;
    std::vector<int> fightsWonToday;
    int resetsToday = 0;
    std::vector<int> fightsWon;

    void fields(auto& io)
    {
        io(as<std::int16_t>(vigour), as<std::int8_t>(vigourPurchasesToday));
        io(as<std::int8_t>(highestFloor), as<std::int8_t>(currentFloor));
        io(counted<std::int16_t>(fightsWonToday), resetsToday, counted<std::int16_t>(fightsWon));
    }
};

struct TaskRecord {
    static constexpr int kInactive = 0, kRunning = 1, kFinished = 2;
    int chainId = 0;
    int taskId = 0;
    bool seen = false;
    int status = kInactive;

    void fields(auto& io) { io(as<std::int16_t>(chainId), taskId, seen, as<std::int8_t>(status)); }
};

struct TaskList {
    static constexpr MessageId kId{1, 107};
    std::vector<TaskRecord> tasks;

    void fields(auto& io) { io(counted<std::int8_t>(tasks)); }
};

struct PassedGuideList {
    static constexpr MessageId kId{1, 108};
    std::vector<int> guideIds;

    void fields(auto& io) { io(counted<std::int8_t>(guideIds)); }
};

struct PoemProgress {
    static constexpr MessageId kId{1, 112};
    std::int8_t questionsToday = 0;
    std::int8_t paidAnswersToday = 0;
    std::int8_t rewardsTaken = 0;
    std::int8_t score = 0;

    void fields(auto& io) { io(unused<std::int8_t>(), questionsToday, paidAnswersToday, rewardsTaken, score); }
};

struct HeartHuntInfo {
    static constexpr MessageId kId{1, 12};
    int fragments = 0;
    /// 1 where places 2 to 5 can be hunted; place 1 always can.
    std::array<std::int8_t, 4> placeFlags{};
    std::int8_t cashMode = 0;
    int freeHunts = 0;

    void fields(auto& io) { io(fragments, placeFlags, cashMode, freeHunts); }
};

struct HeartRecord {
    int uid = 0;
    int heartId = 0;
    int level = 0;
    int exp = 0;
    /// From 1 in the bag; 0 while worn.
    int position = 0;
    int heroId = 0;
    int slot = 0;
    bool locked = false;

    void fields(auto& io) { io(uid, heartId, level, exp, position, heroId, slot, locked); }
};

/// May come several times, each with more hearts.
struct HeartList {
    static constexpr MessageId kId{1, 13};
    std::vector<HeartRecord> hearts;

    void fields(auto& io) { io(counted<std::int16_t>(hearts)); }
};

} // namespace wuxia::msg
