/*
 * Shows the effects that go beyond a single fighter: the shake, the art of a skill, team effects,
 * flights, and formations that form or break. Apart from the shake, these are child nodes of the
 * layer, kept in order by the z constants below. The formation effects go in two stages: the
 * method for a side reads the formation's row and calls the one for a slot, which queues tips on
 * the fighter there. Flights take design points and convert them before use, while the other
 * effects are placed by side and slot or from the screen's centre.
 */
#include "base/Check.h"
#include "config/MethodTables.h"
#include "config/SkillTables.h"
#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "features/battle/FightSceneLayer.h"
#include "features/battle/effects/FightMethodNameEffect.h"
#include "features/battle/effects/FullScreenEffects.h"
#include "features/battle/fighter/FightCharacter.h"
#include "features/battle/fighter/FightTextTip.h"
#include "fight/sides/FightSideInfo.h"
#include "fight/timeline/Timeline.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"

namespace wuxia {
namespace {

// The fighters stand between 100 and 110.
constexpr int kGroundEffectZ = 3;
// From here on the values lie above the fighters: team effects lowest, then flights, then skill
// names, with the formation banners on top.
constexpr int kTeamEffectZ = 201;
constexpr int kFlightZ = 202;
constexpr int kSkillNameZ = 300;
constexpr int kMethodBannerZ = 301;

constexpr int kShakeTag = 1;
// The tags by which the effects are known among the layer's children.
constexpr int kGroundEffectTag = 3;
// Shared by single weapons, the bursts of a trail and the combined skill's flight, so several
// children can carry it at once.
constexpr int kFlightTag = 202;
constexpr int kSkillNameTag = 300;
constexpr int kFormationBrokenTag = 301;
/// The slot effect of the formation's life position, which brings no tips.
constexpr int kLifeSlotKind = 5;
constexpr int kMiddleSlot = 4;

constexpr std::string_view kFingerStrike = "texiao/20008_fxs/20008_fxs.ani";
/// Effects that are painted as they hit the right side.
constexpr std::array<std::string_view, 2> kOneWayEffects{"texiao/20002_fxs/20002_fxs.ani",
                                                         "texiao/20004_fxs/20004_fxs.ani"};

/// A trail is four bursts that grow on their way.
struct TrailBurst {
    float scale;
    /// Its share of the way across, on the ground.
    float along;
};
// Both trails use the scales. Only the ground trail uses the shares; the quick one spaces its
// bursts evenly.
constexpr std::array<TrailBurst, 4> kTrail{{{0.75f, 0}, {0.8f, 0.17f}, {0.85f, 0.39f}, {0.9f, 0.66f}}};

/// The two attributes of each bonus kind from 1 on.
constexpr std::array<std::array<BufKind, 2>, 4> kBonusTips{{{BufKind::PhyAttack, BufKind::UniAttack},
                                                            {BufKind::PhyDF, BufKind::UniDF},
                                                            {BufKind::Hit, BufKind::Crit},
                                                            {BufKind::Dodge, BufKind::Tenacity}}};

// An unknown id is reported, yet null is still returned, so callers must test the result.
const MethodConfigData* methodRow(int methodId)
{
    const auto* row = MethodConfig::instance()->GetMethodConfigData(methodId);
    check(row, "no formation %d", methodId);
    return row;
}

} // namespace

void FightSceneLayer::Shaky()
{
    // A shake that is cut short can leave the layer off its place. It is put back at the origin
    // before the next one starts, or the offsets would add up.
    stopAction(kShakeTag);
    setPosition({});
    run(Shake2d(0.4f, 15), kShakeTag);
}

void FightSceneLayer::PlayFullScreenAni(FightSide side, int skillId)
{
    // The shade comes before the lookup, so the field darkens even for an unknown skill or one
    // whose picture is "null". StopFullScreenAni() lifts it.
    SetDark(true);
    const auto* skill = UniConfig::instance()->GetUniConfigData(skillId);
    if (!check(skill, "no skill %d", skillId) || skill->namePicture == "null")
        return;

    // With a facing of 1 the name starts 400 left of the centre and slides 200 to the right,
    // ending 200 left of it. A facing of -1 mirrors this.
    const float slide = 200 * facing(side);
    Node* name = add(sprite("skillName/" + skill->namePicture + ".png"),
                     {.at = fromCenter(-2 * slide, 120), .z = kSkillNameZ, .tag = kSkillNameTag});
    name->setOpacity(0);
    // The steps take 0.2, 1 and 0.3 seconds, so the name removes itself after 1.5.
    name->run(act::sequence(act::spawn(act::moveBy(0.2f, {slide, 0}), act::fadeIn(0.2f)), act::delay(1),
                            act::spawn(act::scaleTo(0.3f, 1.2f), act::fadeOut(0.3f)), act::removeSelf()));
}

void FightSceneLayer::StopFullScreenAni()
{
    // The cue may come before the name has run its 1.5 seconds, so the name is removed here as
    // well.
    SetDark(false);
    removeChildByTag(kSkillNameTag);
}

void FightSceneLayer::PlayFullTeamEffect(FightSide side, std::string_view file)
{
    // This one file has a node class of its own, which is told the side and does its own placing.
    if (file == kFingerStrike)
        return add(create<EffectYiyangzhi>(), {.z = kTeamEffectZ})->showEffect(side == FightSide::Left);
    add(playOnce(file), {.at = standingPlace(side, kMiddleSlot), .z = kTeamEffectZ})
        ->setFlipX(side == FightSide::Left && std::ranges::count(kOneWayEffects, file) != 0);
}

void FightSceneLayer::SpawnFlyWeapon(Point from, Point to, std::string_view file, FlightKind kind)
{
    from = onBattlefield(from);
    to = onBattlefield(to);
    // Taken before the ground trail shifts its start, so that the shift cannot turn the picture
    // round when the two points are close.
    const bool leftward = to.x < from.x;
    const auto launch = [&](Sprite* weapon, Point at, float scale) {
        add(weapon, {.at = at, .z = kFlightZ, .tag = kFlightTag, .scale = scale})->setFlipX(leftward);
        return weapon;
    };

    // The start moves 95 towards the middle of the screen. The way must be measured afterwards:
    // with the centre at 480, a start at 200 becomes 295, and a target at 700 leaves 405 to cross.
    if (kind == FlightKind::GroundTrail)
        from.x += from.x < screenCenter().x ? 95 : -95;
    const Point way = to - from;
    switch (kind) {
    case FlightKind::PlayedOnce:
    case FlightKind::Looped: {
        Sprite* weapon = launch(create<Sprite>(), from, 1.5f);
        // The animation and the flight run side by side on the same sprite. A looped one never
        // ends by itself; the removal on arrival stops it.
        weapon->run(kind == FlightKind::Looped ? act::forever(act::animate(file)) : act::animate(file));
        weapon->setRotation(flightTurn(from, to));
        weapon->run(
            act::sequence(act::moveTo(GetItemFlyTime(kind, file, AnimationTimes::ofFiles()), to), act::removeSelf()));
        break;
    }
    case FlightKind::GroundTrail:
        // The bursts start at 0, 0.2, 0.4 and 0.6 seconds. Their height goes by even quarters of
        // the way, while x follows the table, so the third lies at 0.39 across and 0.5 up or down.
        // None reaches the target.
        for (float i = 0; const TrailBurst& burst : kTrail) {
            launch(playOnceAfter(0.2f * i, file), from + Point(way.x * burst.along, way.y * 0.25f * i), burst.scale);
            ++i;
        }
        break;
    case FlightKind::QuickTrail:
        // Counting from 1 keeps the bursts off both ends: they lie at one to four fifths of the
        // way, 0.04 to 0.16 seconds after the start.
        for (float i = 1; const TrailBurst& burst : kTrail) {
            launch(playOnceAfter(0.04f * i, file), from + way * (i / 5), burst.scale);
            ++i;
        }
        break;
    }
}

void FightSceneLayer::PlayCombineSkillFlyEffect(Point from, Point to)
{
    // The flight takes 0.6 seconds whatever the distance, so a longer way is crossed faster.
    add(sprite("texiao/ui/zd_hezhao_02/zd_hezhao_02_01.png"),
        {.at = onBattlefield(from), .z = kFlightZ, .tag = kFlightTag})
        ->run(act::sequence(act::moveTo(0.6f, onBattlefield(to)), act::removeSelf()));
}

void FightSceneLayer::PlayMethodAppear(FightSide side, int methodId, float delay)
{
    add(create<FightMethodNameEffect>(), {.at = fromCenter(-250 * facing(side), 150), .z = kMethodBannerZ})
        ->Play(methodId, delay);

    // The banner is already playing by now, so a missing row or an empty life position only costs
    // the tips. Positions in the row count from 1 and slots from 0, hence the subtraction.
    const MethodConfigData* method = methodRow(methodId);
    if (!method || !GetFightCharacter(side, method->Life_Pos - 1))
        return;
    for (const int position : method->Mothod_Pos)
        PlayMethodAppear(side, position - 1, method->GetAddAttribute(position - 1), delay + 0.6f);
}

void FightSceneLayer::PlayMethodAppear(FightSide side, int slot, int kind, float delay) const
{
    // Kinds outside the table, such as 0 for no bonus, pass without a report.
    if (kind >= 1 && kind <= static_cast<int>(kBonusTips.size()))
        queueBonusTips(side, slot, kind, true, delay);
}

void FightSceneLayer::PlayMethodDisappear(FightSide side)
{
    add(playOnce("texiao/ui/zf_pozhen/zf_pozhen.ani"),
        {.at = fromCenter(-240 * facing(side), 120), .z = kMethodBannerZ, .tag = kFormationBrokenTag});

    // Without a row only the banner is shown: the ground effects and the sound are both skipped.
    const MethodConfigData* method = methodRow(sideInfo(side).method().id);
    if (!method)
        return;
    // Without a life position the row still breaks on every slot that gives a bonus.
    if (check(method->Life_Pos > 0, "formation %d has no born door", method->Method_ID))
        PlayMethodDisappear(side, method->Life_Pos - 1, kLifeSlotKind, 0);
    // These start 0.3 seconds after the effect on the life position, so that one is seen first.
    for (const int slot : sideInfo(side).GetAll())
        PlayMethodDisappear(side, slot, method->GetAddAttribute(slot), 0.3f);
    playSound(sound::kButton);
}

void FightSceneLayer::PlayMethodDisappear(FightSide side, int slot, int kind, float delay)
{
    if (kind == 0)
        return;
    // The ground effect needs no fighter in the slot, only the tips do. Kind 5 ends with the
    // effect; a kind above 5 still shows it, but is reported.
    add(playOnceAfter(delay, "texiao/shengmen04/shengmen04.ani"),
        {.at = standingPlace(side, slot), .anchor = {0.5, 0.256}, .z = kGroundEffectZ, .tag = kGroundEffectTag});
    if (kind >= 1 && kind <= static_cast<int>(kBonusTips.size()))
        queueBonusTips(side, slot, kind, false, delay);
    else
        check(kind == kLifeSlotKind, "no formation bonus %d", kind);
}

// The kind must be from 1 to 4, which both callers test, as it indexes the table without a check.
// Kind 2 reads entry 1 and queues PhyDF and UniDF with the same delay.
void FightSceneLayer::queueBonusTips(FightSide side, int slot, int kind, bool gained, float delay) const
{
    if (FightCharacter* fighter = GetFightCharacter(side, slot))
        for (const BufKind attribute : kBonusTips[static_cast<std::size_t>(kind) - 1])
            fighter->GetTip().AddTip({.kind = static_cast<int>(attribute), .flag = gained, .delay = delay});
}

} // namespace wuxia
