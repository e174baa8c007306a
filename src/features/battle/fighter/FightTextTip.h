#pragma once

#include "features/battle/Battlefield.h"

#include <deque>

namespace wuxia {

struct FightTextTipItem {
    /// A BufKind, kDodgeNumber or kDamageNumber.
    int kind = 0;
    int value = 0;
    /// An attribute rises, or a blow is critical.
    bool flag = false;
    float delay = 0;
    /// The attacker's career restrains the target's.
    bool restrains = false;
};

/// The numbers and words over a fighter. They come one at a time, and take turns at the heights where they stop.
class FightTextTip : public SharesClock<Node> {
public:
    FightTextTip() { scheduleUpdate(); }

    /// Tips of equal delay keep their order. A stun has no tip.
    void AddTip(const FightTextTipItem& tip);

    void update(float dt) override;

private:
    enum class Style { Rise, Slide, Burst };

    /// Deals out heights in turn, and starts over after a quiet spell.
    struct Lanes {
        std::size_t index = 0;
        float busyFor = 0;

        float next(std::initializer_list<float> heights, float seconds);
    };

    void show(const FightTextTipItem& tip);
    void SetAction(Node* tip, Style style);

    std::deque<FightTextTipItem> m_queue;
    float m_gap = 0;
    Lanes m_rising;
    Lanes m_sideways;
};

} // namespace wuxia
