/*
 * Works out a hero's attributes and fight number from the config tables. The parts are gathered in
 * a HeroLayers: innateLayers sets what the hero has by itself, then wearEquip and wearHeart add
 * the flat values and the rates of each thing worn. Spirit, position and buff are left for the
 * caller to fill in. HeroLayers combines the parts in three ways, and fightNum turns a combined
 * set and two skills into one number. Where a float is cut back to an int differs between the
 * ways, so their results are not interchangeable.
 */
#include "config/HeroFormula.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/GameFormula.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "config/SpiritTables.h"
#include "config/XinfaTables.h"

#include <algorithm>

namespace wuxia {

std::string convertToPercent(int value)
{
    // Has to come before the test for whole per cents, which 0 would pass as well and print as
    // "0%".
    if (value == 0)
        return "0";
    if (value % 100 == 0)
        return Strprintf("%d%%", value / 100);
    // The second decimal is rounded away, so 1201 prints as "12.0%".
    return Strprintf("%.1f%%", value / 100.0f);
}

namespace {

/// An attribute that a kind of spirit raises, with its index among the bonuses of the spirit technique.
struct SpiritGift {
    int metaId;
    int HeroAttributeData::*attribute;
    int tecIndex;
};

// Has to stay sorted by metaId, since getHeroMetaAttribute finds the gifts of a kind by binary
// search. Each of the nine attributes stands here once, which lets metaTecBonuses assign instead
// of add.
constexpr SpiritGift kSpiritGifts[] = {
    {1, &HeroAttributeData::phyAttack, 1}, {1, &HeroAttributeData::uniAttack, 2}, {2, &HeroAttributeData::phyDF, 3},
    {2, &HeroAttributeData::uniDF, 4},     {3, &HeroAttributeData::dodge, 7},     {3, &HeroAttributeData::tenacity, 8},
    {4, &HeroAttributeData::hit, 5},       {4, &HeroAttributeData::crit, 6},      {5, &HeroAttributeData::blood, 0},
};

float real(int value)
{
    return static_cast<float>(value);
}

/// Toward zero, and never beyond what an int holds.
int truncated(float value)
{
    // The largest float below 2^31. The largest int itself would round up to 2^31 as a float, and
    // converting that back to int is undefined.
    constexpr float kLargestInt = 2147483520.f;
    return static_cast<int>(std::clamp(value, -kLargestInt, kLargestInt));
}

// The tables keep rates as whole numbers: 500 becomes 0.05.
float fraction(int tenThousandths)
{
    return real(tenThousandths) / 10000.f;
}

void raise(int& value, float rate)
{
    value = truncated(real(value) * (1 + rate));
}

} // namespace

EquipRateData& EquipRateData::operator+=(const EquipRateData& other)
{
    // The values go in by position, so they have to follow the order in which the struct declares
    // its members.
    return *this = {blood + other.blood, phyAttack + other.phyAttack, phyDF + other.phyDF, uniAttack + other.uniAttack,
                    uniDF + other.uniDF};
}

XinfaRateData& XinfaRateData::operator+=(const XinfaRateData& other)
{
    return *this = {blood + other.blood, phyAttack + other.phyAttack, uniAttack + other.uniAttack};
}

HeroAttributeData HeroLayers::toFight() const
{
    return base + growth + aptitude + xuanRank + equips + hearts;
}

HeroAttributeData HeroLayers::toShow() const
{
    // The spirit's share is added before the rates and so is raised by them. The position and the
    // buff take no part.
    HeroAttributeData shown = toFight() + meta;
    raise(shown.blood, equipRates.blood);
    raise(shown.phyAttack, equipRates.phyAttack);
    raise(shown.phyDF, equipRates.phyDF);
    raise(shown.uniAttack, equipRates.uniAttack);
    raise(shown.uniDF, equipRates.uniDF);
    // A second raise on the already truncated value, so equipment and heart rates compound. 100
    // blood with rates of 0.25 and 0.5 becomes 125 and then 187, where getTroopAttribute adds the
    // rates and gets 175.
    raise(shown.blood, xinfaRates.blood);
    raise(shown.phyAttack, xinfaRates.phyAttack);
    raise(shown.uniAttack, xinfaRates.uniAttack);
    return shown;
}

HeroAttributeData HeroLayers::getTroopAttribute() const
{
    using Data = HeroAttributeData;
    const Data own = toFight();
    // Growth, aptitude and rank are left out. Aptitude comes back as the last term of flat, so
    // growth and rank never reach hit, dodge, crit and tenacity here.
    const Data unscaled = base + equips + hearts;
    // The factor applies to the hero's own sum alone, and the cut to an int comes once, at the
    // end. Own 1000, factor 1.5, spirit 20 and position 5 give 1525.
    const auto scaled = [&](int Data::*value, float factor) {
        return truncated(real(own.*value) * factor + real(meta.*value) + real(position.*value));
    };
    const auto flat = [&](int Data::*value, float buffed) {
        return truncated(real(unscaled.*value) + buffed + real(meta.*value) + real(position.*value) +
                         real(aptitude.*value));
    };
    // Blood alone has the spirit's and the position's share scaled as well.
    const int blood = own.blood + meta.blood + position.blood;
    // Buff, equipment and heart rates are summed into one factor. With the numbers above, blood
    // would be 1025 * 1.5, cut to 1537. The two defences take no heart rate, as XinfaRateData has
    // none for them.
    return {
        .blood = truncated(real(blood) * (1 + buff.blood + equipRates.blood + xinfaRates.blood)),
        .phyAttack = scaled(&Data::phyAttack, 1 + buff.phyAttack + equipRates.phyAttack + xinfaRates.phyAttack),
        .phyDF = scaled(&Data::phyDF, 1 + buff.phyDF + equipRates.phyDF),
        .uniAttack = scaled(&Data::uniAttack, 1 + buff.uniAttack + equipRates.uniAttack + xinfaRates.uniAttack),
        .uniDF = scaled(&Data::uniDF, 1 + buff.uniDF + equipRates.uniDF),
        .hit = flat(&Data::hit, buff.hit),
        .dodge = flat(&Data::dodge, buff.dodge),
        .crit = flat(&Data::crit, buff.crit),
        .tenacity = flat(&Data::tenacity, buff.tenacity),
    };
}

// The formula keeps a reference to the tables and not a copy, so they have to outlive it.
HeroFormula::HeroFormula() : HeroFormula(*ConfigTables::instance()) {}

HeroAttributeData HeroFormula::getHeroBaseAttribute(int heroId) const
{
    const auto* row = m_tables.get<HeroConfig>().GetHeroConfig(heroId);
    return check(row, "GetHeroConfig failed") ? row->base : HeroAttributeData{};
}

HeroAttributeData HeroFormula::getHeroAdvAttribute(int heroId, int level, int quality) const
{
    const auto* row = m_tables.get<HeroConfig>().GetHeroConfig(heroId);
    return check(row, "GetHeroConfig failed") ? row->levelGain(level, quality) : HeroAttributeData{};
}

HeroAttributeData HeroFormula::getHeroAptitudeAttribute(int aptitudeLevel) const
{
    const auto* row = m_tables.get<AptitudeConfig>().GetAptitudeConfigData(aptitudeLevel);
    return check(row, "get aptitudeConfig failed") ? row->attributes : HeroAttributeData{};
}

HeroAttributeData HeroFormula::getHeroXRAttribute(int level, int xuanRank) const
{
    const auto* row = m_tables.get<XuanRankConfig>().GetXuanRankConfigData(xuanRank);
    if (!row)
        return {};
    // One column serves two attributes: Out_Attack gives physical attack and defence, IN_Attack
    // the uni pair, each worked out with the hero's level. Blood is taken as it stands at any
    // level.
    return {
        .blood = row->Blood,
        .phyAttack = GameFormula::GetPhyAttack(row->Out_Attack, level),
        .phyDF = GameFormula::GetPhyDF(row->Out_Attack, level),
        .uniAttack = GameFormula::GetUniAttack(row->IN_Attack, level),
        .uniDF = GameFormula::GetUniDF(row->IN_Attack, level),
    };
}

HeroAttributeData HeroFormula::getHeroEquipAttribute(int equipId, int strengthenLevel) const
{
    if (equipId == 0)
        return {};
    const auto piece = m_tables.get<EquipConfig>().GetEquipAttributeData(equipId, strengthenLevel);
    return {.blood = piece.blood,
            .phyAttack = piece.phyAttack,
            .phyDF = piece.phyDF,
            .uniAttack = piece.uniAttack,
            .uniDF = piece.uniDF};
}

HeroAttributeData HeroFormula::getHeroXinFaAttribute(int xinfaId, int level) const
{
    if (xinfaId == 0)
        return {};
    return m_tables.get<XinFaConfig>().GetXinfaAttributeData(xinfaId, level).attributes;
}

HeroAttributeData HeroFormula::getHeroMetaAttribute(int metaId, int metaLevel, int count, int tecLevel) const
{
    if (metaId == 0)
        return {};
    const auto* row = m_tables.get<MetaProConfig>().GetMetaProData(metaId, metaLevel);
    if (!check(row, "GetMetaProData failed"))
        return {};

    // A kind that is not in the gift table gives an empty range: the check fails, the loop does
    // nothing and the layer comes back as it was created.
    const auto gifts = std::ranges::equal_range(kSpiritGifts, metaId, {}, &SpiritGift::metaId);
    check(!gifts.empty(), "getHeroMetaAttribute failed");
    HeroAttributeData layer;
    for (const SpiritGift& gift : gifts) {
        const int technique = GetMetaTecAddAttribute(metaId, gift.tecIndex, tecLevel);
        // The technique's bonus counts once for each spirit: 3 spirits with 100 from the row and
        // 20 from the technique give 360.
        layer.*gift.attribute = count * (row->attributes.*gift.attribute + technique);
    }
    return layer;
}

int HeroFormula::GetMetaTecAddAttribute(int metaId, int index, int tecLevel) const
{
    const auto* spirit = m_tables.get<MetaConfig>().GetMetaData(metaId);
    // The bonus applies only if the spirit lists this index in its MetaType. The null test has to
    // stand before that lookup, which reads the row.
    if (tecLevel == 0 || !spirit || std::ranges::count(spirit->MetaType, index) == 0)
        return 0;
    // No file fills the technique's table, so a missing row is the rule here and not worth a failed check.
    const auto* technique = m_tables.get<MetaTecConfig>().find(tecLevel);
    return technique ? technique->GetAddAttribute(index) : 0;
}

HeroAttributeData HeroFormula::metaTecBonuses(int metaId, int tecLevel) const
{
    HeroAttributeData bonuses;
    // Goes through the gifts of every kind, and neither the spirit's own row nor a count enters.
    // The spirit's MetaType still decides which bonuses are more than 0.
    for (const SpiritGift& gift : kSpiritGifts)
        bonuses.*gift.attribute = GetMetaTecAddAttribute(metaId, gift.tecIndex, tecLevel);
    return bonuses;
}

EquipRateData HeroFormula::getEquipRateData(int equipId) const
{
    const auto* row = m_tables.get<EquipConfig>().GetEquipConfigData(equipId);
    // The id is tested first so that an empty slot does not fail the check. The rates come from
    // the piece's row alone, whatever its strengthening level.
    if (equipId == 0 || !check(row, "GetEquipConfigData failed"))
        return {};
    const EquipAttributeData& rates = row->rates;
    return {fraction(rates.blood), fraction(rates.phyAttack), fraction(rates.phyDF), fraction(rates.uniAttack),
            fraction(rates.uniDF)};
}

XinfaRateData HeroFormula::getXinfaRateData(int xinfaId, int level) const
{
    const auto& table = m_tables.get<XinFaConfig>();
    // A heart without a row gives no rates and fails no check, unlike a piece of equipment.
    if (!table.GetXinFaConfigData(xinfaId))
        return {};
    const XinfaAttributeData heart = table.GetXinfaAttributeData(xinfaId, level);
    return {fraction(heart.bloodRate), fraction(heart.phyAttackRate), fraction(heart.uniAttackRate)};
}

XinfaRateData HeroFormula::fighterXinfaRates(int xinfaId, int level) const
{
    const auto* row = m_tables.get<XinFaConfig>().GetXinFaConfigData(xinfaId);
    if (!row)
        return {};
    const auto rate = [&](int XinfaAttributeData::*column) {
        // Base and growth are divided separately and then added, where getXinfaRateData divides
        // one finished value; the last bits can differ. Base 500 and growth 100 at level 3 give
        // 0.05 + 0.02. At level 1 the base stands alone.
        return fraction(row->base.*column) + fraction(row->growth.*column * (level - 1));
    };
    return {rate(&XinfaAttributeData::bloodRate), rate(&XinfaAttributeData::phyAttackRate),
            rate(&XinfaAttributeData::uniAttackRate)};
}

HeroLayers HeroFormula::innateLayers(int heroId, int level, int quality, int xuanRank, int aptitudeLevel) const
{
    return {
        .base = getHeroBaseAttribute(heroId),
        .growth = getHeroAdvAttribute(heroId, level, quality),
        .aptitude = getHeroAptitudeAttribute(aptitudeLevel),
        .xuanRank = getHeroXRAttribute(level, xuanRank),
    };
}

void HeroFormula::wearEquip(HeroLayers& layers, int equipId, int strengthenLevel) const
{
    // Adds to what is already worn, so it has to be called once for each piece; a second call for
    // the same piece counts it twice.
    layers.equips += getHeroEquipAttribute(equipId, strengthenLevel);
    layers.equipRates += getEquipRateData(equipId);
}

void HeroFormula::wearHeart(HeroLayers& layers, int xinfaId, int level) const
{
    layers.hearts += getHeroXinFaAttribute(xinfaId, level);
    layers.xinfaRates += getXinfaRateData(xinfaId, level);
}

float HeroFormula::getFightNumWithAttribute(const HeroAttributeData& a, float coefficient1, float coefficient2)
{
    // Each value becomes a float before it is weighted, so the multiplication by 8 cannot overflow
    // an int.
    const float strength =
        real(a.blood) + 8 * real(a.phyAttack) + 8 * real(a.phyDF) + 4 * real(a.uniAttack) + 4 * real(a.uniDF);
    const float finesse = real(a.hit + a.dodge + a.crit + a.tenacity + 40000);
    // With no hit, dodge, crit or tenacity and both coefficients at 100, the result is a tenth of
    // the strength: 2800 gives 280. Multiplying in another order may round differently.
    return strength * finesse * coefficient1 * coefficient2 / 4000000000.f;
}

int HeroFormula::getFightNum(const HeroAttributeData& attributes, SkillAtLevel active, SkillAtLevel passive) const
{
    return fightNum(attributes, active, passive, "getFightNum");
}

int HeroFormula::getFightNumWithTroopAttribute(const HeroLayers& layers, SkillAtLevel active,
                                               SkillAtLevel passive) const
{
    return fightNum(layers.getTroopAttribute(), active, passive, "getFightNumWithTroopAttribute");
}

int HeroFormula::fightNum(const HeroAttributeData& attributes, SkillAtLevel active, SkillAtLevel passive,
                          CheckMessage failure) const
{
    // An empty skill slot and a skill without an effect row both count as 100, but only the
    // missing row fails the check. The coefficients multiply, so a 0 here would wipe out the whole
    // number.
    const auto coefficient = [&](SkillAtLevel skill) {
        if (skill.id == 0)
            return kNoSkillCoefficient;
        const auto* effect = m_tables.get<UniEffectConfig>().GetUniEffectConfigData(skill.id, skill.level);
        return check(effect, failure) ? static_cast<float>(effect->fightFactor) : kNoSkillCoefficient;
    };
    // The cut to an int comes last, and a product too large for an int is held at the limit of
    // truncated.
    return truncated(getFightNumWithAttribute(attributes, coefficient(active), coefficient(passive)));
}

} // namespace wuxia
