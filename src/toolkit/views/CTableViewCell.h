#pragma once

#include "engine/ui/TableCore.h"

namespace wuxia {

/// A cell of a list. It is reused for other indices, so it builds its children once and then only refills them.
/// It has its size and its index by the time a hook is called; left as it is, it shows its index.
class CTableViewCell : public TableCell {
public:
    enum class State { Idle = 0, Selected = 1, Touched = 2 };

    /// -1 until it is first filled.
    int getIndex() const { return m_index; }
    State getState() const { return m_state; }

    /// Shows an index: through onCreateViewCell the first time, and through onUpdateViewCell from then on.
    void showIndex(int index);

    /// Builds the children and fills them. A cell that builds in its constructor need not override it.
    virtual void onCreateViewCell(int index) { onUpdateViewCell(index); }
    virtual void onUpdateViewCell(int index);

    /// It was tapped. No list calls onLostSelectViewCell by itself.
    virtual void onSelectViewCell() { m_state = State::Selected; }
    virtual void onLostSelectViewCell() { m_state = State::Idle; }
    /// A finger came down on it; and left again.
    virtual void onTouchViewCell() { m_state = State::Touched; }
    virtual void onLostTouchViewCell() { m_state = State::Idle; }
    /// It scrolled out of view.
    virtual void onTableViewRecycle() {}

private:
    State m_state = State::Idle;
    int m_index = -1;
};

} // namespace wuxia
