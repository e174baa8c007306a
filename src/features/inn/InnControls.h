#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace wuxia {

class Sprite;

/// Slide to confirm: a knob dragged to the right end calls back, then slides home.
class InnSlider : public Layer {
public:
    static constexpr float kTrack = 145;
    static constexpr float kConfirm = 143;

    explicit InnSlider(std::function<void()> onConfirm);

    /// How far the knob stands, 0 to 1.
    float getPercentage() const { return m_percentage; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    std::function<void()> m_onConfirm;
    Sprite* m_knob;
    float m_startX = 0;
    float m_percentage = 0;
};

/// A hero's quality as a word on a small board.
class InnColorBoardNode : public Node {
public:
    explicit InnColorBoardNode(int quality);
};

} // namespace wuxia
