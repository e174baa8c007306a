#pragma once

#include "features/inn/InnRules.h"
#include "shell/window/Panel.h"

namespace wuxia {

class CColorLabel;
class InnPlaceNode;

/// The inn: two places to draw heroes side by side, and the innkeepers' sayings above them. It opens over the city,
/// the campaign map, the tower, the arena and the boss scene, at the touch priorities of that scene.
class GameInnPanel : public Panel<GameInnPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Inn, RecordId::Inn, priority::kInnOverCity};
    static constexpr int kScreenLockTag = 10001;
    static constexpr int kBubbleTag = 10004;
    static constexpr int kNormalPlaceTag = 10005;
    static constexpr int kSpecialPlaceTag = 10006;

    GameInnPanel();

    /// Made only over the scenes that have a look of the inn; elsewhere nothing is made, and its openers do nothing.
    static GameInnPanel* getSingletonPtr(bool build = false);

    void ShowInnPanel();
    void HideInnPanel() { close(); }
    /// Both places re-read their records.
    void updatePanel();
    /// Person 1 or 2 says their idle saying, or the one for a tap.
    void personSpeak(int position, bool tapped);
    void update(float dt) override;
    /// A cover over the whole screen that takes every touch.
    void screenLockOpen();
    void screenLockClose();
    void _exit();

    bool onTouchBegan(const Touch& touch) override { return isVisible() && ModalLayer::onTouchBegan(touch); }

    InnPlaceNode* normalPlace() const { return m_normal; }
    InnPlaceNode* specialPlace() const { return m_special; }
    bool isSpeaking() const { return m_speaking; }

private:
    InnSceneLook m_look;
    float m_speechTimer = 0;
    bool m_speaking = false;
    Node* m_bubble;
    CColorLabel* m_saying;
    InnPlaceNode* m_normal;
    InnPlaceNode* m_special;
};

} // namespace wuxia
