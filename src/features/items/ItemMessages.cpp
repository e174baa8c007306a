/*
 * Applies the server's replies about the bag and equipment to the player's data, then notifies the
 * windows that show it. Handlers share a pattern: settle filters out refused replies, with texts
 * for some result codes, then entries, heroes and amounts are stored, and notifications follow.
 * Amounts in the replies are new totals, not differences. A worn piece is recorded twice, as the
 * wearer's slot uid and as the entry's heroId, so code that converts or combines equipment has to
 * keep both in step.
 */
#include "features/items/ItemMessages.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "features/items/shops/ShopMessages.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"
#include "protocol/messages/Items.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

constexpr int kStaminaSound = 5057;
constexpr std::string_view kBagFullText = "beibaoyiman";

const GoodConfigData* goodsRow(int itemId)
{
    const auto* row = GoodConfig::instance()->GetGoodConfigData(itemId);
    check(row, "GetGoodConfigData failed");
    return row;
}

/// A goods row says "null" where it has nothing to say.
void showTip(const GoodConfigData& row)
{
    if (!row.Tip.empty() && row.Tip != "null")
        showText(row.Tip);
}

// A hero that is not in the list is reported with the caller's text, and nothing is stored.
void storeHeroLevel(int heroId, int level, int exp, const char* failure)
{
    if (HeroInfo* hero = heroes().GetHeroByID(heroId); check(hero, failure)) {
        hero->level = level;
        hero->exp = exp;
    }
}

void storeAmounts(const msg::UseAmounts& amounts, std::string_view tag)
{
    UserInfo& me = user();
    // The reply carries 64-bit amounts while these fields take an int, so only the low 32 bits are
    // kept.
    const auto low32 = [](std::int64_t amount) { return static_cast<int>(amount); };
    // Compared before the new total is stored below, so the sound plays for a gain and not for an
    // unchanged or lower stamina.
    if (amounts.stamina > me.stamina)
        playSound(kStaminaSound);
    me.setCoin2(amounts.copper, tag);
    me.setCoin1(amounts.ingots, tag);
    me.setStone(amounts.stone, tag);
    me.setLumber(amounts.lumber, tag);
    me.setThew(low32(amounts.stamina), tag);
    me.setPrestige(low32(amounts.prestige), tag);
    me.tower.vigour = low32(amounts.vigour);
    me.bookFragments = low32(amounts.bookFragments);
    me.stoneFragments = low32(amounts.stoneFragments);
    hearts().setXinfaFragment(low32(amounts.heartFragments));
}

/// A converted weapon comes off its wearer.
void takeOffConverted(int weaponUid)
{
    // A weapon that is unknown to the bag or worn by nobody is an ordinary case and returns
    // without a report.
    PackItemInfo* weapon = pack().GetPackItemInfo(weaponUid);
    if (!weapon || weapon->heroId <= 0)
        return;
    HeroInfo* wearer = heroes().GetHeroByID(weapon->heroId);
    // Weapons sit in slot 0. If the wearer is missing or that slot holds another uid, neither side
    // of the link is changed.
    if (!check(wearer && wearer->equipUids[0] == weaponUid, "OnSUB_S_REP_GOOD_USE failed"))
        return;
    wearer->equipUids[0] = 0;
    // Else the bag would go on thinking it worn, since a new state of an entry keeps its wearer.
    weapon->heroId = 0;
}

// Returns the row so that the caller can announce the hero by name later; null means that nobody
// was added and no announcement follows.
const HeroConfigData* recruitFromCard(int heroId)
{
    const auto* row = HeroConfig::instance()->GetHeroConfig(heroId);
    if (check(row, "GetHeroConfig failed"))
        heroes().addHeroByID(heroId, row->Hero_Qua);
    return row;
}

/// A gift bag with a next stage stays in the bag as that stage, unless the reply says how the entry stands.
void turnIntoNextGiftBag(int uid, int usedItemId, std::span<const msg::ItemGoods> reported)
{
    // Runs after handleItemGoods, so an entry that the reply listed already has its reported
    // state, which must not be overwritten by the next stage.
    if (std::ranges::find(reported, uid, &msg::ItemGoods::uid) != reported.end())
        return;
    const auto* gift = GiftBagConfig::instance()->GetGiftBagConfigData(usedItemId);
    if (!check(gift, "GetGiftBagConfigData failed") || gift->Next_Good_ID == 0)
        return;
    // The next stage takes over the same uid, count and position, so the bag shows it in the same
    // cell.
    if (const PackItemInfo* entry = pack().GetPackItemInfo(uid))
        pack().CreatePackItemInfo(uid, gift->Next_Good_ID, entry->count, entry->position);
}

