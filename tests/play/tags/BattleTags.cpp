/*
 * Puts the battle's screens into known states and lists the tagged nodes that must stand in each.
 * The builders enter a scene, drive it until the wanted nodes are there and return the root from
 * which the table's paths start, or null if the scene or story does not come up. The fighter is
 * made by hand, so that effects which are rare or brief in a real fight are all on it together,
 * while the story goes through the real loading of a gate. That loading reads the player's
 * campaign state, which gateStory overwrites and leaves changed.
 */
#include "config/CampaignTables.h"
#include "data/UserInfo.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/battle/Battlefield.h"
#include "features/battle/FightScene.h"
#include "features/battle/FightSceneLayer.h"
#include "features/battle/FightStroyLayer.h"
#include "features/battle/PerFightLoading.h"
#include "features/battle/effects/FullScreenEffects.h"
#include "features/battle/fighter/CharacterModels.h"
#include "features/battle/fighter/FightCharacter.h"
#include "features/battle/fighter/FightSceneMeta.h"
#include "features/battle/fighter/FightTextTip.h"
#include "features/battle/hud/AngerSkillNode.h"
#include "features/battle/hud/FightSideInfoLayer.h"
#include "features/battle/hud/SkillIconNode.h"
#include "features/story/StorySystem.h"
#include "shell/scene/Scenes.h"
#include "tests/play/ScreenTags.h"
#include "toolkit/controls/CStatusSlider.h"
#include "toolkit/text/StrokeLabel.h"

