#pragma once

#include "base/Color.h"

#include <string>

namespace wuxia {

struct XinFaConfigData;
struct XinfaAttributeData;

/// An unknown heart is a failed check, and gives a nameless row of the lowest quality.
const XinFaConfigData& heartRow(int heartId);
Color heartColor(int heartId);

/// The name of the attribute that hearts of a type raise; empty for an unknown type.
std::string heartAttributeName(int type);
int heartAttributeValue(int type, const XinfaAttributeData& attributes);
/// "120", or for the types kept in hundredths of a percent "2.5%" and "3%".
std::string heartValueText(int type, int value);

/// How far a heart is within its level. At the top level it has all that this level needed.
struct HeartProgress {
    int exp = 0;
    int needed = 0;

    float percent() const { return needed > 0 ? 100.f * exp / needed : 100; }
};
HeartProgress heartProgress(int quality, int level, int totalExp);

} // namespace wuxia
