#pragma once

#include "engine/ui/MenuItem.h"
#include "shell/Singleton.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/controls/ModalLayer.h"
#include "toolkit/views/CTableViewLayer.h"

#include <array>

namespace wuxia {

class CColorLabel;
class CGameInvestPanel;
class Menu;
class MenuItem;
class Sprite;

/// A circle of the rank path. Touching it shows no pressed look.
class CXuanRankItem : public MenuItem {
public:
    CXuanRankItem(int level, Callback callback);

    int level() const { return m_level; }
    bool isOpen() const { return m_open; }
    void setOpen(bool open) { m_open = open; }

    void selected() override {}
    void unselected() override {}

private:
    int m_level;
    bool m_open = false;
};

/// The path of a hero's thirty ranks, the reached ones lit and joined by lines, the next one glowing.
class CXuanRankCell : public CTableViewCell {
public:
    static constexpr int kRanks = 30;

    explicit CXuanRankCell(CGameInvestPanel& panel);

    void onUpdateViewCell(int index) override;
    /// A circle still turning when the cell leaves the screen ranks nothing, and gives back its hold on the input.
    void onExit() override;
    void drawlightline(int from, int to, bool animated);
    void ShowXuanRankLevelUp(int rank);
    /// The touch on the circle of rank `level`, which the checks may refuse.
    void menu_XuanRankItem(int index);
    bool CheckXuanRankLevelUp(int level) const;
    static Point GetCirclePos(int index);

private:
    struct Item {
        CXuanRankItem* item;
        Sprite* icon;
        Sprite* word;
        Sprite* effect;
    };

    void callbackSendLevelUp(int heroId, int level);

    CGameInvestPanel& m_panel;
    std::array<Item, kRanks> m_items{};
    Node* m_lines;
    /// The circle whose turn holds the input until its request goes.
    Sprite* m_turning = nullptr;
};

/// The one long cell of the rank path, in a view of 810 points.
class CXuanRankView : public CTableViewLayer {
public:
    explicit CXuanRankView(CGameInvestPanel& panel);
};

/// The rank-up dialog of one hero: the rank path, what the next rank adds, and the two kinds of pieces it costs.
/// Another player's hero is shown and cannot be ranked up.
class CGameInvestPanel : public Dialog, public Singleton<CGameInvestPanel> {
public:
    explicit CGameInvestPanel(int heroId);

    /// Opens the dialog over the running scene.
    static CGameInvestPanel* showPanelPerUiLoading(int heroId);

    int heroId() const { return m_heroId; }
    CXuanRankView* rankView() const { return m_rankView; }
    bool isOwnHero() const;
    int heroRank() const;
    void UpdateInvestLayer();
    void MoveXuanRankToCenter();
    void ShowXuanRankLevelUp();
    void RemovePanel();
    static std::string GetXuanRankTip(int rank);
    /// A floating line of what the rank added over the one before; nothing shows it yet.
    static void showLevelUpAttribute(Node* parent, int rank);

private:
    void buildPieces(Node* frame, Menu* menu);
    void addHeading(std::string_view words, Point at);
    void menu_TraceItem();
    CXuanRankCell* rankCell() const;

    int m_heroId;
    Node* m_frame;
    Node* m_attributes;
    CXuanRankView* m_rankView;
    std::array<CColorLabel*, 2> m_pieceLabels{};
    std::array<Node*, 2> m_traceButtons{};
    WindowBinding m_window{EWindowShowId::Invest, this};
};

} // namespace wuxia
