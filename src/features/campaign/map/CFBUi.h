#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"
#include "shell/window/WindowsShowManager.h"

#include <array>

namespace wuxia {

class BigArrowControl;
class CFBScene;
class MenuItemScale;
class Sprite;

/// The award button of that chapter (from 1) was pressed.
inline constexpr Notification<int> kShowChapterAward{"FBAwardDialog::create"};

/// The fixed layer over the chapter maps: title, arrows, buttons, the red of hard mode, and the arrow of a trace.
class CFBUi : public Layer, public Singleton<CFBUi> {
public:
    explicit CFBUi(CFBScene& maps);

    /// Brings the title, the arrows and the difficulty buttons in line with the current map.
    void showMap();
    void ShowFireEffect();

    /// Points at a copy of the current map and then opens the gate of the running trace event.
    void TraceFB(int copyId);
    void CancelTraceFB();
    /// Also ends the trace event.
    void dropTrace();
    bool isTracing() const { return isScheduled(kTraceTimer); }

    Point getLeaveItemMidPosition() const;
    /// Null without a chat.
    Node* getChatButton() const { return m_chatButton; }
    /// The ring and finger that show the way back to the city.
    static Node* createCircleAndFinger();

    void update(float) override;

private:
    static constexpr std::string_view kTraceTimer = "callbackTraceFB";

    void buildHardModeEffects();
    void buildClouds();
    void buildArrows();
    void buildButtons();
    void buildChatPrompt();

    void UpdateMenuItem();
    void UpdateFBArrow();
    void UpdateMapIndex();
    void UpdateFBUi();
    void callback_ShowFire();
    void selectorTraceFB();
    void callbackTraceFB();

    void menu_Leave();
    static void menu_Hero();
    void menu_MapAward();
    /// Each is named after the mode in which its button shows: the first leads to hard, the second back.
    void menu_Normal();
    void menu_Difficult();
    static void menu_PlusItem();

    WindowBinding m_window{EWindowShowId::CampaignUi, this};
    CFBScene& m_maps;

    Node* m_title = nullptr;
    Node* m_leftArrow = nullptr;
    Node* m_rightArrow = nullptr;
    MenuItemScale* m_leave = nullptr;
    MenuItemScale* m_hero = nullptr;
    Node* m_toHard = nullptr;
    Node* m_toHardGlow = nullptr;
    Node* m_toNormal = nullptr;
    Node* m_award = nullptr;
    Node* m_finger = nullptr;
    Node* m_chatButton = nullptr;
    BigArrowControl* m_traceArrow = nullptr;

    Node* m_hardOverlay = nullptr;
    Node* m_redRise = nullptr;
    std::array<Sprite*, 2> m_flames{};
};

} // namespace wuxia
