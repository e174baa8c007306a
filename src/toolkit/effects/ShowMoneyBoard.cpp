#include "toolkit/effects/ShowMoneyBoard.h"

#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/text/StrokeLabel.h"

namespace wuxia {
namespace {

/// The bare-number coins are the goods lists' small icons of copper and ingots, which are these frames too.
std::string_view coinFrame(MoneyType type)
{
    const bool copper = type == MoneyType::Copper || type == MoneyType::PureCopper;
    return copper ? "ico_tongbi_003.png" : "ico_yuanbao_003.png";
}

} // namespace

ShowMoneyBoard::ShowMoneyBoard(MoneyType type, std::string_view amount, bool withBackground)
    : m_amount(add(strokeLabel(amount, 18), {.at = {40, 15}, .anchor = kLeft, .tag = 1}))
{
    if (withBackground)
        add(sprite("t_xiakeming_003.png"), {.anchor = kBottomLeft, .z = -1, .scale = 0.745f});
    add(sprite(coinFrame(type)), {.at = {20, 15}, .scale = 0.8f});
}

void ShowMoneyBoard::setNum(std::string_view amount)
{
    m_amount->setText(amount);
}

void ShowMoneyBoard::runScaleAction()
{
    if (m_amount->runningActionCount() == 0)
        m_amount->run(act::swell());
}

} // namespace wuxia
