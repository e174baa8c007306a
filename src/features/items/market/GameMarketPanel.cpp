/*
 * Sells copper, stone and lumber; the text and the OK button of the panel deal with copper alone.
 * A purchase starts in onBuyResouce, which rereads the figures and tests the quota, and goes on to
 * onConfirmBuyResource, which sends the request for the resource held in m_chosen. Answers come
 * back through the observers set up in the constructor, which redraw the text, handle the gain or
 * tell the player why nothing was bought.
 */
#include "features/items/market/GameMarketPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "features/city/harvest/GetCoinEffectLayer.h"
#include "protocol/messages/Market.h"
#include "shell/guide/CGameGuide.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr GuideStep kMarketOk{GuideId::Market, 3};
constexpr GuideStep kMarketCancel{GuideId::Market, 4};

/// The currencies name copper only; stone and lumber have names of their own.
std::string getResChineseName(emResType resource)
{
    switch (resource) {
    case emResType::Copper: return nameWithPureNumType(PureNumType::Copper);
    case emResType::Stone: return text("market_stone");
    case emResType::Lumber: return text("market_lumber");
    }
    // Reached only by a value outside the three resources; the name is then empty.
    return {};
}

} // namespace

GameMarketPanel::GameMarketPanel()
{
    addBoard(nineSlice("renwu_dikuang_001.png", {586, 300}, {114, 48, 2, 3}));
    add(nineSlice("t_xinxikuang_001.png", {467, 144}), {.at = {screenCenter().x, fromBottomLeft(0, 338).y}});
    Menu* buttons = add(menu(kTraits.touchPriority - 1), {.z = 2});
    auto* cancel = buttons->add(captionButton("t_anniu_054.png", {"quxiao", 30, kGoldText}, [this] { menu_Cancel(); }),
                                {.at = fromBottomLeft(358, 206)});
    auto* ok = buttons->add(captionButton("t_anniu_054.png", {"queding", 30, kGoldText}, [this] { menu_Ok(); }),
                            {.at = fromBottomLeft(605, 206)});
    guide().registerButton(kMarketCancel, cancel);
    guide().registerButton(kMarketOk, ok);
    // Holds just what _updateShow draws, so a redraw can clear it without touching the board or
    // the buttons.
    m_text = add(group(), {.z = 1});
    observe(kCopperBought, [this] { _updateShow(); });
    observe(kResourceBought, [this](const sBuyResResponse& response) { onBuyResouceResponse(response); });
    observe(kMarketIngotsShort, [this] { onYuanBaoNotEnough(); });
    // The resource comes with the notification, so this message does not depend on m_chosen.
    observe(kMarketQuotaUsedUp, [this](emResType resource) { onBuyResQoutaRunOut(resource); });
}

void GameMarketPanel::_updateShow()
{
    m_text->removeAllChildren();
    // The figures of all three are refreshed, though only copper is drawn below. The enum value is
    // the index into m_info.
    for (const emResType resource : {emResType::Lumber, emResType::Stone, emResType::Copper})
        m_info[static_cast<std::size_t>(resource)] = marketRules::getResInfo(resource);
    const marketRules::ResInfo& copper = info(emResType::Copper);
    const Point first = fromBottomLeft(370, 350), second = fromBottomLeft(425, 305);
    // With the anchor at the bottom left, a node's x is its left edge, which the running x below
    // relies on.
    const auto bottomLeft = [](Node* node) {
        node->setAnchor({0, 0});
        return node;
    };
    float x = first.x;
    const auto place = [&](Node* node, float gap) {
        // x moves past the gap and then past the node, so the row adapts to the width of its
        // numbers: a price 40 wide puts the ingot icon at 370 + 40 + 5 = 415.
        x += gap;
        m_text->add(bottomLeft(node), {.at = {x, first.y}});
        x += node->getWidth();
    };
    place(label(std::to_string(copper.price), 20, kGoldText), 0);
    place(sprite(smallIconWithPureNumType(PureNumType::Ingots)), 5);
    place(label(text("duihuan"), 20), 10);
    place(label(utilString::resourcenumTostring(copper.amount), 20, kGoldText), 10);
    place(sprite(smallIconWithPureNumType(PureNumType::Copper)), 5);

    auto* left = m_text->add(bottomLeft(label(text("shengyu"), 18)), {.at = second});
    m_text->add(bottomLeft(label(Strprintf("%d%s", copper.remaining(), text("ci")), 18, kGoldText)),
                {.at = {second.x + left->getWidth() + 5, second.y}});
}

