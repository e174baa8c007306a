#pragma once

#include "toolkit/controls/ModalLayer.h"

#include <vector>

namespace wuxia {

class HeartChooseIcon;
class HeartInfoNode;
class StrokeLabel;

/// Puts a heart into one heart slot of the hero on the hero screen, or replaces the one there. Hearts that other
/// heroes wear, and those whose attribute the hero has already, are marked; the server decides the move.
class HeartChangePanel : public ModalLayer {
public:
    /// The heart being replaced by the panel built last; the list order reads it.
    static inline int sm_currentHeartUniId = 0;

    /// `slotIndex` from 0; `replacedUid` 0 for an empty slot. The hero is the hero screen's, or `heroId` when given.
    HeartChangePanel(int slotIndex, int replacedUid, int heroId = 0);

    void selectHeartUniId(int uid);
    int chosen() const { return m_chosenUid; }
    const std::vector<HeartChooseIcon*>& items() const { return m_items; }

    void _menu_icon(HeartChooseIcon& item);
    void _menu_ok();
    void _menu_exit() { removeFromParent(); }
    void _menu_findHeart();

    static bool _sortHeartIconAlgorithm(int a, int b);

private:
    int m_slotIndex;
    int m_replacedUid;
    int m_heroId;
    int m_chosenUid = 0;
    std::vector<HeartChooseIcon*> m_items;
    HeartInfoNode* m_choiceCard;
    StrokeLabel* m_prompt;
};

} // namespace wuxia
