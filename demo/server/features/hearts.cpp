#include "protocol/messages/Hearts.h"

#include "config/PlayerTables.h"
#include "config/Quality.h"
#include "config/XinfaTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"
#include "demo/server/features/Guides.h"

#include <algorithm>

namespace wuxia::demo {
namespace {

using msg::HeartRecord;

constexpr int kPlaces = 5;
/// The place that an auspicious call opens, and the first that the one-key hunt leaves to the player.
constexpr int kXiangruiPlace = 4;
constexpr std::int64_t kXiangruiPrice = 200;
/// A one-key hunt stops after this many hunts at the latest.
constexpr int kMostAutoHunts = 100;
/// The guide that has the player try the one-key hunt before it is offered.
constexpr int kOneKeyGuide = 1029;

/// The quality of the hearts that each place gives, and the chance in a hundred of a worthless find, of a fragment
/// and of opening the next place.
constexpr std::array<int, kPlaces> kPlaceQuality{2, 2, 3, 4, 5};
constexpr int kRubbishChance = 30, kFragmentChance = 15, kOpenChance = 40;

bool isOpen(const Player& player, int place)
{
    return place == 1 || (place > 1 && place <= kPlaces && player.heartHunt.placeFlags[place - 2] == 1);
}

void setOpen(Player& player, int place, bool open)
{
    if (place > 1 && place <= kPlaces)
        player.heartHunt.placeFlags[place - 2] = open ? 1 : 0;
}

int highestOpenPlace(const Player& player)
{
    int place = kPlaces;
    while (place > 1 && !isOpen(player, place))
        --place;
    return place;
}

/// The first place other than the first that is open, 0 for none.
int otherOpenPlace(const Player& player)
{
    for (int place = 2; place <= kPlaces; ++place)
        if (isOpen(player, place))
            return place;
    return 0;
}

bool higherPlacesOpen(const Player& player)
{
    return isOpen(player, kXiangruiPlace) || isOpen(player, kPlaces);
}

int qualityOf(const Session& session, int heartId)
{
    const auto* row = session.table<XinFaConfig>().find(heartId);
    return row ? row->XinfaQua : 0;
}

/// A heart of the place's quality, or 0 when the tables have none.
int drawHeart(Session& session, int place)
{
    std::vector<int> ids;
    for (const auto& [id, row] : session.table<XinFaConfig>().rows())
        if (row.XinfaQua == kPlaceQuality[place - 1] && id != msg::kFoundCopper && id != msg::kFoundFragment)
            ids.push_back(id);
    return ids.empty() ? 0 : ids[session.random().randInt(0, static_cast<int>(ids.size()) - 1)];
}

struct Hunt {
    msg::HeartFind found;
    int openedPlace = 0;
};

/// One paid hunt at an open place, with room in the bag: the copper is already taken. `sure` finds a heart whatever
/// the roll, where the tables have one; the draws are the same.
Hunt huntAt(Session& session, int place, std::int64_t price, bool sure = false)
{
    Player& player = session.player;
    Hunt hunt;
    const int drawn = session.random().randInt(0, 99);
    const int roll = sure ? kRubbishChance + kFragmentChance : drawn;
    const int heartId = drawHeart(session, place);
    if (roll < kRubbishChance || heartId == 0) {
        hunt.found = {.kind = msg::kFoundCopper, .copper = static_cast<int>(price / 5)};
        player.user.copper += hunt.found.copper;
    } else if (roll < kRubbishChance + kFragmentChance) {
        hunt.found = {.kind = msg::kFoundFragment};
        ++player.heartHunt.fragments;
    } else {
        const int uid = ++player.lastUid;
        const int cell = freeHeartCell(player).value_or(0);
        player.hearts[uid] = {.uid = uid, .heartId = heartId, .level = 1, .position = cell};
        hunt.found = {.kind = heartId, .uid = uid, .position = cell};
    }
    setOpen(player, place, false);
    if (place < kPlaces && session.random().randInt(0, 99) < kOpenChance) {
        hunt.openedPlace = place + 1;
        setOpen(player, hunt.openedPlace, true);
    }
    countDailyTask(session, DailyTask::HuntHearts);
    return hunt;
}

std::int64_t priceAt(const Session& session, int place)
{
    const auto* row = session.table<XinfaPlaceOpen>().GetXinfaPlaceOpenData(session.player.user.level, place);
    return row ? row->NeedCopper : -1;
}

void findHeart(Session& session, const msg::FindHeart& request)
{
    Player& player = session.player;
    if (!isOpen(player, request.place))
        return session.refuse<msg::FindHeartReply>(kNotAllowed);
    if (!freeHeartCell(player))
        return session.refuse<msg::FindHeartReply>(msg::kHuntBagFull);
    const std::int64_t price = priceAt(session, request.place);
    if (!charge(session, PureNumType::Copper, price))
        return session.refuse<msg::FindHeartReply>(kNotAllowed);

    // A player's first heart comes with the first hunt: the hearts guide goes on as soon as its hunt is sent, to a
    // step on the change panel's first heart, and the hero screen opens that panel only for a player who has one.
    const Hunt hunt = huntAt(session, request.place, price, player.hearts.empty());
    player.heartHunt.cashMode = higherPlacesOpen(player) ? 1 : 0;
    session.send(msg::FindHeartReply{.usedPlace = request.place,
                                     .openedPlace = hunt.openedPlace,
                                     .cashMode = player.heartHunt.cashMode != 0,
                                     .copper = player.user.copper,
                                     .fragments = player.heartHunt.fragments,
                                     .found = hunt.found});
}

/// Hunts at the highest open place until the bag is full, the copper runs out or a higher place opens. Only the first
/// place and one other are ever open here, so one change of places tells the client all: the place where the
/// hunting began closes, and the one open at the end opens.
void autoFindHearts(Session& session, const msg::AutoFindHearts&)
{
    Player& player = session.player;
    if (!oneKeyQualifies(player.user.vipLevel, player.user.level, guideMayRun(session, kOneKeyGuide)) ||
        higherPlacesOpen(player) || player.heartHunt.cashMode != 0)
        return session.refuse<msg::AutoFindHeartsReply>(kNotAllowed);

    msg::AutoFindHeartsReply reply{.usedPlace = 1};
    const int firstPlace = highestOpenPlace(player);
    while (std::ssize(reply.finds) < kMostAutoHunts && !higherPlacesOpen(player)) {
        const int place = highestOpenPlace(player);
        const std::int64_t price = priceAt(session, place);
        if (!freeHeartCell(player)) {
            reply.stopReason = msg::kAutoFindBagFull;
            break;
        }
        if (!charge(session, PureNumType::Copper, price)) {
            reply.stopReason = msg::kAutoFindCopperSpent;
            break;
        }
        reply.finds.push_back(huntAt(session, place, price).found);
        reply.usedPlace = firstPlace;
    }
    player.heartHunt.cashMode = 0;
    reply.openedPlace = otherOpenPlace(player);
    reply.copper = player.user.copper;
    reply.fragments = player.heartHunt.fragments;
    session.send(reply);
}

/// Free while the day's free calls last, then for a summon token, then for ingots.
void callXiangrui(Session& session, const msg::CallXiangrui&)
{
    Player& player = session.player;
    auto& hunt = player.heartHunt;
    const auto* vip = session.table<VipConfig>().find(player.user.vipLevel);
    if (higherPlacesOpen(player) || hunt.cashMode != 0)
        return session.refuse<msg::CallXiangruiReply>(kNotAllowed);

    msg::CallXiangruiReply reply{.place = kXiangruiPlace};
    if (vip && hunt.freeHunts < vip->LuoshenTimes) {
        ++hunt.freeHunts;
    } else if (itemCount(player, msg::kSummonTokenId) > 0) {
        const auto taken = takeItems(player, {{msg::kSummonTokenId, 1}});
        if (taken && !taken->empty())
            reply = {.place = kXiangruiPlace,
                     .tokenUid = taken->front().uid,
                     .tokenCount = taken->front().count,
                     .tokenPosition = taken->front().position};
    } else if (!charge(session, PureNumType::Ingots, kXiangruiPrice)) {
        return session.refuse<msg::CallXiangruiReply>(kIngotsShort);
    }
    hunt.cashMode = 1;
    setOpen(player, kXiangruiPlace, true);
    reply.ingots = player.user.ingots;
    reply.freeCallsUsed = hunt.freeHunts;
    session.send(reply);
}

HeartRecord* heartAt(Player& player, int position, int except)
{
    for (auto& [uid, heart] : player.hearts)
        if (heart.position == position && uid != except)
            return &heart;
    return nullptr;
}

void takeOff(HeartRecord& heart, int position)
{
    heart.position = position;
    heart.heroId = 0;
    heart.slot = 0;
}

/// What the levels 1 to `level` of a quality cost together: the stored experience of a heart is cumulative.
int costUpTo(const Session& session, int quality, int level)
{
    int cost = 0;
    for (int passed = 1; passed <= level; ++passed)
        if (const auto* row = session.table<XinFaExp>().GetXinFaExpData(quality, passed))
            cost += row->LevelUpExp;
    return cost;
}

/// Feeds a heart to another: its worth and its experience within its level, with levels up to its eater's top.
void feed(Session& session, HeartRecord& eater, const HeartRecord& food)
{
    const auto& levels = session.table<XinFaExp>();
    const int quality = qualityOf(session, eater.heartId);
    const int foodQuality = qualityOf(session, food.heartId);
    const auto* worth = levels.GetXinFaExpData(foodQuality, food.level);
    eater.exp += (worth ? worth->ValueExp : 0) + std::max(0, food.exp - costUpTo(session, foodQuality, food.level));
    const int top = levels.getMaxLevel(quality);
    while (eater.level < top && eater.exp >= costUpTo(session, quality, eater.level + 1))
        ++eater.level;
    if (eater.level >= top)
        eater.exp = costUpTo(session, quality, top);
}

bool canEat(const Session& session, const HeartRecord& eater, const HeartRecord& food)
{
    return food.uid != eater.uid && !food.locked &&
           qualityOf(session, food.heartId) <= qualityOf(session, eater.heartId);
}

/// Onto an empty bag position a heart only moves; onto another heart it eats that one.
void dragToBagPos(Session& session, const msg::DragToBagPos& request)
{
    Player& player = session.player;
    HeartRecord* moved = find(player.hearts, request.uid);
    if (!moved || request.position < 1 || request.position > kHeartBagCells)
        return session.refuse<msg::DragToBagPosReply>(kNotAllowed);
    HeartRecord* target = heartAt(player, request.position, request.uid);
    if (!target) {
        takeOff(*moved, request.position);
        return session.send(msg::DragToBagPosReply{.movedUid = moved->uid,
                                                   .heartId = moved->heartId,
                                                   .level = moved->level,
                                                   .exp = moved->exp,
                                                   .position = moved->position,
                                                   .locked = moved->locked});
    }
    // The stronger of the two eats the other, by quality and then level; all equal, the one that was moved. The
    // reply names the eaten heart first and the one left second, which stays at the position.
    const auto standing = [&](const HeartRecord& heart) {
        return std::pair(qualityOf(session, heart.heartId), heart.level);
    };
    HeartRecord* eater = standing(*moved) >= standing(*target) ? moved : target;
    HeartRecord* food = eater == moved ? target : moved;
    if (!canEat(session, *eater, *food))
        return session.refuse<msg::DragToBagPosReply>(kNotAllowed);
    feed(session, *eater, *food);
    const int eaten = food->uid;
    takeOff(*eater, request.position);
    const HeartRecord kept = *eater;
    player.hearts.erase(eaten);
    session.send(msg::DragToBagPosReply{.targetUid = eaten,
                                        .movedUid = kept.uid,
                                        .heartId = kept.heartId,
                                        .level = kept.level,
                                        .exp = kept.exp,
                                        .position = kept.position,
                                        .locked = kept.locked});
}

HeartRecord* wornBy(Player& player, int heroId, int slot)
{
    for (auto& [uid, heart] : player.hearts)
        if (heart.heroId == heroId && heart.slot == slot)
            return &heart;
    return nullptr;
}

/// Whether the hero wears, elsewhere than in this slot, a heart of the same type.
bool wearsTypeOf(const Session& session, const Player& player, const HeartRecord& heart, int heroId, int slot)
{
    const auto& rows = session.table<XinFaConfig>();
    const auto* type = rows.find(heart.heartId);
    return std::ranges::any_of(player.hearts, [&](const auto& entry) {
        const HeartRecord& worn = entry.second;
        const auto* row = rows.find(worn.heartId);
        return worn.heroId == heroId && worn.slot != slot && worn.uid != heart.uid && row && type &&
               row->XinfaType == type->XinfaType;
    });
}

/// A heart from the bag swaps places with the one in the slot; a heart from another slot sends that one to the bag.
void dragToEquipPos(Session& session, const msg::DragToEquipPos& request)
{
    Player& player = session.player;
    HeartRecord* moved = find(player.hearts, request.uid);
    const msg::HeroRecord* hero = activeHero(player, request.heroId);
    const auto* slots = hero ? session.table<XinFaOpenCount>().GetXinFaOpenCountData(hero->level) : nullptr;
    if (!moved || !slots || request.slot < 1 || request.slot > slots->OpenCount ||
        wearsTypeOf(session, player, *moved, request.heroId, request.slot))
        return session.refuse<msg::DragToEquipPosReply>(kNotAllowed);

    HeartRecord* other = wornBy(player, request.heroId, request.slot);
    if (other == moved)
        other = nullptr;
    msg::DragToEquipPosReply reply{.movedUid = moved->uid, .heroId = request.heroId, .slot = request.slot};
    if (other) {
        const std::optional<int> cell = moved->heroId == 0 ? moved->position : freeHeartCell(player);
        if (!cell)
            return session.refuse<msg::DragToEquipPosReply>(kHeartBagFull);
        takeOff(*other, *cell);
        reply.otherUid = other->uid;
        reply.otherPosition = *cell;
    }
    moved->position = 0;
    moved->heroId = request.heroId;
    moved->slot = request.slot;
    session.send(reply);
}

std::vector<HeartRecord*> bagHearts(Player& player)
{
    std::vector<HeartRecord*> bag;
    for (auto& [uid, heart] : player.hearts)
        if (heart.position != 0)
            bag.push_back(&heart);
    return bag;
}

/// Higher quality first, then higher level, heart id and uid: the order in which the client sorts hearts too.
auto rankOf(const Session& session)
{
    return [&session](const HeartRecord* heart) {
        return std::tuple(qualityOf(session, heart->heartId), heart->level, heart->heartId, heart->uid);
    };
}

/// The best heart of the bag eats every other unlocked one below the top quality.
void autoCombine(Session& session, const msg::AutoCombineHearts&)
{
    Player& player = session.player;
    auto bag = bagHearts(player);
    if (bag.empty())
        return session.send(msg::AutoCombineHeartsReply{});
    HeartRecord& eater = **std::ranges::max_element(bag, {}, rankOf(session));
    std::vector<int> eaten;
    for (HeartRecord* heart : bag)
        if (canEat(session, eater, *heart) && qualityOf(session, heart->heartId) != kHighestQuality) {
            feed(session, eater, *heart);
            eaten.push_back(heart->uid);
        }
    for (const int uid : eaten)
        player.hearts.erase(uid);

    msg::AutoCombineHeartsReply reply{.target = {eater.uid, eater.level, eater.exp}};
    for (HeartRecord* heart : bagHearts(player))
        reply.positions.push_back({heart->uid, heart->position});
    session.send(reply);
}

void buyHeart(Session& session, const msg::BuyHeart& request)
{
    Player& player = session.player;
    const auto* offer = session.table<XinfaShop>().find(request.heartId);
    const std::optional<int> cell = freeHeartCell(player);
    if (!offer || !cell || player.heartHunt.fragments < offer->NeedPieceCount)
        return session.refuse<msg::BuyHeartReply>(kNotAllowed);
    player.heartHunt.fragments -= offer->NeedPieceCount;
    const int uid = ++player.lastUid;
    player.hearts[uid] = {.uid = uid, .heartId = request.heartId, .level = 1, .position = *cell};
    session.send(
        msg::BuyHeartReply{.fragments = player.heartHunt.fragments, .heart = {uid, request.heartId, 1, 0, *cell}});
}

void lockHeart(Session& session, const msg::LockHeart& request)
{
    HeartRecord* heart = find(session.player.hearts, request.uid);
    if (!heart)
        return session.refuse<msg::LockHeartReply>(kNotAllowed);
    heart->locked = request.locked;
    session.send(msg::LockHeartReply{.uid = heart->uid, .locked = heart->locked});
}

/// Closes the gaps, the best hearts first.
void cleanUp(Session& session, const msg::CleanUpHearts&)
{
    auto bag = bagHearts(session.player);
    std::ranges::sort(bag, std::greater{}, rankOf(session));
    msg::CleanUpHeartsReply reply;
    for (int position = 1; HeartRecord * heart : bag) {
        heart->position = position++;
        reply.positions.push_back({heart->uid, heart->position});
    }
    session.send(reply);
}

void combine(Session& session, const msg::CombineHearts& request)
{
    Player& player = session.player;
    HeartRecord* eater = find(player.hearts, request.targetUid);
    std::vector<int> food = request.food;
    std::ranges::sort(food);
    const bool distinct = std::ranges::adjacent_find(food) == food.end();
    if (!eater || food.empty() || !distinct || !std::ranges::all_of(food, [&](int uid) {
            const HeartRecord* heart = find(player.hearts, uid);
            return heart && canEat(session, *eater, *heart);
        }))
        return session.refuse<msg::CombineHeartsReply>(kNotAllowed);

    for (const int uid : request.food) {
        feed(session, *eater, player.hearts.at(uid));
        player.hearts.erase(uid);
    }
    session.send(msg::CombineHeartsReply{.target = {eater->uid, eater->level, eater->exp}, .consumed = request.food});
}

} // namespace

void serveHearts(Handlers& handlers)
{
    constexpr int kHill = building::kHeartHill;
    handlers.on<msg::FindHeart>(Opens::withBuilding<msg::FindHeartReply>(kHill), findHeart);
    handlers.on<msg::AutoFindHearts>(Opens::withBuilding<msg::AutoFindHeartsReply>(kHill), autoFindHearts);
    handlers.on<msg::CallXiangrui>(Opens::withBuilding<msg::CallXiangruiReply>(kHill), callXiangrui);
    // The hearts' overview, its shop, and the hero screen's page of hearts all open at the hearts' level.
    constexpr auto kHearts = &Levels::Xinfa;
    handlers.on<msg::DragToBagPos>(Opens::atLevel<msg::DragToBagPosReply>(kHearts), dragToBagPos);
    handlers.on<msg::DragToEquipPos>(Opens::atLevel<msg::DragToEquipPosReply>(kHearts), dragToEquipPos);
    handlers.on<msg::AutoCombineHearts>(Opens::atLevel<msg::AutoCombineHeartsReply>(kHearts), autoCombine);
    handlers.on<msg::BuyHeart>(Opens::atLevel<msg::BuyHeartReply>(kHearts), buyHeart);
    handlers.on<msg::LockHeart>(Opens::atLevel<msg::LockHeartReply>(kHearts), lockHeart);
    handlers.on<msg::CleanUpHearts>(Opens::atLevel<msg::CleanUpHeartsReply>(kHearts), cleanUp);
    handlers.on<msg::CombineHearts>(Opens::atLevel<msg::CombineHeartsReply>(kHearts), combine);
    handlers.newDay.add([](Session& session) {
        session.player.heartHunt.freeHunts = 0;
        session.push(msg::FreeCallsReset{});
    });
}

} // namespace wuxia::demo
