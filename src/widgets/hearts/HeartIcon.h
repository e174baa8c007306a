#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// What a hunt can find besides hearts. They have an icon but no row in the heart table.
inline constexpr int kWorthlessHeartId = 101;
inline constexpr int kHeartFragmentId = 102;

/// The moving symbol of a heart's type on a disc of its quality, centred on the node.
class HeartAnimation : public Node {
public:
    explicit HeartAnimation(int heartId) { setHeartId(heartId); }

    void setHeartId(int heartId);
};

/// A heart's round picture in its quality ring, centred on the node. Id 0 shows nothing.
class HeartIcon : public Node {
public:
    explicit HeartIcon(int heartId = 0) { setHeartId(heartId); }

    void setHeartId(int heartId);
};

} // namespace wuxia
