#pragma once

#include "base/Color.h"

#include <string>

namespace wuxia {

/// One run of a rich text. It can be tapped when both click values are set.
struct SegmentAndColor {
    std::string text;
    Color color;
    int clickKind = 0;
    int clickValue = 0;

    bool operator==(const SegmentAndColor&) const = default;
};

} // namespace wuxia
