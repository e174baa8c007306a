#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

class DigitLabel;
class Sprite;
struct HeroInfo;

/// A hero's tile in the skill settings, which follows the finger. It is placed by its centre.
class HeroItem : public Node {
public:
    HeroItem(const HeroInfo& hero, int touchPriority, std::function<void(HeroItem&)> onDropped);

    int heroId() const { return m_heroId; }
    /// 0 shows no number.
    void setSkillPriority(int priority);
    /// A forbidden hero is grey, except while dragged.
    void setForbidenState(bool forbidden);
    void setSelectedState(bool selected);
    bool isSelected() const { return m_selected; }
    void showLabel(bool visible) { m_labels->setVisible(visible); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    void setForbidenStateSelf();
    bool isAnyTileDragged() const;

    int m_heroId;
    std::function<void(HeroItem&)> m_onDropped;
    Sprite* m_head;
    Sprite* m_frame;
    Node* m_labels;
    DigitLabel* m_number;
    Point m_grip;
    bool m_forbidden = false;
    bool m_selected = false;
};

} // namespace wuxia
