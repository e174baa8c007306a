#pragma once

#include "demo/server/state/FeatureStates.h"
#include "protocol/messages/City.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Shop.h"
#include "protocol/messages/Tasks.h"

#include <map>
#include <set>

namespace wuxia::demo {

inline constexpr int kShopCount = 5;

/// All that the server knows of a player, in the very records that the login stream sends. Maps are by id or uid.
/// A new member must also be named in Player.cpp; what only one feature needs goes into `features` instead.
struct Player {
    /// The account's name began with "master", so it started far into the game.
    bool veteran = false;
    /// One of the demo world's own players, whom nobody plays: see makeResident().
    bool resident = false;
    /// The server's day for which the new-day hooks last ran.
    std::int64_t day = 0;
    /// Stamina has been recovered up to this time.
    std::int64_t staminaTime = 0;
    /// The last uid given to an item or a heart.
    int lastUid = 0;

    /// Has no name until the role is created.
    msg::CharacterInfo user;
    std::set<int> passedGuides;

    std::map<int, msg::BuildingRecord> buildings;
    msg::PeasantCounts peasants;
    msg::PurchaseCounts purchases;

    std::map<int, msg::HeroRecord> heroes;
    std::set<int> firedHeroes;
    int currentMethod = 0;
    std::map<int, msg::MethodRecord> methods;
    std::map<int, msg::SpiritRecord> spirits;
    msg::InnInfo inn;
    msg::HeartHuntInfo heartHunt;
    std::map<int, msg::HeartRecord> hearts;

    /// Worn equipment stays here, with its wearer and position -1.
    std::map<int, msg::BagRecord> bag;
    std::vector<msg::PreviewGoods> tempBag;
    std::array<msg::ShopStock, kShopCount> shops{};
    std::set<int> boughtProducts;

    std::map<int, msg::CopyRecord> copies;
    std::map<int, msg::EliteCopyRecord> eliteCopies;
    std::set<int> openedCopies;
    std::set<int> takenMapAwards;
    msg::TowerProgress tower;
    msg::PoemProgress poem;
    std::array<bool, 3> substitutes{};

    /// By chain.
    std::map<int, msg::TaskRecord> tasks;
    int liveness = 0;
    std::map<int, msg::DailyTaskRecord> dailyTasks;
    std::map<int, msg::DailyBoxRecord> dailyBoxes;
    std::array<msg::Present, 7> dailyPresents{};
    msg::Present firstRechargePresent;
    /// By VIP level.
    std::vector<msg::Present> vipPresents;
    msg::Present newcomerPresent;
    msg::OnlineRewardState onlineReward;
    msg::SignInCalendar signIn;
    std::map<int, msg::MailRecord> mails;

    FeatureStates features;

    int id() const { return static_cast<int>(user.userId); }
    bool hasRole() const { return !user.name.empty(); }
};

void keep(Archive archive, Player& record);

/// The entry of a map, or null: for ids that come from the wire.
template <class Map>
auto* find(Map& map, int key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Value>
std::vector<Value> valuesOf(const std::map<int, Value>& map)
{
    const auto values = std::views::values(map);
    return {values.begin(), values.end()};
}

// The goods records, for features whose own state holds them.
WUXIA_SAVED(msg::PreviewGoods, kind, id, count)
WUXIA_SAVED(msg::ValueGoods, type, amount)
WUXIA_SAVED(msg::ItemGoods, uid, itemId, count, position)
WUXIA_SAVED(msg::XinfaGoods, uid, xinfaId, position)
WUXIA_SAVED(msg::GoodsList, values, items, hearts)

} // namespace wuxia::demo
