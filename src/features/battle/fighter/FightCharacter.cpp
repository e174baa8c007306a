/*
 * Puts one fighter on the battlefield: a body that plays the model's animations, with a plate,
 * marks and effects around it. SetData() has to come before blood can be set, and PlayAppear()
 * makes the fighter visible. A trip to a target moves the whole node, while entrances and dodges
 * move only the body inside it. Body actions that end lead back to PlayStand(), which makes the
 * fighter idle again; the busy state hides the plate and marks until then. After PlayDisappear(),
 * playBody() ignores further animations.
 */
#include "features/battle/fighter/FightCharacter.h"

#include "base/AnimationTimes.h"
#include "base/Check.h"
#include "config/CharacterManager.h"
#include "data/ResourceData.h"
#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/director/Director.h"
#include "features/battle/fighter/CharacterModels.h"
#include "features/battle/fighter/FightSceneMeta.h"
#include "features/battle/fighter/FightTextTip.h"
#include "fight/timeline/FightUiDescribed.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/controls/CStatusSlider.h"
#include "toolkit/resources/utilZelo.h"

namespace wuxia {
namespace {

/// CharacterData::appearType.
enum class Entrance { Condenses, Leaps, InPlace, Runs, RunsWhileBorn, SweepsAndDrops };

constexpr float kPlainEntranceSeconds = 0.5f;
constexpr float kRunSeconds = 0.2f;
/// How far before its target an attacker stops.
constexpr float kReach = 90;
constexpr int kSallyTag = 1;
constexpr int kDodgeSound = 5043;

/// Two rounds of the animation, fitted into the run so that the blow that follows lands on time.
Action strides(const AnimationPtr& legs)
{
    // With a loop of 0.5 seconds, each delay is multiplied by 0.2 / 1.0, so two loops of 0.1 fill
    // the run. Without a usable animation a wait of the same length keeps the rest of the sequence
    // on time.
    if (!legs || legs->loopDuration() <= 0)
        return act::delay(kRunSeconds);
    Animation fitted{.frames = legs->frames, .loops = 2};
    for (Animation::Frame& frame : fitted.frames)
        frame.delay *= kRunSeconds / (2 * legs->loopDuration());
    return act::animate(std::make_shared<const Animation>(std::move(fitted)));
}

} // namespace

FightCharacter::FightCharacter(const CharacterData& model) : m_ownModel(model)
{
    m_aura = add(playLooped("texiao/tx_douqi_01/tx_douqi_01.ani"), {.anchor = {0.5, 0.3}, .z = kAuraZ, .tag = kAuraZ});
    m_body = add(sprite(), {.z = kBodyZ, .tag = kBodyZ});
    for (int mark = kReadyMarkZ; Sprite * &readyMark : m_readyMarks) {
        readyMark = add(playLooped("texiao/zd_jzfd/zd_jzfd.ani"), {.z = mark, .tag = mark});
        ++mark;
    }
    m_bottle = add(create<FightSceneMeta>(), {.z = kBottleZ, .tag = kBottleZ, .scale = 0.8f});
    m_bottle->run(act::bob(1, {0, 5}));
    addOverlays();
    m_tip = add(create<FightTextTip>(), {.z = kTipZ, .tag = kTipZ});
    // Places the body, marks, overlays and tip, so it comes after all of them are made.
    SetCharacterData(model);
    SetUiState(m_uiState);
    setVisible(false);
}

void FightCharacter::SetCharacterData(const CharacterData& model)
{
    // Only a pointer is kept, so the model must live as long as it is in use here. Marks, tip and
    // overlays are placed by the model's measures and have to move with each change of model.
    m_model = &model;
    m_body->setAnchor({0.5, model.standRatio});
    for (Sprite* readyMark : m_readyMarks)
        readyMark->setPosition({0, model.headPosY + 40});
    m_tip->setPosition(middle());
    for (const auto& [effect, overlay] : m_overlays)
        overlay->setPosition(overlayPosition(effect));
}

void FightCharacter::SetData(FightSide side, const AppearCharacter& character)
{
    // Side, slot and quality come first, because the place and the plate are worked out from them.
    // buildPlate() makes the blood bar, so the blood value can be set only after it.
    m_side = side;
    m_slot = character.slot;
    m_quality = character.grade;
    m_body->setFlipX(GetPersonFlipX(false));
    setPosition(standingPlace(side, m_slot));
    setZ(standingZ(m_slot));
    buildPlate(character);
    SetBloodValue(character.fullBlood, character.blood);
    SetMetaValue(character.metaShare);
}

void FightCharacter::buildPlate(const AppearCharacter& character)
{
    const float forward = facing(m_side);
    const char* fill = m_side == FightSide::Left ? "under_xuetiao_03.png" : "under_xuetiao_02.png";
    if (m_bloodBar)
        m_bloodBar->removeFromParent();
    m_bloodBar =
        add(create<CStatusSlider>("under_xuetiao_01.png", fill), {.at = {0, -3}, .z = kBloodZ, .tag = kBloodZ});
    m_bloodBar->setScaleY(0.6f);

    m_name = add(label(character.name, 18, ResourceData::GetColorByQua(m_quality)),
                 {.at = {0, -20}, .z = kNameZ, .tag = kNameZ});
    // The sign sits behind the name: for a name 60 wide on the side that faces right, x is -(30 +
    // 13) = -43.
    m_career = add(sprite(ResourceData::GetHeroTypeFlagSmall(character.career)),
                   {.at = {-forward * (m_name->getWidth() / 2 + 13), -20}, .z = kCareerZ, .tag = kCareerZ});

    m_bottle->SetType(character.metaId);
    if (character.metaId != 0)
        m_bottle->setPosition({60 * forward, 8});
    showPlate(isIdle());
}

void FightCharacter::showPlate(bool shown)
{
    // The parts are still null when the constructor sets the first state, before any SetData().
    for (Node* part : {m_name, m_career, static_cast<Node*>(m_bloodBar)})
        if (part)
            part->setVisible(shown);
    // A fighter without spirits has no bottle to show: its empty frame would stand at its feet.
    m_bottle->setVisible(shown && m_bottle->kind() != 0);
}

void FightCharacter::SetBloodValue(int full, int current)
{
    m_blood = current;
    m_bloodBar->UpdateStatusSlider({.maximum = full, .current = current});
}

void FightCharacter::SetMetaValue(float share)
{
    m_bottle->SetValue(static_cast<int>(share * 100));
}

void FightCharacter::SetUiState(UiState state)
{
    m_uiState = state;
    showPlate(isIdle());
    if (!isIdle()) {
        m_aura->setVisible(false);
        for (Sprite* readyMark : m_readyMarks)
            readyMark->setVisible(false);
        return;
    }
    // The skill mark and the special skill's readiness may have changed while the fighter was
    // busy, when they were only remembered, so the pictures catch up here.
    showReadyMark();
    if (m_specialReady)
        m_aura->setVisible(true);
}

void FightCharacter::SetSkillState(SkillMark mark)
{
    m_skillMark = mark;
    if (mark == SkillMark::None) {
        for (Sprite* readyMark : m_readyMarks)
            readyMark->setVisible(false);
    } else if (isIdle()) {
        showReadyMark();
    }
}

void FightCharacter::showReadyMark()
{
    if (m_skillMark != SkillMark::Unique && m_skillMark != SkillMark::Combination)
        return;
    m_readyMarks[0]->setVisible(m_skillMark == SkillMark::Unique);
    m_readyMarks[1]->setVisible(m_skillMark == SkillMark::Combination);
}

void FightCharacter::SetSpeSkillState(bool ready)
{
    m_specialReady = ready;
    if (!ready)
        m_aura->setVisible(false);
    else if (isIdle())
        m_aura->setVisible(true);
}

Point FightCharacter::middle() const
{
    return {0, m_model->centerPosY};
}

void FightCharacter::playBody(const Action& action)
{
    if (m_dead)
        return;
    // Stopping the actions also drops a pending PlayStand() of the action before. The offset is
    // cleared because an entrance or a dodge cut short would leave the body away from its place.
    m_body->stopAllActions();
    m_body->setPosition({});
    m_body->run(action);
}

void FightCharacter::playBodyThenStand(const Action& action)
{
    playBody(act::sequence(action, act::call([this] { PlayStand(); })));
}

void FightCharacter::holdStandFrame(int frame)
{
    playBody({});
    if (const Picture pose = utilZelo::getAnimationSpriteFrameByIndex(m_model->standFile, frame);
        check(pose, "PlayFixedBody"))
        m_body->setPicture(pose);
}

void FightCharacter::PlayStand()
{
    SetUiState(UiState::Idle);
    // A held fighter gets a fixed picture instead of the loop, so that a finished action does not
    // set it moving again.
    if (isHeld())
        PlayFixedBody();
    else
        playBody(act::forever(act::animate(m_model->standFile)));
}

float FightCharacter::GetAppearTime() const
{
    switch (Entrance{m_model->appearType}) {
    case Entrance::Condenses:
    case Entrance::Runs: return kPlainEntranceSeconds;
    case Entrance::Leaps:
    case Entrance::InPlace:
    case Entrance::RunsWhileBorn:
    case Entrance::SweepsAndDrops: return m_model->appearTime;
    }
    failCheck("appearType invalide");
    return 0;
}

void FightCharacter::PlayAppear()
{
    setVisible(true);
    const Size screen = visibleSize();
    // Off the screen, reckoned from the slot's place in the design and the screen's extension beyond it.
    const Point design = slotPosition(m_side, m_slot);
    const auto extra = static_cast<float>(static_cast<int>((screen.width - kDesignSize.width) / 2));
    const auto extraY = static_cast<float>(static_cast<int>((screen.height - kDesignSize.height) / 2));
    // Offsets of the body from the fighter's place, with 100 points to spare: at design x 200 and
    // an extension of 88, the left wing is -200 - 88 - 100 = -388.
    const PerSide<Point> wings{{-design.x - extra - 100, 0}, {screen.width - design.x + extra + 100, 0}};
    const Point home;
    const auto born = [this] { return act::animate(m_model->bornFile); };

    switch (Entrance{m_model->appearType}) {
    case Entrance::Condenses:
        // playBody() stops all actions and clears the position, so here and in the cases below the
        // extra loops and starting offsets are set after it.
        playBodyThenStand(act::spawn(act::scaleTo(kPlainEntranceSeconds, 1), act::fadeIn(kPlainEntranceSeconds)));
        m_body->run(act::forever(act::animate(m_model->standFile)));
        m_body->setScale(1.8f);
        return m_body->setOpacity(0);
    case Entrance::Leaps: {
        const float halfway = wings[m_side].x / 2;
        playBodyThenStand(
            act::spawn(born(), act::bezierTo(m_model->appearFrameTime, {halfway - 20, 50}, {halfway + 10, 50}, home)));
        return m_body->setPosition(wings[m_side] + Point(0, 180));
    }
    case Entrance::InPlace: return playBodyThenStand(born());
    case Entrance::Runs:
        playBodyThenStand(act::moveTo(kPlainEntranceSeconds, home));
        m_body->run(act::forever(born()));
        return m_body->setPosition(wings[m_side]);
    case Entrance::RunsWhileBorn:
        playBodyThenStand(act::spawn(born(), act::moveTo(m_model->appearTime, home)));
        return m_body->setPosition(wings[m_side]);
    case Entrance::SweepsAndDrops: {
        // The time of frame 1 divides the entrance: if 0.4 of an appearTime of 1.2 seconds goes
        // into the crossing, 0.8 is left for the fall. The body starts from the other side's wing,
        // fades to 150 on the way and is opaque again before it drops.
        const float sweep = utilZelo::GetAnimationFrameTime(m_model->bornFile, 1);
        const Action across =
            act::spawn(act::moveBy(sweep, {-facing(m_side) * screen.width, 0}), act::fadeTo(sweep, 150));
        const Action drop = act::sequence(act::place({0, screen.height - design.y + extraY}), act::fadeTo(0, 255),
                                          act::moveTo(m_model->appearTime - sweep, home));
        playBodyThenStand(act::spawn(born(), act::sequence(across, drop)));
        return m_body->setPosition(wings[opposite(m_side)]);
    }
    }
    // Ends idle in place at once, in line with the 0 from GetAppearTime().
    failCheck("appearType invalide");
    PlayStand();
}

void FightCharacter::PlayAtk()
{
    SetUiState(UiState::Busy);
    playBodyThenStand(act::animate(m_model->attackFile));
}

void FightCharacter::PlaySkill()
{
    SetUiState(UiState::Busy);
    playBodyThenStand(act::animate(m_model->skillFile));
}

void FightCharacter::PlayGoAtkBack(int targetSlot)
{
    goAndStrike(targetSlot, m_model->attackFile, m_model->attackTime);
}

void FightCharacter::PlayGoSkillBack(int targetSlot)
{
    goAndStrike(targetSlot, m_model->skillFile, m_model->skillTime);
}

void FightCharacter::PlayRushAtkBack(int targetSlot)
{
    rushAndStrike(targetSlot, m_model->attackFile, m_model->attackHitTime, m_model->attackTime);
}

void FightCharacter::PlayRushSkillBack(int targetSlot)
{
    rushAndStrike(targetSlot, m_model->skillFile, m_model->skillHitTime, m_model->skillTime);
}

void FightCharacter::goAndStrike(int targetSlot, const std::string& file, float seconds)
{
    // The body's sequence and the node's path run side by side and are joined only by their times:
    // with a strike of 0.8 seconds both arrive at 0.2, turn back at 1.0 and finish at 1.2. For
    // that, seconds must equal the length of the strike animation.
    playBodyThenStand(
        act::sequence(strides(GetGoAnimation(*m_model)), act::animate(file), strides(GetBackAnimation(*m_model))));
    sally(targetSlot, kRunSeconds, 0.15f, seconds);
}

void FightCharacter::rushAndStrike(int targetSlot, const std::string& file, float hitTime, float seconds)
{
    // The way out happens during the strike animation, so no strides come before it. With hitTime
    // 0.4 and seconds 1.0 the fighter changes z at 0.3, arrives at 0.4 and turns back at 1.0.
    playBodyThenStand(act::sequence(act::animate(file), strides(GetBackAnimation(*m_model))));
    sally(targetSlot, hitTime, 0.75f * hitTime, seconds - hitTime);
}

void FightCharacter::sally(int targetSlot, float going, float passing, float staying)
{
    SetUiState(UiState::Busy);
    const Point front = standingPlace(opposite(m_side), targetSlot) - Point(kReach * facing(m_side), 0);
    // The path and both z changes share one tag, so a new sally drops the whole of an old one,
    // including a z change still to come.
    stopAction(kSallyTag);
    // On the way out the fighter takes a z just above that of its target's slot. It gets its own
    // back 0.05 seconds before it is home.
    run(act::spawn(act::sequence(act::moveTo(going, front), act::delay(staying),
                                 act::moveTo(kRunSeconds, standingPlace(m_side, m_slot))),
                   act::after(passing, [this, targetSlot] { setZ(standingZ(targetSlot) + 2); }),
                   act::after(going + staying + 0.15f, [this] { setZ(standingZ(m_slot)); })),
        kSallyTag);
}

void FightCharacter::PlayBeAtk()
{
    // A held fighter keeps its fixed picture when hit; the spark shows either way.
    if (!isHeld())
        playBodyThenStand(act::animate(m_model->beatFile));
    add(playOnce("texiao/shouji_01/shouji.ani"), {.at = middle(), .z = kSparkZ, .tag = kSparkZ});
}

void FightCharacter::PlayDodge()
{
    if (m_dead)
        return;
    // To sixty points behind its place, from wherever the body stands, in five steps that grow shorter.
    m_body->stopAllActions();
    // The steps weigh 5 + 4 + 3 + 2 + 1 = 15. From 0, on the side that faces right, the unit is -4
    // and the steps are -20, -16, -12, -8 and -4, together -60. playBody() is not used, as it
    // would reset the place from which the dodge starts.
    const Point unit((-60 * facing(m_side) - m_body->getPosition().x) / 15, 0);
    std::vector<Action> steps;
    for (float length = 5; length >= 1; --length) {
        steps.push_back(act::moveBy(0.05f, unit * length));
        if (length > 1)
            steps.push_back(act::call([this] { MakeShadow(); }));
    }
    steps.push_back(act::moveTo(0.05f, {}));
    steps.push_back(act::call([this] { PlayStand(); }));
    m_body->run(act::sequence(std::move(steps)));
    m_body->run(act::forever(act::animate(m_model->standFile)));
    playSound(kDodgeSound);
}

Sprite* FightCharacter::GetShadow() const
{
    Sprite* shadow = sprite(m_body->getPicture());
    shadow->setAnchor(m_body->getAnchor());
    shadow->setFlipX(m_body->isFlipX());
    shadow->setPosition(m_body->getPosition());
    return shadow;
}

void FightCharacter::MakeShadow()
{
    // Added to the fighter and not to the body, so the copy stays behind as the body moves on.
    add(GetShadow())->run(act::sequence(act::fadeOut(0.5f), act::removeSelf()));
}

void FightCharacter::PlayDisappear()
{
    if (m_dead)
        return;
    // m_effects is emptied first and the loop walks the old contents, so nothing that
    // SetShowEffect() does to the member can disturb it. A transformation is not switched off
    // here.
    for (const auto& [effect, rounds] : std::exchange(m_effects, {}))
        if (effect != StateEffect::Transformed)
            SetShowEffect(effect, false);

    add(deathEffect(), {.z = kDeathZ, .tag = kDeathZ});
    playBody(act::forever(act::animate(m_model->standFile)));
    m_body->run(act::vanish());
    // Set only now, because playBody() does nothing for a dead fighter. From here on it cannot
    // replace the vanishing with another animation.
    m_dead = true;
    SetSkillState(SkillMark::None);
    SetSpeSkillState(false);
    SetUiState(m_uiState);
}

} // namespace wuxia
