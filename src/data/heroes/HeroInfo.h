#pragma once

#include "config/HeroFormula.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wuxia {

struct HeroConfigData;

/// One of the player's heroes. Nothing is cached: every attribute is worked out anew from the tables, the bag, the
/// hearts and the current formation. The forms that take explicit values are those of HeroFormula.
struct HeroInfo {
    static constexpr int kEquipSlots = 4;
    static constexpr int kHeartSlots = 8;

    int heroId = 0;
    /// Dismissed, but still listed by the server.
    bool fired = false;
    int level = 0;
    int exp = 0;
    int quality = 0;
    int xuanRank = 0;
    /// The kind of spirit carried, 0 for none.
    int metaId = 0;
    int metaCount = 0;
    int skillId = 0;
    int skillLevel = 0;
    int passiveSkillId = 0;
    int passiveSkillLevel = 0;
    int aptitudeLevel = 0;
    int aptitudeExp = 0;
    bool receivedExp = false;
    bool passedExp = false;
    /// Kept as the server's hero list gives it; nothing here reads it.
    std::int8_t spareFlag = 0;
    int receivedFrom = 0;
    int passedTo = 0;
    /// Unique ids of the bag items and hearts worn, 0 for none. Slots count from 1: slot n is element n - 1.
    std::array<int, kEquipSlots> equipUids{};
    std::array<int, kHeartSlots> heartUids{};

    /// A fresh recruit of level 1.
    static HeroInfo recruit(const HeroConfigData& row, int quality);

    HeroAttributeData getHeroBaseAttribute() const;
    HeroAttributeData getHeroAdvAttribute() const;
    HeroAttributeData getHeroAptitudeAttribute() const;
    HeroAttributeData getHeroXRAttribute() const;
    HeroAttributeData getHeroEquipAttribute() const;
    HeroAttributeData getHeroXinFaAttribute() const;
    HeroAttributeData getHeroMetaAttribute() const;
    HeroAttributeData getHeroMethodAttribute() const;
    EquipRateData getEquipRateData() const;
    XinfaRateData getXinfaRateData() const;
    MethodBuffData getMethodBuffData() const;
    /// Every layer but the spirit's and the formation's. The formation screen adds those of its unsaved board.
    HeroLayers ownLayers() const;

    HeroAttributeData getHeroAttributeToFight() const;
    HeroAttributeData getHeroAttributeToShow() const;
    HeroAttributeData getTroopAttribute() const;
    /// What one level adds at the hero's quality.
    HeroAttributeData getHeroAddAttribute() const;

    int getFightNum() const;
    int getFightNumWithTroopAttribute(const HeroLayers& layers) const;
    int getTroopFightnum() const;

    int GetXuanRankInAtk() const;
    int GetXuanRankOutAtk() const;
    std::string GetXuanRankName() const;

    bool getIsEquipExist() const;
    bool getIsXinfaExist() const;
    /// Slots count from 1.
    bool isEquipSlotOpen(int slot) const;
    /// The equipment slots that are open and empty.
    std::vector<int> blankEquipSlots() const;
    int openHeartSlots() const;
    /// The lowest open heart slot that is empty, -1 for none.
    int blankHeartSlot() const;

    bool getCanEquipXinfa() const;
    bool getCanCombineEquip() const;
    bool getCanUpQua() const;
    bool getCanUpSkill() const;
    bool getCanEquip() const;
    /// The hero stands in the current formation and can be improved in one of the five ways above.
    bool getIsShowRedPoint() const;

private:
    HeroLayers addWorn(HeroLayers layers) const;
    HeroLayers troopLayers() const;
};

/// The hero level that opens an equipment slot (1 to 4).
int equipSlotOpenLevel(int slot);

/// The pieces that take a hero from `quality` to the next; quality 0 stands for a hero not yet recruited.
/// None at the top quality.
std::optional<int> piecesForNextQuality(const HeroConfigData& row, int quality);

} // namespace wuxia
