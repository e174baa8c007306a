#pragma once

#include "data/social/GangManager.h"
#include "features/social/guild/GangBasePanel.h"
#include "shell/Singleton.h"

#include <array>

namespace wuxia {

class Label;
class MenuItem;
class ScrollView;

/// One of the ten fanning places around the stove: free, or the member who holds it with the time left.
class BlastPositionNode : public Node {
public:
    BlastPositionNode();

    void setBlastInfo(const BlastInfo& info);
    const BlastInfo& getBlastInfo() const { return m_info; }
    /// Empty for a free place.
    Label* timeLabel() const;

    void update(float dt) override;

private:
    BlastInfo m_info;
};

/// The second tab of the guild window: the guild's alchemy stove with its fanning places, firewood, store of pills and
/// log.
class GangPlayPanel : public GangBasePanel, public Singleton<GangPlayPanel> {
public:
    GangPlayPanel();

    void showPanel() override;

    void updateBlastInfo(int position);
    void updateAllBlastInfo();
    void updateDrugScroll();
    void addNotice(const StoveNoticeStruct& notice);
    void updateNoticeScroll();

    BlastPositionNode* position(int index) const { return m_positions[index]; }
    MenuItem* fanButton() const { return m_fan; }
    MenuItem* firewoodButton() const { return m_firewood; }
    MenuItem* pickButton() const { return m_pick; }
    ScrollView* logView() const { return m_log; }
    ScrollView* storeView() const { return m_store; }

    void update(float dt) override;

private:
    void buildBoxes();
    void buildStove();
    void buildButtons();
    void buildViews();
    void _fan();
    void _firewood();
    void _pick();

    std::array<BlastPositionNode*, GangManager::kBlastPositions> m_positions{};
    MenuItem* m_fan = nullptr;
    MenuItem* m_firewood = nullptr;
    MenuItem* m_pick = nullptr;
    ScrollView* m_log = nullptr;
    ScrollView* m_store = nullptr;
    Node* m_plate = nullptr;
};

} // namespace wuxia
