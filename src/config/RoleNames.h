#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace wuxia {

/// What the role screen lets a player type into a role name, and so all that a role name may hold, on either side of
/// the link: ranges of UTF-16 units, both ends counted.
inline constexpr std::array<std::pair<char16_t, char16_t>, 4> kRoleNameCharacters{
    {{u'\u4E00', u'\u9FA5'}, {u'0', u'9'}, {u'A', u'Z'}, {u'a', u'z'}}};
/// In characters.
inline constexpr int kLongestRoleName = 6;

/// Valid UTF-8 of one to kLongestRoleName characters, each of them in the table.
bool isRoleNameText(std::string_view name);

} // namespace wuxia
