#pragma once

#include "engine/scene/Layer.h"
#include "toolkit/Style.h"

#include <functional>
#include <vector>

namespace wuxia {

/// What panels and dialogs share: while visible it swallows every touch that its own controls leave, and it can pop in
/// and out.
class ModalLayer : public Layer {
public:
    bool onTouchBegan(const Touch& touch) override;

protected:
    explicit ModalLayer(int touchPriority);

    /// Adds the window's board, in the middle of the screen unless placed. It is what pops.
    template <class T>
    T* addBoard(T* board, Placement placement = {})
    {
        if (!placement.at)
            placement.at = getContentSize().center();
        m_board = board;
        return add(board, placement);
    }

    /// Without a board the whole layer pops.
    Node* board() { return m_board ? m_board : this; }
    void popIn();
    /// Does nothing while it is popping out already, so a second tap cannot close a window twice. Meanwhile its
    /// controls take no touch, so that a second tap cannot act again on what the first has changed; the layer itself
    /// still swallows.
    void popOut(std::function<void()> then);
    bool isPoppingOut() const { return m_poppingOut; }

private:
    void stillControls();
    void wakeControls();

    Node* m_board = nullptr;
    bool m_poppingOut = false;
    /// What popping out has switched off, to be switched on again when it ends.
    std::vector<WeakRef<Node>> m_stilled;
};

/// A modal window outside the window stack: made when it is needed, dims what is behind it, and removes itself.
class Dialog : public ModalLayer {
public:
    /// Pops out, and then removes itself.
    void close();

protected:
    explicit Dialog(int touchPriority = priority::kDialog, std::uint8_t dimOpacity = kDeepDim);

    Node* dim() const { return m_dim; }

private:
    Node* m_dim;
};

} // namespace wuxia