void OnSUB_S_REP_GOOD_SELL(const msg::SellItemReply& reply)
{
    if (!settle(reply, __func__))
        return;
    if (reply.remaining == 0)
        pack().ErasePackItemInfo(reply.uid);
    else if (PackItemInfo* item = pack().GetPackItemInfo(reply.uid); check(item, __func__))
        item->count = reply.remaining;
    // A sale's copper has always been left out of the change log.
    user().copper = reply.copper;
    notify(kPackChanged);
    playSound(sound::kCoins);
}

void OnSUB_S_REP_GOOD_USE(const msg::UseItemReply& reply)
{
    if (!settle(reply, __func__,
                {{{msg::kUseHeartBagFull, "xinfabeibaoman"},
                  {msg::kBagFull, kBagFullText},
                  {msg::kHeroAlreadyOwned, "gaipingzhixiakeyizhaowan"}}}))
        return;
    // Look up the used item before anything is stored: the goods in the reply can change the bag,
    // so this pointer is not used again after the row is found. Without an entry or a row the type
    // stays None, which skips the steps tied to a kind, while amounts, heroes and goods are still
    // stored.
    const PackItemInfo* used = pack().GetPackItemInfo(reply.uid);
    const GoodConfigData* row = check(used, "GetPackItemInfo failed") ? goodsRow(used->itemId) : nullptr;
    const GoodsType type = row ? row->type : GoodsType::None;

    // The two values depend on the kind of item. A conversion gives the weapon's uid first and the
    // goods id it became second; a hero card gives the hero id second. The weapon must come off
    // while its entry still names the wearer.
    if (type == GoodsType::Conversion)
        takeOffConverted(reply.firstValue);
    const HeroConfigData* card = type == GoodsType::HeroCard ? recruitFromCard(reply.secondValue) : nullptr;
    storeAmounts(reply.amounts, __func__);
    for (const msg::GrownHero& grown : reply.heroes) {
        // The old level has to be compared before storeHeroLevel overwrites it, or no level-up
        // would ever be noticed.
        if (const HeroInfo* hero = heroes().GetHeroByID(grown.heroId); hero && hero->level < grown.level)
            upgradeMessages().addHeroUpgradeMsg(grown.heroId, grown.level);
        storeHeroLevel(grown.heroId, grown.level, grown.exp, __func__);
    }
    GoodsManager::handleItemGoods(reply.items);

    if (row)
        showTip(*row);
    // The type was taken from the row, so for a gift bag the row cannot be null here.
    if (type == GoodsType::GiftBag)
        turnIntoNextGiftBag(reply.uid, row->ID, reply.items);
    if (card)
        showText(Strprintf("%s%s%s: %s", text("huode"), ResourceData::GetStrByQua(card->Hero_Qua), text("xiake"),
                           card->Hero_Name));
    notify(kPackChanged);
    notify(kExpItemsChanged);
    // The conversion panel, while it is visible, shows its effect whatever the bag knew of the used entry.
    notify(kWeaponConverted, reply.secondValue);
}

void OnSUB_S_REP_GOOD_POS(const msg::MoveItemReply& reply)
{
    if (!settle(reply, __func__))
        return;
    if (PackItemInfo* moved = pack().GetPackItemInfo(reply.uid); check(moved, "Get Prev Item failed")) {
        // The swapped item takes the moved one's old cell, so it must be set first. Moving from
        // cell 3 to an occupied cell 8 puts the other item in 3, then this one in 8. A swapUid of
        // 0 or less means no exchange.
        if (reply.swapUid > 0)
            if (PackItemInfo* swapped = pack().GetPackItemInfo(reply.swapUid); check(swapped, "Get Swap Item failed"))
                swapped->position = moved->position;
        moved->position = reply.position;
    }
    notify(kPackPlacesChanged);
}

void OnSUB_S_REP_OPEN_GAME_BAG(const msg::OpenBagCellsReply& reply)
{
    if (!settle(reply, __func__))
        return;
    user().extraBagCells = reply.extraCells;
    user().setCoin1(reply.ingots, __func__);
    notify(kPackChanged);
    notify(kBagCellsOpened);
}

void OnSUB_S_REP_ORDER_GAME_BAG(const msg::SortBagReply& reply)
{
    if (!settle(reply, __func__))
        return;
    // A uid that the bag does not know is reported and skipped; the other items still get their
    // places.
    for (const msg::ItemPlace& place : reply.places)
        if (PackItemInfo* item = pack().GetPackItemInfo(place.uid); check(item, "GetPackItemInfo failed"))
            item->position = place.position;
    notify(kPackPlacesChanged);
}

