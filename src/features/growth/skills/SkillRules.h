#pragma once

#include "config/SkillTables.h"

#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

/// Text keys of a range type and of an effect's side and type; an unknown one is a failed check and the empty key.
std::string_view skillRangeKey(int range);
std::string_view skillSideKey(int side);
std::string_view skillEffectKey(int type);

/// The four runs of an effect's line: range, name, verb and value, as keys or finished texts.
struct EffectLine {
    std::string range;
    std::string name;
    std::string verb;
    std::string value;
    bool ownSide = false;
};
/// With `turnsWord` the text that follows the number of turns.
EffectLine skillEffectLine(const BuffSlot& effect, std::string_view lvWord, std::string_view turnsWord);

/// "gongjili : 30 + wugong12% + juegong50%", with the texts of the three keys given.
std::string skillAttackLine(const SkillEffect& effect, std::string_view attack, std::string_view phy,
                            std::string_view uni);

/// The x of star i in a row of n stars centred on 0.
int starOffset(int i, int n);

/// "goods id,count|goods id,count" from a table column; entries that do not hold exactly two numbers are dropped.
std::vector<RewardItem> skillGoods(const std::vector<std::pair<int, int>>& column);

} // namespace wuxia
