#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class Label;
class NineSlice;
class Slider;

/// The slider of the bag's dialogs, asked before their menus.
Slider* bagSlider();

/// Sells part of a stack: a slider from one to the whole stack, with the copper it brings.
class SaleItemDialog : public Dialog {
public:
    SaleItemDialog();

    /// Offers the whole stack.
    virtual void setSaleItem(int uniqueId);
    virtual void hidePanel() { removeFromParent(); }

    void valueChanged();
    void saleItem();
    void menu_exit();

    int getCount() const { return m_count; }
    Slider* slider() const { return m_slider; }
    Label* minimumLabel() const { return m_minimum; }
    Label* maximumLabel() const { return m_maximum; }

private:
    NineSlice* m_frame;
    Slider* m_slider;
    Label* m_minimum;
    Label* m_maximum;
    Label* m_countLabel;
    Label* m_total;
    Label* m_name;
    int m_uniqueId = 0;
    int m_count = 0;
    int m_price = 0;
};

} // namespace wuxia
