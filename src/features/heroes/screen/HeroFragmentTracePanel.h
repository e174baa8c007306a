#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// A campaign gate that drops a hero's fragments, with the button that leaves for it.
class HeroFragmentTraceItem : public Node {
public:
    explicit HeroFragmentTraceItem(int gateId);

    int gateId() const { return m_gateId; }
    void _menu_trace();

private:
    int m_gateId;
};

/// Where a hero's fragments are found: the hero, the fragments held against those needed, and the gates.
class HeroFragmentTracePanel : public Node {
public:
    static constexpr int kBackgroundTag = 1;

    HeroFragmentTracePanel(int heroId, int quality, int need);

    int heroId() const { return m_heroId; }
    bool onTouchBegan(const Touch& touch) override;

    void _menu_exit();
    void _menu_info();
    void _closePanel() { removeFromParent(); }

private:
    int m_heroId;
};

/// One material of a skill: its icon, name and the count held against the need; a tap offers the trial tower.
class SkillFragmentNode : public Node {
public:
    SkillFragmentNode(int goodsId, int need);

    void _selectCallback();
    static void _confirmGoShilian();

private:
    int m_goodsId;
};

/// Makes the trace panel for the screen's hook.
Node* makeHeroFragmentTrace(int heroId, int quality, int need);

} // namespace wuxia
