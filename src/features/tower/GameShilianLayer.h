#pragma once

#include "base/Goods.h"
#include "shell/window/Panel.h"

#include <array>

namespace wuxia {

class BaoxiangDetail;
class GameShilianGateMessage;
class GameShilianScrollView;
class Label;
class MenuItem;
class ProgressTimer;
struct TowerCopyConfigData;

/// The vigour bar of the tower's screens: a button that buys vigour, with the bar and its numbers.
class TowerVigourBar {
public:
    /// Adds the bar to the menu; `onBuy` runs on a tap.
    TowerVigourBar(Node* menu, std::function<void()> onBuy);
    void updateYuanqi();

private:
    ProgressTimer* m_bar;
    Label* m_numbers;
};

/// Asks whether to buy vigour, or says why not; the dialog goes onto `host`.
void buyTowerVigour(Node* host);

/// The trial tower: the floor scroller, the four fights of the selected floor with their chests and what their
/// enemies have left, the vigour bar, and the buttons for help, the chest list, the exchange, the reset and leaving.
class GameShilianLayer : public Panel<GameShilianLayer> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Tower, RecordId::Tower, priority::kTower, false};
    static constexpr int kSlots = 4;

    GameShilianLayer();
    ~GameShilianLayer() override;

    void showShilianLayer();
    void hideShilianLayer();
    void showItem();
    void updateBoold();
    void yuanqiBuyCallback();
    void shaodangAction(int slot);
    void updateYuanqi() { m_vigour->updateYuanqi(); }
    void setNull();

    GameShilianScrollView* getScrollview() const { return m_scroller; }
    int getMCurrent() const;
    int selectedSlot() const { return m_selectedSlot; }
    MenuItem* gateButton(int slot) const { return slot >= 0 && slot < kSlots ? m_gateButtons[slot] : nullptr; }
    GameShilianGateMessage* gateMessage() const { return m_gate.get(); }
    BaoxiangDetail* chestList() const { return m_chests.get(); }

    void update(float) override;

private:
    static constexpr int kMenuPriority = kTraits.touchPriority - 1;
    static constexpr int kScrollerPriority = kTraits.touchPriority - 2;

    void createBaoxiang();
    void actionCallback(int slot, Point at);
    void createTop();
    void setItemIsVisible();
    void showSlotBlood(int slot);
    void onClickBaoxiang(int slot);
    void onClickItem(int slot) { onClickBaoxiang(slot); }
    void shaodangCallback();
    void reconver();
    void removeGateMessage();

    void btn_exit();
    void btn_btnIntroduce();
    void btn_detail();
    void btn_change();
    void btn_Reset();

    Node* m_frame;
    GameShilianScrollView* m_scroller;
    std::array<MenuItem*, kSlots> m_gateButtons{};
    std::array<MenuItem*, kSlots> m_dropButtons{};
    std::array<int, kSlots> m_slotFights{};
    int m_selectedSlot = 0;
    int m_selectedFight = 0;
    WeakRef<GameShilianGateMessage> m_gate;
    WeakRef<BaoxiangDetail> m_chests;
    std::unique_ptr<TowerVigourBar> m_vigour;
    Label* m_resetsLeft = nullptr;
    Label* m_sweepHint = nullptr;
};

/// Every drop's look and name, as the tower's screens show it. A drop that the tables do not know is a failed check,
/// and has no icon.
bool towerDropKnown(const Rewards& drop);
Node* towerDropIcon(const Rewards& drop);
std::string towerDropName(const Rewards& drop);
Color towerDropColor(const Rewards& drop);

} // namespace wuxia
