/*
 * Turns the numbers of a skill's config into text keys, display lines and positions, without
 * touching any node. skillEffectLine() and skillAttackLine() build the lines from a BuffSlot and a
 * SkillEffect; the key functions map codes that start at 1 onto the tables below. Chances and
 * rates are in ten-thousandths, so dividing by 100 gives a percentage.
 */
#include "features/growth/skills/SkillRules.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "base/Text.h"

#include <array>

namespace wuxia {
namespace {

// The order is the code: entry 0 is range 1. Ranges 8 and 12 share one key on purpose of display,
// so a key can't be turned back into its range.
constexpr std::array<std::string_view, 13> kRanges{
    "zuiqianfang",   "zuihoufang", "qianpai",  "zhongpai", "houpai",        "quanti",       "suijidanti",
    "xuezuishaozhe", "roudun",     "shengmen", "zishen",   "xuezuishaozhe", "zhixianfanwei"};
constexpr std::array<std::string_view, 13> kEffects{
    "wugong",    "juegong", "wufang",  "juefang", "mingzhong", "shanbi", "baoji", "renxing", "shengmingshangxian",
    "shengming", "nuqi",    "zhongdu", "ranshao"};

// Kinds 5 to 8 hold their fixed value as a rate, shown with a percent sign.
bool isRateType(int type)
{
    return type >= 5 && type <= 8;
}

} // namespace

std::string_view skillRangeKey(int range)
{
    if (range >= 1 && range <= static_cast<int>(kRanges.size()))
        return kRanges[static_cast<std::size_t>(range - 1)];
    check(false, "UpgradeSkillNode::getStrEffectTarget");
    return {};
}

std::string_view skillSideKey(int side)
{
    if (side == 1)
        return "wofang";
    if (side == 2)
        return "difang";
    check(false, "UpgradeSkillNode::getStrEffectProDir");
    return {};
}

std::string_view skillEffectKey(int type)
{
    if (type >= 1 && type <= 13)
        return kEffects[static_cast<std::size_t>(type - 1)];
    check(false, "UpgradeSkillNode::getStrEffectProType");
    return {};
}

EffectLine skillEffectLine(const BuffSlot& effect, std::string_view lvWord, std::string_view turnsWord)
{
    EffectLine line;
    line.ownSide = effect.side == 1;
    line.range = text(skillRangeKey(effect.range));
    line.name = text(skillEffectKey(effect.kind));
    if (isRateType(effect.kind) && effect.kind != 8 && effect.value > 0)
        line.name += lvWord;
    line.verb = text(effect.kind == 10                        ? "huifu_3"
                     : effect.kind == 12 || effect.kind == 13 ? "shangxue"
                     : line.ownSide                           ? "shangsheng"
                                                              : "xiajiang");
    const int v = effect.value, p = effect.scale;
    // Kind 1 with value 120 and scale 1500 reads 120+15%; kind 5 with value 300 and no scale reads
    // 3%. With both at 0 the value part stays empty.
    if (v != 0 && p != 0)
        line.value = Strprintf("%d+%d%%", v, p / 100);
    else if (v != 0)
        line.value = isRateType(effect.kind) ? Strprintf("%d%%", v / 100) : Strprintf("%d", v);
    else if (p != 0)
        line.value = Strprintf("%d%%", p / 100);
    // Kind 10 is the one effect shown without a number of rounds.
    if (effect.kind != 10)
        line.value += Strprintf(" %d%s", effect.rounds, turnsWord);
    return line;
}

std::string skillAttackLine(const SkillEffect& effect, std::string_view attack, std::string_view phy,
                            std::string_view uni)
{
    std::string line = Strprintf("%s : ", attack);
    if (effect.baseDamage > 0)
        line += Strprintf("%d + ", effect.baseDamage);
    if (effect.phyRate > 0)
        line += Strprintf("%s%d%% + ", phy, effect.phyRate / 100);
    // This term is always written, so the plus signs left by the optional terms before it never
    // end the line.
    return line + Strprintf("%s%d%%", uni, effect.uniRate / 100);
}

int starOffset(int i, int n)
{
    // Centres n stars 19 apart around 0: three stand at -19, 0 and 19. For two, -19 / 2 truncates
    // to -9, giving -9 and 10.
    return (19 - 19 * n) / 2 + 19 * i;
}

std::vector<RewardItem> skillGoods(const std::vector<std::pair<int, int>>& column)
{
    std::vector<RewardItem> goods;
    for (const auto& [id, count] : column)
        goods.push_back({id, count});
    return goods;
}

} // namespace wuxia
