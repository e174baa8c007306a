#pragma once

#include "base/HeroAttributeData.h"
#include "config/Table.h"

namespace wuxia {

/// What a heart gives its wearer. The rates are in ten-thousandths.
struct XinfaAttributeData {
    int type = 0;
    HeroAttributeData attributes;
    int bloodRate = 0;
    int phyAttackRate = 0;
    int uniAttackRate = 0;
};

struct XinFaConfigData {
    int XinfaID = 0;
    std::string XinfaName;
    int XinfaType = 0; ///< A hero wears one heart of a type at most.
    int XinfaQua = 0;
    XinfaAttributeData base;   ///< At level 1.
    XinfaAttributeData growth; ///< Per further level: the Adv columns.
};

class XinFaConfig : public KeyedTable<XinFaConfig, XinFaConfigData, &XinFaConfigData::XinfaID> {
public:
    static constexpr std::string_view kPath = "config/xinfa/XinfaConfig.xml";
    static Row read(RowReader& row);

    const Row* GetXinFaConfigData(int id) const { return find(id); }
    /// An unknown heart is a failed check and gives zeros.
    XinfaAttributeData GetXinfaAttributeData(int id, int level) const;
};

struct XinFaExpData {
    int XinfaQua = 0;
    int XinfaLevel = 0;
    int LevelUpExp = 0; ///< Experience from the level before to this one; 0 at level 1.
    int ValueExp = 0;   ///< What the heart is worth when it is consumed.
};

class XinFaExp : public TwoKeyTable<XinFaExp, XinFaExpData, &XinFaExpData::XinfaQua, &XinFaExpData::XinfaLevel> {
public:
    static constexpr std::string_view kPath = "config/xinfa/XinfaExp.xml";
    static Row read(RowReader& row);

    const Row* GetXinFaExpData(int quality, int level) const { return find(quality, level); }
    int getMaxLevel(int quality) const;
    /// What is left of a cumulative experience once the levels 1 to passedLevel are paid for.
    int getCurrentExp(int quality, int passedLevel, int exp) const;
};

struct XinFaOpenCountData {
    int HeroLevel = 0;
    int OpenCount = 0;
};

class XinFaOpenCount : public KeyedTable<XinFaOpenCount, XinFaOpenCountData, &XinFaOpenCountData::HeroLevel> {
public:
    static constexpr std::string_view kPath = "config/xinfa/XinfaOpenCount.xml";
    static Row read(RowReader& row);

    const Row* GetXinFaOpenCountData(int heroLevel) const { return find(heroLevel); }
    /// The first hero level with that many slots; one above the last level when there is none.
    int getMinOpenLevel(int count) const;
};

/// The one-key hunt is offered from a VIP level or a player level, and to the guide that teaches it.
inline constexpr int kOneKeyVip = 1;
inline constexpr int kOneKeyLevel = 60;
constexpr bool oneKeyQualifies(int vipLevel, int playerLevel, bool guided)
{
    return guided || vipLevel >= kOneKeyVip || playerLevel >= kOneKeyLevel;
}

struct XinfaPlaceOpenData {
    int BanneretMin = 0;
    int BanneretMax = 0;
    int XinfaPlace = 0;
    std::string PlaceName;
    int NeedCopper = 0;
};

class XinfaPlaceOpen : public ListTable<XinfaPlaceOpen, XinfaPlaceOpenData> {
public:
    static constexpr std::string_view kPath = "config/xinfa/XinfaPlaceOpen.xml";
    static Row read(RowReader& row);

    const Row* GetXinfaPlaceOpenData(int banneret, int place) const;
};

struct XinfaShopData {
    int XinfaID = 0;
    int NeedPieceCount = 0;
};

class XinfaShop : public KeyedTable<XinfaShop, XinfaShopData, &XinfaShopData::XinfaID> {
public:
    static constexpr std::string_view kPath = "config/xinfa/XinfaShop.xml";
    static Row read(RowReader& row);

    const Row* GetXinfaShopData(int id) const { return find(id); }
    const Rows& GetXinfaShopDatas() const { return rows(); }
    /// The lowest price; the largest int in an empty shop.
    int getMinFragment() const;
};

} // namespace wuxia
