/*
 * Builds the starting state of a new account in up to three stages on the same session.
 * startAsNewcomer resets the character record and sets up the first formation; promoteToVeteran
 * builds on that formation and raises level, team and goods; makeResident then replaces the
 * veteran's name and looks. Realm::makeAccount sets the user id before the first stage, and the
 * stages must run in this order. Missing table rows mostly leave a default in place and do not
 * stop the setup.
 */
#include "demo/server/NewPlayer.h"

#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/PlayerTables.h"
#include "config/RewardTables.h"
#include "config/TaskTables.h"
#include "config/XinfaTables.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Hearts.h"

#include <fmt/format.h>

namespace wuxia::demo {
namespace {

// Followed by the player's id in digits it makes a veteran's name, and isVeteranName tests for it,
// so both change together.
constexpr std::string_view kVeteranName = "掌门";

// Both ends are included: 35 guide steps.
constexpr int kFirstGuide = 1001, kLastGuide = 1035;
constexpr int kNormalInn = 1;

constexpr int kVeteranLevel = 60;
constexpr int kVeteranHeroLevel = 40;
constexpr int kVeteranVipLevel = 3;
// Counts the heroes in total, with the one that the newcomer already has.
constexpr std::size_t kVeteranHeroes = 8;
constexpr int kVeteranGoodsPerType = 2;
// Sets the stride through the heart table and is no exact limit; see fillBags.
constexpr int kVeteranHearts = 8;
constexpr int kVeteranCombines = 3;

/// The slots (from 0) of a method, in the order of filling: the one that its bonuses depend on comes first.
std::vector<int> slotsOf(const MethodConfigData& method)
{
    std::vector<int> slots;
    // Life_Pos counts from 1, the slots from 0. With slots 0, 2 and 4 open and Life_Pos 3, the
    // result is 2, 0, 4.
    for (int slot = 0; slot < static_cast<int>(method.bonuses.size()); ++slot)
        if (method.isMethodPosEnable(slot))
            slots.insert(slot + 1 == method.Life_Pos ? slots.begin() : slots.end(), slot);
    return slots;
}

/// Puts a hero into the current formation, if the player's level allows one more.
bool place(Session& session, int heroId)
{
    Player& player = session.player;
    const auto* row = session.table<MethodConfig>().find(player.currentMethod);
    const auto* level = session.table<BanneretConfig>().find(player.user.level);
    if (!row || !level)
        return false;

    msg::MethodRecord& method = player.methods[player.currentMethod];
    const std::vector<int> slots = slotsOf(*row);
    const auto placed = std::ranges::count_if(method.positions, [](int id) { return id != 0; });
    // The number of heroes placed so far is also the index of the next free entry in both slots
    // and normalRow. That holds while the formation is filled by this function alone, without
    // gaps. With a limit of 3, the third hero takes slots[2] and a fourth is refused.
    if (placed >= std::min<std::ptrdiff_t>({level->MaxHeroInMethod, std::ssize(slots), std::ssize(method.normalRow)}))
        return false;
    method.positions[slots[placed]] = heroId;
    // A hero in none of the rows would never cast by itself.
    method.normalRow[placed] = heroId;
    return true;
}

void startRewards(Session& session)
{
    Player& player = session.player;
    for (const auto& [id, row] : session.table<DailyTaskConfig>().rows())
        player.dailyTasks[id] = {.id = id};
    for (const auto& [id, row] : session.table<DailyRewardConfig>().rows())
        player.dailyBoxes[id] = {.id = id};
    if (const auto& boxes = session.table<OnlineBoxConf>().rows(); !boxes.empty())
        player.onlineReward.boxId = boxes.begin()->first;
    player.signIn.days.assign(msg::SignInCalendar::kDays, {previewOf(SGoods::value(PureNumType::Copper, 1000))});
}

/// Dresses a hero in the best piece of each slot that level and career allow.
void equip(Session& session, msg::HeroRecord& hero)
{
    const auto& limits = session.limits();
    const int career = session.table<HeroConfig>().find(hero.id)->Hero_Type;
    // Index 0 stands for Pos 1 in the equipment table. The first two slots are open from the
    // start, the other two from the levels in the limits.
    const std::array slotLevels{0, 0, limits.EquipPos3OpenLevel, limits.EquipPos4OpenLevel};

    for (int slot = 0; slot < std::ssize(slotLevels); ++slot) {
        const EquipConfigData* best = nullptr;
        for (const auto& [id, piece] : session.table<EquipConfig>().rows()) {
            const bool fits =
                piece.Pos == slot + 1 && piece.Level <= hero.level && (piece.Profess == 0 || piece.Profess == career);
            // For a hero of level 40, a piece of level 50 does not fit and one of level 40 beats
            // one of level 20. Among equals the first row stays.
            if (fits && (!best || piece.Level > best->Level))
                best = &piece;
        }
        if (!best || hero.level < slotLevels[slot])
            continue;
        // The link is kept on both sides and must agree: the bag entry names its hero, and the
        // hero's slot names the entry's uid. If nothing is granted, the slot stays as it was.
        for (const msg::ItemGoods& piece : grant(session, {SGoods::item(best->Equip_ID, 1)}).items) {
            session.player.bag[piece.uid].position = -1;
            session.player.bag[piece.uid].heroId = hero.id;
            hero.equipment[slot] = piece.uid;
        }
    }
}

void recruitTeam(Session& session)
{
    Player& player = session.player;
    const auto& heroes = session.table<HeroConfig>();
    // Half of the heroes are left for the inn.
    const std::vector<int> recruitable = heroes.getVecAllHeroId();
    for (std::size_t i = 0; i < recruitable.size() && player.heroes.size() < kVeteranHeroes; i += 2)
        if (!player.heroes.contains(recruitable[i]) && addHero(session, recruitable[i]))
            place(session, recruitable[i]);

    // A loop of its own, so that the newcomer's first hero is raised too. The level is set before
    // equip, which picks pieces by it: a table that ends at 30 gives 30, one that ends at 80 gives
    // 40.
    for (auto& [id, hero] : player.heroes) {
        hero.level = std::clamp(session.table<HeroExpConfig>().GetMaxLevel(), 1, kVeteranHeroLevel);
        if (std::ranges::count(player.methods[player.currentMethod].positions, id) > 0)
            equip(session, hero);
    }
}

/// A few of every type of goods, and some hearts.
void fillBags(Session& session)
{
    // Counts the rows seen of each type, including those passed over because the bag is full.
    std::map<GoodsType, int> given;
    for (const auto& [id, row] : session.table<GoodConfig>().rows())
        if (given[row.type]++ < kVeteranGoodsPerType && freeBagCell(session))
            grant(session, {SGoods::item(id, row.type == GoodsType::Equipment ? 1 : 50)});

    const auto& hearts = session.table<XinFaConfig>();
    // A table of 20 rows gives a step of 2; if two of them are the excluded finds, 9 of the 18
    // hearts are granted. Fewer than 8 rows give a step of 1, so that the modulo below never
    // divides by zero.
    const int step = std::max(1, hearts.size() / kVeteranHearts);
    // The rows of the worthless find and of the fragment are no hearts to own.
    for (int index = 0; const auto& [id, row] : hearts.rows())
        if (id != msg::kFoundCopper && id != msg::kFoundFragment && index++ % step == 0)
            grant(session, {SGoods::xinfa(id, 1)});
}

/// The materials of a few combines of every piece that the player holds, so that those whose scroll he holds combine.
void stockMaterials(Session& session)
{
    // Gathered first and granted afterwards, because grant adds to the bag that this loop walks.
    // Pieces sharing a material take the larger need, not the sum: needs of 2 and 4 make 12, and a
    // player who holds 5 gets 7 more.
    std::map<int, int> wanted;
    for (const auto& [uid, entry] : session.player.bag) {
        const auto* recipe = session.table<EquipCombineConfig>().GetEquipCombineConfigDataByEquipId(entry.itemId);
        if (!session.table<EquipConfig>().find(entry.itemId) || !recipe)
            continue;
        // The first ingredient is the piece itself.
        for (const Ingredient& material : std::span(recipe->ingredients).subspan(1))
            if (material.id != 0)
                wanted[material.id] = std::max(wanted[material.id], kVeteranCombines * material.count);
    }
    for (const auto& [id, count] : wanted)
        if (const int missing = count - itemCount(session.player, id); missing > 0)
            grant(session, {SGoods::item(id, missing)});
}

} // namespace

void startAsNewcomer(Session& session)
{
    const auto& limits = session.limits();
    Player& player = session.player;
    // Replaces the whole record and carries over only the user id; fields not listed here fall
    // back to their defaults.
    player.user = {.userId = player.user.userId,
                   .ingots = 200,
                   .copper = 20'000,
                   .stone = 1000,
                   .lumber = 1000,
                   .stamina = limits.MaxThew,
                   .level = 1,
                   .heroLimit = limits.InitMaxHeroNum,
                   .buildQueues = 1};
    player.staminaTime = session.now();
    player.peasants = {.idle = 2, .all = 2, .purchasesLeft = 10};
    player.tower = {.vigour = limits.YuanQiBase, .currentFloor = 1};
    if (const auto* inn = session.table<HeroGetConfig>().find(kNormalInn))
        player.inn.normalFreeDraws = inn->FreeTimes;
    for (int type = 0; type < kShopCount; ++type)
        player.shops[type].shopType = type;

    // Must come before the first hero is placed, since place looks up the current method. With an
    // empty table the hero still joins, but stands in no formation.
    if (const auto& methods = session.table<MethodConfig>().rows(); !methods.empty()) {
        player.currentMethod = methods.begin()->first;
        player.methods[player.currentMethod] = {.id = player.currentMethod, .level = 1};
    }
    if (addHero(session, limits.InitHero))
        place(session, limits.InitHero);
    openWhatTheLevelAllows(session);
    startRewards(session);
}

bool isVeteranName(std::string_view name)
{
    if (!name.starts_with(kVeteranName))
        return false;
    // The size is in bytes, and the prefix has just been matched, so the cut falls between
    // characters. At least one digit must follow, and nothing but digits.
    const std::string_view number = name.substr(kVeteranName.size());
    return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

void promoteToVeteran(Session& session)
{
    Player& player = session.player;
    msg::CharacterInfo& user = player.user;
    player.veteran = true;
    user.name = fmt::format("{}{}", kVeteranName, player.id());
    // A folder from before the form was kept for veterans may hold a newcomer of that name.
    const auto taken = [&] {
        const Session* named = session.realm().peekPlayerNamed(user.name);
        // The name is already written into this session's player when the search runs, so finding
        // this session is no clash.
        return named && named != &session;
    };
    // For id 12 the second try ends in 12之2, the third in 12之3.
    for (int other = 2; taken(); ++other)
        user.name = fmt::format("{}{}之{}", kVeteranName, player.id(), other);
    user.sex = 1;
    user.level = std::clamp(session.table<BanneretConfig>().GetMaxLevel(), 1, kVeteranLevel);
    // Level and experience come from the same row, so they cannot disagree; without the row both
    // stay as they are.
    if (const auto* vip = session.table<VipConfig>().find(kVeteranVipLevel)) {
        user.vipLevel = vip->VIP_Level;
        user.vipExp = vip->LevelExp;
    }
    user.copper = 5'000'000;
    user.ingots = user.stone = user.lumber = 50'000;
    user.heroCoins = user.dragonCoins = user.brotherCoins = user.points = 5000;
    user.bookFragments = user.spiritStoneFragments = player.heartHunt.fragments = 500;
    for (int guide = kFirstGuide; guide <= kLastGuide; ++guide)
        player.passedGuides.insert(guide);

    // The order matters from here on: the player's level, set above, decides how many heroes
    // recruitTeam can place, and stockMaterials reads the bag that the two calls before it have
    // filled.
    openWhatTheLevelAllows(session);
    recruitTeam(session);
    fillBags(session);
    stockMaterials(session);
}

void makeResident(Session& session, int index)
{
    static constexpr std::array kNames{"沈听松", "苏晚照", "陆长庚", "柳含烟", "白问岳", "顾采薇", "秦远山", "叶初霁"};
    Player& player = session.player;
    player.resident = true;
    const std::string name = kNames[static_cast<std::size_t>(index) % kNames.size()];
    const auto taken = [&] {
        const Session* named = session.realm().peekPlayerNamed(player.user.name);
        return named && named != &session;
    };
    // A round past the names numbers them; a player of a folder from before them may have one.
    for (auto round = static_cast<std::size_t>(index) / kNames.size();; ++round) {
        // Index 9 takes kNames[1] in round 1 and so ends in 2; if that is taken, the next try ends
        // in 3. The name is stored before the test because taken reads it from the player.
        player.user.name = round == 0 ? name : name + std::to_string(round + 1);
        if (!taken())
            break;
    }
    // Derived from the index, so the residents vary in the same way each time: even ones get 1,
    // odd ones 0, and the faces run 0, 1, 2.
    player.user.sex = index % 2 == 0;
    player.user.face = index % 3;
}

} // namespace wuxia::demo
