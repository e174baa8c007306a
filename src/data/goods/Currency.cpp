/*
 * Maps each currency type to the place where its amount lives, its name and its icons, and reads
 * or writes the amount through that one table. Amounts live in the user's data, except heart
 * fragments, which belong to the heart hunt. Writes take one of two paths: setPureNumTypeCount()
 * stores directly, while setAndLogPureNumTypeCount() sends four of the types through the user's
 * own setters with a tag.
 */
#include "data/goods/Currency.h"

#include "base/Text.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/heroes/XinfaManager.h"

#include <variant>

namespace wuxia {
namespace {

using enum PureNumType;

/// Where an amount is kept.
using Place = std::variant<int*, std::int64_t*>;

// The field is a template argument, so each currency gets a plain function that fits the constexpr
// table. The user is looked up at each call, not when the table is built. The field's type picks
// the variant's alternative, so a field that is neither int nor std::int64_t does not compile.
template <auto field>
Place inUser()
{
    return &(user().*field);
}

Place inHeartHunt()
{
    return &hearts().getXinfafindInfo().fragments;
}

struct Currency {
    PureNumType type;
    Place (*place)();
    std::string_view nameKey;
    std::string_view icon;
    std::string_view smallIcon;
};

constexpr std::string_view kDefaultIcon = "tmp_item_icon.png";

// Looked up by type, so the order of the rows is free. A new currency needs a row here to be read,
// set or named; logging it takes a case in setAndLogPureNumTypeCount() as well.
constexpr Currency kCurrencies[] = {
    {Copper, inUser<&UserInfo::copper>, "icon2", "ico_tongbi_002.png", "ico_tongbi_003.png"},
    {Ingots, inUser<&UserInfo::ingots>, "icon1", "ico_yuanbao_002.png", "ico_yuanbao_003.png"},
    {Stamina, inUser<&UserInfo::stamina>, "tilizhi", "ico_tili_002.png", "zhujiemian_jitui_001.png"},
    {HeartFragments, inHeartHunt, "xinfasuipian", "ico_xinfasuipian_002.png", "ico_xinfasuipian_001.png"},
    {BookFragments, inUser<&UserInfo::bookFragments>, "mijicanpian", "ico_mjcj_01.png", "ico_mijicanjuan_001.png"},
    {StoneFragments, inUser<&UserInfo::stoneFragments>, "lingshisuipian", "ico_lssp_01.png",
     "ico_lingshisuipian_001.png"},
    {Prestige, inUser<&UserInfo::prestige>, "weiwang", kDefaultIcon, "ico_weiwang_001.png"},
    {HeroCoins, inUser<&UserInfo::heroCoins>, "yingxiongbi", "herobi_big.png", "money_yingxiongbi.png"},
    {DragonCoins, inUser<&UserInfo::dragonCoins>, "longbi", "longbi_big.png", "money_longbi.png"},
    {BrotherCoins, inUser<&UserInfo::brotherCoins>, "xiongdibi", "xiongdibi_big.png", "money_xiongdibi.png"},
    {Points, inUser<&UserInfo::points>, "jifen", kDefaultIcon, "smsd_jifen.png"},
};

const Currency* findCurrency(PureNumType type)
{
    return findElementBy(kCurrencies, &Currency::type, type);
}

} // namespace

std::string nameWithPureNumType(PureNumType type)
{
    const Currency* currency = findCurrency(type);
    return currency ? text(currency->nameKey) : "";
}

std::string iconWithPureNumType(PureNumType type)
{
    const Currency* currency = findCurrency(type);
    // Unlike the name and the small icon, this falls back to a real picture for a type without a
    // row.
    return std::string(currency ? currency->icon : kDefaultIcon);
}

std::string smallIconWithPureNumType(PureNumType type)
{
    const Currency* currency = findCurrency(type);
    return std::string(currency ? currency->smallIcon : "");
}

std::int64_t getPureNumTypeCount(PureNumType type)
{
    const Currency* currency = findCurrency(type);
    // Widens an int amount, so callers need not know how the currency is stored.
    return currency ? std::visit([](auto* held) -> std::int64_t { return *held; }, currency->place()) : 0;
}

void setPureNumTypeCount(PureNumType type, std::int64_t amount)
{
    // The cast narrows for currencies kept as int, so their amounts must fit in one. A type
    // without a row is left alone.
    if (const Currency* currency = findCurrency(type))
        std::visit([=]<class Amount>(Amount* held) { *held = static_cast<Amount>(amount); }, currency->place());
}

bool setAndLogPureNumTypeCount(PureNumType type, std::int64_t amount, std::string_view tag)
{
    // Stamina and prestige are narrowed to int for their setters. The default also takes types
    // without a row, for which setPureNumTypeCount() stores nothing.
    switch (type) {
    case Copper: user().setCoin2(amount, tag); break;
    case Ingots: user().setCoin1(amount, tag); break;
    case Stamina: user().setThew(static_cast<int>(amount), tag); break;
    case Prestige: user().setPrestige(static_cast<int>(amount), tag); break;
    default: setPureNumTypeCount(type, amount);
    }
    // Tells whether the type has a row, not whether the amount changed.
    return findCurrency(type) != nullptr;
}

void updateWithRewardNum(PureNumType type, std::int64_t amount)
{
    setAndLogPureNumTypeCount(type, amount, "PICK_TEMP_BAG");
}

Point getAwardIconTerminalPos(PureNumType type, Size visible)
{
    // The bar belongs to a 640 high area centred in the visible one. At a height of 768 the margin
    // is 64 and y is 768 - 64 - 27 = 677. Heights under 640 get no margin, so y stays 27 below the
    // top.
    const float margin = std::max(0.f, (visible.height - 640) / 2);
    const float y = visible.height - margin - 27;
    const float middle = visible.width / 2;
    switch (type) {
    case Copper: return {middle + 82, y};
    case Ingots: return {middle - 120, y};
    case Stamina: return {middle + 280, y};
    // Measured from the left edge, while the other three follow the middle of the screen.
    case Prestige: return {125, y};
    default: return {};
    }
}

} // namespace wuxia
