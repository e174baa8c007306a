/*
 * Serves the bag and what is done with its entries: selling, using, moving, sorting, adding cells,
 * strengthening and combining. Handlers that work on an entry find its record by uid in
 * player.bag, test the request against the tables, then change the player and send the new state.
 * Uses of an item end in useUp, which may erase the record, so the uid is copied beforehand. For
 * equipment the record's count is the strengthening level, not the size of a stack.
 */
#include "protocol/messages/Items.h"

#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"

namespace wuxia::demo {
namespace {

constexpr int kEquipment = static_cast<int>(GoodsType::Equipment);
// Pos 1 in EquipConfig goes with index 0 of a hero's equipment, as convert uses it.
constexpr int kWeaponSlot = 1;
// A piece is held to the lower of this and the player's own level.
constexpr int kTopStrengthenLevel = 120;
/// An experience item without experience is food, as its description says.
constexpr int kFoodStamina = 20;
constexpr int kPaidInCopper = 1;

// Whatever is not 1 comes out as ingots, 0 too, so buyAndEat turns away a storeCurrency of 0
// before asking.
PureNumType copperOrIngots(int currencyColumn)
{
    return currencyColumn == kPaidInCopper ? PureNumType::Copper : PureNumType::Ingots;
}

/// An entry that the player may sell, use or move: in the bag, on nobody.
template <class SomePlayer>
auto* freeEntry(SomePlayer& player, int uid)
{
    // A worn piece has a heroId and the position -1, so it gives null just as an unknown uid does.
    // The template lets usedKind pass a const player and the handlers one that they can change.
    auto* entry = find(player.bag, uid);
    return entry && entry->heroId == 0 && entry->position >= 0 ? entry : nullptr;
}

/// Takes one of a stack, and tells how the entry stands now.
msg::ItemGoods useUp(Player& player, msg::BagRecord& entry)
{
    --entry.count;
    // Taken before the erase, so an entry that is used up is still reported, with count 0. After
    // an erase the caller's reference must not be read.
    const msg::ItemGoods state = stateOf(entry);
    if (entry.count <= 0)
        player.bag.erase(entry.uid);
    return state;
}

msg::UseAmounts amountsOf(const Player& player)
{
    const msg::CharacterInfo& user = player.user;
    // Filled by position, so the order here must follow the fields of UseAmounts.
    return {user.copper,
            user.ingots,
            user.stone,
            user.lumber,
            user.stamina,
            user.prestige,
            player.tower.vigour,
            user.bookFragments,
            user.spiritStoneFragments,
            player.heartHunt.fragments};
}

// The amounts are read in here, so grants must be made before the call. The two values depend on
// the use: convert sends the old weapon's uid and the new item's id, invite sends the hero's id as
// the second, and the others send 0.
msg::UseItemReply used(const Session& session, int uid, int first, int second, std::vector<msg::ItemGoods> items,
                       std::vector<msg::GrownHero> heroes = {})
{
    return {.uid = uid,
            .firstValue = first,
            .secondValue = second,
            .amounts = amountsOf(session.player),
            .heroes = std::move(heroes),
            .items = std::move(items)};
}

void sell(Session& session, const msg::SellItem& request)
{
    msg::BagRecord* entry = freeEntry(session.player, request.uid);
    const GoodConfigData* row = entry ? session.table<GoodConfig>().find(entry->itemId) : nullptr;
    if (!row || row->salePrice <= 0)
        return session.refuse<msg::SellItemReply>(kNotAllowed);
    // A piece sells as one, whatever count the request names, because its own count is a level.
    const bool equipment = entry->type == kEquipment;
    // Without a count, the whole stack.
    const int count = equipment ? 1 : request.count.value_or(entry->count);
    if (count <= 0 || count > entry->count)
        return session.refuse<msg::SellItemReply>(kNotAllowed);

    // A piece brings back part of what its strengthening cost.
    const std::int64_t price =
        equipment ? row->salePrice + session.table<EquipStrongConfig>().GetEquipStrongCopper(row->ID, entry->count)
                  : std::int64_t{row->salePrice} * count;
    // Four of a stack at a salePrice of 30 bring 120 copper. The product is worked out in 64 bits,
    // so it cannot overflow an int.
    grant(session, {SGoods::value(PureNumType::Copper, price)});
    // A count of 0 makes a piece leave the bag whatever its level was. The remainder is copied out
    // because the erase ends the record that holds it.
    entry->count = equipment ? 0 : entry->count - count;
    const int remaining = entry->count;
    if (remaining == 0)
        session.player.bag.erase(request.uid);
    session.send(msg::SellItemReply{.uid = request.uid, .remaining = remaining, .copper = session.player.user.copper});
}

void openGiftBag(Session& session, msg::BagRecord& bag)
{
    const GiftBagConfigData* gift = session.table<GiftBagConfig>().find(bag.itemId);
    if (!gift || gift->Cond_banneret > session.player.user.level)
        return session.refuse<msg::UseItemReply>(kNotAllowed);
    // A bag of a stack leaves one of its next stage; a bag alone turns into it.
    const bool turns = gift->Next_Good_ID != 0 && bag.count == 1;
    // The bag of the next stage joins the list before roomFor looks at it, since it is an item to
    // be placed; the copper is added after that check.
    std::vector<SGoods> goods = goodsOf(gift->goods);
    if (gift->Next_Good_ID != 0 && !turns)
        goods.push_back(SGoods::item(gift->Next_Good_ID, 1));
    if (const std::int16_t room = roomFor(session, goods); room != msg::kSuccess)
        return session.refuse<msg::UseItemReply>(room);
    goods.push_back(SGoods::value(PureNumType::Copper, gift->Copper_Coin));

    const int uid = bag.uid;
    std::vector<msg::ItemGoods> items = grant(session, goods).items;
    // Turning keeps the uid and the cell and changes just the itemId. Opening one of a stack of 3
    // leaves 2, with one bag of the next stage granted beside them.
    if (turns) {
        bag.itemId = gift->Next_Good_ID;
        items.push_back(stateOf(bag));
    } else {
        items.push_back(useUp(session.player, bag));
    }
    session.send(used(session, uid, 0, 0, std::move(items)));
}

void eat(Session& session, msg::BagRecord& item, const GoodConfigData& row, int heroId)
{
    const int uid = item.uid;
    // Food restores the player's stamina, so heroId is not looked at here and may name nobody.
    if (row.exp <= 0) {
        grant(session, {SGoods::value(PureNumType::Stamina, kFoodStamina)});
        return session.send(used(session, uid, 0, 0, {useUp(session.player, item)}));
    }
    // The hero is checked before useUp, so a refusal keeps the pill. A dismissed hero can still
    // have a record, hence the second test.
    msg::HeroRecord* hero = find(session.player.heroes, heroId);
    if (!hero || session.player.firedHeroes.contains(heroId))
        return session.refuse<msg::UseItemReply>(kNotAllowed);
    addHeroExp(session, *hero, row.exp);
    session.send(used(session, uid, 0, 0, {useUp(session.player, item)}, {{hero->id, hero->level, hero->exp}}));
}

/// The weapon becomes another of its level, under a new uid, in the bag.
void convert(Session& session, msg::BagRecord& charm, const msg::UseItem& request)
{
    Player& player = session.player;
    const auto& pieces = session.table<EquipConfig>();
    // Looked up with find and not freeEntry, because a weapon that a hero wears may be converted
    // too.
    msg::BagRecord* weapon = find(player.bag, request.heroOrWeapon);
    const EquipConfigData* from = weapon ? pieces.find(weapon->itemId) : nullptr;
    const EquipConfigData* to = pieces.find(request.targetItemId);
    if (!from || !to || from->Pos != kWeaponSlot || to->Pos != kWeaponSlot || from->Level != to->Level || to == from)
        return session.refuse<msg::UseItemReply>(kNotAllowed);
    // A weapon in the bag hands its own cell to the new one. A worn weapon has no cell to give, so
    // one must be free before anything is changed.
    std::optional<int> cell = weapon->position;
    if (weapon->heroId != 0)
        cell = freeBagCell(session);
    if (!cell)
        return session.refuse<msg::UseItemReply>(kBagFull);

    // The new weapon goes to the bag, so the wearer's slot is emptied; otherwise it would name a
    // uid that is about to be erased.
    if (msg::HeroRecord* wearer = find(player.heroes, weapon->heroId); wearer && wearer->equipment[0] == weapon->uid)
        wearer->equipment[0] = 0;
    const int uid = ++player.lastUid;
    // The last value carries the strengthening level over to the new weapon.
    const msg::BagRecord made{kEquipment, *cell, uid, to->Equip_ID, weapon->count};
    // Reports the old weapon with count 0. It is built here because the record it reads is erased
    // below.
    const msg::ItemGoods gone{weapon->uid, weapon->itemId, 0, weapon->position};
    const int weaponUid = weapon->uid, charmUid = charm.uid;
    player.bag.erase(weaponUid);
    player.bag[uid] = made;
    session.send(used(session, charmUid, weaponUid, to->Equip_ID, {useUp(player, charm), gone, stateOf(made)}));
}

void invite(Session& session, msg::BagRecord& card, const GoodConfigData& row)
{
    std::vector<int> newcomers;
    // The heroes map can hold dismissed heroes as well, so a card passes them over, unlike a draw
    // at the inn.
    std::ranges::copy_if(row.heroes, std::back_inserter(newcomers),
                         [&](int heroId) { return !session.player.heroes.contains(heroId); });
    if (newcomers.empty())
        return session.refuse<msg::UseItemReply>(msg::kHeroAlreadyOwned);
    const int heroId = newcomers[session.random().randInt(0, static_cast<int>(newcomers.size()) - 1)];
    // The card is used up only after the hero has joined, so a failure here leaves it in the bag.
    if (!addHero(session, heroId))
        return session.refuse<msg::UseItemReply>(kNotAllowed);
    const int uid = card.uid;
    session.send(used(session, uid, 0, heroId, {useUp(session.player, card)}));
}

/// The type of the goods that the uid names in the bag, free to use; None for anything else.
GoodsType usedKind(const Session& session, int uid)
{
    // Lets the opening rule in serveItems be chosen before the handler runs; use then looks the
    // entry up again for itself.
    const msg::BagRecord* entry = freeEntry(session.player, uid);
    const GoodConfigData* row = entry ? session.table<GoodConfig>().find(entry->itemId) : nullptr;
    return row ? row->type : GoodsType::None;
}

void use(Session& session, const msg::UseItem& request)
{
    msg::BagRecord* entry = freeEntry(session.player, request.uid);
    const GoodConfigData* row = entry ? session.table<GoodConfig>().find(entry->itemId) : nullptr;
    // An entry that is not found has no row and falls to the default, so the cases may dereference
    // both pointers. The request's heroOrWeapon is a hero's id for a pill and a weapon's uid for a
    // charm.
    switch (row ? row->type : GoodsType::None) {
    case GoodsType::GiftBag: return openGiftBag(session, *entry);
    case GoodsType::ExpPill: return eat(session, *entry, *row, request.heroOrWeapon);
    case GoodsType::Conversion: return convert(session, *entry, request);
    case GoodsType::HeroCard: return invite(session, *entry, *row);
    default: return session.refuse<msg::UseItemReply>(kNotAllowed);
    }
}

void move(Session& session, const msg::MoveItem& request)
{
    msg::BagRecord* moved = freeEntry(session.player, request.uid);
    if (!moved || request.position >= bagCells(session, session.player))
        return session.refuse<msg::MoveItemReply>(kNotAllowed);
    int swapUid = 0;
    // Moving from cell 3 to cell 7 sends the entry in 7 to 3. The other entry must take the old
    // position before it is overwritten below. A move to an empty cell, or to its own, leaves
    // swapUid at 0.
    for (auto& [uid, other] : session.player.bag)
        if (other.position == request.position && uid != moved->uid) {
            other.position = moved->position;
            swapUid = uid;
        }
    moved->position = request.position;
    session.send(msg::MoveItemReply{.uid = request.uid, .swapUid = swapUid, .position = request.position});
}

void sort(Session& session, const msg::SortBag&)
{
    std::vector<msg::BagRecord*> placed;
    for (auto& [uid, entry] : session.player.bag)
        if (entry.position >= 0)
            placed.push_back(&entry);
    std::ranges::sort(placed, {}, [](const msg::BagRecord* entry) {
        // Larger stacks come first among the same item, and for equipment the higher level. The
        // uid settles ties, so the same bag sorts the same way each time.
        return std::tuple(entry->type, entry->itemId, -entry->count, entry->uid);
    });
    msg::SortBagReply reply;
    // The places are dealt out anew from 0, which closes gaps: entries in cells 2, 5 and 9 end up
    // in 0, 1 and 2. Worn pieces were left out above and keep their -1.
    for (int position = 0; msg::BagRecord * entry : placed) {
        entry->position = position++;
        reply.places.push_back({entry->uid, entry->position});
    }
    session.send(reply);
}

void openCells(Session& session, const msg::OpenBagCells& request)
{
    // A reference into the player, so the addition after the charge is what opens the cells.
    int& opened = session.player.user.extraBagCells;
    if (request.count <= 0 || opened + request.count > session.limits().GradMaxOpenNum)
        return session.refuse<msg::OpenBagCellsReply>(kNotAllowed);
    std::int64_t price = 0;
    // Each cell has its own price under its number: with 3 opened and 2 asked for, rows 4 and 5
    // are summed. A missing row refuses the whole request before anything is paid.
    for (int cell = opened + 1; cell <= opened + request.count; ++cell) {
        const OpenGradConfigData* row = session.table<OpenGradConfig>().find(cell);
        if (!row)
            return session.refuse<msg::OpenBagCellsReply>(kNotAllowed);
        price += row->NeedYuanBao;
    }
    if (!charge(session, PureNumType::Ingots, price))
        return session.refuse<msg::OpenBagCellsReply>(kIngotsShort);
    opened += request.count;
    session.send(msg::OpenBagCellsReply{.extraCells = opened, .ingots = session.player.user.ingots});
}

void buyAndEat(Session& session, const msg::UseExpPill& request)
{
    const GoodConfigData* row = session.table<GoodConfig>().find(request.itemId);
    msg::HeroRecord* hero = find(session.player.heroes, request.heroId);
    // The pill is bought and fed in one step and does not pass through the bag. Food and goods
    // without a store currency are turned away, and the hero is checked before the charge.
    if (!row || row->type != GoodsType::ExpPill || row->exp <= 0 || row->storeCurrency == 0 || !hero ||
        session.player.firedHeroes.contains(request.heroId))
        return session.refuse<msg::UseExpPillReply>(kNotAllowed);
    if (!charge(session, copperOrIngots(row->storeCurrency), row->storePrice))
        return session.refuse<msg::UseExpPillReply>(kIngotsShort);
    const bool levelledUp = addHeroExp(session, *hero, row->exp);
    const msg::CharacterInfo& user = session.player.user;
    session.send(msg::UseExpPillReply{.copper = user.copper,
                                      .ingots = user.ingots,
                                      .itemId = row->ID,
                                      .heroId = hero->id,
                                      .levelledUp = levelledUp,
                                      .level = hero->level,
                                      .exp = hero->exp});
}

/// Level by level, each at its own chance and price, until one fails. The ingots of the flag make a level certain.
void strengthen(Session& session, const msg::StrengthenEquip& request)
{
    // The piece may be worn or in the bag, as no freeEntry stands in the way.
    msg::BagRecord* piece = find(session.player.bag, request.uid);
    const EquipConfigData* row = piece ? session.table<EquipConfig>().find(piece->itemId) : nullptr;
    const int levels = request.levelsAsked();
    // Paying ingots for certainty is offered from a level of its own.
    const bool ingotsOffered = session.player.user.level >= session.limits().StrongOpenLevel;
    // The whole request must fit under the cap: at player level 50, a piece of level 48 may be
    // asked to gain 2 levels, but 3 are refused outright.
    if (!row || levels <= 0 || piece->count + levels > std::min(kTopStrengthenLevel, session.player.user.level) ||
        (request.autoIngots && !ingotsOffered))
        return session.refuse<msg::StrengthenEquipReply>(kNotAllowed);

    int gained = 0;
    for (; gained < levels; ++gained) {
        const EquipStrongConfigData* step = session.table<EquipStrongConfig>().find(piece->count);
        const auto price = step ? static_cast<std::int64_t>(row->Base_Strong_Price * step->Money_Coefficient) : -1;
        // Copper is paid before the roll, so a failed try costs it as well. Running short on the
        // first level refuses the request; later on it just ends the run and keeps the levels
        // gained.
        if (!charge(session, PureNumType::Copper, price)) {
            if (gained == 0)
                return session.refuse<msg::StrengthenEquipReply>(kNotAllowed);
            break;
        }
        const float chance = session.table<EquipConfig>().GetEquipStrongPercent(row->Equip_ID, piece->count);
        // Ingots are reckoned per whole point missing to 100: a chance of 62.5 is cut to 62, so 38
        // points are paid. Where the charge fails, the level still gets its ordinary roll.
        const auto certainty = (100 - static_cast<std::int64_t>(chance)) * session.limits().StrongYuanBao;
        const bool paid = request.autoIngots && certainty > 0 && charge(session, PureNumType::Ingots, certainty);
        // The roll has hundredths of a percent: 62.5 becomes 6250, so 0 to 6249 succeed and 6250
        // to 9999 end the run.
        if (!paid && session.random().randInt(0, 9999) >= static_cast<int>(chance * 100))
            break;
        ++piece->count;
    }
    // Reached once at least one try was paid for, so a request that gained nothing counts as well,
    // and one of many levels counts once.
    countDailyTask(session, DailyTask::Strengthen);
    const msg::CharacterInfo& user = session.player.user;
    // The client counts nine off a gain of ten or more.
    session.send(msg::StrengthenEquipReply{.mode = gained > 0 ? 1 : 0,
                                           .gained = std::min(gained, 9),
                                           .uid = piece->uid,
                                           .level = piece->count,
                                           .copper = user.copper,
                                           .ingots = user.ingots});
}

/// The scroll and the materials make the next piece, which keeps the level and, if it can, the wearer.
void combine(Session& session, const msg::CombineEquip& request)
{
    Player& player = session.player;
    const msg::BagRecord* scroll = freeEntry(player, request.scrollUid);
    msg::BagRecord* source = find(player.bag, request.equipUid);
    const EquipCombineConfigData* recipe = scroll ? session.table<EquipCombineConfig>().find(scroll->itemId) : nullptr;
    const EquipConfigData* made = recipe ? session.table<EquipConfig>().find(recipe->Des_Good_ID) : nullptr;
    // The first ingredient is the piece to be improved, which is why the loop over materials
    // starts from the second.
    if (!source || !made || recipe->ingredients[0].id != source->itemId)
        return session.refuse<msg::CombineEquipReply>(kNotAllowed);

    std::vector<RewardItem> spent{{scroll->itemId, 1}};
    std::int64_t shortfall = 0;
    for (const Ingredient& needed : std::span(recipe->ingredients).subspan(1)) {
        if (needed.id == 0 || needed.count <= 0)
            continue;
        // With 5 needed, 3 held and gold at 10, 2 are missing: 20 ingots join the shortfall and 3
        // are spent from the bag. The list therefore asks for no more of a material than the
        // player holds.
        const int missing = std::max(needed.count - itemCount(player, needed.id), 0);
        shortfall += std::int64_t{missing} * needed.gold;
        spent.push_back({needed.id, needed.count - missing});
    }
    if (shortfall > 0 && !request.autoIngots)
        return session.refuse<msg::CombineEquipReply>(kNotAllowed);
    // Measured before takeItems, because a charge that failed after it would leave the materials
    // gone.
    if (amountOf(player, PureNumType::Ingots) < shortfall)
        return session.refuse<msg::CombineEquipReply>(kIngotsShort);

    msg::HeroRecord* wearer = find(player.heroes, source->heroId);
    // A wearer below the new piece's level cannot keep it on, so it goes to the bag and needs a
    // free cell. A piece that lay in the bag keeps its cell.
    const bool takenOff = wearer && wearer->level < made->Level;
    std::optional<int> cell = source->position;
    if (takenOff)
        cell = freeBagCell(session);
    if (!cell)
        return session.refuse<msg::CombineEquipReply>(kBagFull);
    std::optional<std::vector<msg::ItemGoods>> changes = takeItems(player, spent);
    if (!changes || !charge(session, PureNumType::Ingots, shortfall))
        return session.refuse<msg::CombineEquipReply>(kNotAllowed);

    const int uid = ++player.lastUid;
    const bool worn = wearer && !takenOff;
    // A worn piece gets the position -1 and its hero's id, the form that freeEntry turns away.
    const msg::BagRecord piece{kEquipment,     worn ? -1 : *cell, uid,
                               made->Equip_ID, source->count,     worn ? wearer->id : 0};
    // The slot that held the old uid takes the new one, or 0 when the piece comes off, so no slot
    // is left naming the erased record.
    if (wearer)
        std::ranges::replace(wearer->equipment, source->uid, worn ? uid : 0);
    const int sourceUid = source->uid;
    player.bag.erase(sourceUid);
    player.bag[uid] = piece;

    // The client stores the new piece as it stands, worn or not, and removes the old one itself.
    msg::CombineEquipReply reply{.mode = takenOff ? msg::CombineEquipReply::kTakenOff : 0,
                                 .sourceUid = sourceUid,
                                 .newUid = uid,
                                 .ingots = player.user.ingots,
                                 .items = {{uid, piece.itemId, piece.count, piece.position}}};
    reply.items.insert(reply.items.end(), changes->begin(), changes->end());
    session.send(reply);
}

} // namespace

void serveItems(Handlers& handlers)
{
    // The bag, and the items' page of the overview, open at the bag's level.
    constexpr auto kBag = &Levels::Good;
    handlers.on<msg::SellItem>(Opens::atLevel<msg::SellItemReply>(kBag), sell);
    handlers.on<msg::MoveItem>(Opens::atLevel<msg::MoveItemReply>(kBag), move);
    handlers.on<msg::SortBag>(Opens::atLevel<msg::SortBagReply>(kBag), sort);
    handlers.on<msg::OpenBagCells>(Opens::atLevel<msg::OpenBagCellsReply>(kBag), openCells);
    const Opens pills = Opens::fromStart("the hero screen, which feeds heroes experience pills");
    // The hero screen uses pills at any level; gift bags, hero cards and weapon charms are used from the bag only.
    const Opens inBag = Opens::atLevel<msg::UseItemReply>(kBag);
    // The kinds listed here must match the cases in use: a kind added to the switch alone would
    // still be refused at this gate.
    handlers.on<msg::UseItem>(Opens::byKindOf<msg::UseItem>(
                                  [](const Session& session, const msg::UseItem& request) {
                                      return static_cast<int>(usedKind(session, request.uid));
                                  },
                                  {{static_cast<int>(GoodsType::ExpPill), pills},
                                   {static_cast<int>(GoodsType::GiftBag), inBag},
                                   {static_cast<int>(GoodsType::HeroCard), inBag},
                                   {static_cast<int>(GoodsType::Conversion), inBag}},
                                  Opens::refusal<msg::UseItemReply>(kNotAllowed)),
                              use);
    handlers.on<msg::UseExpPill>(pills, buyAndEat);
    // Strengthening and combining have opening levels of their own, apart from the bag's.
    handlers.on<msg::StrengthenEquip>(Opens::atLevel<msg::StrengthenEquipReply>(&Levels::EquipStrong), strengthen);
    handlers.on<msg::CombineEquip>(Opens::atLevel<msg::CombineEquipReply>(&Levels::Synthe), combine);
}

} // namespace wuxia::demo
