#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class EditTextField;

/// For testers: asks the server to set the player's money, level and VIP level.
class GainMoneyDialog : public Dialog {
public:
    GainMoneyDialog();

private:
    EditTextField* addField(int row, std::string_view caption, std::int64_t value);
    void confirm();

    EditTextField* m_copper;
    EditTextField* m_ingots;
    EditTextField* m_level;
    EditTextField* m_vipLevel;
};

} // namespace wuxia
