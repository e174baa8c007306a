#pragma once

#include "data/OpenUiButtonManager.h"
#include "engine/scene/Layer.h"

namespace wuxia {

/// Announces a feature that the player's level has opened. After a tap its icon flies to where the feature lives, and
/// the guide goes on. It takes every touch while it exists.
class OpenUiButtonLayer : public Layer {
public:
    explicit OpenUiButtonLayer(OpenNewButtonType feature);

    bool onTouchBegan(const Touch& touch) override;
    /// Has the menu bar make room for the feature's button.
    void _startMoveButtons() const;

private:
    void buildEmblem(const char* icon, const char* name);
    void buildHint();
    void startFlight();

    void _setCanTouch() { m_canTouch = true; }
    void _moveIcon(Point target);
    void _moveFinish();
    void _actionFinish();

    OpenNewButtonType m_feature;
    Node* m_emblem = nullptr;
    Node* m_icon = nullptr;
    Node* m_hint = nullptr;
    bool m_canTouch = false;
};

} // namespace wuxia
