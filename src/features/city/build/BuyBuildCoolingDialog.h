#pragma once

#include "shell/Singleton.h"
#include "shell/dialogs/GameCommonDialog.h"

namespace wuxia {

/// Offers to end a building's upgrade for ingots. Its price follows the time left.
class BuyBuildCoolingDialog : public GameCommonDialog, public Singleton<BuyBuildCoolingDialog> {
public:
    explicit BuyBuildCoolingDialog(int buildingId);

    void showBuyBuildCoolingDialog() { setShown(true); }
    void hideBuyBuildCoolingDialog() { setShown(false); }

    void update(float dt) override;

private:
    std::int64_t price() const;
    void setShown(bool shown);
    void _confirmBuy() const;

    int m_buildId;
};

/// Sends the request, or tells the player that the ingots do not suffice and returns false.
bool buyOffUpgrade(int buildingId, std::int64_t price);

} // namespace wuxia
