#pragma once

#include "shell/Singleton.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class Label;

/// The shop's controls, which count down from its own number.
namespace heartShopPriority {
inline constexpr int kShop = priority::kHeartShop;
inline constexpr int kRowButtons = kShop - 1;
inline constexpr int kList = kShop - 2;
inline constexpr int kClose = kShop - 3;
} // namespace heartShopPriority

/// A heart on sale: its growth per level, its price in fragments and the exchange button.
class HeartShopItem : public Node {
public:
    static constexpr float kHeight = 109;

    explicit HeartShopItem(int heartId);

    int heartId() const { return m_heartId; }
    void _buyButtonCallback();
    void _confrimBuyCallback();
    void update(float dt) override;

private:
    int m_heartId;
    int m_price = 0;
    Label* m_priceLabel;
};

/// Hearts for fragments: every row of the shop table, in the order of their ids.
class HeartShopLayer : public Dialog, public Singleton<HeartShopLayer> {
public:
    HeartShopLayer();

    void _exit() { close(); }
    void _removeSelf() { removeFromParent(); }
    void update(float dt) override;

private:
    Label* m_fragments;
};

/// The same exchange asked for in a window of its own.
class HeartShopDialog : public Dialog {
public:
    explicit HeartShopDialog(int heartId);

    void _confirm();
    void _cancel() { removeFromParent(); }

private:
    int m_heartId;
};

} // namespace wuxia
