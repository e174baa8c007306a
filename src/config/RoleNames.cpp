/*
 * Accepts a role name by its length in code points and then by its UTF-16 units.
 */
#include "config/RoleNames.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace wuxia {

bool isRoleNameText(std::string_view name)
{
    // Validity comes before distance(), which throws on malformed text, and before the unchecked
    // conversion below.
    if (name.empty() || !utf8::is_valid(name.begin(), name.end()) ||
        utf8::distance(name.begin(), name.end()) > kLongestRoleName)
        return false;
    std::u16string units;
    // A character beyond U+FFFF becomes two surrogates, which lie in no range, so it is refused.
    utf8::unchecked::utf8to16(name.begin(), name.end(), std::back_inserter(units));
    return std::ranges::all_of(units, [](char16_t unit) {
        return std::ranges::any_of(kRoleNameCharacters,
                                   [unit](const auto& range) { return range.first <= unit && unit <= range.second; });
    });
}

} // namespace wuxia
