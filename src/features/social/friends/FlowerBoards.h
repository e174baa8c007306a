#pragma once

#include "data/social/FriendManager.h"
#include "engine/Notification.h"
#include "shell/window/Panel.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {

class MenuItemScale;

/// Which board a list of rows belongs to; the day and the week boards are FlowerBoardType's.
inline constexpr int kFriendFlowerBoard = 1;
enum class WorldFlowerBoardPanel { Day = 1, Week = 2 };
/// Where the friend board goes back to on closing.
enum class FriendFlowerPrevLayer { WorldBoard = 1, FriendsWindow = 2 };

/// One ranked player: a tap selects them on the boards that show; a drag selects nothing.
class FlowerBoardItem : public Layer {
public:
    static constexpr Size kSize{703, 118};

    FlowerBoardItem(const FlowerBoardInfo& info, int board);

    const FlowerBoardInfo& getFlowerBoardInfo() const { return m_info; }

private:
    FlowerBoardInfo m_info;
    float m_touchY = 0;
};

/// The rows of a board, first at the top, snapping to rows.
class FlowerBoardScroll : public ScrollView {
public:
    static constexpr float kRowHeight = 118;

    FlowerBoardScroll();

    /// Rebuilds the rows of a board: 1 the friends', 2 the day's, 3 the week's.
    void updateToSyncData(int board);
    std::vector<FlowerBoardItem*> rows() const;
};

struct FlowerBoardLook {
    std::string_view titlePicture;
    int board = static_cast<int>(FlowerBoardType::Day);
};

/// What both boards share: the rows, the selection and the give-flowers button.
class FlowerBoardBase : public PanelBase {
public:
    void selectItem(const FlowerBoardItem* row);
    void notSelectAnyItem();
    int getSelectedId() const { return m_selected.playerId; }
    FlowerBoardScroll* getScroll() const { return m_scroll; }
    MenuItemScale* giveFlowersButton() const { return m_give; }

protected:
    FlowerBoardBase(const PanelTraits& traits, FlowerBoardLook look);

    /// A button of the board's look along its bottom edge.
    MenuItemScale* addBoardButton(std::string_view key, float left, std::function<void()> callback);
    virtual void setButtonsEnabled(bool enabled);
    virtual void closeBoard() = 0;

    FlowerBoardInfo m_selected;
    FlowerBoardScroll* m_scroll;
    MenuItemScale* m_give;
    /// The selected row's frame, in the list, which a new list clears with every row.
    WeakRef<Node> m_frame;
};

/// The ranking of all players by the flowers of a day or of a week.
class WorldFlowerBoard : public Panel<WorldFlowerBoard, FlowerBoardBase> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::WorldFlowers, RecordId::WorldFlowers, priority::kFlowerBoard};

    WorldFlowerBoard();

    void ShowWorldFlowerBoard();
    void HideWorldFlowerBoard() { close(); }
    /// A list that came: shown whichever tab is selected.
    void updateFlowerBoardData(FlowerBoardType type);
    WorldFlowerBoardPanel getSelectedPanel() const { return m_panel; }
    void selectPanel(WorldFlowerBoardPanel panel);
    MenuItemScale* tab(WorldFlowerBoardPanel panel) const
    {
        return panel == WorldFlowerBoardPanel::Day ? m_day : m_week;
    }

private:
    void closeBoard() override;
    void askSelectedList() const;

    MenuItemScale* m_day;
    MenuItemScale* m_week;
    WorldFlowerBoardPanel m_panel{};
};

/// The ranking of the player's friends, from which they can also chat with one.
class FriendFlowerBoard : public Panel<FriendFlowerBoard, FlowerBoardBase> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::FriendFlowers, RecordId::WorldFlowers, priority::kFlowerBoard};

    FriendFlowerBoard();

    void ShowFriendFlowerBoard(FriendFlowerPrevLayer previous);
    void HideFriendFlowerBoard() { close(); }
    void updateFlowerBoardData();
    MenuItemScale* chatButton() const { return m_chat; }

private:
    void setButtonsEnabled(bool enabled) override;
    void closeBoard() override;

    MenuItemScale* m_chat;
    FriendFlowerPrevLayer m_previous = FriendFlowerPrevLayer::WorldBoard;
};

} // namespace wuxia
