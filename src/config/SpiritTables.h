#pragma once

#include "base/HeroAttributeData.h"
#include "config/Table.h"

#include <array>
#include <functional>

namespace wuxia {

struct MetaConfigData {
    int Meta_ID = 0;
    std::string Name;
    int Limit_Level = 0; ///< The player level that opens the spirit.
    int InitNum = 0;
    std::vector<int> MetaType; ///< The bonuses of the spirit technique that apply to it.
};

class MetaConfig : public KeyedTable<MetaConfig, MetaConfigData, &MetaConfigData::Meta_ID, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/Meta.xml";
    static Row read(RowReader& row);

    const Row* GetMetaData(int id) const { return find(id); }
    /// For the spirits' screen, which shows those that the player holds: a missing one is told as a damaged table.
    const Row* spiritToShow(int id) const { return needed(find(id), "Meta has no spirit %d", id); }
    /// The lowest opening level above that one; the largest int when there is none.
    int getNextOpenLevel(int level) const;
    std::vector<int> getNextOpenId(int level) const;
    /// Whether spirit a goes before spirit b: by opening level, then by id.
    bool greatemark(int a, int b) const;
    /// The spirits open at that level which the player does not have yet.
    std::vector<int> GetAutoAppearMeta(int level, const std::function<bool(int id)>& isHeld) const;
    /// In the order of greatemark().
    std::vector<int> GetAllMetaId() const;
};

struct MetaProConfigData {
    int Meta_ID = 0;
    int Level = 0;
    std::string Name;
    std::string Desc;
    HeroAttributeData attributes; ///< Per spirit carried: the Add_ columns.
    int Produce_CopperCoin = 0;
    int Produce_Time = 0;
    int Upgrade_CopperCoin = 0; ///< Price of rising to the next level.
};

class MetaProConfig
    : public TwoKeyTable<MetaProConfig, MetaProConfigData, &MetaProConfigData::Meta_ID, &MetaProConfigData::Level> {
public:
    static constexpr std::string_view kPath = "config/MetaPro.xml";
    static Row read(RowReader& row);

    const Levels* GetMetaProDatas(int id) const { return find(id); }
    const Row* GetMetaProData(int id, int level) const { return find(id, level); }
};

struct MetaMaxNumConfigData {
    int Meta_ID = 0;
    int MetaBuildLevel = 0; ///< Looked up by the player's level.
    int MaxNum = 0;
};

class MetaMaxNumConfig : public TwoKeyTable<MetaMaxNumConfig, MetaMaxNumConfigData, &MetaMaxNumConfigData::Meta_ID,
                                            &MetaMaxNumConfigData::MetaBuildLevel> {
public:
    static constexpr std::string_view kPath = "config/MetaMaxNum.xml";
    static Row read(RowReader& row);

    const Levels* GetMetaMaxNumDatas(int id) const { return find(id); }
    const Row* GetMetaMaxNumData(int id, int level) const { return find(id, level); }
};

struct MetaTecConfigData {
    int level = 0;
    /// Blood, physical attack, inner attack, physical defence, inner defence, hit, crit, dodge, tenacity.
    std::array<int, 9> bonuses{};
    int upgradeReduction = 0;
    int replenishReduction = 0;

    /// By index into the bonuses. Always a failed check, since no file fills them.
    int GetAddAttribute(int type) const;
};

/// No file fills it.
class MetaTecConfig : public KeyedTable<MetaTecConfig, MetaTecConfigData, &MetaTecConfigData::level> {
public:
    const Row& GetMetaTecConfigData(int level) const { return findOrBlank(level); }
};

} // namespace wuxia
