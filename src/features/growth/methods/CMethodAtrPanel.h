#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

class Label;
class Sprite;

/// A point of the methods panel, from the top-left corner of its area, whose height follows the window's from 576
/// to 640.
Point methodPanelPoint(float right, float down);
float methodPanelHeight();

/// The box of the selected method's attributes: its three lines, first strike and anger, with what the next level
/// adds. It swallows nothing.
class CMethodAtrPanel : public Layer {
public:
    CMethodAtrPanel();

    /// Hidden for a method that the player does not hold. After a level-up of the same method the grown values pulse.
    void ShowPanel(int methodId, bool flag = false);
    void HidePanel() { setVisible(false); }

private:
    void showColumn(int column, const std::vector<int>& types, const struct MethodProConfigData& cur,
                    const MethodProConfigData* next, bool sameMethod);

    int m_methodId = 0;
    Node* m_box;
    Sprite* m_name;
    Label* m_description;
    Label* m_firstStrike;
    Label* m_anger;
    Node* m_lines;
};

} // namespace wuxia
