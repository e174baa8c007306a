#pragma once

namespace wuxia {

/// The codes by which formation methods and attribute texts name an attribute.
enum class AttributeType { Anger, PhyAttack, UniAttack, PhyDF, UniDF, Hit, Crit, Dodge, Tenacity, Blood };

/// The nine attributes of a fighter; the last four are in ten-thousandths. Messages and tables each list them in an
/// order of their own, so always fill them by name.
struct HeroAttributeData {
    int blood = 0;
    int phyAttack = 0;
    int phyDF = 0;
    int uniAttack = 0;
    int uniDF = 0;
    int hit = 0;
    int dodge = 0;
    int crit = 0;
    int tenacity = 0;

    /// Each attribute as `valueOf(AttributeType)` gives it, asked in the order of the fields.
    static constexpr HeroAttributeData byType(auto&& valueOf)
    {
        using enum AttributeType;
        return {.blood = valueOf(Blood),
                .phyAttack = valueOf(PhyAttack),
                .phyDF = valueOf(PhyDF),
                .uniAttack = valueOf(UniAttack),
                .uniDF = valueOf(UniDF),
                .hit = valueOf(Hit),
                .dodge = valueOf(Dodge),
                .crit = valueOf(Crit),
                .tenacity = valueOf(Tenacity)};
    }

    /// 0 for anger and for unknown codes.
    constexpr int operator[](AttributeType type) const
    {
        switch (type) {
        case AttributeType::PhyAttack: return phyAttack;
        case AttributeType::UniAttack: return uniAttack;
        case AttributeType::PhyDF: return phyDF;
        case AttributeType::UniDF: return uniDF;
        case AttributeType::Hit: return hit;
        case AttributeType::Crit: return crit;
        case AttributeType::Dodge: return dodge;
        case AttributeType::Tenacity: return tenacity;
        case AttributeType::Blood: return blood;
        default: return 0;
        }
    }

    constexpr HeroAttributeData operator+(const HeroAttributeData& o) const
    {
        return {blood + o.blood, phyAttack + o.phyAttack, phyDF + o.phyDF, uniAttack + o.uniAttack, uniDF + o.uniDF,
                hit + o.hit,     dodge + o.dodge,         crit + o.crit,   tenacity + o.tenacity};
    }
    constexpr HeroAttributeData operator*(int n) const
    {
        return {blood * n, phyAttack * n, phyDF * n, uniAttack * n, uniDF * n,
                hit * n,   dodge * n,     crit * n,  tenacity * n};
    }
    constexpr HeroAttributeData& operator+=(const HeroAttributeData& other) { return *this = *this + other; }
    bool operator==(const HeroAttributeData&) const = default;
};

} // namespace wuxia