void OnSUB_S_USE_EXPDAN(const msg::UseExpPillReply& reply)
{
    if (!settle(reply, __func__, {{{msg::kBagFull, kBagFullText}}}))
        return;
    user().setCoin2(reply.copper, __func__);
    user().setCoin1(reply.ingots, __func__);
    // This reply says itself whether the level rose, so no comparison with the stored hero is
    // needed, unlike in OnSUB_S_REP_GOOD_USE.
    if (reply.levelledUp)
        upgradeMessages().addHeroUpgradeMsg(reply.heroId, reply.level);
    storeHeroLevel(reply.heroId, reply.level, reply.exp, "GetHeroByID failed");
    if (const GoodConfigData* row = goodsRow(reply.itemId))
        showTip(*row);
    notify(kExpItemsChanged);
}

void OnSUB_S_REQ_EQUIP_STRONG(const msg::StrengthenEquipReply& reply)
{
    if (!settle(reply, __func__))
        return;
    // For a piece of equipment the entry's count holds its strengthening level, not a number of
    // pieces.
    if (PackItemInfo* piece = pack().GetPackItemInfo(reply.uid); check(piece, "GetPackItemInfo failed"))
        piece->count = reply.level;
    user().setCoin2(reply.copper, __func__);
    user().setCoin1(reply.ingots, __func__);
    notify(kStrengthened, strengthenEffect(reply.mode, reply.gained));
    notify(kPackChanged);
    notify(kEquipChanged);
}

/// The slot of the combined piece: empty when the new one came off, else the new one.
void refitWearer(const PackItemInfo& source, const msg::CombineEquipReply& reply)
{
    HeroInfo* wearer = heroes().GetHeroByID(source.heroId);
    const auto* piece = EquipConfig::instance()->GetEquipConfigData(source.itemId);
    if (!check(wearer, "GetHeroByID failed") || !check(piece, "GetEquipConfigData failed") ||
        !check(piece->Pos >= 1 && piece->Pos <= HeroInfo::kEquipSlots, __func__))
        return;
    // Pos counts from 1 and the slots from 0, so a piece with Pos 1 goes to equipUids[0].
    wearer->equipUids[piece->Pos - 1] = reply.mode == msg::CombineEquipReply::kTakenOff ? 0 : reply.newUid;
}

void OnSUB_S_REQ_EQUIP_COMBINE(const msg::CombineEquipReply& reply)
{
    if (!settle(reply, __func__, {{{msg::kBagFull, kBagFullText}}}))
        return;
    const PackItemInfo* found = reply.sourceUid > 0 ? pack().GetPackItemInfo(reply.sourceUid) : nullptr;
    // Keep a copy, not the pointer: the loop below erases and creates entries, possibly this one,
    // and still needs the source's wearer afterwards.
    const std::optional<PackItemInfo> source = found ? std::optional(*found) : std::nullopt;
    if (source && source->heroId > 0)
        refitWearer(*source, reply);

    for (const msg::ItemGoods& item : reply.items) {
        // A count of 0 reports an entry that is used up, such as a consumed material.
        if (item.count == 0) {
            pack().ErasePackItemInfo(item.uid);
            continue;
        }
        pack().CreatePackItemInfo(item.uid, item.itemId, item.count, item.position);
        // The other half of refitWearer: the new entry is given the source's wearer, or 0 if
        // nobody wore it. A piece that was taken off is left without this step.
        if (source && reply.mode != msg::CombineEquipReply::kTakenOff && item.uid == reply.newUid)
            pack().GetPackItemInfo(item.uid)->heroId = source->heroId;
    }
    // With equal uids the piece was combined in place, and erasing the source would delete the
    // result.
    if (reply.sourceUid != reply.newUid)
        pack().ErasePackItemInfo(reply.sourceUid);
    user().setCoin1(reply.ingots, __func__);

    notify(kCombined, {reply.mode == msg::CombineEquipReply::kTakenOff, reply.newUid});
    notify(kPackChanged);
    notify(kEquipChanged);
}

} // namespace

int strengthenEffect(int mode, int gained)
{
    if (mode == 0)
        return 0;
    // Gains above 9 are counted from 9 on, then capped at 3: 2 gives 2, 7 gives 3, 11 gives 2 and
    // 13 gives 3.
    return std::min(gained > 9 ? gained - 9 : gained, 3);
}

void registerItemMessages()
{
    onMessage(OnSUB_S_REP_GOOD_SELL);
    onMessage(OnSUB_S_REP_GOOD_USE);
    onMessage(OnSUB_S_REP_GOOD_POS);
    onMessage(OnSUB_S_REP_OPEN_GAME_BAG);
    onMessage(OnSUB_S_REP_ORDER_GAME_BAG);
    onMessage(OnSUB_S_USE_EXPDAN);
    onMessage(OnSUB_S_REQ_EQUIP_STRONG);
    onMessage(OnSUB_S_REQ_EQUIP_COMBINE);
}

} // namespace wuxia
