#pragma once

#include "toolkit/controls/ModalLayer.h"

#include <functional>
#include <vector>

namespace wuxia {

class CRollNumber;
class HeartChooseIcon;
class HeartInfoNode;
class Label;
class MenuItem;
class ProgressTimer;
class ScrollView;
class StrokeLabel;

/// The heart panels' controls, which count down from their own number.
namespace heartPanelPriority {
inline constexpr int kPanel = priority::kHeartPanel;
inline constexpr int kMenu = kPanel - 1;
inline constexpr int kList = kPanel - 2;
/// The lock that holds every touch while the level bar rolls.
inline constexpr int kScreenLock = priority::kLocker + 1;
} // namespace heartPanelPriority

/// A heart's level, and its experience as a bar: the old value solid, what feeding would add translucent. It can
/// roll up level by level, one second a level.
class HeartLevelProgress : public Node {
public:
    HeartLevelProgress(int heartId, int level, int exp);

    void setLevelExp(int level, int oldExp, int newExp);
    void showUpgradeEffect(int fromLevel, int fromExp, int toLevel, int toExp);
    bool getIsUpgrading() const { return m_upgrading; }
    void setIsUpgrading(bool upgrading) { m_upgrading = upgrading; }
    int shownLevel() const { return m_shownLevel; }

private:
    void _upgradeFunc();
    void _updateLevel();
    void _rollNumCallback(long long value);
    int _getLevelUpExp(int level) const;

    bool m_upgrading = false;
    int m_heartId;
    int m_newExp = 0;
    int m_fromLevel = 0, m_fromExp = 0, m_toLevel = 0, m_toExp = 0;
    int m_shownLevel = 0;
    int m_stepEnd = -1;
    StrokeLabel* m_level;
    StrokeLabel* m_exp;
    ProgressTimer* m_oldBar;
    ProgressTimer* m_newBar;
    CRollNumber* m_roll;
};

class HeartUpgradePanel;

/// Chooses or unchooses all idle hearts of one quality as food.
class HeartChooseColorPanel : public Layer {
public:
    HeartChooseColorPanel(HeartUpgradePanel& target, std::function<void()> green, std::function<void()> blue,
                          std::function<void()> purple);

    bool getIsDirty() const { return m_dirty; }
    void setIsDirty(bool dirty) { m_dirty = dirty; }

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;

private:
    MenuItem* _createMenuItem(int quality, std::function<void()> selector);

    HeartUpgradePanel& m_target;
    bool m_dirty = true;
    Node* m_frame;
    std::vector<Node*> m_marks;
};

/// Feeds other hearts to one heart: its card and level bar above, the hearts of the same or a lower quality below,
/// the level that the chosen food would reach, and the confirmation that asks the server.
class HeartUpgradePanel : public ModalLayer {
public:
    HeartUpgradePanel(int uid, bool fromHunting);

    void updateProgress();
    void selectHeartUniId(int uid);
    void upgradeCallback();
    bool getHasIdleQuality(int quality) const;
    bool getIsAllChosen(int quality) const;
    const std::vector<int>& chosen() const { return m_chosen; }
    const std::vector<HeartChooseIcon*>& items() const { return m_items; }
    HeartLevelProgress* levelBar() const { return m_levelBar; }
    Label* gainLabel() const { return m_gain; }

    void _menu_icon(HeartChooseIcon& item);
    void _menu_upgrade();
    void _menu_autoChoose();
    void _menu_cancelChoose();
    void _menu_choose(int quality);
    void _menu_chooseGreen() { _menu_choose(2); }
    void _menu_chooseBlue() { _menu_choose(3); }
    void _menu_choosePurple() { _menu_choose(4); }
    void _menu_exit();
    void _menu_findHeart();

    void update(float dt) override;

    static bool sortUpgradeXinfa(int a, int b);

private:
    void _updateScrollview();
    void _chooseByQuality(int quality, bool choose);
    void _finish_newbie_guide();
    static void refreshHunt();
    bool isChosen(int uid) const;

    int m_uid;
    bool m_fromHunting;
    std::vector<HeartChooseIcon*> m_items;
    std::vector<int> m_chosen;
    int m_levelBefore = 0;
    int m_expBefore = 0;
    HeartInfoNode* m_card;
    ScrollView* m_list;
    HeartLevelProgress* m_levelBar;
    Label* m_gain;
    MenuItem* m_lock;
};

} // namespace wuxia
