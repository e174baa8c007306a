#pragma once

#include "base/Color.h"
#include "base/Goods.h"
#include "config/Table.h"

namespace wuxia {

struct PartyLevelData {
    int Level = 0;
    int MaxMember = 0;
    int NeedExp = 0;
    int SignInValue = 0;
};

class PartyLevel : public KeyedTable<PartyLevel, PartyLevelData, &PartyLevelData::Level> {
public:
    static constexpr std::string_view kPath = "config/party/PartyLevel.xml";
    static Row read(RowReader& row);

    const Row* GetPartyLevelDataById(int level) const { return find(level); }
    const Rows& GetPartyLevelData() const { return rows(); }
};

/// A level of the guild's stove.
struct PartyBurnerData {
    int Level = 0;
    std::string Name;
    int BurnerValue = 0; ///< The stove experience at which it is reached.
    int PartyExp = 0;
    std::map<int, int> drugs; ///< Counts by pill id; unused columns leave an entry for id 0.
};

class PartyBurner : public KeyedTable<PartyBurner, PartyBurnerData, &PartyBurnerData::Level> {
public:
    static constexpr std::string_view kPath = "config/party/PartyBurner.xml";
    static Row read(RowReader& row);

    const Row* GetPartyBurnerDataById(int level) const { return find(level); }
    int getLevelWithExp(int exp) const;
    int getHighestLevel() const { return size(); }
    /// The threshold of the next level; at the top, that of the level itself.
    int getNextLevelExp(int level) const;
};

struct PartyValueSetData {
    int SignInGetPartyValue = 0;
    int BlasterGetPartyValue = 0;
    int BlasterNeedTime = 0;
    int AddFireGetPartyValue = 0;
    int AddFireNeedYuanBao = 0;
    int CreatePartyCopper = 0;
    int CreatePartyBanneret = 0;
    std::string BurnerOpenTime;
};

class PartyValueSet : public RecordTable<PartyValueSet, PartyValueSetData> {
public:
    static constexpr std::string_view kPath = "config/party/PartyValueSet.xml";
    static Row read(RowReader& row);

    const Row& GetPartyValueSetData() const { return record(); }
    /// Occupations are 1 leader, 2 vice leader, 3 elite member and 4 member.
    static std::string getNameWithOccupation(int occupation);
    static Color getColorWithOccupation(int occupation);
};

struct PartyHeroData {
    int heroId = 0;
    std::string name;
    std::string dialog;
};

/// A sect and the heroes that belong to it.
struct PartyConfigData {
    int Party_ID = 0;
    std::string Pic;
    std::string Scene;
    std::string Name;
    std::string Desc;
    std::vector<PartyHeroData> heroes;
};

class PartyConfig : public KeyedTable<PartyConfig, PartyConfigData, &PartyConfigData::Party_ID> {
public:
    static constexpr std::string_view kPath = "config/PartyConfig.xml";
    static Row read(RowReader& row);

    const Row* GetPartyData(int id) const { return find(id); }
    /// The sects that have a hero.
    std::vector<const Row*> getPartyDatas() const;
    /// The position in getPartyDatas(); 0 for an id that is not there.
    int getIdIndex(int id) const;
    /// "Next" is one position down and "previous" one up; both wrap around.
    int getNextId(int id) const { return neighbour(id, -1); }
    int getPrevId(int id) const { return neighbour(id, 1); }

private:
    int neighbour(int id, int step) const;
};

struct FlowerConfigData {
    int ID = 0;
    std::string Icon;
    int FlowerNum = 0;
    Rewards CostValue;
    Rewards RewardValue; ///< What the giver receives.
};

class FlowerConfig : public KeyedTable<FlowerConfig, FlowerConfigData, &FlowerConfigData::ID> {
public:
    static constexpr std::string_view kPath = "config/FlowerConfig.xml";
    static Row read(RowReader& row);

    const Row* GetFlowerConfigData(int id) const { return find(id); }
};

} // namespace wuxia
