#pragma once

#include "engine/scene/Layer.h"
#include "features/mainui/MainUiGuideSteps.h"
#include "features/mainui/MainUiHooks.h"
#include "features/mainui/bar/BarRules.h"
#include "shell/Singleton.h"
#include "shell/guide/GuideIds.h"

#include <array>
#include <map>

namespace wuxia {

class BigArrowControl;
class CTaskButton;
class DigitLabel;
class Label;
class Menu;
class MenuItemScale;
class ProgressTimer;

/// The city's menu bar: the player's head, a row of timed buttons under the top bar, a fan of buttons at the left edge
/// and a column at the right. The fan and the column each fold behind a toggle, and start folded.
class CGameUiButton : public Layer, public Singleton<CGameUiButton> {
public:
    CGameUiButton();

    /// Makes the three groups anew, folded or unfolded as they were.
    void UpdateUIButtons();
    /// Null for a button that is not visible.
    MenuItemScale* GetUIButton(BarButton id) const;
    /// Where the button stands when its group is unfolded.
    Point GetButtonPos(BarButton id) const;
    /// Shifts the buttons after this one to make room for it.
    void addNewButton(BarButton id);

    /// These do nothing when the group is in that state already.
    void SetUILButtonExpand(bool animate);
    void SetUILButtonShrink(bool animate);
    void SetUIRButtonExpand(bool animate);
    void SetUIRButtonShrink(bool animate);
    bool isLeftUnfolded() const { return m_leftUnfolded; }
    bool isRightUnfolded() const { return m_rightUnfolded; }
    bool IsRButtonChanging() const;
    /// The positions of the toggles.
    Point GetLButtonFairPos() const;
    Point GetRButtonFairPos() const;

    /// Hangs a button for each active chain of tasks at the right edge, until the next rebuild.
    void updateTaskButton();
    /// Zero when no button shows that task.
    Point GetTaskButtonPosId(int taskId) const;
    void dailyTaskTraceTo(Point target);
    void hideDailyTaskArrow();

    /// Null while there is no chat.
    Node* getChatButton() const { return m_chat.button; }
    void closeTempBag() { m_tempBagOpen = false; }
    static void confirmBuyThew();

    void update(float dt) override;

private:
    struct sUIButton {
        BarButton id;
        MenuItemScale* item;
        /// Among the visible buttons of its group.
        int index;
    };
    using Group = std::vector<sUIButton>;

    /// The guide steps that ask for the right row to be unfolded.
    static constexpr GuideStep kRightToggleSteps[] = {
        kFirstTaskRightToggle, kStrengthenRightToggle, kSkillUpgradeRightToggle, kAptitudeRightToggle,
        kRankUpRightToggle,    kFormationRightToggle,  kRecruitRightToggle,
    };

    void buildPlayerInfo();
    void buildToggles();
    void buildGroup(BarGroup kind);
    MenuItemScale* makeButton(BarButton id);
    Group& buttonsIn(BarGroup kind) { return m_groups[static_cast<std::size_t>(kind)]; }
    const Group& buttonsIn(BarGroup kind) const { return m_groups[static_cast<std::size_t>(kind)]; }
    const sUIButton* findButton(BarButton id) const;

    void showPlayer();
    void showBadges();
    bool CheckButtonForUpdate(BarButton id) const;
    void showCircleEffect();
    void removeCircleEffect(OpenNewButtonType feature);

    void L_Button_Init();
    void L_Button_Expand(bool animate);
    void L_Button_Shrink(bool animate);
    void showFanTrim(bool unfolded, bool animate);
    void R_Button_Init();
    void R_Button_Expand(bool animate);
    void R_Button_Shrink(bool animate);
    void FilpRExpandButton(bool unfolded);
    Point GetRExpandBeganPos() const { return GetRButtonFairPos(); }

    void menu_LExpandItem();
    void menu_RExpandItem();
    void menu_GameUiButton(BarButton id);
    void open(BarButton id);
    void openMail();
    static void menu_GameUiHead();
    static void menu_dravoItem();
    static void menu_TaskButton() {}
    static void onEventBuyThewSuccess();

    Layer* m_info = nullptr;
    ProgressTimer* m_experience = nullptr;
    Label* m_level = nullptr;
    Label* m_name = nullptr;
    DigitLabel* m_vipLevel = nullptr;

    MenuItemScale* m_leftToggle = nullptr;
    MenuItemScale* m_rightToggle = nullptr;
    MenuItemScale* m_portal = nullptr;
    Node* m_ring = nullptr;
    Node* m_rightBackground = nullptr;
    ChatStrip m_chat;
    BigArrowControl* m_traceArrow = nullptr;

    Menu* m_buttonMenu = nullptr;
    std::array<Group, 3> m_groups;
    /// By chain.
    std::map<int, CTaskButton*> m_taskButtons;

    bool m_leftUnfolded = false;
    bool m_rightUnfolded = false;
    bool m_tempBagOpen = false;
};

/// Does nothing outside the city.
void rebuildMenuBar();

} // namespace wuxia
