/*
 * Applies the server's hero replies and pushes to the local records, then tells the screens what
 * to redraw. Each handler first hands its message to settle and stops when that returns false,
 * except the equip reply, which goes on for a full bag. It then writes the server's values into
 * the hero, item, heart and user stores. Most notifications come after those writes, so that
 * observers find the new state. The handlers keep no state of their own and meet only in those
 * shared stores.
 */
#include "features/heroes/HeroMessages.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/HeroTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"
#include "protocol/messages/Heroes.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {
namespace {

/// Here and below, a hero or an item that the player does not hold is a failed check under the handler's name,
/// and the handler leaves that record alone.
HeroInfo* heldHero(int heroId, const char* handler)
{
    // A failed check does not stop the handler, so null still reaches the caller, who must test
    // the result before using it.
    HeroInfo* hero = heroes().GetHeroByID(heroId);
    check(hero, handler);
    return hero;
}

PackItemInfo* heldItem(int uid, const char* handler)
{
    PackItemInfo* item = pack().GetPackItemInfo(uid);
    check(item, handler);
    return item;
}

void storeStock(const msg::SpiritStock& stock, const char* handler)
{
    // The reply carries the new total, not a difference: a stock of 5 with a reply of 8 becomes 8,
    // and applying the same record twice does no harm. A spirit without a store record is a failed
    // check and changes nothing.
    if (MetaInfo* store = gameData().GetMetaInfo(stock.spiritId); check(store, handler))
        store->stock = stock.stock;
}

std::string heroName(int heroId)
{
    // The name comes from the configuration, not from the player's records, so it can still be
    // read for a hero who has left or is not back yet.
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    return row ? row->Hero_Name : std::string();
}

void finishGuide(GuideId id)
{
    // Replies of one kind keep coming long after their guide is over, so only the first one
    // finishes it.
    if (!guide().getIsIdPassed(id))
        guide().finishId(id);
}

bool inCity()
{
    return GetCurSceneState() == sceneState::City;
}

void OnSUB_S_REP_HERO_COME_BACK(const msg::InviteBackHeroReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    heroes().inviteBackHero(reply.heroId);
    showText(Strprintf("%s%s", heroName(reply.heroId), text("yiguidui")));
    if (inCity())
        notify(kInviteBackStars);
}

/// Moves the pieces of every slot that changed: the one put on leaves its bag cell, and the one taken off goes into
/// that cell, or to no cell when the new piece came from another hero or there is none.
void swapEquipment(HeroInfo& hero, const msg::EquipSlots& equipment, const char* handler)
{
    for (std::size_t slot = 0; slot < equipment.size(); ++slot) {
        const int oldUid = hero.equipUids[slot], newUid = equipment[slot];
        if (oldUid == newUid)
            continue;
        // The new piece is handled first because its cell is needed for the old one. With uid 11
        // worn and uid 12 in cell 4, item 12 gets the hero and position -1, and item 11 gets hero
        // 0 and position 4. Taking 11 off with nothing to replace it leaves the cell at -1.
        int cell = -1;
        if (newUid > 0)
            if (PackItemInfo* item = heldItem(newUid, handler)) {
                item->heroId = hero.heroId;
                cell = std::exchange(item->position, -1);
            }
        if (oldUid > 0)
            if (PackItemInfo* item = heldItem(oldUid, handler)) {
                item->heroId = 0;
                item->position = cell;
            }
        notify(kShowLevelUpAttribute, {oldUid, newUid});
    }
    // Replaced only after the loop, which compares against the old uids. A uid whose item record
    // is missing is stored here all the same, so the hero matches the server.
    hero.equipUids = equipment;
}

void OnSUB_S_REP_HERO_EQUIP_SET(const msg::SetEquipmentReply& reply)
{
    // A full bag counts as a soft result: succeeded is false, nothing is stored, yet the handler
    // runs on to the redraw at its end. Any other failure stops at the next test.
    const bool succeeded = settle(reply, __func__, {.soft = {{msg::kBagFull, "beibaoyiman"}}});
    if (!succeeded && reply.result != msg::kBagFull)
        return;
    if (succeeded) {
        finishGuide(GuideId::Equip);
        // The swap reads bag cells as they were before the move, so it has to run before the
        // reply's item changes are applied.
        if (HeroInfo* hero = heldHero(reply.heroId, __func__))
            swapEquipment(*hero, reply.equipment, __func__);
        GoodsManager::handleItemGoods(reply.items);
        // The other hero's pieces are worn by it, whatever the bag said of them before.
        if (HeroInfo* other = reply.otherHeroId >= 1 ? heldHero(reply.otherHeroId, __func__) : nullptr) {
            // This must follow the swap. A piece taken off the first hero was marked there as worn
            // by nobody, and if it went to the other hero, the loop below marks it as worn again
            // and takes it out of the bag.
            other->equipUids = reply.otherEquipment;
            for (const int uid : other->equipUids)
                if (PackItemInfo* item = uid > 0 ? heldItem(uid, __func__) : nullptr) {
                    item->heroId = other->heroId;
                    item->position = -1;
                }
        }
    }
    notify(kEquipChanged);
}

void OnSUB_S_REQ_HERO_SKILL_UPGRADE(const msg::UpgradeSkillReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    const bool active = reply.kind == msg::SkillKind::Active;
    // For a hero who is not held only the skill change is dropped. The copper and the items belong
    // to the player and are stored either way.
    if (heldHero(reply.heroId, __func__))
        heroes().skillLevelup(reply.heroId, reply.level, active);
    user().setCoin2(reply.copper, "REQ_HERO_SKILL_UPGRADE");
    GoodsManager::handleItemGoods(reply.items);
    notify(kSkillInfoDirty);
    notify(kSkillUpgraded, active);
}

void OnSUB_S_REQ_HERO_DEL(const msg::DismissHeroReply& reply)
{
    if (!settle(reply, __func__))
        return;
    user().setCoin2(reply.copper, __func__);
    // Spirit id 0 means that no spirits came back; then no stock is written and the text leaves
    // out its last part.
    const bool spiritsBack = reply.spirits.spiritId != 0;
    if (spiritsBack)
        storeStock(reply.spirits, __func__);
    showText(Strprintf("%s%s%s", heroName(reply.heroId), text("yilikaiduiwu"),
                       spiritsBack ? text("suopeidaidezhenhunyifanhuikucun") : std::string()));
    if (heldHero(reply.heroId, __func__))
        heroes().fireHero(reply.heroId);
    // Done even when the hero record was missing, so that no formation keeps the id.
    methods().RemoveHeroFromMethod(reply.heroId);
    if (inCity())
        notify(kHeroOverviewStars);
    // Remembers the hero as dismissed until OnSUB_S_HERO_REJOIN takes the id out again.
    user().firedHeroes.push_back(reply.heroId);
}

void OnSUB_S_REQ_HERO_SKILL_STUDY(const msg::LearnSkillReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    const bool active = reply.kind == msg::SkillKind::Active;
    if (heldHero(reply.heroId, __func__))
        heroes().learnNewSkill(reply.heroId, reply.skillId, active);
    user().setCoin2(reply.copper, "REQ_HERO_SKILL_STUDY");
    for (const msg::ItemGoods& change : reply.items) {
        // A count of 0 means that the item is used up, so its record goes. Otherwise the count,
        // item id and position are overwritten with the server's values. A uid that the bag does
        // not hold is passed over without a failed check.
        if (change.count == 0) {
            pack().ErasePackItemInfo(change.uid);
        } else if (PackItemInfo* item = pack().GetPackItemInfo(change.uid)) {
            item->count = change.count;
            item->itemId = change.itemId;
            item->position = change.position;
        }
        notify(kSkillInfoDirty);
        notify(kSkillLearnt, active);
    }
}

void OnSUB_S_EXPAND_MAX_HERO_NUM(const msg::BuyHeroPlaceReply& reply)
{
    if (!settle(reply, __func__))
        return;
    // Both values are new totals, so they replace the old ones instead of being added.
    user().heroLimit = reply.heroLimit;
    user().setCoin1(reply.ingots, "EXPAND_MAX_HERO_NUM");
}

void OnSUB_S_REP_HERO_XUAN_RANK_UPGRADE(const msg::RankUpHeroReply& reply)
{
    if (!settle(reply, __func__))
        return;
    if (HeroInfo* hero = heldHero(reply.heroId, __func__))
        hero->xuanRank = reply.rank;
    user().stoneFragments = reply.stoneFragments;
    user().bookFragments = reply.bookFragments;
    notify(kXuanRankLevelUp);
    notify(kInvestInfoDirty);
    finishGuide(GuideId::RankUp);
}

void OnSUB_S_REQ_HERO_LEVEL_UPGRADE(const msg::HeroLevels& push)
{
    // The push answers no request, so it must not release a lock that some request still holds.
    if (!settle(push, __func__, {.unlock = Unlock::Never}))
        return;
    for (const msg::HeroLevel& reached : push.heroes) {
        HeroInfo* hero = heldHero(reached.heroId, __func__);
        if (!hero)
            continue;
        // Compared before the level is overwritten below. Going from 10 to 12 queues one message
        // with level 12, not two; a push that repeats level 12 only refreshes the experience.
        if (reached.level > hero->level)
            upgradeMessages().addHeroUpgradeMsg(reached.heroId, reached.level);
        hero->level = static_cast<std::int16_t>(reached.level);
        hero->exp = reached.exp;
    }
}

// Overwrites level, rank, aptitude and skills with the server's values, for the giver and the
// receiver of experience alike. It compares nothing, so a level gained this way queues no upgrade
// message.
void storeTraining(const msg::HeroTraining& grown, const char* handler)
{
    HeroInfo* hero = heldHero(grown.heroId, handler);
    if (!hero)
        return;
    hero->level = grown.level;
    hero->exp = grown.exp;
    hero->xuanRank = grown.xuanRank;
    hero->aptitudeLevel = grown.aptitudeLevel;
    hero->aptitudeExp = grown.aptitudeExp;
    hero->skillId = grown.skillId;
    hero->skillLevel = grown.skillLevel;
    hero->passiveSkillId = grown.passiveSkillId;
    hero->passiveSkillLevel = grown.passiveSkillLevel;
}

void OnSUB_S_SEND_POWER(const msg::PassExperienceReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    storeTraining(reply.sender, __func__);
    storeTraining(reply.receiver, __func__);
    // Looked up without a check because storeTraining has already reported a missing sender. The
    // steps below that need the record test it for null.
    HeroInfo* sender = heroes().GetHeroByID(reply.sender.heroId);
    for (const msg::ItemGoods& change : reply.items) {
        if (sender)
            sender->equipUids = {};
        GoodsManager::handleItemGoods(change);
        // Receiving keeps the wearer, and the sender wears nothing now.
        if (PackItemInfo* item = pack().GetPackItemInfo(change.uid); item && item->heroId == reply.sender.heroId)
            item->heroId = 0;
    }
    // The lock state is read from the heart's own record and passed on, so a locked heart is still
    // locked once it lies in the bag cell that the server chose.
    for (const msg::HeartReturned& heart : reply.hearts)
        if (const XinfaBagItem* held = hearts().getXinfaBagItem(heart.uid); check(held, __func__))
            hearts().equipToEmptyBag(heart.uid, heart.bagPosition, held->locked);
    if (reply.spirits.spiritId > 0)
        storeStock(reply.spirits, __func__);
    // The sender's spirits return to the stock, so its own record must stop counting them.
    if (sender)
        sender->metaId = sender->metaCount = 0;

    notify(kExperiencePassed);
    notify(kPassExpInfoDirty);
    notify(kPackChanged);
    // These three redraw parts of the hero screen, so they are posted only while that window is
    // visible; the ones above go out in any case.
    if (windows().isVisible(EWindowShowId::Hero)) {
        notify(kHeroInfoDirty);
        notify(kHeartInfoDirty);
        notify(kEquipChanged);
    }
}

void OnSUB_S_HERO_REJOIN(const msg::RejoinHeroReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    user().setCoin1(reply.ingots, "onSUB_S_HERO_REJOIN");
    heroes().addHeroByID(reply.heroId, 1);
    user().removeFireHeroId(reply.heroId);
    showText(Strprintf("%s%s", heroName(reply.heroId), text("yiguidui")));
    // Posted last because the catalogue answers by building the hero's details anew, and those
    // read whether the hero is dismissed or active. Before the two record changes it would still
    // find the old state.
    notify(kSelectRejoinedHero, reply.heroId);
}

void OnSUB_S_APTITUDE_ADD_EXP(const msg::FeedAptitudeReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    if (HeroInfo* hero = heldHero(reply.heroId, __func__)) {
        // The old fight number has to be taken before the new level is stored, as getFightNum
        // works on the record. When the level stays the same, say 3 and 3, only the experience
        // below changes.
        if (reply.aptitudeLevel > hero->aptitudeLevel) {
            notify(kRememberFightNum, hero->getFightNum());
            hero->aptitudeLevel = reply.aptitudeLevel;
            notify(kHeroInfoDirty);
        }
        hero->aptitudeExp = reply.aptitudeExp;
    }
    for (const int eaten : reply.eatenHeroIds) {
        heroes().removeHeroByID(eaten);
        // A formation must not keep a hero who is gone.
        methods().RemoveHeroFromMethod(eaten);
    }
    if (!reply.eatenHeroIds.empty())
        notify(kHeroInfoDirty);
    for (const msg::ItemGoods& change : reply.items) {
        GoodsManager::handleItemGoods(change);
        // Taking in an item change keeps its wearer, so equipment given back here would stay
        // marked as worn by a hero who has been eaten.
        if (PackItemInfo* item = pack().GetPackItemInfo(change.uid); item && item->isEquip())
            item->heroId = 0;
    }
    for (const msg::HeartReturned& heart : reply.hearts)
        hearts().removeHeroRemoveXinfa(heart.uid, heart.bagPosition);
    // Several heroes can be eaten at once, so the stocks come as a list, each entry with its own
    // new total.
    for (const msg::SpiritStock& stock : reply.spirits)
        storeStock(stock, __func__);
    notify(kAptitudeFed);
}

/// Comes unasked, so it leaves the locker to the requests that hold it.
void OnSUB_S_APTITUDE_LEVEL_UP(const msg::AptitudeLevelUp& push)
{
    if (!settle(push, __func__, {.unlock = Unlock::Never}))
        return;
    if (heldHero(push.heroId, __func__))
        heroes().upAptitudeLevel(push.heroId, push.aptitudeLevel);
    GoodsManager::handleItemGoods(push.item);
    notify(kHeroInfoDirty);
    notify(kAptitudeRose);
}

} // namespace

void registerHeroMessages()
{
    // No message id is given: the handler's parameter type tells which message it serves. The
    // handlers are local to this namespace and called from nowhere else, so one left out of this
    // list would never run.
    onMessage(OnSUB_S_REP_HERO_COME_BACK);
    onMessage(OnSUB_S_REP_HERO_EQUIP_SET);
    onMessage(OnSUB_S_REQ_HERO_SKILL_UPGRADE);
    onMessage(OnSUB_S_REQ_HERO_DEL);
    onMessage(OnSUB_S_REQ_HERO_SKILL_STUDY);
    onMessage(OnSUB_S_EXPAND_MAX_HERO_NUM);
    onMessage(OnSUB_S_REP_HERO_XUAN_RANK_UPGRADE);
    onMessage(OnSUB_S_REQ_HERO_LEVEL_UPGRADE);
    onMessage(OnSUB_S_SEND_POWER);
    onMessage(OnSUB_S_HERO_REJOIN);
    onMessage(OnSUB_S_APTITUDE_ADD_EXP);
    onMessage(OnSUB_S_APTITUDE_LEVEL_UP);
}

} // namespace wuxia
