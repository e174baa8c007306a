#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

struct FlowerConfigData;

/// One bouquet: its picture and size, its price and what the giver gains. A tap gives it, after a confirmation.
class GiveFlowerItem : public Layer {
public:
    /// With `confirmWords`, the confirmation's text before the name.
    GiveFlowerItem(int flowerId, int playerId, std::string nickname, std::string_view confirmWords = "querenwei");

    bool onTouchBegan(const Touch& touch) override;

    virtual void _giveFlower();
    void _confirmGiveFlower();

protected:
    void setReceiver(int playerId, std::string nickname);

private:
    int m_flowerId;
    int m_playerId;
    std::string m_nickname;
    std::string m_confirmWords;
};

/// The three bouquets for one player, over a flower board.
class GiveFlowerDialog : public Layer {
public:
    GiveFlowerDialog(int playerId, const std::string& nickname);

    bool onTouchBegan(const Touch&) override { return isVisible(); }
};

/// Sends the gift and keeps it until the answer comes.
void giveFlowers(int playerId, const std::string& nickname, int flowerId);

} // namespace wuxia