void GameMarketPanel::menu_Ok()
{
    onBuyResouce(emResType::Copper);
    // The guide moves on after the tap whatever came of the purchase, even if it was refused for
    // quota or ingots.
    guide().advance(kMarketOk);
}

void GameMarketPanel::menu_Cancel()
{
    HideMarketPanel();
    guide().advance(kMarketCancel);
}

void GameMarketPanel::updateBuyResInfo(emResType resource)
{
    // The later steps take no resource: onConfirmBuyResource and the quota message without a
    // parameter read m_chosen, so it must be set before either runs.
    m_chosen = resource;
    m_chosenInfo = marketRules::getResInfo(resource);
    m_info[static_cast<std::size_t>(resource)] = m_chosenInfo;
}

void GameMarketPanel::onBuyResouce(emResType resource)
{
    // The figures are read anew before the quota is tested, since those from the last redraw may
    // be out of date.
    updateBuyResInfo(resource);
    if (isMaxBuyResCount())
        return onBuyResQoutaRunOut();
    onConfirmBuyResource();
}

void GameMarketPanel::onConfirmBuyResource()
{
    switch (m_chosen) {
    case emResType::Copper:
        // Copper is compared with its price here, and a shortage sends nothing. Stone and lumber
        // go out without this test; a shortage reported by kMarketIngotsShort brings up the same
        // message.
        if (user().ingots < m_chosenInfo.price)
            return showMessage("yuanbaobuzu");
        return sendAndLock(msg::BuyCopper{});
    case emResType::Stone: return sendAndLock(msg::BuyStone{});
    case emResType::Lumber: return sendAndLock(msg::BuyLumber{});
    }
}

void GameMarketPanel::onBuyResouceResponse(const sBuyResResponse& response)
{
    // Copper does not come this way: its purchase is announced by kCopperBought, which redraws the
    // text.
    if (!check(response.resource == emResType::Stone || response.resource == emResType::Lumber,
               "buy resource respoinse type invalid"))
        return;
    _showBuyResourceSuccessEffect(response.resource, _getAddResNum(response));
    // Only the stored figures change; the text shows copper, so it needs no redraw.
    m_info[static_cast<std::size_t>(response.resource)] = marketRules::getResInfo(response.resource);
}

PureNumType GameMarketPanel::_getPureNumType(emResType resource)
{
    // Stone and lumber have no counter of their own to fly to.
    return resource == emResType::Copper ? PureNumType::Copper : PureNumType::None;
}

Point GameMarketPanel::_getResStartPos(emResType /*resource*/)
{
    return screenCenter();
}

void GameMarketPanel::_showBuyResourceSuccessEffect(emResType resource, std::int64_t gain)
{
    const PureNumType kind = _getPureNumType(resource);
    // Nothing flies for a resource without a counter, for a gain of 0 or less, or when no scene is
    // there to hold the effect.
    if (kind == PureNumType::None || gain <= 0 || !runningScene())
        return;
    auto* flight = create<GetCoinEffectLayer>(
        std::vector<GetCoinEffectParam>{{kind, static_cast<int>(gain), _getResStartPos(resource)}});
    // The guide layer lies above panels and dialogs; a scene without one takes the flight at its height.
    if (CGameGuide* top = CGameGuide::getSingletonPtr(); top && top->getParent() == runningScene())
        top->add(flight);
    else
        runningScene()->add(flight, {.z = layer::kGuide});
}

void GameMarketPanel::onYuanBaoNotEnough()
{
    showMessage("yuanbaobuzu");
}

void GameMarketPanel::onBuyResQoutaRunOut()
{
    // For a refusal found before sending, when the resource is the one that updateBuyResInfo has
    // just stored.
    onBuyResQoutaRunOut(m_chosen);
}

void GameMarketPanel::onBuyResQoutaRunOut(emResType resource)
{
    // The name stands between two halves of one sentence, so both texts have to fit around it.
    showText(text("goumaicishu1") + getResChineseName(resource) + text("goumaicishu2"));
}

} // namespace wuxia
