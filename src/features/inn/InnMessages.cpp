/*
 * Stores what the server's inn replies bring and then tells the screens to show it. A draw reply
 * is turned into presentations against the hero list as it stood, and after that its goods,
 * hearts, heroes, coins and place record are stored. Notifications go out last, so that listeners
 * re-reading the data find it complete. Raising a hero with fragments follows the same order and
 * shares recruit with the draws. A reply that settle turns down changes nothing here.
 */
#include "features/inn/InnMessages.h"

#include "base/Check.h"
#include "config/CharacterManager.h"
#include "config/HeroTables.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/InnManager.h"
#include "features/heroes/HeroMessages.h"
#include "protocol/messages/Inn.h"
#include "shell/net/Messages.h"
#include "toolkit/MusicPlayer.h"

#include <set>

namespace wuxia {
namespace {

/// Every path of a reply releases the locker, the fatal one too.
const ReplyRule kAlwaysUnlock{.unlock = Unlock::Always};

// A hero without a config row is reported by the check and gets quality 0, so the draw still goes
// through.
int startingQuality(int heroId)
{
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    return check(row, "GetHeroConfig failed") ? row->Hero_Qua : 0;
}

/// A dismissed hero comes back fresh (addHeroByID), and is no longer listed as dismissed.
void recruit(int heroId, int quality)
{
    heroes().addHeroByID(heroId, quality);
    user().removeFireHeroId(heroId);
}

/// Read before the reply's heroes are added: a hero counts as owned when the player had it, or when an earlier
/// result of the same draw gave it.
std::vector<GetNewHeroParams> presentationsOf(const std::vector<msg::InnDrawResult>& results)
{
    std::vector<GetNewHeroParams> shown;
    // insert reports false for a repeat: if an unowned hero comes up twice in one draw, the first
    // result becomes NewHero and the second OwnedHero.
    std::set<int> drawnHeroes;
    for (const msg::InnDrawResult& result : results) {
        switch (result.kind) {
        case msg::InnResultKind::Goods:
            shown.push_back({.kind = GetNewHeroKind::Goods, .itemId = result.id, .count = result.count});
            break;
        case msg::InnResultKind::Heart:
            shown.push_back({.kind = GetNewHeroKind::Heart, .itemId = result.id, .count = result.count});
            break;
        case msg::InnResultKind::Hero: {
            const bool owned = heroes().getIsHeroActive(result.id) || !drawnHeroes.insert(result.id).second;
            shown.push_back({.kind = owned ? GetNewHeroKind::OwnedHero : GetNewHeroKind::NewHero,
                             .heroId = result.id,
                             .quality = startingQuality(result.id)});
            break;
        }
        // An unknown kind still adds an entry, which keeps the list as long as the reply's
        // results; OnSUB_S_INN_REFRESH picks the layer by that length.
        default: failCheck("OnSUB_S_INN_REFRESH"); shown.push_back({.kind = GetNewHeroKind::None});
        }
    }
    return shown;
}

void OnSUB_S_RESET_INN(const msg::InnReset& push)
{
    inn().setPlace_1(push.freeDraws, push.nextFreeTime);
    notify(kInnPlacesChanged);
}

void OnSUB_S_INN_REFRESH(const msg::InnDrawReply& reply)
{
    if (!settle(reply, __func__, kAlwaysUnlock))
        return;
    const std::vector<GetNewHeroParams> shown = presentationsOf(reply.results);
    GoodsManager::handleItemGoods(reply.items);
    std::ranges::for_each(reply.hearts, GoodsManager::handleXinfaGoods);
    for (const int heroId : reply.heroIds)
        recruit(heroId, startingQuality(heroId));

    // placeState depends on the place: the normal one reads it as its number of free draws, the
    // special one as a flag where anything but 0 is true. The setters also take their arguments in
    // opposite order. For an unknown place neither coins nor record are stored, yet the results
    // are still presented.
    switch (reply.place) {
    case msg::InnPlace::Normal:
        user().setCoin2(reply.coins, __func__);
        inn().setPlace_1(reply.placeState, reply.nextFreeTime);
        break;
    case msg::InnPlace::Special:
        user().setCoin1(reply.coins, __func__);
        inn().setPlace_2(reply.nextFreeTime, reply.placeState != 0);
        break;
    default: failCheck("OnSUB_S_INN_REFRESH: no place %d", static_cast<int>(reply.place));
    }

    notify(kHeroInfoDirty);
    if (shown.size() == 1)
        notify(kShowNewHero, shown.front());
    else
        notify(kShowTenHeroes, shown);
    notify(kInnPlacesChanged);
}

void OnSUB_S_IMPROVE_HERO(const msg::ImproveHeroReply& reply)
{
    if (!settle(reply, __func__, kAlwaysUnlock))
        return;
    GoodsManager::handleItemGoods(reply.items);
    // Ask before recruiting, since recruit would make the hero active. An owned hero is only
    // raised in quality; otherwise the fragments give a new hero, at the reply's quality rather
    // than the starting one from the config.
    if (heroes().getIsHeroActive(reply.heroId)) {
        heroes().heroUpQua(reply.heroId, reply.quality);
        notify(kHeroRunSkill);
    } else {
        recruit(reply.heroId, reply.quality);
        notify(kShowNewHero, {.kind = GetNewHeroKind::NewHero, .heroId = reply.heroId, .quality = reply.quality});
        const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(reply.heroId);
        if (check(model, __func__))
            playSound(model->skillSoundEffectId);
        notify(kFragmentCountsDirty);
    }
    notify(kHeroInfoDirty);
}

} // namespace

void registerInnMessages()
{
    onMessage(OnSUB_S_RESET_INN);
    onMessage(OnSUB_S_INN_REFRESH);
    onMessage(OnSUB_S_IMPROVE_HERO);
}

} // namespace wuxia
