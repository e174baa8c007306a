/*
 * A button and a hidden box of rows that it shows or hides. A tap on a row highlights it in the
 * box and passes the index to the list, which stores it, closes the box and then tells its owner.
 * The list holds the lasting selection; the box only displays it.
 */
#include "toolkit/controls/DropDownListEx.h"

#include "base/Log.h"
#include "toolkit/Layout.h"

namespace wuxia {

SelectBox::SelectBox(const std::vector<std::string>& items, Node* background, float rowHeight,
                     std::function<void(int)> onSelected)
    : m_background(add(background, {.at = {0, 0}, .anchor = kTopRight})), m_rowHeight(rowHeight),
      m_menu(background->add(menu())), m_onSelected(std::move(onSelected))
{
    const Size row{background->getWidth(), rowHeight};
    for (int index = 0; index < std::ssize(items); ++index) {
        // The index is captured by value, so each row reports its own number.
        auto* item = m_menu->add(tapArea(row, [this, index] { onItemSelected(index); }),
                                 {.at = rowOrigin(index) + row.center()});
        item->add(label(items[index], 18), {.at = row.center()});
    }
    m_highlight = background->add(create<ColorLayer>(kBlue, std::uint8_t{0}, row), {.visible = false});
}

Point SelectBox::rowOrigin(int index) const
{
    // Rows are counted from the top while y grows upwards. In a background 100 high with rows of
    // 30, row 0 starts at y = 70 and row 1 at 40.
    return {0, m_background->getHeight() - (index + 1) * m_rowHeight};
}

void SelectBox::hightlightSelectedIndex(int index)
{
    m_highlight->setVisible(index >= 0);
    m_highlight->setPosition(rowOrigin(index));
}

void SelectBox::setTouchPriority(int priority)
{
    m_menu->setTouchPriority(priority);
}

void SelectBox::onItemSelected(int index)
{
    debugLog("onItemSelected  %d", index);
    hightlightSelectedIndex(index);
    if (m_onSelected)
        m_onSelected(index);
}

DropDownListEx::DropDownListEx(const std::vector<std::string>& items, Sprite* buttonSprite, Node* boxBackground,
                               float rowHeight)
    : Node(buttonSprite->getContentSize()), m_menu(add(menu()))
{
    setAnchor(kCenter);
    // The pressed look needs a sprite of its own, as the tint must not touch the normal one.
    Sprite* pressed = sprite(buttonSprite->getPicture());
    pressed->setColor(kPressedTint);
    m_menu->add(create<ImageMenuItem>(buttonSprite, pressed, nullptr, [this] { onDropDown(); }),
                {.at = {0, 0}, .anchor = kBottomLeft});
    m_box = add(create<SelectBox>(items, boxBackground, rowHeight, [this](int index) { onBoxSelected(index); }),
                {.at = {getWidth(), -5}, .visible = false});
}

void DropDownListEx::setSelectedIndex(int index)
{
    m_selectedIndex = index;
    m_box->hightlightSelectedIndex(index);
}

void DropDownListEx::setTouchPriority(int priority)
{
    m_menu->setTouchPriority(priority);
    m_box->setTouchPriority(priority);
}

void DropDownListEx::onDropDown()
{
    // Brings the highlight in line with the stored selection before the box is shown.
    m_box->hightlightSelectedIndex(m_selectedIndex);
    m_box->setVisible(!m_box->isVisible());
}

void DropDownListEx::onBoxSelected(int index)
{
    // Stored before onDropDown, which highlights the stored index again, and before the callback,
    // which can then read the new selection with the box already closed.
    m_selectedIndex = index;
    onDropDown();
    if (m_onClicked)
        m_onClicked();
}

} // namespace wuxia
