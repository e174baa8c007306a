/*
 * Answers the client's requests about heroes: dismissing and recalling them, dressing them,
 * raising their skills, rank and aptitude, and passing growth between them. A handler looks up the
 * records in session.player and the config rows, refuses with a result code while nothing has
 * changed yet, then edits the records in place and sends one reply with the new state. Dismissing,
 * passing and eating share one path: roomToStrip() must succeed first, then stripHero() empties
 * the hero into the bags, and returnSpirits() gives its spirits back. serveHeroes() registers the
 * handlers, along with the condition that opens each request.
 */
#include "protocol/messages/Heroes.h"

#include "base/Check.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/SkillTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"

#include <cmath>

namespace wuxia::demo {
namespace {

// Kept as an int because the type stored in a bag entry is compared with it directly.
constexpr int kEquipment = static_cast<int>(GoodsType::Equipment);
// Serves both as the last level of a skill and as the width of one skill in skillProgress() and
// takeSkillProgress(), so the two uses have to change together.
constexpr int kTopSkillLevel = UniEffectConfig::GetUniMaxLevel();

// Must run whenever a hero leaves the troop, or the line-ups would go on naming it. Its id is
// overwritten with 0 in place, so the others keep their positions: {7, 3, 9} without hero 3
// becomes {7, 0, 9}.
void leaveLineups(Player& player, int heroId)
{
    for (auto& [id, method] : player.methods) {
        std::ranges::replace(method.positions, heroId, 0);
        for (auto* row : {&method.priorityRow, &method.normalRow, &method.bannedRow})
            std::ranges::replace(*row, heroId, 0);
    }
}

int freeBagCells(const Session& session)
{
    const Player& player = session.player;
    // A worn piece stays in player.bag with position -1, so counting the entries themselves would
    // overstate the cells in use. Cells are numbered from 0.
    const auto taken = std::ranges::count_if(player.bag, [](const auto& entry) { return entry.second.position >= 0; });
    return bagCells(session, player) - static_cast<int>(taken);
}

/// The spirits that the hero carried go back to their store, which is returned; a spirit id of 0 for none.
msg::SpiritStock returnSpirits(Player& player, msg::HeroRecord& hero)
{
    // The exchanges clear the hero's fields while reading them. With 3 spirits on the hero and 5
    // in the store, the hero ends with none and the reply carries the new total of 8, not the 3
    // that were added.
    msg::SpiritRecord* store = find(player.spirits, std::exchange(hero.spiritId, 0));
    const int count = std::exchange(hero.spiritCount, 0);
    return store ? msg::SpiritStock{store->id, store->stock += count} : msg::SpiritStock{};
}

// The pointers lead into player.bag, so a caller can edit the entries through them. Empty slots
// and uids that the bag does not hold are skipped, so the result may be shorter than the slots.
std::vector<msg::BagRecord*> wornBy(Player& player, const msg::HeroRecord& hero)
{
    std::vector<msg::BagRecord*> worn;
    for (const int uid : hero.equipment)
        if (msg::BagRecord* entry = uid > 0 ? find(player.bag, uid) : nullptr)
            worn.push_back(entry);
    return worn;
}

// A hero has no list of its hearts: the link is the heroId in the heart, hence the walk over all
// of them. The result is gathered before stripHero() clears those ids.
std::vector<msg::HeartRecord*> carriedBy(Player& player, const msg::HeroRecord& hero)
{
    std::vector<msg::HeartRecord*> carried;
    for (auto& [uid, heart] : player.hearts)
        if (heart.heroId == hero.id)
            carried.push_back(&heart);
    return carried;
}

/// Whether the bags have the cells for all that these heroes wear and carry: kSuccess, kBagFull or kHeartBagFull.
std::int16_t roomToStrip(Session& session, const std::vector<msg::HeroRecord*>& heroes)
{
    // The needs are summed over all the heroes, because feedAptitude() strips several in one go:
    // heroes wearing 3 and 2 pieces need 5 free cells together, even if each would fit alone.
    std::ptrdiff_t pieces = 0, hearts = 0;
    for (const msg::HeroRecord* hero : heroes) {
        pieces += std::ssize(wornBy(session.player, *hero));
        hearts += std::ssize(carriedBy(session.player, *hero));
    }
    // Heart cells count from 1, unlike bag cells, so position 0 means that the heart lies in no
    // cell.
    const auto heartsHeld =
        std::ranges::count_if(session.player.hearts, [](const auto& entry) { return entry.second.position > 0; });
    // The bag is tested first, so kBagFull is the answer when both bags are short.
    if (pieces > freeBagCells(session))
        return kBagFull;
    return hearts > kHeartBagCells - heartsHeld ? kHeartBagFull : msg::kSuccess;
}

/// Takes everything off the hero into free cells of the bag and the heart bag, which roomToStrip() has found.
void stripHero(Session& session, msg::HeroRecord& hero, std::vector<msg::ItemGoods>& items,
               std::vector<msg::HeartReturned>& hearts)
{
    for (msg::BagRecord* entry : wornBy(session.player, hero)) {
        entry->heroId = 0;
        // The position is written before the next piece asks for a cell, so that this cell is seen
        // as taken. value() throws when there is no free cell, which is why roomToStrip() has to
        // come first for the same heroes.
        entry->position = freeBagCell(session).value();
        items.push_back(stateOf(*entry));
    }
    hero.equipment = {};
    for (msg::HeartRecord* heart : carriedBy(session.player, hero)) {
        heart->heroId = heart->slot = 0;
        heart->position = freeHeartCell(session.player).value();
        hearts.push_back({heart->uid, heart->position});
    }
}

/// A dismissed hero comes back only into a free place of the troop: the overview offers to buy a place instead.
bool troopFull(const Session& session)
{
    const Player& player = session.player;
    // Dismissed heroes stay in player.heroes with the fired flag set, so the size of the map would
    // count too many.
    const auto active = std::ranges::count_if(player.heroes, [](const auto& entry) { return !entry.second.fired; });
    return active >= player.user.heroLimit;
}

// The record survived the dismissal, so the hero returns with its level, skills and rank, at no
// charge. rejoin() is the other way back, which costs ingots and starts the hero afresh.
void inviteBack(Session& session, const msg::InviteBackHero& request)
{
    msg::HeroRecord* hero = find(session.player.heroes, request.heroId);
    if (!hero || !hero->fired || troopFull(session))
        return session.refuse<msg::InviteBackHeroReply>(kNotAllowed);
    hero->fired = false;
    // The fired flag and the firedHeroes set tell the same thing and have to change together, as
    // they do in dismiss().
    session.player.firedHeroes.erase(hero->id);
    session.send(msg::InviteBackHeroReply{.heroId = hero->id});
}

/// Whether the hero may wear the piece in that slot (from 1).
bool fits(const Session& session, const msg::HeroRecord& hero, const msg::BagRecord& entry, int slot)
{
    const auto* row = session.table<EquipConfig>().find(entry.itemId);
    const auto* heroRow = session.table<HeroConfig>().find(hero.id);
    // Slots 3 and 4 open at a level of the hero's own; the other slots get 0 and are open from the
    // start. This comes on top of the level that the piece itself asks for.
    const int openLevel = slot == 3   ? session.limits().EquipPos3OpenLevel
                          : slot == 4 ? session.limits().EquipPos4OpenLevel
                                      : 0;
    // Each piece belongs to exactly one slot through Pos, so a request naming the same uid in two
    // slots fails here for one of them. A Profess of 0 suits every hero type.
    return entry.type == kEquipment && row && heroRow && row->Pos == slot && hero.level >= row->Level &&
           hero.level >= openLevel && (row->Profess == 0 || row->Profess == heroRow->Hero_Type);
}

void setEquipment(Session& session, const msg::SetEquipment& request)
{
    Player& player = session.player;
    msg::HeroRecord* hero = activeHero(player, request.heroId);
    if (!hero)
        return session.refuse<msg::SetEquipmentReply>(kNotAllowed);

    // Check everything before changing anything.
    msg::HeroRecord* other = nullptr;
    // Counts just the pieces that cannot inherit a cell. Swapping with a piece from the bag needs
    // none; emptying a slot, or filling it from another hero while something is worn there, needs
    // one.
    int cellsNeeded = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        const int oldUid = hero->equipment[slot - 1], newUid = request.equipment[slot - 1];
        if (oldUid == newUid)
            continue;
        // Only 0 takes a piece off; any other uid is a piece of the bag.
        const msg::BagRecord* entry = newUid != 0 ? find(player.bag, newUid) : nullptr;
        if (newUid != 0 && (!entry || !fits(session, *hero, *entry, slot)))
            return session.refuse<msg::SetEquipmentReply>(kNotAllowed);
        // A piece that the hero already wears cannot be named for another of its slots.
        if (entry && entry->heroId == hero->id)
            return session.refuse<msg::SetEquipmentReply>(kNotAllowed);
        // Pieces may be taken from one other hero at most, since the reply has room for the new
        // equipment of a single one. Dismissed heroes cannot be undressed this way.
        if (entry && entry->heroId != 0) {
            msg::HeroRecord* wearer = find(player.heroes, entry->heroId);
            if (!wearer || wearer->fired || (other && other != wearer))
                return session.refuse<msg::SetEquipmentReply>(kNotAllowed);
            other = wearer;
        }
        // A piece taken off takes the cell of the one put on, or a free one.
        if (oldUid > 0 && (!entry || entry->heroId != 0))
            ++cellsNeeded;
    }
    // The test is on the strict side: a cell that comes free when a bag piece fills an empty slot
    // is not counted in.
    if (cellsNeeded > freeBagCells(session))
        return session.refuse<msg::SetEquipmentReply>(kBagFull);

