#pragma once

#include "engine/graph/Node.h"
#include "shell/Singleton.h"

namespace wuxia {

class DigitLabel;
class Sprite;

class FightRoundControl : public Node, public Singleton<FightRoundControl> {
public:
    FightRoundControl();

    void SetCurRound(int round);

private:
    DigitLabel* m_number;
};

/// Says which wave is being fought. A fight of one wave hides it.
class FightGroupCountControl : public Node, public Singleton<FightGroupCountControl> {
public:
    explicit FightGroupCountControl(int waveCount);

    /// That wave, counted from 0, is beaten.
    void PlaySuccess(int wave);

private:
    int m_waveCount;
    Sprite* m_picture;
};

} // namespace wuxia
