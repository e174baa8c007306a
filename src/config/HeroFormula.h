#pragma once

#include "base/Check.h"
#include "base/HeroAttributeData.h"

#include <string>

namespace wuxia {

class ConfigTables;

/// A value kept in hundredths of a percent, with one decimal where it needs one: 0 is a bare "0", 1200 is "12%",
/// 1250 is "12.5%".
std::string convertToPercent(int value);

/// Rates are fractions: 0.05 is five per cent more.
struct EquipRateData {
    float blood = 0;
    float phyAttack = 0;
    float phyDF = 0;
    float uniAttack = 0;
    float uniDF = 0;

    EquipRateData& operator+=(const EquipRateData& other);
};

struct XinfaRateData {
    float blood = 0;
    float phyAttack = 0;
    float uniAttack = 0;

    XinfaRateData& operator+=(const XinfaRateData& other);
};

/// What a formation's door gives: the first five are rates, the last four flat amounts.
struct MethodBuffData {
    float blood = 0;
    float phyAttack = 0;
    float phyDF = 0;
    float uniAttack = 0;
    float uniDF = 0;
    float hit = 0;
    float dodge = 0;
    float crit = 0;
    float tenacity = 0;
};

/// Everything that adds to a hero's attributes, and the three ways of combining it.
struct HeroLayers {
    HeroAttributeData base;
    HeroAttributeData growth;
    HeroAttributeData aptitude;
    HeroAttributeData xuanRank;
    HeroAttributeData equips;
    HeroAttributeData hearts;
    HeroAttributeData meta;
    HeroAttributeData position;
    EquipRateData equipRates;
    XinfaRateData xinfaRates;
    MethodBuffData buff;

    /// The plain sum without spirit, formation and rates, which the battle applies itself.
    HeroAttributeData toFight() const;
    /// With the spirit and the rates, as the hero screens show it.
    HeroAttributeData toShow() const;
    /// With everything, as the hero stands in its formation.
    HeroAttributeData getTroopAttribute() const;
};

struct SkillAtLevel {
    int id = 0;
    int level = 0;
};

/// A hero's attributes and fight number from plain values. A missing row fails a check and adds nothing.
/// The numbers travel to the server, so every step is in single precision and in a fixed order.
class HeroFormula {
public:
    /// The coefficient of a skill that the hero does not have.
    static constexpr float kNoSkillCoefficient = 100;

    /// Over the game's own tables.
    HeroFormula();
    explicit HeroFormula(const ConfigTables& tables) : m_tables(tables) {}

    HeroAttributeData getHeroBaseAttribute(int heroId) const;
    HeroAttributeData getHeroAdvAttribute(int heroId, int level, int quality) const;
    HeroAttributeData getHeroAptitudeAttribute(int aptitudeLevel) const;
    /// A rank without a row, such as 0, adds nothing.
    HeroAttributeData getHeroXRAttribute(int level, int xuanRank) const;
    /// Id 0 is an empty slot, here and for hearts and spirits.
    HeroAttributeData getHeroEquipAttribute(int equipId, int strengthenLevel) const;
    HeroAttributeData getHeroXinFaAttribute(int xinfaId, int level) const;
    HeroAttributeData getHeroMetaAttribute(int metaId, int metaLevel, int count, int tecLevel) const;
    /// Index 0 is blood; the others are those of AttributeType.
    int GetMetaTecAddAttribute(int metaId, int index, int tecLevel) const;
    /// The technique's bonuses to all nine attributes, where the shown layer takes only those of the spirit's kind.
    HeroAttributeData metaTecBonuses(int metaId, int tecLevel) const;
    EquipRateData getEquipRateData(int equipId) const;
    XinfaRateData getXinfaRateData(int xinfaId, int level) const;

    /// Base, growth, aptitude and rank.
    HeroLayers innateLayers(int heroId, int level, int quality, int xuanRank, int aptitudeLevel) const;
    void wearEquip(HeroLayers& layers, int equipId, int strengthenLevel) const;
    void wearHeart(HeroLayers& layers, int xinfaId, int level) const;

    /// Every layer but the spirit's and the formation's, for a hero as a message describes it.
    HeroLayers layersOf(const auto& hero) const
    {
        HeroLayers layers = innateLayers(hero.heroId, hero.level, hero.quality, hero.xuanRank, hero.aptitudeLevel);
        for (const auto& equip : hero.equips)
            wearEquip(layers, equip.id, equip.level);
        for (const auto& heart : hero.hearts)
            wearHeart(layers, heart.id, heart.level);
        return layers;
    }

    /// The same for a hero of the fight data, whose heart rates are rounded differently.
    HeroLayers fighterLayersOf(const auto& hero) const
    {
        HeroLayers layers = layersOf(hero);
        layers.xinfaRates = {};
        for (const auto& heart : hero.hearts)
            layers.xinfaRates += fighterXinfaRates(heart.id, heart.level);
        return layers;
    }

    static float getFightNumWithAttribute(const HeroAttributeData& attributes, float coefficient1, float coefficient2);
    int getFightNum(const HeroAttributeData& attributes, SkillAtLevel active, SkillAtLevel passive) const;
    int getFightNumWithTroopAttribute(const HeroLayers& layers, SkillAtLevel active, SkillAtLevel passive) const;

private:
    XinfaRateData fighterXinfaRates(int xinfaId, int level) const;
    int fightNum(const HeroAttributeData& attributes, SkillAtLevel active, SkillAtLevel passive,
                 CheckMessage failure) const;

    const ConfigTables& m_tables;
};

} // namespace wuxia