    msg::SetEquipmentReply reply{.heroId = hero->id};
    for (int slot = 1; slot <= 4; ++slot) {
        const int oldUid = hero->equipment[slot - 1], newUid = request.equipment[slot - 1];
        if (oldUid == newUid)
            continue;
        // Stays -1 when the slot is just emptied, and also when the new piece comes off another
        // hero, as worn pieces have position -1. If the new piece lay in cell 12, the old one goes
        // to cell 12; otherwise it asks for a free one, which the count above has secured.
        int cell = -1;
        // at() cannot throw here, because the first pass found every new uid in the bag.
        if (msg::BagRecord* entry = newUid > 0 ? &player.bag.at(newUid) : nullptr) {
            // The previous wearer's slot has to be cleared before the piece changes hands, or two
            // heroes would list the same uid. The first pass has set other whenever this branch is
            // reached.
            if (entry->heroId != 0)
                std::ranges::replace(other->equipment, newUid, 0);
            cell = std::exchange(entry->position, -1);
            entry->heroId = hero->id;
        }
        hero->equipment[slot - 1] = newUid;
        if (msg::BagRecord* entry = oldUid > 0 ? find(player.bag, oldUid) : nullptr) {
            entry->heroId = 0;
            entry->position = cell >= 0 ? cell : freeBagCell(session).value();
            reply.items.push_back(stateOf(*entry));
        }
    }
    reply.equipment = hero->equipment;
    if (other) {
        reply.otherHeroId = other->id;
        reply.otherEquipment = other->equipment;
    }
    session.send(reply);
}

/// The request of the skill library names no kind, and means the active skill.
bool activeSkill(msg::SkillKind kind)
{
    return kind != msg::SkillKind::Passive;
}

/// For a request that some screens send without its last field, whose length tells the two forms apart.
template <class Request>
void onEitherForm(Handlers& handlers, Opens opens, void (*handle)(Session&, const Request&), std::size_t shortSize,
                  std::size_t longSize)
{
    // Returning false rejects a body of any other length before it is decoded, so the handlers see
    // just the two known forms.
    handlers.onBody(Request::kId, {std::move(opens), false, [=](Session& session, BodyView body) {
                                       if (body.size() != shortSize && body.size() != longSize)
                                           return false;
                                       handle(session, msg::decode<Request>(body));
                                       return true;
                                   }});
}

void upgradeSkill(Session& session, const msg::UpgradeSkill& request)
{
    Player& player = session.player;
    msg::HeroRecord* hero = activeHero(player, request.heroId);
    const bool active = activeSkill(request.kind);
    // Pointers to the chosen pair of fields let one path serve both kinds of skill; they stay null
    // without an active hero, and the row lookup below tests for that.
    int* skillId = hero ? &(active ? hero->skillId : hero->passiveSkillId) : nullptr;
    int* level = hero ? &(active ? hero->skillLevel : hero->passiveSkillLevel) : nullptr;
    // The row of the current level holds the price of the next one: going from level 4 to 5 is
    // paid from row 4. A skill id of 0 means no skill, and a skill at the top level has to move on
    // through learnSkill().
    const auto* row = skillId && *skillId != 0 && *level < kTopSkillLevel
                          ? session.table<UniEffectConfig>().GetUniEffectConfigData(*skillId, *level)
                          : nullptr;
    if (!row)
        return session.refuse<msg::UpgradeSkillReply>(kNotAllowed);
    auto items = takeItems(player, row->neededItems);
    if (!items)
        return session.refuse<msg::UpgradeSkillReply>(kNotAllowed);
    ++*level;
    session.send(msg::UpgradeSkillReply{.heroId = hero->id,
                                        .kind = active ? msg::SkillKind::Active : msg::SkillKind::Passive,
                                        .level = *level,
                                        .copper = player.user.copper,
                                        .items = std::move(*items)});
}

void learnSkill(Session& session, const msg::LearnSkill& request)
{
    Player& player = session.player;
    msg::HeroRecord* hero = activeHero(player, request.heroId);
    const auto* heroRow = hero ? session.table<HeroConfig>().find(hero->id) : nullptr;
    if (!heroRow)
        return session.refuse<msg::LearnSkillReply>(kNotAllowed);
    const bool active = activeSkill(request.kind);
    int& skillId = active ? hero->skillId : hero->passiveSkillId;
    int& level = active ? hero->skillLevel : hero->passiveSkillLevel;
    const std::vector<int>& chain = active ? heroRow->Hero_SkillID : heroRow->Special_Uni_ID;
    // The current skill has to be on the hero's chain, at the top level, and with a successor.
    // With chain {11, 12, 13}, a hero at the top of 12 learns 13 at level 1; one with 13, or with
    // a skill outside the chain, is refused.
    const auto current = std::ranges::find(chain, skillId);
    const auto* next = current != chain.end() && current + 1 != chain.end() && level >= kTopSkillLevel
                           ? session.table<UniConfig>().find(current[1])
                           : nullptr;
    if (!next)
        return session.refuse<msg::LearnSkillReply>(kNotAllowed);
    std::vector<RewardItem> materials;
    for (const auto& [itemId, count] : next->G)
        materials.push_back({itemId, count});
    auto items = takeItems(player, materials);
    if (!items)
        return session.refuse<msg::LearnSkillReply>(kNotAllowed);
    // The references write straight into the hero's record, so this happens only once the
    // materials have been taken.
    skillId = next->ID;
    level = 1;
    session.send(msg::LearnSkillReply{.heroId = hero->id,
                                      .kind = active ? msg::SkillKind::Active : msg::SkillKind::Passive,
                                      .skillId = skillId,
                                      .copper = player.user.copper,
                                      .items = std::move(*items)});
}

void dismiss(Session& session, const msg::DismissHero& request)
{
    Player& player = session.player;
    msg::HeroRecord* hero = activeHero(player, request.heroId);
    // The first hero stays with the player for good.
    if (!hero || hero->id == session.limits().InitHero)
        return session.refuse<msg::DismissHeroReply>(kNotAllowed);
    // The client takes a recruit back with nothing on, so a leaver leaves what it wore in the bags.
    if (const std::int16_t room = roomToStrip(session, {hero}); room != msg::kSuccess)
        return session.refuse<msg::DismissHeroReply>(room);
    std::vector<msg::ItemGoods> items;
    std::vector<msg::HeartReturned> hearts;
    stripHero(session, *hero, items, hearts);
    // The record is flagged and not erased, because inviteBack() and rejoin() look it up later.
    hero->fired = true;
    player.firedHeroes.insert(hero->id);
    leaveLineups(player, hero->id);
    session.send(msg::DismissHeroReply{
        .heroId = hero->id, .spirits = returnSpirits(player, *hero), .copper = player.user.copper});
}

void buyHeroPlace(Session& session, const msg::BuyHeroPlace&)
{
    const AttributeLimitConfigData& limits = session.limits();
    int& heroLimit = session.player.user.heroLimit;
    // A maximum of 0 or less sets no cap.
    if (limits.FinalMaxHeroNum > 0 && heroLimit >= limits.FinalMaxHeroNum)
        return session.refuse<msg::BuyHeroPlaceReply>(kNotAllowed);
    // Each place bought beyond the initial number raises the price by one step. With a base of 50,
    // a step of 10 and 20 initial places, a player with 23 places pays 50 + 10 * 3 = 80. The
    // 64-bit product cannot overflow, and max() keeps a limit below the initial one from lowering
    // the price.
    const std::int64_t price =
        limits.BaseBuyHeroNum + std::int64_t{limits.AddBuyHeroNum} * std::max(heroLimit - limits.InitMaxHeroNum, 0);
    if (!charge(session, PureNumType::Ingots, price))
        return session.refuse<msg::BuyHeroPlaceReply>(kIngotsShort);
    // The limit is raised inside the reply, after the charge has gone through, so the client gets
    // the new value.
    session.send(msg::BuyHeroPlaceReply{.heroLimit = ++heroLimit, .ingots = session.player.user.ingots});
}

void rankUp(Session& session, const msg::RankUpHero& request)
{
    msg::CharacterInfo& user = session.player.user;
    msg::HeroRecord* hero = activeHero(session.player, request.heroId);
    const auto* row = session.table<XuanRankConfig>().find(request.rank);
    // Ranks are climbed one at a time: a hero of rank 4 can ask for 5 and nothing else, so a
    // repeated request is refused. Both fragment counts are tested before either is reduced, so
    // neither can fall below zero.
    if (!hero || !row || request.rank != hero->xuanRank + 1 || user.level < row->Build_Level ||
        user.spiritStoneFragments < row->Stone_Num || user.bookFragments < row->Scroll_Num)
        return session.refuse<msg::RankUpHeroReply>(kNotAllowed);
    user.spiritStoneFragments -= row->Stone_Num;
    user.bookFragments -= row->Scroll_Num;
    hero->xuanRank = request.rank;
    session.send(msg::RankUpHeroReply{.heroId = hero->id,
                                      .rank = hero->xuanRank,
                                      .stoneFragments = user.spiritStoneFragments,
                                      .bookFragments = user.bookFragments});
}

/// A skill's place along its hero's chain: ten levels for each skill before it, then its own level.
int skillProgress(const std::vector<int>& chain, int skillId, int level)
{
    const auto found = std::ranges::find(chain, skillId);
    // With ten levels to a skill and chain {11, 12, 13}, skill 12 at level 4 gives 1 * 10 + 4 =
    // 14. A skill outside the chain counts as 0, so a sender with one passes nothing on.
    return found == chain.end() ? 0 : static_cast<int>(found - chain.begin()) * kTopSkillLevel + level;
}

/// The receiver's skill after a passing: as far along its own chain as the sender had come along its one.
void takeSkillProgress(const std::vector<int>& chain, int progress, int& skillId, int& level)
{
    // Progress never moves the receiver back. It is at least 1 beyond this point, which keeps the
    // index below from going negative.
    if (chain.empty() || progress <= skillProgress(chain, skillId, level))
        return;
    // Rounds up so that a full skill stays full and does not become level 0 of the next. With ten
    // levels, progress 23 gives index 2 and level 3, while 20 gives index 1 and level 10. On a
    // chain of one skill, 23 is held at index 0 and the clamp makes it level 10.
    const int index =
        std::min((progress + kTopSkillLevel - 1) / kTopSkillLevel - 1, static_cast<int>(chain.size()) - 1);
    skillId = chain[index];
    level = std::clamp(progress - kTopSkillLevel * index, 1, kTopSkillLevel);
}

msg::HeroTraining trainingOf(const msg::HeroRecord& hero)
{
    // The values are matched to the fields of HeroTraining by position, so their order has to
    // follow that type.
    return {hero.id,          hero.level,   hero.exp,        hero.xuanRank,       hero.aptitudeLevel,
            hero.aptitudeExp, hero.skillId, hero.skillLevel, hero.passiveSkillId, hero.passiveSkillLevel};
}

/// The receiver keeps the better of its own growth and the sender's; the sender starts again as a recruit.
void passGrowth(const HeroConfigData& senderRow, const HeroConfigData& receiverRow, msg::HeroRecord& sender,
                msg::HeroRecord& receiver)
{
    // Tuples compare the level first and the experience only on a tie: level 10 with 40 beats
    // level 9 with 900. Both values move together, as experience from one hero would not suit the
    // level of the other.
    if (std::tuple(sender.level, sender.exp) > std::tuple(receiver.level, receiver.exp))
        std::tie(receiver.level, receiver.exp) = std::tuple(sender.level, sender.exp);
    receiver.xuanRank = std::max(receiver.xuanRank, sender.xuanRank);
    // Aptitude experience is a running total that is not reset at a new level, so comparing it
    // alone is enough.
    if (sender.aptitudeExp > receiver.aptitudeExp)
        std::tie(receiver.aptitudeLevel, receiver.aptitudeExp) = std::tuple(sender.aptitudeLevel, sender.aptitudeExp);
    takeSkillProgress(receiverRow.Hero_SkillID,
                      skillProgress(senderRow.Hero_SkillID, sender.skillId, sender.skillLevel), receiver.skillId,
                      receiver.skillLevel);
    takeSkillProgress(receiverRow.Special_Uni_ID,
                      skillProgress(senderRow.Special_Uni_ID, sender.passiveSkillId, sender.passiveSkillLevel),
                      receiver.passiveSkillId, receiver.passiveSkillLevel);
    receiver.received = true;
    receiver.receivedFrom = sender.id;

    const auto firstOf = [](const std::vector<int>& ids) { return ids.empty() ? 0 : ids.front(); };
    // The reset has to follow all the copying above, which reads the sender's old values. An empty
    // chain gives skill id 0, which upgradeSkill() takes as no skill.
    sender.level = 1;
    sender.exp = sender.xuanRank = sender.aptitudeExp = 0;
    sender.aptitudeLevel = senderRow.Aptitude;
    sender.skillId = firstOf(senderRow.Hero_SkillID);
    sender.passiveSkillId = firstOf(senderRow.Special_Uni_ID);
    sender.skillLevel = sender.passiveSkillLevel = 1;
    sender.passed = true;
    sender.passedTo = receiver.id;
}

/// The window of passing modes names no cauldron, and passes for free.
void passExperience(Session& session, const msg::PassExperience& request)
{
    Player& player = session.player;
    msg::HeroRecord* sender = activeHero(player, request.senderId);
    msg::HeroRecord* receiver = activeHero(player, request.receiverId);
    const msg::BagRecord* cauldron = find(player.bag, request.cauldronUid);
    const auto* goods = cauldron ? session.table<GoodConfig>().find(cauldron->itemId) : nullptr;
    // A uid of 0 asks for the free passing; any other has to lead to a bag entry of the cauldron
    // type, so a wrong uid is refused and not treated as free.
    const bool cauldronFine = request.cauldronUid == 0 || (goods && goods->type == GoodsType::ExpCauldron);
    const auto* senderRow = sender ? session.table<HeroConfig>().find(sender->id) : nullptr;
    const auto* receiverRow = receiver ? session.table<HeroConfig>().find(receiver->id) : nullptr;
    // The receiver may be level with the sender but not above it, and passing to oneself is
    // refused. The minimum applies to the sender alone.
    if (!senderRow || !receiverRow || sender == receiver || !cauldronFine ||
        sender->level < session.limits().SendPowerOpenLevel || receiver->level > sender->level)
        return session.refuse<msg::PassExperienceReply>(kNotAllowed);

    if (const std::int16_t room = roomToStrip(session, {sender}); room != msg::kSuccess)
        return session.refuse<msg::PassExperienceReply>(room);
    msg::PassExperienceReply reply;
    stripHero(session, *sender, reply.items, reply.hearts);
    // The used cauldron is added behind the pieces taken off the sender, so one list tells the
    // client of all the bag changes.
    if (goods) {
        const auto used = takeItems(player, {{goods->ID, 1}});
        reply.items.insert(reply.items.end(), used->begin(), used->end());
    }
    reply.spirits = returnSpirits(player, *sender);
    passGrowth(*senderRow, *receiverRow, *sender, *receiver);
    reply.sender = trainingOf(*sender);
    reply.receiver = trainingOf(*receiver);
    session.send(reply);
}

void rejoin(Session& session, const msg::RejoinHero& request)
{
    Player& player = session.player;
    msg::HeroRecord* hero = find(player.heroes, request.heroId);
    // The config row is checked before the charge, so that no ingots are spent on a hero that
    // cannot be recruited again.
    if (!hero || !hero->fired || !session.table<HeroConfig>().find(hero->id) || troopFull(session))
        return session.refuse<msg::RejoinHeroReply>(kNotAllowed);
    if (!charge(session, PureNumType::Ingots, session.limits().HeroReJoinYuanBao))
        return session.refuse<msg::RejoinHeroReply>(kIngotsShort);
    // The hero comes back as a fresh recruit of the lowest quality.
    player.heroes.erase(request.heroId);
    // The erase has ended the life of the record that hero pointed to, so from here on the id
    // comes from the request and the record from addHero().
    msg::HeroRecord* fresh = addHero(session, request.heroId);
    fresh->quality = 1;
    session.send(msg::RejoinHeroReply{.heroId = fresh->id, .ingots = player.user.ingots});
}

/// The aptitude experience that a hero brings when it is eaten.
int worthOf(const Session& session, const msg::HeroRecord& hero)
{
    const auto* row = session.table<HeroConfig>().find(hero.id);
    if (!row)
        return 0;
    // The hero is valued at the pieces it took to invite it, plus those for each quality gained
    // since. One that began at quality 2 and stands at 4 adds the steps from 2 and from 3.
    int pieces = row->InviteNum;
    for (int quality = row->Hero_Qua; quality < hero.quality; ++quality)
        pieces += row->piecesToRise(quality);
    // Of the aptitude experience it was fed, 60 percent carries over, and the fraction is cut off
    // the sum: 30 pieces at 10 each with 27 experience give 300 + 16.2, so 316.
    return static_cast<int>(std::int64_t{pieces} * session.limits().HeroPieceExp + 0.6 * hero.aptitudeExp);
}

/// The aptitude experience of one piece of these goods; 0 for goods that give none.
int worthOf(const Session& session, const msg::BagRecord& entry)
{
    const auto* row = session.table<GoodConfig>().find(entry.itemId);
    // Goods that a hero is wearing are worth nothing, and feedAptitude() refuses a worth of 0.
    if (!row || entry.heroId != 0)
        return 0;
    if (row->type == GoodsType::HeroFragment)
        return session.limits().HeroPieceExp;
    return row->type == GoodsType::AptitudePill ? row->aptitudeExp : 0;
}

void feedAptitude(Session& session, const msg::FeedAptitude& request)
{
    Player& player = session.player;
    msg::HeroRecord* hero = activeHero(player, request.heroId);
    const auto& levels = session.table<AptitudeExpConfig>();
    // A hero that cannot be trained has no aptitude to feed: the hero screen shows why, and sends nothing.
    const HeroConfigData* row = hero ? session.table<HeroConfig>().find(hero->id) : nullptr;
    if (!row || row->Nurturance == 0 || (request.heroIds.empty() && request.goods.empty()))
        return session.refuse<msg::FeedAptitudeReply>(kNotAllowed);

    std::int64_t gained = 0;
    std::vector<msg::HeroRecord*> eaten;
    for (const int id : request.heroIds) {
        msg::HeroRecord* food = activeHero(player, id);
        // A repeated id is refused, as it would be paid for twice and erased once. The hero being
        // fed and the initial hero cannot be eaten either.
        if (!food || food == hero || id == session.limits().InitHero || std::ranges::count(eaten, food) > 0)
            return session.refuse<msg::FeedAptitudeReply>(kNotAllowed);
        eaten.push_back(food);
        gained += worthOf(session, *food);
    }
    std::vector<RewardItem> goods;
    for (const msg::FedGoods& fed : request.goods) {
        const msg::BagRecord* entry = find(player.bag, fed.uid);
        const int worth = entry ? worthOf(session, *entry) : 0;
        if (worth <= 0 || fed.count <= 0 || fed.count > entry->count)
            return session.refuse<msg::FeedAptitudeReply>(kNotAllowed);
        goods.push_back({entry->itemId, fed.count});
        gained += std::int64_t{worth} * fed.count;
    }

    // Room is checked before any goods are taken, so a full bag costs the player nothing.
    if (const std::int16_t room = roomToStrip(session, eaten); room != msg::kSuccess)
        return session.refuse<msg::FeedAptitudeReply>(room);
    auto used = takeItems(player, goods);
    if (!used)
        return session.refuse<msg::FeedAptitudeReply>(kNotAllowed);
    msg::FeedAptitudeReply reply{.heroId = hero->id, .items = std::move(*used)};
    for (msg::HeroRecord* food : eaten)
        stripHero(session, *food, reply.items, reply.hearts);
    // The record is erased last, because food points into player.heroes and its id and spirits are
    // still needed until then.
    for (msg::HeroRecord* food : eaten) {
        if (const msg::SpiritStock stock = returnSpirits(player, *food); stock.spiritId != 0)
            reply.spirits.push_back(stock);
        reply.eatenHeroIds.push_back(food->id);
        leaveLineups(player, food->id);
        player.heroes.erase(food->id);
    }

    // The experience is counted from the start; each level begins at its own mark, and the top level is the end.
    std::int64_t exp = hero->aptitudeExp + gained;
    // With a top mark of 1000, a hero at 900 that gains 300 ends at 1000 and the rest is lost. The
    // sum is 64-bit, so many goods at once cannot overflow it before the cap.
    if (const auto* top = levels.find(levels.getMaxLevel()))
        exp = std::min<std::int64_t>(exp, top->ExpNeed);
    hero->aptitudeExp = static_cast<int>(exp);
    // One meal may raise several levels: with marks of 100, 250 and 500 for the next three, an
    // experience of 300 passes two and stops before the third. Past the last level there is no
    // row, which ends the loop.
    for (const AptitudeExpConfigData* next;
         (next = levels.find(hero->aptitudeLevel + 1)) && hero->aptitudeExp >= next->ExpNeed;)
        ++hero->aptitudeLevel;
    reply.aptitudeLevel = hero->aptitudeLevel;
    reply.aptitudeExp = hero->aptitudeExp;
    session.send(reply);
}

} // namespace

