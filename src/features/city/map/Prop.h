#pragma once

#include "base/Geometry.h"
#include "engine/graph/Action.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace wuxia {

class Node;
struct Prop;

using Props = std::span<const Prop>;

/// A piece of decoration on a layer or a building, as a row of a table.
struct Prop {
    /// A picture, or an ".ani" file that plays for ever. Without one the motion brings the pictures.
    std::string_view file;
    /// The point of the parent, in fractions of its size, from which `at` is measured.
    Point from = kBottomLeft;
    Point at;
    Point anchor = kCenter;
    float scale = 1;
    int z = 0;
    std::uint8_t opacity = 255;
    bool mirrored = false;
    /// One round of what it does for ever, given where it stands.
    Action (*motion)(Point home) = nullptr;
    /// The props on this one.
    const Props* parts = nullptr;
};

void addProps(Node& parent, Props props);

} // namespace wuxia
