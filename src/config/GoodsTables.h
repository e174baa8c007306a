#pragma once

#include "base/Goods.h"
#include "config/Table.h"

#include <array>
#include <cstdint>

namespace wuxia {

/// Column T of the goods table. Other values occur, and mean plain materials.
enum class GoodsType {
    None = 0,
    Equipment = 5,
    Scroll = 6,
    Material = 11,
    GiftBag = 12,
    ExpPill = 13,
    Conversion = 14,
    HeroCard = 15,
    HeroFragment = 16,
    ExpCauldron = 18,
    AptitudePill = 19,
};

struct GoodConfigData {
    int ID = 0;
    std::string name;                 ///< N
    std::string description;          ///< D
    std::string icon;                 ///< I: a file under "itemIcon/"; for a hero fragment, the hero's id.
    GoodsType type = GoodsType::None; ///< T
    int salePrice = 0;                ///< P
    std::string Tip;                  ///< Shown after use.
    int quality = 0;                  ///< Q
    std::vector<int> heroes;          ///< AH: those that a hero card can give.
    int exp = 0;                      ///< E
    int storeCurrency = 0;            ///< BT: 0 not in the store, 1 copper, else ingots.
    int storePrice = 0;               ///< BC: for the whole purchase.
    int storeCount = 0;               ///< BN
    int storeOrder = 0;               ///< S
    int mysticalCurrency = 0;         ///< MT: 1 copper, else ingots.
    int mysticalPrice = 0;            ///< MC: for one.
    int arenaPrice = 0;               ///< HN
    int trialPrice = 0;               ///< DN
    int guildPrice = 0;               ///< FN
    int activityPrice = 0;            ///< No column fills it.
    int aptitudeExp = 0;              ///< AA
};

class GoodConfig : public KeyedTable<GoodConfig, GoodConfigData, &GoodConfigData::ID> {
public:
    static constexpr std::string_view kPath = "config/GoodConfig.xml";
    static Row read(RowReader& row);

    const Row* GetGoodConfigData(int id) const { return find(id); }
    const Rows& GetGoodConfigDataList() const { return rows(); }
};

struct EquipAttributeData {
    int blood = 0;
    int phyAttack = 0;
    int phyDF = 0;
    int uniAttack = 0;
    int uniDF = 0;

    bool operator==(const EquipAttributeData&) const = default;
};

struct EquipConfigData {
    int Equip_ID = 0;
    int Pos = 0;   ///< Slot, from 1.
    int Level = 0; ///< The hero level that may wear it.
    int Profess = 0;
    EquipAttributeData base;   ///< The Base_ columns.
    EquipAttributeData rates;  ///< The _Rate columns, in ten-thousandths.
    EquipAttributeData growth; ///< The Adv_ columns: per strengthen level.
    int Base_Strong_Price = 0;
    int Strong_suc_scale = 0;
};

/// A missing row in the derived operations is a failed check, and gives zeros.
class EquipConfig : public KeyedTable<EquipConfig, EquipConfigData, &EquipConfigData::Equip_ID> {
public:
    static constexpr std::string_view kPath = "config/EquipConfig.xml";
    static Row read(RowReader& row);

    const Row* GetEquipConfigData(int id) const { return find(id); }
    EquipAttributeData GetEquipAttributeData(int id, int level) const;
    /// The chance of success, from 0 to 100.
    float GetEquipStrongPercent(int id, int level) const;
    /// Four other pieces of the same level; 0 where there are too few.
    std::array<int, 4> GetEquipChangeItem(int id) const;
};

struct EquipStrongConfigData {
    int LV = 0;
    double Money_Coefficient = 0;
    int Suc_Scale = 0;
};

class EquipStrongConfig : public KeyedTable<EquipStrongConfig, EquipStrongConfigData, &EquipStrongConfigData::LV> {
public:
    static constexpr std::string_view kPath = "config/EquipStrongConfig.xml";
    static Row read(RowReader& row);

    const Row* GetEquipStrongConfigData(int level) const { return find(level); }
    /// Four fifths of the copper that it took to bring the piece to that level.
    std::int64_t GetEquipStrongCopper(int equipId, int level) const;
};

struct Ingredient {
    int id = 0;    ///< Good_ID1 to 4; 0 for none.
    int count = 0; ///< Good_Num1 to 4
    int gold = 0;  ///< Gold1 to 4: ingots for each missing one.
};

struct EquipCombineConfigData {
    int Good_ID = 0; ///< The scroll.
    int Des_Good_ID = 0;
    std::array<Ingredient, 4> ingredients{}; ///< The first is the piece that is improved.
    std::array<int, 5> copies{};             ///< Copy_ID1 to 5: where the ingredients are found.
};

class EquipCombineConfig
    : public KeyedTable<EquipCombineConfig, EquipCombineConfigData, &EquipCombineConfigData::Good_ID> {
public:
    static constexpr std::string_view kPath = "config/EquipCombineConfig.xml";
    static Row read(RowReader& row);

    const Row* GetEquipCombineConfigData(int scrollId) const { return find(scrollId); }
    const Row* GetEquipCombineConfigDataByEquipId(int equipId) const;
};

struct GiftBagConfigData {
    int Good_ID = 0;
    int Cond_banneret = 0;
    int Copper_Coin = 0;
    std::array<RewardItem, 6> goods{};
    int Next_Good_ID = 0;
};

class GiftBagConfig : public KeyedTable<GiftBagConfig, GiftBagConfigData, &GiftBagConfigData::Good_ID> {
public:
    static constexpr std::string_view kPath = "config/GiftBagConfig.xml";
    static Row read(RowReader& row);

    const Row* GetGiftBagConfigData(int id) const { return find(id); }
};

/// All in hundredths of a percent.
struct WeaponStrenProbConfingData {
    int level = 0;
    int successRate = 0;
    int critRate = 0;
    int bigCritRate = 0;
    int costReduction = 0;
};

/// No file fills it.
class WeaponStrenProbConfing
    : public KeyedTable<WeaponStrenProbConfing, WeaponStrenProbConfingData, &WeaponStrenProbConfingData::level> {
public:
    const Row* GetWeaponStrenProbConfigData(int level) const { return require(level, "GetWeaponStrenProbConfigData"); }
};

} // namespace wuxia
