/*
 * Puts the two casts of a gate's story on the battlefield and takes them off again. Reset()
 * gathers each side from the player's formation and the gate's row, then builds a body and a name
 * label for each character and keeps pointers to them. The keepsake scene relies on these
 * pointers, so it can only play on a stage that has been set. From then on three notifications
 * drive the layer: one plays that scene and moves the story on, the others leave for the fight or
 * for the win panel.
 */
#include "features/battle/FightStroyLayer.h"

#include "base/Check.h"
#include "config/CharacterManager.h"
#include "config/HeroTables.h"
#include "config/StoryTables.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "engine/action/Actions.h"
#include "features/battle/Battlefield.h"
#include "features/battle/FightScene.h"
#include "features/battle/fighter/CharacterModels.h"
#include "features/battle/result/CFightBalancePanel.h"
#include "features/story/StorySystem.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {
namespace {

/// The story of this gate needs this hero, whoever the player has brought.
constexpr int kReunionGate = 20035;
constexpr int kReunionHero = 140009;

constexpr int kMaskedModel = 50047;
constexpr int kKeepsake = 1400090;

StroyAppearSide ownCharacters(int gateId)
{
    const HoldMethodInfo* method = methods().GetCurMethod();
    if (!method)
        return {};
    // A copy, so the hero lent to the reunion's story never enters the player's real formation.
    auto heroIds = method->positions;
    // The hero takes the first free slot: with ids {7, 0, 9} he stands in slot 1. In a full
    // formation there is no room, and he is left out.
    if (const auto free = std::ranges::find(heroIds, 0);
        gateId == kReunionGate && !method->contains(kReunionHero) && free != heroIds.end())
        *free = kReunionHero;

    StroyAppearSide side;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (heroIds[slot] == 0)
            continue;
        const auto* row = HeroConfig::instance()->GetHeroConfig(heroIds[slot]);
        if (!check(row, "GetHeroConfig failed"))
            continue;
        // A hero the player owns shows the colour of its present quality. One that is not owned,
        // as the lent hero may be, falls back on the quality in its row.
        const HeroInfo* owned = heroes().GetHeroByID(row->Hero_ID);
        side.push_back(
            {slot, row->ModelId, row->Hero_Name, ResourceData::GetColorByQua(owned ? owned->quality : row->Hero_Qua)});
    }
    return side;
}

StroyAppearSide storyCharacters(int gateId, StoryStage stage)
{
    const auto* story = StoryGateConfig::instance()->GetStoryGateConfigData(gateId);
    if (!check(story, "GetStoryGateConfigData failed"))
        return {};
    const auto& ids = stage == StoryStage::Before ? story->characters : story->rCharacters;

    StroyAppearSide side;
    // Empty and unknown entries are skipped, but each character keeps its slot number, so gaps in
    // the line-up stay where they are.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (ids[slot] == 0)
            continue;
        const auto* row = StoryCharacterConfig::instance()->find(ids[slot]);
        if (check(row, "GetStoryCharacterConfigData failed"))
            side.push_back({slot, row->modelId, row->name, ResourceData::GetColorByQua(row->colorId)});
    }
    return side;
}

Sprite* CreateAppearCharacter(const StroyAppearCharacter& character)
{
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByModelId(character.modelId);
    // An unknown model gives a blank sprite and not null, so the caller can place it and set its
    // flip as usual.
    if (!check(model, "characterData invalide"))
        return sprite();
    Sprite* body = playLooped(model->standFile);
    body->setAnchor({0.5, model->standRatio});
    return body;
}

// The result points into the side's vector and is valid only until that side is replaced. If the
// model occurs twice, the first is returned.
const StroyAppearCharacter* findModel(const StroyAppearSide& side, int modelId)
{
    const auto found = std::ranges::find(side, modelId, &StroyAppearCharacter::modelId);
    return found != side.end() ? &*found : nullptr;
}

} // namespace

FightStroyLayer::FightStroyLayer(FightScene& screen) : m_screen(screen)
{
    m_background = add(sprite(), {.tag = 0});
    m_cast = add(group());
    setVisible(false);

    // The story reaches the stage through these notifications, so the layer listens from its
    // construction on, even while hidden.
    observe(kPlaySisterStory, [this] { PlaySisterStroy(); });
    observe(kEndStoryToFight, [this] { endStroyToFight(); });
    observe(kEndStoryToBalance, [this] { endStroyToBalance(); });
}

