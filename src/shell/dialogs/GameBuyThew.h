#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class Label;

/// How many more times the player's VIP level lets them buy stamina today.
int staminaPurchasesLeft();

/// Buys stamina. It stays open after a purchase and shows the price of the next.
class GameBuyThew : public Dialog {
public:
    /// In the running scene.
    static void show();

    GameBuyThew();

    void update(float dt) override;

private:
    Label* m_price;
    Label* m_amount;
    Label* m_purchasesLeft;
};

} // namespace wuxia