namespace wuxia::test {
namespace {

// The hero whose model stands in for any fighter in the effects' screens.
constexpr int kSwordsman = 140009;

/// A label drawn without an outline.
bool plainLabel(const Node& node)
{
    // The second test turns away an outlined label even where it counts as a Label, so a node with
    // the right tag but the wrong kind of text is not accepted.
    return is<Label>(node) && !is<StrokeLabel>(node);
}

/// An overlay that stands ready, hidden, repeating its animation.
bool hiddenSprite(const Node& node)
{
    // All three conditions matter: a visible overlay would mean that the effect is on, and one
    // without a running action would stand still when it is shown.
    return is<Sprite>(node) && !node.isVisible() && node.runningActionCount() > 0;
}

/// A fighter alone on the stage, as the battle's effects leave it at one moment.
Node* fighterInEffects(ScreenTags& test)
{
    if (!test.enter(sceneState::Campaign))
        return nullptr;
    // The atlases are loaded here because this fighter is made in the campaign scene, without the
    // battle's own loading before it.
    loadBattleAtlases();
    FightCharacter* fighter = GetCurScenePanel()->add(createFightCharacter(kSwordsman), {.z = 50});
    // The data goes in before the fighter appears. Blood 1 of 2 leaves it at half, so it is
    // neither full nor dead.
    fighter->SetData(FightSide::Left,
                     {.slot = 4, .metaId = 1, .metaShare = 1, .name = "剑客", .career = 2, .blood = 1, .fullBlood = 2});
    fighter->PlayAppear();
    // The appearance gets time to play before the effects are laid over it.
    test.driver->runFor(1);
    // The five named states are all put on, but of the buffs only the two ends. The table looks
    // for the first buff at tag 15 and the last at 22, so a shift in the numbering shows at one
    // end or the other.
    for (const StateEffect effect : {StateEffect::Stun, StateEffect::Burn, StateEffect::Silence, StateEffect::Poison,
                                     StateEffect::Ice, StateEffect::FirstBuff, StateEffect::LastBuff})
        fighter->AddEffect(effect, 2);
    // These three come last, with a single step after them, because the hit spark, the glow and
    // the combined skill are passing effects: a longer run could end them before their tags are
    // looked up.
    fighter->PlayBeAtk();
    fighter->PlayBeforeSkillEffect();
    fighter->PlayAssistCombineSkill();
    test.driver->step();
    return fighter;
}

/// The stage of the gate whose story is told before its fight: the player's side on the left, its shadow in the
/// second place on the right.
Node* gateStory(ScreenTags& test)
{
    // The gate counts from 1, as the player's record holds it, while the copy's list counts from
    // 0: gate 5 is read at gates[4] below.
    constexpr int kStoryCopy = 3, kStoryGate = 5;
    if (!test.enter(sceneState::Campaign))
        return nullptr;
    // Cleared first, so that nothing kept from an earlier gate's story carries over into this one.
    user().gateStory = {};
    // PerFightLoading::start takes no arguments, so the gate and the fight type must both stand in
    // the player's record before it is called. The record holds the gate twice, as its id from the
    // tables and as its number.
    user().campaign = {kStoryCopy, kNormalCopy,
                       CopyConfig::instance()->GetCopyConfigData(kStoryCopy)->gates[kStoryGate - 1], kStoryGate};
    user().fightType = FightType::Gate;
    PerFightLoading::start();
    // Loading takes no fixed time, so the driver runs until the story reports itself running; if
    // it never does, the screen counts as not reached.
    if (!test.driver->runUntil(StorySystem::IsStorySystemRunning))
        return nullptr;
    // The story has only just begun at this point; the extra time lets its cast come onto the
    // stage.
    test.driver->runFor(1);
    return &FightScene::getSingletonPtr()->storyStage();
}

Node* storyCast(Node& stage)
{
    // This serves as a step in the table's paths, from the stage to the node that holds the
    // actors. The cast is to a reference, so a root of another type throws instead of giving null.
    return dynamic_cast<FightStroyLayer&>(stage).cast();
}

Node* dyingFighter(ScreenTags& test)
{
    Node* fighter = fighterInEffects(test);
    // The builder hands back a plain Node, so the fighter's own type is needed again for
    // PlayDisappear. A null from the builder is passed on. Nothing is run afterwards, so the death
    // at tag 26 is looked up as it starts.
    if (fighter)
        dynamic_cast<FightCharacter*>(fighter)->PlayDisappear();
    return fighter;
}

// A path mixes tags, type checks and functions such as storyCast: a skill icon's button goes from
// any SkillIconNode to its menu at tag 2, then to tag 1. In the gate's fight the overlays at 10,
// 11, 13 and 14 must be there but hidden; the ice at 12 and the buffs are looked for only on the
// fighter in effects. The story's actors are numbered by side and place from 0: second on the
// right is 200 + 1, the middle on the left 100 + 4. The rails run from tag 10 to 29.
const TagTable kBattleTags{"battle",
                           {
                               {"a gate's fight",
                                gateFight,
                                {
                                    {"the own header", {}, 1, is<FightSideInfoLayer>},
                                    {"the enemy header", {}, 2, is<FightSideInfoLayer>},
                                    {"the blood bar", {1}, 1, is<ProgressTimer>},
                                    {"the blood numbers", {1}, 2, is<Label>},
                                    {"the head", {1}, 3, is<Sprite>},
                                    {"the name", {1}, 4, is<Label>},
                                    {"the level", {1}, 5, is<Label>},
                                    {"the first-strike badge", {1}, 6},
                                    {"the formation icon", {1}, 7, is<Sprite>},
                                    {"the formation name", {1}, 8, is<Label>},
                                    {"the field's background", {is<FightSceneLayer>}, 0, is<Sprite>},
                                    {"the field's dark layer", {is<FightSceneLayer>}, 1},
                                    {"an enemy in the first slot",
                                     {is<FightSceneLayer>},
                                     standingTag(FightSide::Right, 0),
                                     is<FightCharacter>},
                                    {"the anger's menu", {is<AngerSkillNode>}, 1, is<Menu>},
                                    {"the anger's fill", {is<AngerSkillNode>}, 2},
                                    {"the anger's flame", {is<AngerSkillNode>}, 3, is<Sprite>},
                                    {"the anger's number", {is<AngerSkillNode>}, 4},
                                    {"a skill icon's menu", {is<SkillIconNode>}, 2, is<Menu>},
                                    {"a skill icon's button", {is<SkillIconNode>, 2}, 1, is<MenuItem>},
                                    {"a skill icon's mark", {is<SkillIconNode>}, 3, is<Sprite>},
                                    {"a skill icon's ring", {is<SkillIconNode>}, 4},
                                    {"a skill icon's fallen caption", {is<SkillIconNode>}, 5, is<Sprite>},
                                    {"a skill icon's pulse", {is<SkillIconNode>}, 6},
                                    {"a fighter's aura", {is<FightCharacter>}, 0, is<Sprite>},
                                    {"a fighter's body", {is<FightCharacter>}, 1, is<Sprite>},
                                    {"a fighter's mark of a unique skill", {is<FightCharacter>}, 2, is<Sprite>},
                                    {"a fighter's mark of a combination", {is<FightCharacter>}, 3, is<Sprite>},
                                    {"a fighter's name", {is<FightCharacter>}, 4, plainLabel},
                                    {"a fighter's profession", {is<FightCharacter>}, 5, is<Sprite>},
                                    {"a fighter's blood", {is<FightCharacter>}, 6, is<CStatusSlider>},
                                    {"a fighter's spirit", {is<FightCharacter>}, 7, is<FightSceneMeta>},
                                    {"a fighter's stun, hidden", {is<FightCharacter>}, 10, hiddenSprite},
                                    {"a fighter's burn, hidden", {is<FightCharacter>}, 11, hiddenSprite},
                                    {"a fighter's silence, hidden", {is<FightCharacter>}, 13, hiddenSprite},
                                    {"a fighter's poison, hidden", {is<FightCharacter>}, 14, hiddenSprite},
                                    {"a spirit's liquid", {is<FightSceneMeta>}, 1, is<Sprite>},
                                    {"a spirit's bottle", {is<FightSceneMeta>}, 2, is<Sprite>},
                                    {"a spirit's glow", {is<FightSceneMeta>}, 3, is<Sprite>},
                                    {"a fighter's words", {is<FightCharacter>}, 25, is<FightTextTip>},
                                    {"the story's background", {is<FightStroyLayer>}, 0, is<Sprite>},
                                }},
                               {"a gate's story",
                                gateStory,
                                {
                                    {"the background", {}, 0, is<Sprite>},
                                    {"the shadow, second on the right", {storyCast}, 201, is<Sprite>},
                                    {"a hero in the middle on the left", {storyCast}, 104, is<Sprite>},
                                }},
                               {"a fighter in the battle's effects",
                                fighterInEffects,
                                {
                                    {"the hit spark", {}, 8, is<Sprite>},
                                    {"the stun", {}, 10, is<Sprite>},
                                    {"the burn", {}, 11, is<Sprite>},
                                    {"the silence", {}, 13, is<Sprite>},
                                    {"the poison", {}, 14, is<Sprite>},
                                    {"the ice", {}, 12, is<Sprite>},
                                    {"the first buff", {}, 15, is<Sprite>},
                                    {"the last buff", {}, 22, is<Sprite>},
                                    {"the glow before a skill", {}, 23, is<Sprite>},
                                    {"the combined skill", {}, 24, is<Sprite>},
                                }},
                               {"a fighter as it dies",
                                dyingFighter,
                                {
                                    {"the death", {}, 26},
                                }},
                               {"the rails of a full-screen skill",
                                made([] { return create<FullScreenEffectRail>(); }, sceneState::Campaign),
                                {
                                    {"the rails", {}, 9},
                                    {"the first rail", {9}, 10, is<Sprite>},
                                    {"the last rail", {9}, 29, is<Sprite>},
                                }},
                           }};

} // namespace
} // namespace wuxia::test
