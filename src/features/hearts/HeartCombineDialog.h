#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// Confirms a merge in the heart bag: all idle hearts into the best one, or one heart dropped onto another, where
/// the stronger eats the weaker. It says who eats whom, the experience gained and the level reached.
class HeartCombineDialog : public Dialog {
public:
    /// For merging all, the three numbers are 0.
    HeartCombineDialog(bool combineAll, int draggedUid, int targetUid, int targetBagPos);

    void _confirm();
    void _cancel() { removeFromParent(); }

private:
    void buildLines(int targetUid);

    bool m_combineAll;
    int m_draggedUid;
    int m_targetBagPos;
};

/// The help of the hunt for hearts, in a scrolling window.
class FindHeartHelpPanel : public Dialog {
public:
    FindHeartHelpPanel();

    void _exit() { removeFromParent(); }
};

} // namespace wuxia
