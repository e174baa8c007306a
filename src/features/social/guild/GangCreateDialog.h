#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class EditTextField;
class MenuItemScale;

/// Asks for the name of a new guild. A name that a guild of the list bears already is crossed and cannot be sent; the
/// list may arrive while the dialog is open.
class GangCreateDialog : public Dialog {
public:
    enum Tag { kTick = 1, kCross = 2 };

    GangCreateDialog();

    void update(float dt) override;

    void _confirm();
    void _cancel();

    EditTextField* nameField() const { return m_name; }
    MenuItemScale* confirmButton() const { return m_confirm; }
    Node* tick() const { return m_tick; }
    Node* cross() const { return m_cross; }

private:
    EditTextField* m_name = nullptr;
    MenuItemScale* m_confirm = nullptr;
    Node* m_tick = nullptr;
    Node* m_cross = nullptr;
};

} // namespace wuxia