void FightStroyLayer::Reset(StoryStage stage)
{
    // For another type of fight this returns before anything changes, and the layer stays as
    // hidden or visible as it was.
    if (!check(user().fightType == FightType::Gate, "FightStroyLayer Reset failed"))
        return;
    showBattlefield(*m_background, FightType::Gate);
    GetStroyCharacterData(stage);
    AppearCharacters();
    setVisible(true);
}

void FightStroyLayer::GetStroyCharacterData(StoryStage stage)
{
    const int gateId = user().campaign.gateId;
    // Replacing the sides drops the pointers to the old bodies, which stand in the cast until
    // AppearCharacters() clears it. The two must therefore run one after the other.
    m_sides = {ownCharacters(gateId), storyCharacters(gateId, stage)};
}

void FightStroyLayer::AppearCharacters()
{
    m_cast->removeAllChildren();
    for (const FightSide side : kBothSides) {
        // Taken by reference, because the body and the label are written back for
        // PlaySisterStroy() to find.
        for (StroyAppearCharacter& character : m_sides[side]) {
            const Point place = standingPlace(side, character.slot);
            const int z = standingZ(character.slot);
            Sprite* body = m_cast->add(CreateAppearCharacter(character),
                                       {.at = place, .z = z, .tag = standingTag(side, character.slot)});
            // Bodies on the right are mirrored, so that the two sides face each other.
            body->setFlipX(side == FightSide::Right);
            character.body = body;
            character.nameLabel =
                m_cast->add(label(character.name, 18, character.nameColor), {.at = place - Point(0, 15), .z = z});
        }
    }
}

void FightStroyLayer::PlaySisterStroy()
{
    const StroyAppearCharacter* heir = findModel(m_sides.left, kMaskedModel);
    const StroyAppearCharacter* giver = findModel(m_sides.right, kMaskedModel);
    // With no one to act the scene out, the story must still take its next step, or it would wait
    // here for good.
    if (!heir || !giver)
        return run(act::call([this] { callbackPalySisterStroy(); }));

    // Both bodies are children of the cast, as the keepsake will be, so their positions serve for
    // its path without conversion.
    const Point from = giver->body->getPosition();
    const Point to = heir->body->getPosition();
    m_cast->add(deathEffect(), {.at = from, .z = 301});
    giver->body->run(act::sequence(act::vanish(), act::hide()));
    // The label is a node beside the body, not a child of it, so hiding the body would leave the
    // name standing.
    giver->nameLabel->setVisible(false);

    const Point hand(0, 70);
    const Point arch(0, 250);
    // The keepsake waits 0.5 seconds unseen, then flies for 2 on an arch drawn by control points
    // 250 above both places, growing to full size halfway and back to half. It shrinks away in 1
    // more second, so the story goes on after 3.5. The node itself remains in the cast, at scale
    // 0, until the next Reset().
    m_cast
        ->add(ResourceData::GetGoodItemSprite(kKeepsake, true),
              {.at = from + hand, .z = 300, .scale = 0.5f, .visible = false})
        ->run(act::sequence(act::delay(0.5f), act::show(),
                            act::spawn(act::bezierTo(2, from + arch, to + arch, to + hand),
                                       act::sequence(act::scaleTo(1, 1), act::scaleTo(1, 0.5f))),
                            act::scaleTo(1, 0), act::call([this] { callbackPalySisterStroy(); })));
}

void FightStroyLayer::callbackPalySisterStroy()
{
    StorySystem::StorySystemDataNextStep();
}

void FightStroyLayer::endStroyToFight()
{
    m_screen.RunChangeAction(FightScene::AfterIris::Fight);
    setVisible(false);
    m_screen.Reset();
}

// Unlike the way to the fight, this does not reset the screen: the battle is over, and only its
// win panel is still to come.
void FightStroyLayer::endStroyToBalance()
{
    setVisible(false);
    m_screen.winPanel().showWinerPanel();
}

} // namespace wuxia
