#pragma once

#include "base/Goods.h"
#include "config/LimitTables.h"
#include "demo/server/Session.h"

#include <span>

/// The rules that several features share. They change the player and return what the reply must carry; what no reply
/// carries (level, opened buildings, the temporary bag) they push themselves.
namespace wuxia::demo {

/// Result codes that many replies share. The client takes most of them as fatal, which suits a request that it should
/// never have made.
using msg::kBagFull;
using msg::kHeartBagFull;
using msg::kIngotsShort;
inline constexpr std::int16_t kNotAllowed = 1001;
/// The same, for the replies that have only a byte for their result.
inline constexpr std::int8_t kRefused = 1;

/// The buildings whose appearance opens a feature.
namespace building {
inline constexpr int kMethodHall = 5, kSpiritHall = 7, kHeartHill = 9, kTower = 14, kArena = 17, kPoemPavilion = 18;
}

/// The tables whose columns hold the levels that open features.
using Levels = NewOpenLevelConfigData;
using Limits = AttributeLimitConfigData;

/// What opens a feature to the player, as the client decides it: a level in its table of opening levels, or a building
/// that the player's level has brought.
template <int NewOpenLevelConfigData::*Column>
bool levelOpens(const Session& session)
{
    return session.player.user.level >= session.table<NewOpenLevelConfig>().GetNewOpenLevelConfigData().*Column;
}

template <int Building>
bool built(const Session& session)
{
    return session.player.buildings.contains(Building);
}

inline constexpr int kHeartBagCells = 80;
inline constexpr int kMaxStack = 9999;

/// Whether a text that a player sends (a chat line, a name, a search) may be stored and passed on as it came: it is
/// whole UTF-8. Every text from a client is checked with this before it is kept or sent to anybody.
bool isPlayerText(std::string_view text);
/// The characters that the client's chat inputs take, faces' codes included.
inline constexpr int kMaxLineLength = 60;
/// Whether a chat or private line may be passed on: player text, not empty, and no longer than an input takes.
bool isChatLine(std::string_view text);

/// Days since 1970 on the server's calendar, and the seconds since that day began.
std::int64_t serverDay(std::int64_t time);
int secondOfDay(std::int64_t time);
std::int64_t nextMidnight(std::int64_t time);

std::int64_t amountOf(const Player& player, PureNumType type);
/// The player's amount as replies carry it.
msg::ValueGoods totalOf(const Player& player, PureNumType type);

/// Takes the cost, stamina too; false, with nothing taken, when the player has less or the cost is negative. Ingots
/// spent count towards the day's task of spending.
[[nodiscard]] bool charge(Session& session, PureNumType type, std::int64_t cost);
/// The same for stone and lumber, which are no currency, taken together.
[[nodiscard]] bool chargeMaterials(Player& player, std::int64_t stone, std::int64_t lumber);

/// Gives currencies, items and hearts. What finds no room goes into the temporary bag, so ask roomFor() first where
/// the reply can refuse. Goods that the tables do not know are failed checks.
msg::GoodsList grant(Session& session, const std::vector<SGoods>& goods);

/// Puts goods beside those of their kind in the temporary bag, which thus holds one entry of each, and tells the
/// client.
void putInTempBag(Session& session, const msg::PreviewGoods& goods);

/// kSuccess, kBagFull or kHeartBagFull.
std::int16_t roomFor(const Session& session, const std::vector<SGoods>& goods);

/// The tables' and the wire's forms of goods as grant() takes them; unused places are left out.
std::vector<SGoods> goodsOf(std::span<const Rewards> rewards);
std::vector<SGoods> goodsOf(std::span<const RewardItem> items);
std::vector<SGoods> goodsOf(std::span<const msg::PreviewGoods> previews);
msg::PreviewGoods previewOf(const SGoods& goods);
std::vector<msg::PreviewGoods> previewOf(const std::vector<SGoods>& goods);

/// Worn equipment does not count.
int itemCount(const Player& player, int itemId);
/// Takes all of the items or, when the bag lacks any, none. Returns the new states of the entries that it touched.
std::optional<std::vector<msg::ItemGoods>> takeItems(Player& player, const std::vector<RewardItem>& items);
/// Never for worn equipment: the client erases an entry that is reported without a cell.
msg::ItemGoods stateOf(const msg::BagRecord& entry);

/// The cells of the player's bag: those that every player has and those that they have opened.
int bagCells(const Session& session, const Player& player);
std::optional<int> freeBagCell(const Session& session);
std::optional<int> freeHeartCell(const Player& player);

/// A hero of the troop: null for one that the player lacks or has dismissed.
msg::HeroRecord* activeHero(Player& player, int heroId);
const msg::HeroRecord* activeHero(const Player& player, int heroId);

/// Recruits a hero as the client's own record begins; one that the player has stays as it is. Null for an unknown id.
msg::HeroRecord* addHero(Session& session, int heroId);
/// Returns whether the hero's level rose. It stops at the player's level, with a full bar.
bool addHeroExp(Session& session, msg::HeroRecord& hero, std::int64_t exp);

/// A level costs the prestige of its row. Pushes the new prestige and level.
void addPrestige(Session& session, int prestige);
/// Gives the buildings, formation methods and spirits that the player's level has reached. The buildings are pushed;
/// the client adds the other two by the same rule.
void openWhatTheLevelAllows(Session& session);

/// The ingots that end now a wait until `endTime`: one for each cooling period begun.
std::int64_t hurryPrice(const Session& session, std::int64_t endTime);

/// Adds the stamina that has come back since the last call, up to the limit, and pushes it.
void recoverStamina(Session& session);

} // namespace wuxia::demo
