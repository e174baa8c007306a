#include "data/heroes/HeroInfo.h"

#include "base/Check.h"
#include "config/HeroTables.h"
#include "config/Quality.h"
#include "config/SkillTables.h"
#include "config/XinfaTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"

namespace wuxia {
namespace {

const HoldMethodInfo* methodInUse()
{
    const HoldMethodInfo* method = methods().GetCurMethod();
    check(method || methods().GetCurMethodID() == 0, "GetMethod failed");
    return method;
}

std::optional<int> typeOfHeart(const XinfaBagItem* heart)
{
    const auto* row = heart ? XinFaConfig::instance()->GetXinFaConfigData(heart->xinfaId) : nullptr;
    return row ? std::optional(row->XinfaType) : std::nullopt;
}

bool bagHoldsAll(const auto& needs)
{
    return std::ranges::all_of(needs, [](const auto& need) {
        const auto& [itemId, count] = need;
        return pack().GetPackItemNum(itemId) >= count;
    });
}

bool anyWorn(const auto& uids)
{
    return std::ranges::any_of(uids, [](int uid) { return uid != 0; });
}

} // namespace

int equipSlotOpenLevel(int slot)
{
    switch (slot) {
    case 3: return gameLimits().EquipPos3OpenLevel;
    case 4: return gameLimits().EquipPos4OpenLevel;
    default: return 0;
    }
}

std::optional<int> piecesForNextQuality(const HeroConfigData& row, int quality)
{
    if (quality < 0 || quality >= kHighestQuality)
        return std::nullopt;
    return quality == 0 ? row.InviteNum : row.piecesToRise(quality);
}

HeroInfo HeroInfo::recruit(const HeroConfigData& row, int quality)
{
    HeroInfo hero{.heroId = row.Hero_ID, .level = 1, .quality = quality, .aptitudeLevel = row.Aptitude};
    if (!row.Hero_SkillID.empty()) {
        hero.skillId = row.Hero_SkillID.front();
        hero.skillLevel = 1;
    }
    if (!row.Special_Uni_ID.empty()) {
        hero.passiveSkillId = row.Special_Uni_ID.front();
        hero.passiveSkillLevel = 1;
    }
    return hero;
}

HeroAttributeData HeroInfo::getHeroBaseAttribute() const
{
    return HeroFormula().getHeroBaseAttribute(heroId);
}

HeroAttributeData HeroInfo::getHeroAdvAttribute() const
{
    return HeroFormula().getHeroAdvAttribute(heroId, level, quality);
}

HeroAttributeData HeroInfo::getHeroAddAttribute() const
{
    return HeroFormula().getHeroAdvAttribute(heroId, 2, quality);
}

HeroAttributeData HeroInfo::getHeroAptitudeAttribute() const
{
    return HeroFormula().getHeroAptitudeAttribute(aptitudeLevel);
}

HeroAttributeData HeroInfo::getHeroXRAttribute() const
{
    return HeroFormula().getHeroXRAttribute(level, xuanRank);
}

HeroAttributeData HeroInfo::getHeroEquipAttribute() const
{
    return addWorn({}).equips;
}

HeroAttributeData HeroInfo::getHeroXinFaAttribute() const
{
    return addWorn({}).hearts;
}

EquipRateData HeroInfo::getEquipRateData() const
{
    return addWorn({}).equipRates;
}

XinfaRateData HeroInfo::getXinfaRateData() const
{
    return addWorn({}).xinfaRates;
}

HeroAttributeData HeroInfo::getHeroMetaAttribute() const
{
    const MetaInfo* spirits = gameData().GetMetaInfo(metaId);
    if (metaId == 0 || !check(spirits, "GetMetaInfo failed"))
        return {};
    return HeroFormula().getHeroMetaAttribute(metaId, spirits->level, metaCount, gameData().GetMetaTecLevel());
}

HeroAttributeData HeroInfo::getHeroMethodAttribute() const
{
    if (const HoldMethodInfo* method = methodInUse())
        for (int position = 0; position < HoldMethodInfo::kPositions; ++position)
            if (method->heroAt(position) == heroId)
                return method->positionAttribute(position);
    return {};
}

MethodBuffData HeroInfo::getMethodBuffData() const
{
    // Should a hero stand on two positions, the buff is that of the last.
    if (const HoldMethodInfo* method = methodInUse())
        for (int position = HoldMethodInfo::kPositions - 1; position >= 0; --position)
            if (method->heroAt(position) == heroId)
                return method->positionBuff(position);
    return {};
}

HeroLayers HeroInfo::addWorn(HeroLayers layers) const
{
    const HeroFormula formula;
    for (const int uid : equipUids)
        if (const PackItemInfo* piece = pack().GetPackItemInfo(uid); uid != 0 && check(piece, "GetPackItemInfo failed"))
            formula.wearEquip(layers, piece->itemId, piece->count);
    for (const int uid : heartUids)
        if (const auto* heart = hearts().getXinfaBagItem(uid); uid != 0 && check(heart, "getXinfaBagItem failed"))
            formula.wearHeart(layers, heart->xinfaId, heart->level);
    return layers;
}

HeroLayers HeroInfo::ownLayers() const
{
    return addWorn(HeroFormula().innateLayers(heroId, level, quality, xuanRank, aptitudeLevel));
}

HeroLayers HeroInfo::troopLayers() const
{
    HeroLayers layers = ownLayers();
    layers.meta = getHeroMetaAttribute();
    layers.position = getHeroMethodAttribute();
    layers.buff = getMethodBuffData();
    return layers;
}

HeroAttributeData HeroInfo::getHeroAttributeToFight() const
{
    return ownLayers().toFight();
}

HeroAttributeData HeroInfo::getHeroAttributeToShow() const
{
    HeroLayers layers = ownLayers();
    layers.meta = getHeroMetaAttribute();
    return layers.toShow();
}

HeroAttributeData HeroInfo::getTroopAttribute() const
{
    return troopLayers().getTroopAttribute();
}

int HeroInfo::getFightNum() const
{
    return HeroFormula().getFightNum(getHeroAttributeToShow(), {skillId, skillLevel},
                                     {passiveSkillId, passiveSkillLevel});
}

int HeroInfo::getFightNumWithTroopAttribute(const HeroLayers& layers) const
{
    return HeroFormula().getFightNumWithTroopAttribute(layers, {skillId, skillLevel},
                                                       {passiveSkillId, passiveSkillLevel});
}

int HeroInfo::getTroopFightnum() const
{
    return getFightNumWithTroopAttribute(troopLayers());
}

int HeroInfo::GetXuanRankInAtk() const
{
    return XuanRankConfig::instance()->Get_in_Attack(xuanRank);
}

int HeroInfo::GetXuanRankOutAtk() const
{
    return XuanRankConfig::instance()->Get_out_Attack(xuanRank);
}

std::string HeroInfo::GetXuanRankName() const
{
    return XuanRankConfig::instance()->Get_name(xuanRank);
}

bool HeroInfo::getIsEquipExist() const
{
    return anyWorn(equipUids);
}

bool HeroInfo::getIsXinfaExist() const
{
    return anyWorn(heartUids);
}

bool HeroInfo::isEquipSlotOpen(int slot) const
{
    return level >= equipSlotOpenLevel(slot);
}

std::vector<int> HeroInfo::blankEquipSlots() const
{
    std::vector<int> slots;
    for (int slot = 1; slot <= kEquipSlots; ++slot)
        if (equipUids[slot - 1] == 0 && isEquipSlotOpen(slot))
            slots.push_back(slot);
    return slots;
}

int HeroInfo::openHeartSlots() const
{
    const auto* row = XinFaOpenCount::instance()->GetXinFaOpenCountData(level);
    return row ? std::min(row->OpenCount, kHeartSlots) : 0;
}

int HeroInfo::blankHeartSlot() const
{
    for (int slot = 1, open = openHeartSlots(); slot <= open; ++slot)
        if (heartUids[slot - 1] == 0)
            return slot;
    return -1;
}

bool HeroInfo::getCanEquipXinfa() const
{
    std::vector<std::optional<int>> wornTypes;
    for (const int uid : heartUids)
        if (uid != 0)
            wornTypes.push_back(typeOfHeart(hearts().getXinfaBagItem(uid)));

    return std::ssize(wornTypes) < openHeartSlots() &&
           anyValue(hearts().getMapXinfaBagItem(), [&](const XinfaBagItem& heart) {
               const auto type = typeOfHeart(&heart);
               return heart.bagPos != 0 && type && !holds(wornTypes, type);
           });
}

bool HeroInfo::getCanCombineEquip() const
{
    return std::ranges::any_of(equipUids, [](int uid) {
        const PackItemInfo* piece = pack().GetPackItemInfo(uid);
        return uid > 0 && check(piece, "getCanCombineEquip") &&
               pack().IsEquipCombine(piece->itemId) == CombineState::Possible;
    });
}

bool HeroInfo::getCanUpQua() const
{
    const auto* row = HeroConfig::instance()->GetHeroConfig(heroId);
    if (!row || row->Nurturance == 0)
        return false;
    const auto needed = piecesForNextQuality(*row, quality);
    return needed && pack().GetPackItemNum(row->PieceId) >= *needed;
}

bool HeroInfo::getCanUpSkill() const
{
    if (skillLevel < UniEffectConfig::GetUniMaxLevel()) {
        const auto* effect = UniEffectConfig::instance()->GetUniEffectConfigData(skillId, skillLevel);
        return effect && bagHoldsAll(effect->neededItems);
    }
    const int nextId = heroes().getNextSkillID(heroId);
    const auto* next = UniConfig::instance()->GetUniConfigData(nextId);
    return nextId != 0 && next && bagHoldsAll(next->G);
}

bool HeroInfo::getCanEquip() const
{
    return std::ranges::any_of(blankEquipSlots(),
                               [this](int slot) { return !pack().GetEquipAssignList(heroId, slot).empty(); });
}

bool HeroInfo::getIsShowRedPoint() const
{
    return methods().MethodContainHero(heroId) &&
           (getCanEquipXinfa() || getCanCombineEquip() || getCanUpQua() || getCanUpSkill() || getCanEquip());
}

} // namespace wuxia
