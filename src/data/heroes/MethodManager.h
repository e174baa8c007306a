#pragma once

#include "config/HeroFormula.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace wuxia {

struct MethodConfigData;
struct MethodProConfigData;

/// The order in which heroes use their skills in automatic fights: three rows of hero ids.
struct SBuzhenSetting {
    using Row = std::array<int, 5>;

    Row normal{};
    Row priority{};
    Row forbidden{};

    bool operator==(const SBuzhenSetting&) const = default;
};

/// Skill priorities 0 to 4 are the places of the priority row.
inline constexpr int kSkillPriorityNormal = 5;
inline constexpr int kSkillPriorityForbidden = 6;
inline constexpr int kSkillPriorityUnlisted = 7;

/// A formation method that the player owns. A position counts from 0, row by row from the front; a door is the
/// same place counted from 1.
struct HoldMethodInfo {
    static constexpr int kPositions = 9;

    int methodId = 0;
    int level = 0;
    /// Server time; 0 when no level-up runs.
    std::int64_t levelUpEndTime = 0;
    /// Hero ids, 0 for an empty position.
    std::array<int, kPositions> positions{};
    SBuzhenSetting setting;

    const MethodConfigData* GetMethodConfigData() const;
    const MethodProConfigData* GetMethodProConfigData() const;
    /// The door that must be held for any door to give its buff; 0 for none.
    int GetBornPos() const;
    int GetPosAttributeInt(int door, int type) const;
    float GetPosAttributeFloat(int door, int type) const;
    int GetPosSkillPriorityLevel(int position) const;

    /// What the method's level adds to the hero on a position.
    HeroAttributeData positionAttribute(int position) const;
    /// What the position's door adds, as the heroes stand now.
    MethodBuffData positionBuff(int position) const;

    /// 0 for an empty position, and for one that does not exist.
    int heroAt(int position) const;
    bool contains(int heroId) const;
    int heroCount() const;
    void RestHeroPosByHeroID(int heroId);

    bool isBuzhenSettingEqual(const SBuzhenSetting& other) const { return setting == other; }
    bool isMethodModify(const HoldMethodInfo& other) const
    {
        return positions != other.positions || !isBuzhenSettingEqual(other.setting);
    }
};

/// The formation methods that the player owns, and which of them is in use.
class MethodManager {
public:
    /// An id that is already held keeps its record.
    void LoadMethod(int currentId, std::span<const HoldMethodInfo> records);
    void Reset() { *this = {}; }

    void SetMethod(int methodId) { m_currentId = methodId; }
    /// Takes over the record's positions and setting; false when that method is not held.
    bool SetMethod(const HoldMethodInfo& record, bool makeCurrent);
    void RemoveHeroFromMethod(int heroId);

    int GetCurMethodID() const { return m_currentId; }
    HoldMethodInfo* GetMethod(int methodId);
    const HoldMethodInfo* GetMethod(int methodId) const;
    HoldMethodInfo* GetCurMethod() { return GetMethod(m_currentId); }
    const HoldMethodInfo* GetCurMethod() const { return GetMethod(m_currentId); }
    std::vector<HoldMethodInfo> GetHoldMethodInfo() const;

    bool MethodContainHero(int heroId) const;
    int getMethodHeroNum() const;
    /// Some method holds at least so many heroes.
    bool HeroInMethodNum(int count) const;
    /// True when the current method holds a hero. With `show`, tells the player when it holds none.
    bool MethodLessOneHero(bool show) const;
    bool MethodLessOneHeroWithId(int methodId) const;
    /// How many more heroes the player's level allows in the current method; can be negative.
    int MethodLastHeroNum() const;
    /// The first placed hero with an open equipment slot that is empty, 0 for none.
    int MethodHeroFullEquip() const;
    /// False when a placed hero carries fewer spirits than its rank allows; with `show`, `onShort` is called first.
    bool MethodFullMetaHero(bool show = false, const std::function<void()>& onShort = {}) const;

    bool IsMethodLevel(int level) const;
    bool IsMethodOpen(int methodId) const;
    bool HasSomeMethodCanLevelUp() const;
    /// The sum over all held methods.
    int GetMethodFirstAtkValue() const;
    /// What a method of that level adds to one attribute type on a position (0 to 8).
    static int getMethodAddAttribute(int methodId, int level, int type, int position);

    /// The ids of all methods, held or not, by the level at which they appear.
    static std::vector<int> SortMethodTotalWithAppearLv();

    struct Listing {
        std::vector<int> methodIds;
        bool endsWithClosed = false;
    };
    /// That order up to and including the first method that is not open yet.
    Listing GetMethodInfoWithNoOpen() const;

private:
    /// The current method; without one, a failed check and an empty method.
    const HoldMethodInfo& current() const;

    int m_currentId = 0;
    std::map<int, HoldMethodInfo> m_methods;
    /// The current id whose method was found missing last.
    mutable std::optional<int> m_missingReported;
};

MethodManager& methods();

} // namespace wuxia
