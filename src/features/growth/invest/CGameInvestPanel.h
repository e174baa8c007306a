#pragma once

#include "shell/Singleton.h"
#include "shell/window/ModalLayer.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/views/CTableViewLayer.h"

#include <array>

namespace wuxia {

class CColorLabel;
class CGameInvestPanel;
class Menu;
class MenuItem;
class Sprite;

/// The path of a hero's thirty ranks, the reached ones lit and joined by lines, the next one glowing.
class CXuanRankCell : public CTableViewCell {
public:
    static constexpr int kRanks = 30;

    explicit CXuanRankCell(CGameInvestPanel& panel);

    void onUpdateViewCell(int index) override;
    void drawlightline(int from, int to, bool animated);
    void ShowXuanRankLevelUp(int rank);
    /// The touch on the circle of rank `level`, which the checks may refuse.
    void menu_XuanRankItem(int index);
    bool CheckXuanRankLevelUp(int level) const;
    static Point GetCirclePos(int index);

private:
    struct Item {
        MenuItem* item;
        Sprite* icon;
        Sprite* word;
        Sprite* effect;
        bool open = false;
    };

    void callbackSendLevelUp(int heroId, int level);

    CGameInvestPanel& m_panel;
    std::array<Item, kRanks> m_items{};
    Node* m_lines;
};

/// The rank-up dialog of one hero: the rank path, what the next rank adds, and the two kinds of pieces it costs.
/// Another player's hero is shown and cannot be ranked up.
class CGameInvestPanel : public Dialog, public Singleton<CGameInvestPanel> {
public:
    explicit CGameInvestPanel(int heroId);

    /// Opens the dialog over the running scene.
    static CGameInvestPanel* showPanelPerUiLoading(int heroId);

    int heroId() const { return m_heroId; }
    CTableViewLayer* rankView() const { return m_rankView; }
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
    CTableViewLayer* m_rankView;
    std::array<CColorLabel*, 2> m_pieceLabels{};
    std::array<Node*, 2> m_traceButtons{};
    WindowBinding m_window{EWindowShowId::Invest, this};
};

} // namespace wuxia
