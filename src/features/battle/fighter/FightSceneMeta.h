#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

class Sprite;

/// The bottle of spirits that floats beside a fighter.
class FightSceneMeta : public Node {
public:
    FightSceneMeta();

    /// Kind 0 hides the bottle.
    void SetType(int kind);
    /// It fills in fifths, and glows when it is full.
    void SetValue(int percent);
    int kind() const { return m_kind; }

private:
    Sprite* m_liquid;
    Sprite* m_glow;
    int m_kind = 0;
    int m_fifths = 0;
};

} // namespace wuxia
