#pragma once

#include "features/hearts/HeartMessages.h"
#include "shell/window/Panel.h"

namespace wuxia {

class FindHeartPlace;
class FindHeartScroll;
class GameFindHeartPanelProgress;
class Label;
class MenuItemScale;
class ShowMoneyBoard;
class Sprite;
class TouchControl;

/// The hunting panel's controls, which count down from its own number.
namespace findHeartPriority {
inline constexpr int kPanel = priority::kFindHeart;
inline constexpr int kPlace = kPanel - 1;
inline constexpr int kMenu = kPanel - 2;
inline constexpr int kScroll = kPanel - 3;
inline constexpr int kReplyer = priority::kItemTip;
inline constexpr int kScreenLock = priority::kLocker;
} // namespace findHeartPriority

/// The hunt for hearts on the mountain: five fairy places, one hunted at a time for copper or all with one key, the
/// auspicious call that summons the fourth, and the scroll of the hearts found. The server decides every find.
class GameFindHeartPanel : public Panel<GameFindHeartPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::FindHeart, RecordId::FindHeart, findHeartPriority::kPanel};

    GameFindHeartPanel();

    void ShowFindHeartPanel();
    void HideFindHeartPanel();

    void updateScrollView();
    void scrollViewAdaptToRightPos();
    void scrollViewAddItem(int uid);

    void beginFindXinfa(int place);
    void setPlaceId(int place);
    void updatePlaces();
    int getPlaceId() const { return m_placeId; }

    void findRubbishCallback(int place, int copper);
    void findFragmentCallback(int place);
    void findXinfaCallback(const HeartFound& found);
    void autoFindXinfaCallback(const HeartsAutoFound& found);
    void setCashModeCallback(int place);

    /// A found heart's slot was tapped: what it holds opens over the panel.
    void openFoundHeart(int uid, Point world);
    void showXinfaInfoBoard(int uid, Point at);
    void hideXinfaInfoBoard();
    void newguide();

    FindHeartScroll* scroll() const { return m_scroll; }
    FindHeartPlace* place() const { return m_place; }

    void update(float dt) override;

private:
    void buildBoards();
    void buildButtons();
    void _screenLockOpen();
    void _screenLockClose();
    Sprite* flight(int place, Point end, bool grey);
    Point _getShowSpritePos(int place) const;
    Point _getFragmentTargetPos() const;
    void _runHeartEffect(int type);
    void _runFlyHeartEffect(int place, int uid);
    void _findRubbishFlyFinish(int copper);
    void xiangruiEffectFinish() { updatePlaces(); }
    void _setOneFindHeartButtonEnabled(bool enabled);
    void _setXiangruiButtonEnabled(bool enabled);
    static void playMusicEffect();
    static void playMusicEffect20();

    // Kept for a replay of the one-key finds one by one, which the panel does not use.
    bool getIsShowTouchEffect(Point world) const;
    void _runXuanwoEffect();
    void _xinfaBagFullCallfunc();
    void _findXinfaListCallfunc();
    void _resetCounter() { m_replayIndex = 0; }
    void _autoFindXinfaFinish() { updatePlaces(); }
    static void _autoFindEffectFinished(Node*, void*) {}

    void _exit() { HideFindHeartPanel(); }
    void _help();
    void _duihuan();
    void _goToHeartPanel();
    void _zhaohuan();
    void _oneButtonFindHeart();
    void _xiangrui();
    void _confirmXiangrui();
    void applyButtonLooks();

    int m_placeId = 0;
    struct ButtonLook {
        bool enabled = false;
        bool first = true;
    };
    ButtonLook m_oneKeyLook;
    ButtonLook m_xiangruiLook;
    std::vector<AutoFindItem> m_replay;
    std::size_t m_replayIndex = 0;

    FindHeartPlace* m_place = nullptr;
    FindHeartScroll* m_scroll = nullptr;
    GameFindHeartPanelProgress* m_progress = nullptr;
    ShowMoneyBoard* m_price = nullptr;
    Node* m_priceNode = nullptr;
    Node* m_tokenNode = nullptr;
    Label* m_tokenCount = nullptr;
    Label* m_freeLabel = nullptr;
    MenuItemScale* m_oneKey = nullptr;
    MenuItemScale* m_xiangrui = nullptr;
    MenuItemScale* m_exchange = nullptr;
    Node* m_redDot = nullptr;
    TouchControl* m_screenLock = nullptr;
    WeakRef<Node> m_infoBoard;
};

} // namespace wuxia
