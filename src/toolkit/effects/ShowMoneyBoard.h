#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

class Label;

enum class MoneyType { Copper = 1, Ingots = 2 };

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
