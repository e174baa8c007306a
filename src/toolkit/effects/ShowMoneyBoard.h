#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

class Label;

/// 3 and 4 show the coins of a bare number, as the goods lists do.
enum class MoneyType { Copper = 1, Ingots = 2, PureCopper = 3, PureIngots = 4 };

/// A coin and a price, placed by the bottom-left corner.
class ShowMoneyBoard : public Node {
public:
    ShowMoneyBoard(MoneyType type, std::string_view amount, bool withBackground);

    void setNum(std::string_view amount);
    /// Swells the price once, unless it is swelling already.
    void runScaleAction();

private:
    Label* m_amount;
};

} // namespace wuxia
