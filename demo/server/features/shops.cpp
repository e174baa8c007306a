/*
 * Stocks the player's shops, sells from their slots, and sells store goods straight from the goods
 * table. A new day restocks all shops for free, while a refresh request pays ingots to restock
 * one; both draw through restock, which writes the slots that buyInShop later reads. Requests are
 * checked first and charged next, and goods are granted last.
 */
#include "base/Random.h"
#include "config/GoodsTables.h"
#include "config/PlayerTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Shop.h"

namespace wuxia::demo {
namespace {

// These are indexes into kShops and the player's shops, so a new number needs its row at the same
// place in kShops.
constexpr int kMysticalShop = 0, kArenaShop = 1, kTrialShop = 2, kGuildShop = 3, kActivityShop = 4;
constexpr int kPaidInCopper = 1;

struct Shop {
    int GoodConfigData::*price;
    /// In the mystical shop each goods names its own.
    PureNumType currency;
};

constexpr std::array<Shop, kShopCount> kShops{{
    {&GoodConfigData::mysticalPrice, PureNumType::None},
    {&GoodConfigData::arenaPrice, PureNumType::HeroCoins},
    {&GoodConfigData::trialPrice, PureNumType::DragonCoins},
    {&GoodConfigData::guildPrice, PureNumType::BrotherCoins},
    {&GoodConfigData::activityPrice, PureNumType::Points},
}};

// Any value but 1 gives ingots, even 0, so buyInStore has to rule out 0 before it asks.
PureNumType copperOrIngots(int currencyColumn)
{
    return currencyColumn == kPaidInCopper ? PureNumType::Copper : PureNumType::Ingots;
}

/// Draws from the goods that have a price in this shop, each once as long as there are enough.
void restock(Session& session, msg::ShopStock& stock)
{
    std::vector<int> priced, left;
    for (const auto& [id, row] : session.table<GoodConfig>().rows())
        if (row.*kShops.at(stock.shopType).price > 0)
            priced.push_back(id);
    // With nothing priced the old slots stay, sold marks included; going on would draw from an
    // empty list.
    if (priced.empty())
        return;
    for (msg::ShopSlot& slot : stock.slots) {
        // The pool refills when it runs dry: with 3 priced goods and 8 slots, slots 1 to 3 hold
        // each good once, so do 4 to 6, and 7 and 8 hold two different ones.
        if (left.empty())
            left = priced;
        const auto drawn = left.begin() + session.random().randInt(0, static_cast<int>(left.size()) - 1);
        // A whole new slot replaces the old one, so bought returns to its default. The id has to
        // be copied before the erase, which invalidates the iterator.
        slot = {*drawn, 1};
        left.erase(drawn);
    }
}

void restockAll(Session& session)
{
    for (msg::ShopStock& stock : session.player.shops) {
        restock(session, stock);
        stock.refreshTime = nextMidnight(session.now());
        session.push(stock);
    }
}

/// Each shop opens with the screen that shows it: the mystical shop with the merchant's coming, the arena's and the
/// trial's with their scenes. No screen shows the guild's or the activities' shop.
template <class Request, class Reply>
Opens shopOpens()
{
    return Opens::byKind(&Request::shopType,
                         {{kMysticalShop, Opens::atLevel<Reply>(&Levels::Shop)},
                          {kArenaShop, Opens::withBuilding<Reply>(building::kArena)},
                          {kTrialShop, Opens::withBuilding<Reply>(building::kTower)},
                          {kGuildShop, Opens::never<Reply>()},
                          {kActivityShop, Opens::never<Reply>()}},
                         Opens::refusal<Reply>(kNotAllowed));
}

void refreshShop(Session& session, const msg::RefreshShop& request)
{
    msg::ShopStock& stock = session.player.shops.at(request.shopType);
    // The price table counts shops from one: shop type 0 asks for entry 1.
    const int price = session.table<MysticalShopConf>().getRefreshYuanbao(MysticalShopEnter{request.shopType + 1});
    if (!charge(session, PureNumType::Ingots, price))
        return session.refuse<msg::RefreshShopReply>(kIngotsShort);

    // The refresh time stays as restockAll set it, since a paid refresh does not put off the next
    // day's restock.
    restock(session, stock);
    msg::RefreshShopReply reply{.shopType = request.shopType, .ingots = session.player.user.ingots};
    std::ranges::transform(stock.slots, reply.offers.begin(), [](const msg::ShopSlot& slot) {
        return msg::FreshOffer{slot.itemId, slot.count};
    });
    session.send(reply);
}

void buyInShop(Session& session, const msg::BuyShopGoods& request)
{
    // The request numbers slots from one, so slot 1 is index 0; a number out of range makes at
    // throw before anything is charged.
    msg::ShopSlot& slot = session.player.shops.at(request.shopType).slots.at(request.slot - 1);
    const GoodConfigData* row = session.table<GoodConfig>().find(slot.itemId);
    if (!row || slot.bought)
        return session.refuse<msg::BuyShopGoodsReply>(kNotAllowed);
    const Shop& shop = kShops.at(request.shopType);
    const PureNumType currency =
        request.shopType == kMysticalShop ? copperOrIngots(row->mysticalCurrency) : shop.currency;
    if (!charge(session, currency, std::int64_t{row->*shop.price} * slot.count))
        return session.refuse<msg::BuyShopGoodsReply>(kNotAllowed);

    slot.bought = true;
    // Braced initializers run in order, so the purse is read after the grant and includes any of
    // that currency it brought.
    session.send(msg::BuyShopGoodsReply{.shopType = request.shopType,
                                        .items = grant(session, {SGoods::item(slot.itemId, slot.count)}).items,
                                        .purse = totalOf(session.player, currency),
                                        .slot = request.slot});
}

void buyInStore(Session& session, const msg::BuyStoreGoods& request)
{
    const GoodConfigData* row = session.table<GoodConfig>().find(request.itemId);
    // The charge comes last because it takes the money. No sale is recorded, so the same good can
    // be bought again and again.
    if (!row || row->storeCurrency == 0 || !charge(session, copperOrIngots(row->storeCurrency), row->storePrice))
        return session.refuse<msg::BuyStoreGoodsReply>(kNotAllowed);
    session.send(msg::BuyStoreGoodsReply{.items = grant(session, {SGoods::item(row->ID, row->storeCount)}).items,
                                         .copper = session.player.user.copper,
                                         .ingots = session.player.user.ingots});
}

} // namespace

void serveShops(Handlers& handlers)
{
    handlers.on<msg::RefreshShop>(shopOpens<msg::RefreshShop, msg::RefreshShopReply>(), refreshShop);
    handlers.on<msg::BuyShopGoods>(shopOpens<msg::BuyShopGoods, msg::BuyShopGoodsReply>(), buyInShop);
    // The merchant's window sells the store's goods on its second page; the hero screen buys only the cauldron there,
    // and only from the level that passes experience, which opens no earlier.
    handlers.on<msg::BuyStoreGoods>(Opens::atLevel<msg::BuyStoreGoodsReply>(&Levels::Shop), buyInStore);
    handlers.newDay.add(restockAll);
}

} // namespace wuxia::demo
