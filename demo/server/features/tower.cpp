#include "protocol/messages/Tower.h"

#include "config/CampaignTables.h"
#include "config/LimitTables.h"
#include "config/PlayerTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Lineups.h"
#include "demo/server/Rules.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"

#include <algorithm>

namespace wuxia::demo {
namespace {

/// A reset that the VIP level does not allow any more.
constexpr std::int16_t kNoResetsLeft = 1701;

/// What the tower keeps beside the login stream's progress.
struct TowerFights {
    static constexpr std::string_view kName = "tower";
    /// What the enemies of a fight that was lost have left, by fight id.
    std::map<int, std::array<int, 9>> blood;
    /// The fight that has been started and not yet reported on.
    int openFloor = 0;
    int openFight = 0;
};
WUXIA_SAVED(TowerFights, blood, openFloor, openFight)

bool contains(const auto& ids, int id)
{
    return std::ranges::find(ids, id) != std::ranges::end(ids);
}

/// The fight of that floor, when the floor is open to the player and lists it.
const TowerCopyConfigData* fightOn(const Session& session, int floor, int fightId)
{
    const TowerConfigData* row = session.table<TowerConfig>().GetTowerConfigData(floor);
    if (!row || floor > session.player.tower.highestFloor + 1 || fightId <= 0 || !contains(row->gates, fightId))
        return nullptr;
    return session.table<TowerCopyConfig>().GetTowerCopyConfigData(fightId);
}

/// Every fight guards its dragon coins; the client hides the chests of the fights won today.
msg::TowerChest chestOf(const TowerCopyConfigData& fight)
{
    return {GoodsKind::Value, static_cast<int>(PureNumType::DragonCoins), fight.dragonCoins};
}

std::array<int, 9> bloodOf(Session& session, int fightId)
{
    const auto& kept = session.state<TowerFights>().blood;
    const auto found = kept.find(fightId);
    return found == kept.end() ? std::array<int, 9>{} : found->second;
}

void floorInfo(Session& session, const msg::TowerFloorInfo& request)
{
    const TowerConfigData* row = session.table<TowerConfig>().GetTowerConfigData(request.floor);
    if (!row)
        return session.refuse<msg::TowerFloorInfoReply>(kNotAllowed);
    msg::TowerFloorInfoReply reply{.floor = request.floor};
    for (std::size_t i = 0; i < reply.fights.size(); ++i)
        if (const TowerCopyConfigData* fight = session.table<TowerCopyConfig>().GetTowerCopyConfigData(row->gates[i]))
            reply.fights[i] = {chestOf(*fight), bloodOf(session, fight->ID)};
    session.send(reply);
}

void attack(Session& session, const msg::AttackTower& request)
{
    msg::TowerProgress& tower = session.player.tower;
    if (!fightOn(session, request.floor, request.towerCopyId) || contains(tower.fightsWonToday, request.towerCopyId) ||
        tower.vigour <= 0 || fieldedHeroes(session.player).empty())
        return session.refuse<msg::AttackTowerReply>(kNotAllowed);
    session.state<TowerFights>().openFloor = request.floor;
    session.state<TowerFights>().openFight = request.towerCopyId;
    session.send(msg::AttackTowerReply{.floor = request.floor,
                                       .towerCopyId = request.towerCopyId,
                                       .vigour = tower.vigour,
                                       .blood = bloodOf(session, request.towerCopyId)});
}

/// Copper, experience for the heroes who fought and the dragon coins of the chest.
msg::TowerGains win(Session& session, const TowerCopyConfigData& fight, const std::vector<int>& heroIds, int rating,
                    msg::TowerChest chest)
{
    Player& player = session.player;
    msg::TowerGains gains{.rating = rating, .reward = chest};
    for (const int heroId : heroIds)
        if (msg::HeroRecord* hero = find(player.heroes, heroId)) {
            const bool levelledUp = addHeroExp(session, *hero, fight.exp);
            gains.heroes.push_back({hero->id, hero->level, hero->exp, levelledUp});
        }
    std::vector<SGoods> goods{SGoods::value(PureNumType::Copper, fight.copper)};
    if (chest.kind == GoodsKind::Value)
        goods.push_back(SGoods::value(PureNumType{chest.id}, chest.count));
    const msg::GoodsList granted = grant(session, goods);
    gains.values = granted.values;
    gains.items = granted.items;
    for (const msg::XinfaGoods& heart : granted.hearts)
        gains.hearts.push_back({heart.uid, heart.xinfaId, heart.position});
    gains.dragonCoins = player.user.dragonCoins;
    return gains;
}

/// How many of the formation's heroes fell, by the win report; none when the report names a hero who did not fight
/// or names one twice.
std::optional<int> fallenOf(const msg::TowerVictory& victory, const std::vector<int>& fighters)
{
    std::set<int> named;
    int fallen = 0;
    for (const msg::TowerHeroOutcome& hero : victory.heroes) {
        if (!contains(fighters, hero.heroId) || !named.insert(hero.heroId).second)
            return std::nullopt;
        fallen += hero.dead ? 1 : 0;
    }
    return fallen;
}

/// Takes the client's word for the outcome, as long as it is the outcome of the fight that it started. The heroes who
/// fought are those of the formation, whom the win costs vigour and pays experience, each once.
void judge(Session& session, const msg::TowerFightResult& report)
{
    TowerFights& fights = session.state<TowerFights>();
    const auto [floor, fightId] = std::pair(std::exchange(fights.openFloor, 0), std::exchange(fights.openFight, 0));
    const TowerCopyConfigData* fight = fightOn(session, floor, fightId);
    if (!fight || floor != report.floor || fightId != report.towerCopyId)
        return session.refuse<msg::TowerFightVerdict>(kNotAllowed);

    const std::vector<int> fighters = fieldedHeroes(session.player);
    const std::optional<int> fallen = fallenOf(report.victory, fighters);
    // Nobody wins with nobody on the field, as a formation emptied since the attack would have it.
    if (report.won && (!fallen || fighters.empty()))
        return session.refuse<msg::TowerFightVerdict>(kNotAllowed);

    msg::TowerProgress& tower = session.player.tower;
    const AttributeLimitConfigData& limits = session.limits();
    msg::TowerFightVerdict verdict{.floor = floor, .towerCopyId = fightId, .won = report.won};
    if (report.won) {
        const msg::TowerChest chest = chestOf(*fight);
        tower.fightsWonToday.push_back(fightId);
        if (!contains(tower.fightsWon, fightId))
            tower.fightsWon.push_back(fightId);
        const auto floors = static_cast<int>(session.table<TowerConfig>().GetTowerConfigDatas().size());
        if (floor == tower.highestFloor + 1 && floor != floors)
            tower.highestFloor = floor;
        tower.currentFloor = floor;
        fights.blood.erase(fightId);
        const int heroes = static_cast<int>(fighters.size());
        tower.vigour = std::max(0, tower.vigour - limits.WinDecYuanQiPerHero * heroes);
        verdict.gains = win(session, *fight, fighters, std::max(1, 3 - *fallen), chest);
        countDailyTask(session, DailyTask::Tower);
    } else {
        fights.blood[fightId] = report.enemyBlood;
        tower.vigour = std::max(0, tower.vigour - limits.FailDecYuanQi);
        verdict.gains.dragonCoins = session.player.user.dragonCoins;
    }
    verdict.vigour = tower.vigour;
    verdict.copper = session.player.user.copper;
    session.send(verdict);
}

/// A purchase fills the vigour up; the VIP level sets how many a day.
void buyVigour(Session& session, const msg::BuyVigour&)
{
    msg::TowerProgress& tower = session.player.tower;
    const AttributeLimitConfigData& limits = session.limits();
    const VipConfigData* vip = session.table<VipConfig>().GetVipConfigData(session.player.user.vipLevel);
    if (tower.vigour >= limits.YuanQiBase || !vip || tower.vigourPurchasesToday >= vip->YuanQiBuyLimit ||
        !charge(session, PureNumType::Ingots,
                limits.BaseYuanQiPrice + limits.AddYuanQiPrice * tower.vigourPurchasesToday))
        return session.refuse<msg::BuyVigourReply>(kNotAllowed);
    ++tower.vigourPurchasesToday;
    tower.vigour = limits.YuanQiBase;
    session.send(msg::BuyVigourReply{.vigour = tower.vigour, .ingots = session.player.user.ingots});
}

void reset(Session& session, const msg::ResetTower&)
{
    msg::TowerProgress& tower = session.player.tower;
    const VipConfigData* vip = session.table<VipConfig>().GetVipConfigData(session.player.user.vipLevel);
    if (!vip || tower.resetsToday >= vip->ShilianTimes)
        return session.refuse<msg::ResetTowerReply>(kNoResetsLeft);
    ++tower.resetsToday;
    tower.fightsWonToday.clear();
    tower.currentFloor = 1;
    session.state<TowerFights>().blood.clear();
    session.send(msg::ResetTowerReply{.resetsToday = tower.resetsToday});
}

/// Only a fight that was won once and not yet today, on a floor well below the highest, with its chest and the heroes
/// of the current formation.
void sweep(Session& session, const msg::SweepTower& request)
{
    msg::TowerProgress& tower = session.player.tower;
    const TowerCopyConfigData* fight = fightOn(session, request.floor, request.towerCopyId);
    if (!fight || !contains(tower.fightsWon, fight->ID) || contains(tower.fightsWonToday, fight->ID) ||
        !isTowerFloorSweepable(request.floor, tower.highestFloor) || !canPayTowerSweep(tower.vigour))
        return session.refuse<msg::SweepTowerReply>(kNotAllowed);
    const msg::TowerChest chest = chestOf(*fight);
    tower.vigour -= kTowerSweepVigour;
    tower.fightsWonToday.push_back(fight->ID);
    msg::SweepTowerReply reply{.floor = request.floor,
                               .towerCopyId = fight->ID,
                               .gains = win(session, *fight, fieldedHeroes(session.player), 3, chest)};
    reply.vigour = tower.vigour;
    reply.copper = session.player.user.copper;
    countDailyTask(session, DailyTask::Tower);
    session.send(reply);
}

void renew(Session& session)
{
    msg::TowerProgress& tower = session.player.tower;
    tower.vigour = session.limits().YuanQiBase;
    tower.vigourPurchasesToday = 0;
    tower.currentFloor = tower.highestFloor;
    tower.resetsToday = 0;
    tower.fightsWonToday.clear();
    session.state<TowerFights>().blood.clear();
    session.push(msg::TowerRenewed{});
}

} // namespace

void serveTower(Handlers& handlers)
{
    constexpr int kTower = building::kTower;
    handlers.on<msg::TowerFloorInfo>(Opens::withBuilding<msg::TowerFloorInfoReply>(kTower), floorInfo);
    handlers.on<msg::AttackTower>(Opens::withBuilding<msg::AttackTowerReply>(kTower), attack);
    handlers.on<msg::TowerFightResult>(Opens::withBuilding<msg::TowerFightVerdict>(kTower), judge);
    handlers.on<msg::BuyVigour>(Opens::withBuilding<msg::BuyVigourReply>(kTower), buyVigour);
    handlers.on<msg::ResetTower>(Opens::withBuilding<msg::ResetTowerReply>(kTower), reset);
    handlers.on<msg::SweepTower>(Opens::withBuilding<msg::SweepTowerReply>(kTower), sweep);
    handlers.newDay.add(renew);
}

} // namespace wuxia::demo
