#pragma once

#include "engine/graph/Node.h"

#include <string>

namespace wuxia {

class Menu;
class Sprite;

/// Rows of text on a background that hangs down and to the left from the box's position; row 0 is on top.
class SelectBox : public Node {
public:
    SelectBox(const std::vector<std::string>& items, Node* background, float rowHeight,
              std::function<void(int index)> onSelected);

    /// -1 for none.
    void hightlightSelectedIndex(int index);
    void setTouchPriority(int priority) override;

private:
    void onItemSelected(int index);
    Point rowOrigin(int index) const;

    Node* m_background;
    float m_rowHeight;
    Menu* m_menu;
    Node* m_highlight;
    std::function<void(int)> m_onSelected;
};

/// A button that opens a list of choices below its right corner. Anchored at its centre.
class DropDownListEx : public Node {
public:
    DropDownListEx(const std::vector<std::string>& items, Sprite* buttonSprite, Node* boxBackground, float rowHeight);

    /// -1 until one is chosen.
    int getSelectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    /// Called when the player has chosen a row.
    void setClickedCallback(std::function<void()> callback) { m_onClicked = std::move(callback); }
    void setTouchPriority(int priority) override;

private:
    void onDropDown();
    void onBoxSelected(int index);

    int m_selectedIndex = -1;
    Menu* m_menu;
    SelectBox* m_box;
    std::function<void()> m_onClicked;
};

} // namespace wuxia
