#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class Label;
class NineSlice;
class Slider;

/// Buys bag cells, one to ten at a time, at the price the bag names.
class OpenBagGrad : public Dialog {
public:
    OpenBagGrad();

    int getNum() const { return m_num; }
    void valueChanged();
    void buyFuZhong();
    void menu_exit();
    void hidePanel() { removeFromParent(); }
    void UpdatePackPanel();

    Slider* slider() const { return m_slider; }
    Label* costLabel() const { return m_cost; }

private:
    /// The cells that can still be bought.
    static int remaining();
    static bool isFull();
    void showCount();

    NineSlice* m_frame;
    Label* m_cells;
    Label* m_countLabel;
    Label* m_cost;
    Slider* m_slider;
    int m_num = 1;
    /// Set by a confirm; the next confirm buys all the cells that remain when fewer than ten do.
    bool m_reclamp = false;
    /// The slider's largest allowed value, below its maximum once few cells remain.
    int m_largestAllowed = 0;
};

} // namespace wuxia
