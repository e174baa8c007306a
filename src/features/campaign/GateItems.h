#pragma once

#include "engine/ui/MenuItem.h"
#include "features/campaign/CampaignRules.h"

namespace wuxia {

class Label;

/// Where the row of stars and the name of a gate's frame stand: from the frame's bottom, or, in the sweep view, from
/// its middle.
struct GateRows {
    float stars = 25;
    float name = 5;
    bool fromMiddle = false;
};

/// A gate's frame with its picture, stars and name.
class GatePortrait : public Node {
public:
    GatePortrait(const GateConfigData& gate, int stars, GateRows rows = {});

    void setGray(bool gray) override { m_picture->setGray(gray); }

private:
    Node* m_picture;
};

/// A gate in gate selection; one that is not reached yet is a locked frame.
class CGateItem : public MenuItem {
public:
    struct Callbacks {
        Callback onSelect;
        /// Of the button that sweeps the gate, or resets its copy.
        Callback onAttack;
    };

    CGateItem(const CopyConfigData& copy, int number, int menuPriority, Callbacks callbacks);

    int getGateId() const { return m_gateId; }
    int getNumber() const { return m_number; }
    /// Shows today's attempts, in an elite copy.
    void updateByCream();

private:
    const CopyConfigData& m_copy;
    int m_number;
    int m_gateId;
    GatePortrait* m_portrait = nullptr;
    Node* m_stamp = nullptr;
    Label* m_attempts = nullptr;
    ImageMenuItem* m_sweep = nullptr;
};

/// Something that a gate gives. An item shows its tip when tapped.
class CAwardItem : public MenuItem {
public:
    explicit CAwardItem(GateAward award);

private:
    void buildItem(int itemId);
    void buildResource(GateAward award);
};

/// The bubble that warns of an enemy who is stronger than the player. Anchored at its top.
class CGateItemTip : public Node {
public:
    CGateItemTip();

    void setFightNum(int enemy, int own);
    /// Whether there is reason to show it.
    bool getVisible() const { return m_outmatched; }

private:
    Label* m_enemy;
    Label* m_own;
    bool m_outmatched = false;
};

} // namespace wuxia
