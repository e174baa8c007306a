/*
 * Keeps figures for three resources and a separate copy for the chosen one, which isMaxBuyResCount
 * reads. Opening the window runs _updateShow. The notifications of MarketMessages.h bear the names
 * of methods declared here: they report a copper purchase, a stone or lumber purchase, too few
 * ingots and a spent quota.
 */
#pragma once

#include "base/Goods.h"
#include "features/items/market/MarketMessages.h"
#include "features/items/market/MarketRules.h"
#include "shell/window/Panel.h"
#include "toolkit/TouchPriorities.h"

#include <array>

namespace wuxia {

/// Sells copper for ingots under a daily quota: from the "+" beside the copper of the top bar, and from daily tasks.
class GameMarketPanel : public Panel<GameMarketPanel> {
public:
    static constexpr PanelTraits kTraits{.window = EWindowShowId::Market,
                                         .record = RecordId::Market,
                                         .touchPriority = priority::kMarket,
                                         .takesScreenshot = false,
                                         .z = 2};

    GameMarketPanel();

    /// It sells copper whatever it is given.
    void ShowMarketPanel(int /*resource*/)
    {
        open([this] { _updateShow(); });
    }
    void HideMarketPanel() { close(); }
    void menu_Ok();
    void menu_Cancel();
    void onBuyResouce(emResType resource);
    void onConfirmBuyResource();
    void _updateShow();
    void onBuyResouceResponse(const sBuyResResponse& response);
    bool isMaxBuyResCount() const { return m_chosenInfo.usedUp(); }
    void onYuanBaoNotEnough();
    void onBuyResQoutaRunOut();
    void onBuyResQoutaRunOut(emResType resource);

    // The enum value is the index: Lumber 0, Stone 1, Copper 2. A fourth resource would need a
    // longer m_info.
    const marketRules::ResInfo& info(emResType resource) const { return m_info[static_cast<std::size_t>(resource)]; }

private:
    void updateBuyResInfo(emResType resource);
    // The reply holds a new total, so the gain is the difference: 1200 after 900 makes 300.
    static std::int64_t _getAddResNum(const sBuyResResponse& response) { return response.amount - response.before; }
    static PureNumType _getPureNumType(emResType resource);
    static Point _getResStartPos(emResType resource);
    void _showBuyResourceSuccessEffect(emResType resource, std::int64_t gain);

    Node* m_text;
    std::array<marketRules::ResInfo, 3> m_info{};
    emResType m_chosen = emResType::Copper;
    marketRules::ResInfo m_chosenInfo;
};

} // namespace wuxia
