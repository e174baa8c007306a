#pragma once

#include "data/heroes/MethodManager.h"
#include "engine/graph/Node.h"

namespace wuxia {

class CTableViewLayer;
class MenuItem;

/// The button that shows the chosen method, and the list of held methods that slides up behind it. Its origin is the
/// bottom-left corner of the formation screen.
class MethodPicker : public Node {
public:
    struct Options {
        float height = 0;
        /// The screen's; the button and the list come before it.
        int touchPriority = 0;
        /// With the point of the screen at which the method was tapped.
        std::function<void(int methodId, Point from)> onPick;
        /// When the list begins to open, and when it has closed.
        std::function<void(bool open)> onCover;
    };

    explicit MethodPicker(Options options);

    /// Lists the methods that the player holds now, closed.
    void initMethodListView();
    void SetMethodItem(const HoldMethodInfo& method);

private:
    friend class CBZMethodCell;

    void menu_MethodItem();
    void expand();
    void collapse();
    void flyInIcons();

    Options m_options;
    std::vector<HoldMethodInfo> m_held;
    int m_shownId = 0;
    bool m_expanded = false;
    bool m_sliding = false;
    Node* m_drawer;
    CTableViewLayer* m_list = nullptr;
    MenuItem* m_button;
    Node* m_face = nullptr;
    Node* m_ring;
};

} // namespace wuxia
