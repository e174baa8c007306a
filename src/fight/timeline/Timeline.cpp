/*
 * Turns the state of a fight after its last step into a plain description that the screen can
 * play. describeStep picks one of three results: the outcome, the timed actions from
 * describeActions, or an entrance. An entrance is built side by side in SetAppearCharacterData,
 * which copies the fighters' values and then lets dress fill in or replace some from the config
 * tables. The remaining functions are look-ups for formation bonuses, flight times and sounds.
 * Nothing here keeps state, and the fight is only read.
 */
#include "fight/timeline/Timeline.h"

#include "base/AnimationTimes.h"
#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "config/ContestTables.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "fight/Fight.h"

namespace wuxia {

namespace {

constexpr float kEntranceGap = 0.3F;

/// Adds what only the character's row knows.
void dress(AppearCharacter& character, const FighterInfo& fighter, const ConfigTables& tables)
{
    const int id = fighter.skills.characterId;
    switch (fighter.skills.kind) {
    case CharacterKind::Hero:
        // Replaces the fighter's present blood, so fullBlood must be set before dress is called.
        character.blood = character.fullBlood;
        if (const auto* hero = tables.get<HeroConfig>().GetHeroConfig(id); check(hero, "heroConfigData invalide"))
            character.name = hero->Hero_Name;
        return;
    case CharacterKind::Monster:
        if (const auto* monster = tables.get<MonsterConfig>().find(id); check(monster, "monsterConfigData invalide")) {
            character.name = monster->name;
            character.metaId = monster->spirit;
        }
        return;
    case CharacterKind::Boss:
        // Bosses are looked up by level, not by character id. Without a row the values already
        // copied from the fighter stay.
        if (const auto* boss = tables.get<BossConfig>().GetBossConfig(fighter.base.level)) {
            character.name = boss->Monster_Name;
            character.metaId = boss->Meta_ID;
            character.grade = boss->Monster_Qua;
            // Only the full amount comes from the table; blood remains the fighter's own.
            character.fullBlood = boss->attributes.blood;
        }
        return;
    case CharacterKind::None: failCheck("m_characterType invalide");
    }
}

// The member pointer chooses which sound is read, so both public look-ups share one answer for an
// unknown model.
int soundOfModel(const ConfigTables& tables, int modelId, int CharacterData::*sound)
{
    const CharacterData* model = tables.get<CharacterManager>().GetCharacterDataByModelId(modelId);
    return model ? model->*sound : 0;
}

} // namespace

AnimationTimes AnimationTimes::ofFiles()
{
    return {utilZelo::GetAnimationTotalTime, [](std::string_view file) {
                // Frames count from 0: for a file of 10 frames this asks about frame 9.
                return utilZelo::GetAnimationFrameTime(file, utilZelo::getAnimationSpriteFrameCount(file) - 1);
            }};
}

FightUiDescribed describeStep(const Fight& fight, const AnimationTimes& animations)
{
    const GroupFightManager& group = fight.GetGroupFightManager();
    if (fight.step() == FightStep::End)
        return FightUiGameEnd{.won = fight.won()};
    if (fight.step() == FightStep::Fight)
        return describeActions(group, animations);

    FightUiAppearCharacter appear;
    // The left side goes in first when present, so the right side's index varies; tell them apart
    // by AppearSide::side.
    if (fight.GetCurGroup() == 1)
        appear.sides.push_back(SetAppearCharacterData(group, FightSide::Left));
    appear.sides.push_back(SetAppearCharacterData(group, FightSide::Right));
    return appear;
}

AppearSide SetAppearCharacterData(const GroupFightManager& group, FightSide side)
{
    const FightSideInfo& info = group.side(side);
    AppearSide appear{.side = side, .methodId = info.method().id, .anger = info.anger};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const FighterInfo& fighter = info.fighters[slot];
        if (!fighter.valid)
            continue;
        // Counts the fighters already added, not slots, so gaps cost no time: slots 0, 2 and 5 get
        // delays of 0, 0.3 and 0.6.
        appear.characters.push_back({.delay = kEntranceGap * static_cast<float>(appear.characters.size()),
                                     .slot = slot,
                                     .modelId = fighter.modelId,
                                     .metaId = fighter.meta.getMetaId(),
                                     .metaShare = fighter.meta.GetMetaPercent(),
                                     .career = fighter.base.career,
                                     .grade = fighter.skills.grade,
                                     .blood = fighter.blood,
                                     .fullBlood = info.GetFighterFullBlood(slot),
                                     .opensWithSpecial = fighter.skills.IsHaveSpeFirstSkill()});
        dress(appear.characters.back(), fighter, group.tables());
    }
    return appear;
}

std::vector<AppearCharacter> AppearSide::getSortAppearList() const
{
    std::vector<AppearCharacter> sorted = characters;
    std::ranges::sort(sorted, sortAppearOrderRule);
    // A delay belongs to a place in the queue, not to a fighter. If slot 0 of slots 0, 1 and 2
    // opens with a special skill, the order is 1, 2, 0, still at 0, 0.3 and 0.6.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i].delay = characters[i].delay;
    return sorted;
}

bool AppearSide::sortAppearOrderRule(const AppearCharacter& a, const AppearCharacter& b)
{
    // false sorts before true. Slots are unique within a side, so no two characters tie and the
    // unstable sort gives a fixed order.
    return std::pair(a.opensWithSpecial, a.slot) < std::pair(b.opensWithSpecial, b.slot);
}

int AppearSide::GetMethodAttributeType(const ConfigTables& tables, int slot) const
{
    const MethodConfigData* method = tables.get<MethodConfig>().GetMethodConfigData(methodId);
    // An unknown formation is answered like one without a born door.
    if (!check(method, "no formation %d", methodId) || method->Life_Pos == 0)
        return 0;
    // Life_Pos counts from 1 and slots from 0: a Life_Pos of 3 means slot 2.
    return slot + 1 == method->Life_Pos ? kBornDoor : method->GetAddAttribute(slot);
}

float GetItemFlyTime(FlightKind kind, std::string_view file, const AnimationTimes& animations)
{
    switch (kind) {
    case FlightKind::PlayedOnce: return animations.lastFrame(file);
    case FlightKind::Looped:
    case FlightKind::QuickTrail: return 0.2F;
    case FlightKind::GroundTrail: return 0.8F;
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    failCheck("no flight of kind %d", kind);
    return 0;
}

int GetPhyAtkSoundEffectId(int career)
{
    constexpr std::array kSoundByCareer{5028, 5027, 5030, 5029, 5030};
    // Careers start at 1, so career 3 reads index 2 and gives 5030. The range is tested before the
    // array is read; careers 0 and 6 give 0.
    return check(career >= 1 && career <= std::ssize(kSoundByCareer), "no career %d", career)
               ? kSoundByCareer[career - 1]
               : 0;
}

int GetSkillAtkSoundEffectId(const ConfigTables& tables, int modelId)
{
    return soundOfModel(tables, modelId, &CharacterData::skillSoundEffectId);
}

int GetDeadSoundEffectId(const ConfigTables& tables, int modelId)
{
    return soundOfModel(tables, modelId, &CharacterData::deadSoundEffectId);
}

} // namespace wuxia
