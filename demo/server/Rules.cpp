/*
 * Keeps the books of what a player owns, earns, pays and unlocks, and works out the server's days.
 * Gains enter through grant, which adds currencies directly, puts items and hearts into free cells
 * and moves what finds no room to the temporary bag; roomFor runs the same storing code on a copy
 * to tell beforehand whether all would fit. Payments go through charge, chargeMaterials and
 * takeItems, which change the player only when the whole price can be met. Prestige can raise the
 * player's level, which opens buildings, methods and spirits and then runs the level-up hooks.
 * Changed records are returned for the caller's reply, while some side effects are pushed to the
 * session here.
 */
#include "demo/server/Rules.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/CityTables.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/PlayerTables.h"
#include "config/SpiritTables.h"
#include "config/XinfaTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Realm.h"
#include "protocol/messages/User.h"

#include <utf8.h>

namespace wuxia::demo {
namespace {

// Building ids: openWhatTheLevelAllows hands out methods and spirits only to a player who has the
// matching building.
constexpr int kMethodHallId = 5;
constexpr int kSpiritHallId = 7;
// Bag records keep their type as a plain int, so the enum value is converted once for the
// comparisons below.
constexpr int kEquipment = static_cast<int>(GoodsType::Equipment);

/// Calls `use` with the place of a currency, which is an int or an int64; false for an unknown type.
bool withAmount(auto& player, PureNumType type, auto use)
{
    // The player may be const or not: amountOf reads through the same switch that addAmount writes
    // through, so a new currency needs only one new case.
    auto& user = player.user;
    switch (type) {
    case PureNumType::Copper: use(user.copper); return true;
    case PureNumType::Ingots: use(user.ingots); return true;
    case PureNumType::Stamina: use(user.stamina); return true;
    case PureNumType::HeartFragments: use(player.heartHunt.fragments); return true;
    case PureNumType::BookFragments: use(user.bookFragments); return true;
    case PureNumType::StoneFragments: use(user.spiritStoneFragments); return true;
    case PureNumType::Prestige: use(user.prestige); return true;
    case PureNumType::HeroCoins: use(user.heroCoins); return true;
    case PureNumType::DragonCoins: use(user.dragonCoins); return true;
    case PureNumType::BrotherCoins: use(user.brotherCoins); return true;
    case PureNumType::Points: use(user.points); return true;
    // Stone and lumber have no case here; chargeMaterials takes them.
    default: return false;
    }
}

// Adds a gain or, with a negative change, a cost. A gain stops at the largest value of the field's
// own type instead of wrapping round; a cost has no lower limit here, so charge compares the
// balance first. False when the currency is unknown.
bool addAmount(Player& player, PureNumType type, std::int64_t change)
{
    return withAmount(player, type, [change]<class Amount>(Amount& amount) {
        amount += static_cast<Amount>(std::min<std::int64_t>(change, std::numeric_limits<Amount>::max() - amount));
    });
}

/// The first position from `first` on, of `count`, that no record takes.
std::optional<int> freePosition(const auto& records, int first, int count)
{
    // Records are kept by uid, not by position, so the taken positions are collected first. With
    // 0, 1 and 3 taken of five from 0 on, the result is 2.
    std::set<int> taken;
    for (const auto& [uid, record] : records)
        taken.insert(record.position);
    for (int position = first; position < first + count; ++position)
        if (!taken.contains(position))
            return position;
    return std::nullopt;
}

// The player is passed apart from the session so that roomFor can ask about its trial copy; the
// session only supplies the limits.
std::optional<int> freeBagCell(const Session& session, const Player& player)
{
    return freePosition(player.bag, 0, bagCells(session, player));
}

/// Puts a record into a reply, in place of an earlier state of the same thing.
template <class Record>
void report(std::vector<Record>& list, int Record::*key, const Record& record)
{
    // Two gifts may touch the same stack in one call. Dropping the earlier state leaves one entry
    // per key, the latest.
    std::erase_if(list, [&](const Record& earlier) { return earlier.*key == record.*key; });
    list.push_back(record);
}

/// Returns how many found no room.
std::int64_t storeItems(const Session& session, Player& player, const SGoods& goods, msg::GoodsList& changes)
{
    const auto* row = session.table<GoodConfig>().find(goods.id);
    // Unknown goods count as stored, so they neither land in the temporary bag nor make roomFor
    // refuse.
    if (!check(row, "the demo server has no goods %d", goods.id))
        return 0;

    // The count of an equipment entry is its strengthen level, so each piece has an entry of its own.
    const int stack = row->type == GoodsType::Equipment ? 1 : kMaxStack;
    std::int64_t left = goods.count;
    // Tops up one entry as far as the stack allows and reports its new total, not the amount
    // added.
    const auto fill = [&](msg::BagRecord& entry) {
        const int added = static_cast<int>(std::min<std::int64_t>(left, stack - entry.count));
        entry.count += added;
        left -= added;
        report(changes.items, &msg::ItemGoods::uid, stateOf(entry));
    };
    // Started stacks are filled before a new cell is used. If a stack lacks 5 and 8 pieces come, 5
    // go there and 3 open a new cell. An equipment entry, at level 1 or more, is never below its
    // stack of 1 and is passed over.
    for (auto& [uid, entry] : player.bag)
        if (left > 0 && entry.itemId == goods.id && entry.count < stack)
            fill(entry);
    // The search for a cell runs anew each time, since the entry just made has taken one. It ends
    // when nothing is left or no cell is free.
    for (std::optional<int> cell; left > 0 && (cell = freeBagCell(session, player));) {
        const int uid = ++player.lastUid;
        // The new entry starts with a count of 0, and fill brings it to its first amount.
        fill(
            player.bag[uid] = {.type = static_cast<int>(row->type), .position = *cell, .uid = uid, .itemId = goods.id});
    }
    return left;
}

/// Returns how many found no room.
std::int64_t storeHearts(const Session& session, Player& player, const SGoods& goods, msg::GoodsList& changes)
{
    if (!check(session.table<XinFaConfig>().find(goods.id), "the demo server has no heart %d", goods.id))
        return 0;
    std::int64_t left = goods.count;
    // Hearts do not stack: each takes a cell and a uid of its own and starts at level 1.
    for (std::optional<int> cell; left > 0 && (cell = freeHeartCell(player)); --left) {
        const int uid = ++player.lastUid;
        player.hearts[uid] = {.uid = uid, .heartId = goods.id, .level = 1, .position = *cell};
        changes.hearts.push_back({uid, goods.id, *cell});
    }
    return left;
}

// Prestige takes its own way because it can be spent on levels at once. The reply then carries the
// total that remains after that, and for the other currencies the total after the gain.
void grantValue(Session& session, const SGoods& goods, msg::GoodsList& changes)
{
    if (goods.valueType() == PureNumType::Prestige)
        addPrestige(session, static_cast<int>(goods.count));
    else if (!check(addAmount(session.player, goods.valueType(), goods.count), "no currency %d", goods.id))
        return;
    report(changes.values, &msg::ValueGoods::type, totalOf(session.player, goods.valueType()));
}

// How many pieces an entry can give to a price. One tied to a hero gives none, and equipment gives
// one whatever its level, because its count is that level.
int piecesIn(const msg::BagRecord& entry)
{
    return entry.heroId != 0 ? 0 : entry.type == kEquipment ? 1 : entry.count;
}

// Leaves out entries with id 0 or without a positive count, so rows of a table may have empty
// places.
template <class From>
std::vector<SGoods> convert(std::span<const From> list, auto toGoods)
{
    std::vector<SGoods> goods;
    for (const From& entry : list)
        if (entry.id != 0 && entry.count > 0)
            goods.push_back(toGoods(entry));
    return goods;
}

} // namespace

// Goods of the same kind and id are added up in one entry. The whole temporary bag is pushed each
// time, not just the change.
void putInTempBag(Session& session, const msg::PreviewGoods& goods)
{
    auto& tempBag = session.player.tempBag;
    const auto same =
        std::ranges::find_if(tempBag, [&](const auto& held) { return held.kind == goods.kind && held.id == goods.id; });
    if (same == tempBag.end())
        tempBag.push_back(goods);
    else
        same->count += goods.count;
    session.push(msg::TempBag{tempBag});
}

// Player text must be valid UTF-8; an empty text passes.
bool isPlayerText(std::string_view text)
{
    return utf8::is_valid(text.begin(), text.end());
}

// The length is counted in code points, so a Chinese character of three bytes counts as one.
// Validity is tested first because utf8::distance throws on broken text.
bool isChatLine(std::string_view text)
{
    return !text.empty() && isPlayerText(text) &&
           utf8::distance(text.begin(), text.end()) <= std::ptrdiff_t{kMaxLineLength};
}

// The number of the day by the server's local time: it goes up at local midnight, not at midnight
// UTC. Times before the epoch would round the wrong way, as the division cuts toward zero.
std::int64_t serverDay(std::int64_t time)
{
    return (time + kServerUtcOffset) / kSecondsPerDay;
}

// Strictly later than the given time: ten seconds before midnight it is ten seconds ahead, and at
// midnight itself a whole day.
std::int64_t nextMidnight(std::int64_t time)
{
    return time - secondOfDay(time) + kSecondsPerDay;
}

int secondOfDay(std::int64_t time)
{
    return static_cast<int>((time + kServerUtcOffset) % kSecondsPerDay);
}

// Int fields widen to int64 on the way into the lambda. An unknown currency reads as 0.
std::int64_t amountOf(const Player& player, PureNumType type)
{
    std::int64_t result = 0;
    withAmount(player, type, [&](std::int64_t amount) { result = amount; });
    return result;
}

msg::ValueGoods totalOf(const Player& player, PureNumType type)
{
    return {static_cast<int>(type), amountOf(player, type)};
}

// Takes the cost or changes nothing. A cost of 0 succeeds for a known currency, while a negative
// one, which would be a gain, is refused. No message is pushed about the new balance here; totalOf
// gives it for a reply.
bool charge(Session& session, PureNumType type, std::int64_t cost)
{
    if (cost < 0 || amountOf(session.player, type) < cost || !addAmount(session.player, type, -cost))
        return false;
    // Spent ingots are counted only after they have really been taken.
    if (type == PureNumType::Ingots && cost > 0)
        countSpentIngots(session, cost);
    return true;
}

// Both amounts are tested before either is taken, so a lack of lumber costs no stone.
bool chargeMaterials(Player& player, std::int64_t stone, std::int64_t lumber)
{
    auto& user = player.user;
    if (stone < 0 || lumber < 0 || user.stone < stone || user.lumber < lumber)
        return false;
    user.stone -= stone;
    user.lumber -= lumber;
    return true;
}

msg::GoodsList grant(Session& session, const std::vector<SGoods>& goods)
{
    msg::GoodsList changes;
    // A copy, because its count is turned below into what found no room.
    for (SGoods one : goods) {
        if (one.count <= 0)
            continue;
        if (one.kind == GoodsKind::Value) {
            grantValue(session, one, changes);
            continue;
        }
        // Anything that is neither a currency nor an item is stored as a heart.
        const auto store = one.kind == GoodsKind::Item ? storeItems : storeHearts;
        one.count = store(session, session.player, one, changes);
        if (one.count > 0)
            putInTempBag(session, previewOf(one));
    }
    return changes;
}

// Tries the goods in order on a copy, together rather than one by one: two new items that would
// each fit into the last free cell are refused. Currencies need no room. It gives the code of the
// first bag that is too small and reserves nothing.
std::int16_t roomFor(const Session& session, const std::vector<SGoods>& goods)
{
    const Player& player = session.player;
    // Only what the storing functions use is copied; user is among it because the extra bag cells
    // count toward the size.
    Player trial{.lastUid = player.lastUid, .user = player.user, .hearts = player.hearts, .bag = player.bag};
    msg::GoodsList changes;
    for (const SGoods& one : goods) {
        if (one.kind == GoodsKind::Item && storeItems(session, trial, one, changes) > 0)
            return kBagFull;
        if (one.kind == GoodsKind::Xinfa && storeHearts(session, trial, one, changes) > 0)
            return kHeartBagFull;
    }
    return msg::kSuccess;
}

std::vector<SGoods> goodsOf(std::span<const Rewards> rewards)
{
    return convert(rewards, [](const Rewards& reward) { return SGoods{reward.kind, reward.id, reward.count}; });
}

std::vector<SGoods> goodsOf(std::span<const RewardItem> items)
{
    return convert(items, [](const RewardItem& item) { return SGoods::item(item.id, item.count); });
}

std::vector<SGoods> goodsOf(std::span<const msg::PreviewGoods> previews)
{
    return convert(previews, [](const auto& shown) { return SGoods{shown.kind, shown.id, shown.count}; });
}

msg::PreviewGoods previewOf(const SGoods& goods)
{
    return {goods.kind, goods.id, static_cast<int>(goods.count)};
}

std::vector<msg::PreviewGoods> previewOf(const std::vector<SGoods>& goods)
{
    std::vector<msg::PreviewGoods> previews;
    for (const SGoods& one : goods)
        previews.push_back(previewOf(one));
    return previews;
}

// Counts with piecesIn, as takeItems does, so both agree on what can be spent.
int itemCount(const Player& player, int itemId)
{
    int count = 0;
    for (const auto& [uid, entry] : player.bag)
        if (entry.itemId == itemId)
            count += piecesIn(entry);
    return count;
}

// Takes all the items or none: it works on a copy of the bag, and nothing returned means that the
// player is untouched. For 8 pieces from stacks of 5 and 6, the first goes to 0 and the second to
// 3, and the changes list both.
std::optional<std::vector<msg::ItemGoods>> takeItems(Player& player, const std::vector<RewardItem>& items)
{
    auto bag = player.bag;
    std::vector<msg::ItemGoods> changes;
    for (auto [itemId, missing] : items) {
        for (auto& [uid, entry] : bag) {
            const int taken = entry.itemId == itemId ? std::min(missing, piecesIn(entry)) : 0;
            if (taken <= 0)
                continue;
            missing -= taken;
            // Giving up a piece of equipment removes it whole, whatever level its count holds.
            entry.count = entry.type == kEquipment ? 0 : entry.count - taken;
            report(changes, &msg::ItemGoods::uid, stateOf(entry));
        }
        // An item id of 0 means no requirement, so its count may stay unmet.
        if (itemId != 0 && missing != 0)
            return std::nullopt;
        // Emptied entries must go before the next item: piecesIn still sees one piece in equipment
        // with a count of 0, and a price that names the same id twice would take it twice.
        std::erase_if(bag, [](const auto& entry) { return entry.second.count == 0; });
    }
    // Entry by entry, so that the caller's pointers to those that remain stay good.
    for (const msg::ItemGoods& change : changes) {
        // A count of 0 marks an entry that is used up; it stays in the returned changes so that
        // the reply can tell of it.
        if (change.count == 0)
            player.bag.erase(change.uid);
        else
            player.bag[change.uid].count = change.count;
    }
    return changes;
}

msg::ItemGoods stateOf(const msg::BagRecord& entry)
{
    return {entry.uid, entry.itemId, entry.count, entry.position};
}

int bagCells(const Session& session, const Player& player)
{
    return session.limits().InitGradNum + player.user.extraBagCells;
}

std::optional<int> freeBagCell(const Session& session)
{
    return freeBagCell(session, session.player);
}

// Heart cells are numbered from 1, unlike bag cells, which start at 0.
std::optional<int> freeHeartCell(const Player& player)
{
    return freePosition(player.hearts, 1, kHeartBagCells);
}

// A fired hero keeps its record in the list but counts as absent here. Null in both cases.
msg::HeroRecord* activeHero(Player& player, int heroId)
{
    msg::HeroRecord* hero = find(player.heroes, heroId);
    return hero && !hero->fired ? hero : nullptr;
}

const msg::HeroRecord* activeHero(const Player& player, int heroId)
{
    const msg::HeroRecord* hero = find(player.heroes, heroId);
    return hero && !hero->fired ? hero : nullptr;
}

msg::HeroRecord* addHero(Session& session, int heroId)
{
    const auto* row = session.table<HeroConfig>().find(heroId);
    if (!check(row, "the demo server has no hero %d", heroId))
        return nullptr;
    // Heroes without a skill in the table get skill id 0.
    const auto firstOf = [](const std::vector<int>& ids) { return ids.empty() ? 0 : ids.front(); };
    // The aptitude experience counts from the start, so a hero that begins at a level has that level's mark.
    const auto* aptitude = session.table<AptitudeExpConfig>().find(row->Aptitude);
    const msg::HeroRecord fresh{.id = heroId,
                                .level = 1,
                                .quality = row->Hero_Qua,
                                .skillId = firstOf(row->Hero_SkillID),
                                .skillLevel = 1,
                                .passiveSkillId = firstOf(row->Special_Uni_ID),
                                .passiveSkillLevel = 1,
                                .aptitudeLevel = row->Aptitude,
                                .aptitudeExp = aptitude ? aptitude->ExpNeed : 0};
    session.player.firedHeroes.erase(heroId);
    // A hero that already has a record keeps it unchanged; the fresh values go only to a new one.
    return &session.player.heroes.try_emplace(heroId, fresh).first->second;
}

// Experience is kept as progress within the level. With 100 needed at level 3, a hero there with
// 40 who gains 120 reaches level 4 and keeps 60. True when at least one level was gained.
bool addHeroExp(Session& session, msg::HeroRecord& hero, std::int64_t exp)
{
    const auto& levels = session.table<HeroExpConfig>();
    const int before = hero.level;
    exp += hero.exp;
    for (const HeroExpConfigData* row; (row = levels.find(hero.level)) && exp >= row->Hero_Exp;) {
        // A hero cannot outgrow the player or the table. At that limit the experience stops at a
        // full bar, so the next gain after the limit has moved lifts the hero at once.
        if (hero.level >= std::min(levels.GetMaxLevel(), session.player.user.level)) {
            exp = row->Hero_Exp;
            break;
        }
        exp -= row->Hero_Exp;
        ++hero.level;
    }
    hero.exp = static_cast<int>(exp);
    return hero.level > before;
}

void addPrestige(Session& session, int prestige)
{
    const auto& levels = session.table<BanneretConfig>();
    msg::CharacterInfo& user = session.player.user;
    const int before = user.level;
    addAmount(session.player, PureNumType::Prestige, prestige);
    // The price of a level stands in the row of the level to be reached. At level 4 with 30
    // prestige, a gain of 90 against a price of 100 gives level 5 and leaves 20.
    for (const BanneretConfigData* next;
         (next = levels.find(user.level + 1)) && user.prestige >= next->LevelPrestige;) {
        user.prestige -= next->LevelPrestige;
        ++user.level;
    }
    // At the last level there is nothing more to buy, so prestige is held at that level's own
    // price.
    if (const auto* top = levels.find(user.level); top && !levels.find(user.level + 1))
        user.prestige = std::min(user.prestige, top->LevelPrestige);

    session.push(msg::PrestigeChanged{user.prestige, user.level});
    openWhatTheLevelAllows(session);
    // The hooks run once for each level passed, in order, after the new buildings are there. The
    // end is fixed beforehand: a hook that grants prestige itself comes back into this function,
    // which runs the hooks for the further levels.
    for (int level = before + 1, reached = user.level; level <= reached; ++level)
        session.realm().handlers().levelUp.run(session, level);
}

// Can be called again at any time: buildings that the player has are left alone, and a message
// goes out only when one is new.
void openWhatTheLevelAllows(Session& session)
{
    Player& player = session.player;
    const int level = player.user.level;

    msg::BuildingsOpened opened{.peasants = player.peasants};
    // Buildings come first because a hall opened in this pass already lets its methods or spirits
    // in below.
    for (const auto& [id, row] : session.table<BuildConfig>().rows())
        if (row.AppearCondition <= level && player.buildings.try_emplace(id, msg::BuildingRecord{id, 1}).second)
            opened.buildings.push_back({id, 1});
    if (!opened.buildings.empty())
        session.push(opened);

    // The lambda tells the table what the player already has. This matters because the assignment
    // replaces the whole record and would set an owned method back to level 1.
    if (player.buildings.contains(kMethodHallId))
        for (const int id : session.table<MethodConfig>().GetAutoAppearMethod(
                 level, [&](int id) { return player.methods.contains(id); }))
            player.methods[id] = {.id = id, .level = 1};

    const auto& spirits = session.table<MetaConfig>();
    if (player.buildings.contains(kSpiritHallId))
        for (const int id : spirits.GetAutoAppearMeta(level, [&](int id) { return player.spirits.contains(id); }))
            player.spirits[id] = {.id = id, .level = 1, .stock = spirits.find(id)->InitNum};
}

// One unit for each started stretch of CoolingTimeValue: with 60, a wait of 60 seconds costs 1 and
// one of 61 costs 2. The rounding up holds for an end time still ahead. The lower bound of 1 keeps
// a zero in the limits from dividing by zero.
std::int64_t hurryPrice(const Session& session, std::int64_t endTime)
{
    return (endTime - session.now() - 1) / std::max(session.limits().CoolingTimeValue, 1) + 1;
}

void recoverStamina(Session& session)
{
    const auto& limits = session.limits();
    Player& player = session.player;
    const std::int64_t now = session.now();
    // While stamina is full, the starting point moves along, so that time spent full earns nothing
    // later. The same happens when recovery is switched off or the clock has been set back.
    // Stamina above the maximum is left as it is.
    if (player.user.stamina >= limits.MaxThew || limits.ThewSpace <= 0 || now < player.staminaTime) {
        player.staminaTime = now;
        return;
    }

    const std::int64_t periods = (now - player.staminaTime) / limits.ThewSpace;
    if (periods == 0)
        return;
    // Only whole periods are used up, and the rest counts toward the next one. With a period of
    // 300 seconds and 5 stamina each, 700 seconds give 10 and carry over 100.
    player.staminaTime += periods * limits.ThewSpace;
    player.user.stamina =
        static_cast<int>(std::min<std::int64_t>(limits.MaxThew, player.user.stamina + periods * limits.ThewRecover));
    session.push(msg::VolatileAmounts{player.user.stone, player.user.lumber, player.user.stamina});
}

} // namespace wuxia::demo
