/*
 * Sets the player's amounts and level, and answers what the player can afford or has unlocked.
 * Amounts pass through setLogged, which logs each real change; stone, lumber and level also notify
 * the observers. Fight speed and auto skill are not held in the object: they are read from and
 * written to the settings file under the user's id.
 */
#include "data/UserInfo.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "config/ContestTables.h"
#include "config/RewardTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/Outlets.h"
#include "data/ResourceData.h"

namespace wuxia {
namespace {

constexpr int kFightSpeedOpenLevel = 10;
/// Below this level fights run at normal speed whatever is stored.
constexpr int kStoredSpeedLevel = 5;

void outputDebugString(const std::string& line)
{
    debugLog(line);
    writeLog(LogLevel::Debug, line);
}

// The field is set first and compared afterwards, so an equal value only skips the log. Copper
// going from 100 to 80 logs "setCoin2 [tag] :pre_100,80", with the caller's tag in the brackets.
template <class Amount>
void setLogged(Amount& field, Amount value, std::string_view setter, std::string_view tag)
{
    if (const Amount old = std::exchange(field, value); old != value)
        outputDebugString(Strprintf("%s [%s] :pre_%d,%d", setter, tag, old, value));
}

// Must follow the assignment, so that observers who read the amount find the new one.
void reportResourceSet(std::string_view tag)
{
    if (tag != UserInfo::kCollectResourceTag)
        outlet::report(&StateObserver::onStoneOrLumberSet);
}

// The result doesn't depend on `show`, which only decides whether a shortage is also told to the
// player.
bool isEnough(std::int64_t held, std::int64_t needed, bool show, std::string_view shortageKey)
{
    if (held < needed && show)
        outlet::showMessage(shortageKey);
    return held >= needed;
}

std::string optionKey(int userId, std::string_view option)
{
    // User 42 gets the key 42fightSpeed. Here the id comes first, unlike in the keys of
    // SettingInfo.
    return Strprintf("%d%s", userId, option);
}

} // namespace

int OnlineRewardState::GetCurAwardId() const
{
    return OnlineBoxConf::instance()->GetCurAwardId(boxId);
}

std::int64_t OnlineRewardState::GetLastAwardTime() const
{
    // Nothing is cached: the table gets the stored state and the current server time at each call.
    return OnlineBoxConf::instance()->GetLastAwardTime(boxId, countedSeconds, receivedAt, gameData().GetServerTime());
}

void UserInfo::setCoin1(std::int64_t newIngots, std::string_view tag)
{
    setLogged(ingots, newIngots, "setCoin1", tag);
}

void UserInfo::setCoin2(std::int64_t newCopper, std::string_view tag)
{
    setLogged(copper, newCopper, "setCoin2", tag);
}

void UserInfo::setStone(std::int64_t newStone, std::string_view tag)
{
    setLogged(stone, newStone, "setStone", tag);
    reportResourceSet(tag);
}

void UserInfo::setLumber(std::int64_t newLumber, std::string_view tag)
{
    setLogged(lumber, newLumber, "setLumber", tag);
    reportResourceSet(tag);
}

void UserInfo::setThew(int newStamina, std::string_view tag)
{
    setLogged(stamina, newStamina, "setThew", tag);
}

void UserInfo::setPrestige(int newPrestige, std::string_view tag)
{
    setLogged(prestige, newPrestige, "setPrestige", tag);
}

void UserInfo::setBanneret(int newLevel, std::string_view tag)
{
    const int old = std::exchange(level, newLevel);
    // Setting the same level again tells nobody. On a change the field already holds the new level
    // when the observers run, and the log line follows them.
    if (old == newLevel)
        return;
    outlet::report([=](StateObserver& observer) { observer.onLevelChanged(newLevel); });
    outputDebugString(Strprintf("setBanneret [%s] :pre_%d,%d", tag, old, newLevel));
}

bool UserInfo::checkResouceEnough(bool show, std::int64_t needIngots, std::int64_t needCopper, std::int64_t needStone,
                                  std::int64_t needLumber) const
{
    // Stops at the first shortage, so at most one message appears. A player short of both ingots
    // and copper is told only about the ingots.
    return isEnough(ingots, needIngots, show, "yuanbaobuzu") && isEnough(copper, needCopper, show, "tongbibuzu") &&
           isEnough(stone, needStone, show, "shitoubuzu") && isEnough(lumber, needLumber, show, "mucaibuzu");
}

bool UserInfo::checkThewEnough(bool show, int need) const
{
    return isEnough(stamina, need, show, "tilibuzu");
}

std::string UserInfo::GetUserIcon() const
{
    return ResourceData::GetUserIcon(sex != 0, face);
}

std::string UserInfo::GetUserFace() const
{
    return ResourceData::GetUserFace(sex != 0, face);
}

float UserInfo::GetBossFightHurtAdvance() const
{
    const auto* row = InspireConfig::instance()->GetDataByInspireNum(boss.inspireCount);
    // Hurt_Ext counts ten-thousandths: 2500 gives a factor of 1.25. Without a row for the count
    // the factor is 1.
    return row ? 1 + static_cast<float>(row->Hurt_Ext) / 10000.f : 1;
}

void UserInfo::removeFireHeroId(int heroId)
{
    // Removes every entry with this id; an id that isn't there changes nothing.
    std::erase(firedHeroes, heroId);
}

bool UserInfo::IsAutoSkillOpen() const
{
    return level >= featureLevels().FightPRI;
}

bool UserInfo::IsFightSpeedOpen() const
{
    return level >= kFightSpeedOpenLevel;
}

int UserInfo::GetMaxFightSpeed() const
{
    return vipLevel > 0 ? 3 : 2;
}

void UserInfo::SetFightSpeed(int speed)
{
    // Stores the speed as given, so the caller must keep to GetMaxFightSpeed.
    utilUserDefault::instance()->setIntegerForKey(optionKey(userId, "fightSpeed"), speed);
}

int UserInfo::GetFightSpeed() const
{
    // The stored speed is skipped, not erased: a stored 2 gives 1 at level 4 and 2 from level 5.
    if (level < kStoredSpeedLevel)
        return 1;
    return utilUserDefault::instance()->getIntegerForKey(optionKey(userId, "fightSpeed"), 1);
}

void UserInfo::SetAutoSkill(bool on)
{
    utilUserDefault::instance()->setBoolForKey(optionKey(userId, "autoSkill"), on);
}

bool UserInfo::GetAutoSkill() const
{
    // The level is tested first, so a stored choice has no effect until the feature opens, and
    // stays in the file meanwhile.
    return IsAutoSkillOpen() && utilUserDefault::instance()->getBoolForKey(optionKey(userId, "autoSkill"), false);
}

} // namespace wuxia