void serveHeroes(Handlers& handlers)
{
    const Opens overview = Opens::fromStart("the heroes' overview");
    handlers.on<msg::InviteBackHero>(overview, inviteBack);
    handlers.on<msg::DismissHero>(overview, dismiss);
    handlers.on<msg::BuyHeroPlace>(overview, buyHeroPlace);
    handlers.on<msg::RejoinHero>(Opens::fromStart("the list of all heroes"), rejoin);
    // Each slot opens at a level of the hero's, which the handler checks.
    handlers.on<msg::SetEquipment>(Opens::fromStart("the hero screen, which dresses heroes"), setEquipment);
    const Opens skills = Opens::fromStart("the hero screen, which trains skills");
    // The short form of 4 bytes ends before the kind of skill, which takes the fifth byte.
    onEitherForm(handlers, skills, upgradeSkill, 4, 5);
    onEitherForm(handlers, skills, learnSkill, 4, 5);
    handlers.on<msg::RankUpHero>(Opens::atLevel<msg::RankUpHeroReply>(&Levels::Exercise), rankUp);
    // The short form of 8 bytes holds the two hero ids, and the long one adds the uid of the
    // cauldron. The limit that opens the request is also the level that passExperience() demands
    // of the sender.
    onEitherForm(handlers, Opens::atLimit<msg::PassExperienceReply>(&Limits::SendPowerOpenLevel), passExperience, 8,
                 12);
    handlers.on<msg::FeedAptitude>(Opens::atLevel<msg::FeedAptitudeReply>(&Levels::Aptitude), feedAptitude);
}

} // namespace wuxia::demo
