#pragma once

#include "toolkit/controls/ModalLayer.h"
#include "toolkit/views/CTableViewCell.h"

#include <array>
#include <memory>

namespace wuxia {

class CTableViewLayer;
class DigitLabel;
class Label;
class MenuItem;
class Sprite;
class TowerVigourBar;

/// One floor of the chest list: its four chests, ticks on those won today, whether it is open, and the arrow that
/// takes the tower there.
class BaoxiangDetailCell : public CTableViewCell {
public:
    BaoxiangDetailCell();

    void onCreateViewCell(int index) override;
    void onUpdateViewCell(int index) override;
    void showItem();

    int floor() const { return m_floor; }
    bool isOpen() const { return m_open; }
    /// The drop icon of a slot; null while its fight is unknown.
    Node* dropIcon(int slot) const;
    MenuItem* arrow() const { return m_arrow; }

private:
    void sendData(int floor);
    void _clickItem(int slot);
    void _clickJiantou();

    int m_floor = 0;
    bool m_open = false;
    std::array<int, 4> m_fights{};
    DigitLabel* m_numeral = nullptr;
    Sprite* m_floorSign = nullptr;
    Sprite* m_locked = nullptr;
    Sprite* m_passed = nullptr;
    std::array<MenuItem*, 4> m_drops{};
    std::array<Sprite*, 4> m_ticks{};
    std::array<Label*, 4> m_names{};
    Sprite* m_go = nullptr;
    MenuItem* m_arrow = nullptr;
};

/// The chest list of the tower: a row for each floor from the first to three above the highest reached.
class BaoxiangDetail : public ModalLayer {
public:
    explicit BaoxiangDetail(int rows);
    ~BaoxiangDetail() override;

    void updateYuanqi();
    void yuanqiBuyCallback() { updateYuanqi(); }
    CTableViewLayer* table() const { return m_table; }
    int rows() const { return m_rows; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void btn_exit();

    int m_rows;
    CTableViewLayer* m_table;
    std::unique_ptr<TowerVigourBar> m_vigour;
};

} // namespace wuxia
