#pragma once

#include "engine/scene/Layer.h"
#include "features/tower/TowerMessages.h"
#include "shell/Singleton.h"

namespace wuxia {

/// The board over the battle after a won tower fight: the shutters close, the rating plays, and the fight's gains,
/// the vigour left and the chest won are listed. It draws only once the shutters have closed and the answer has come,
/// in either order.
class ShilianResultLayer : public Layer, public Singleton<ShilianResultLayer> {
public:
    ShilianResultLayer();

    void setResult(const ShilianResult& result);
    void showShilianResultPanel();
    void hideShilianResultPanel();

    bool hasResult() const { return m_visit.arrived; }
    bool shuttersClosed() const { return m_visit.closed; }
    const std::string& awardText() const { return m_awardText; }
    /// The board has been drawn for this showing.
    bool isDrawn() const { return m_visit.drawn; }

    bool onTouchBegan(const Touch& touch) override;

private:
    struct Visit {
        bool closed = false;
        bool arrived = false;
        bool drawn = false;
    };

    void _resetData();
    void _showMaskAction();
    void _showWinBalanceAction();
    void _drawWinBg();
    void _showFlyItemAction();
    void _mitBackShilianCallback();
    /// A fight starts: what a sweep left behind is not this fight's result.
    void forgetResult();

    ShilianResult m_result;
    std::string m_awardText;
    Color m_awardColor = kWhite;
    Visit m_visit;
    Node* m_content = nullptr;
};

} // namespace wuxia
