/*
 * Plays the passing effects over a fighter and keeps the look of the lasting ones in step with
 * their rounds. AddEffect stores the rounds and ReleaseEffects counts them down; both go through
 * SetShowEffect, which sends ice, a held body and a transformation to changes of the body itself
 * and leaves the others to showOverlay. Rounds live in m_effects and sprites in m_overlays, so an
 * effect can be in one map and not in the other. addOverlays must have run before a stun, burn,
 * silence or poison is shown or taken away.
 */
#include "base/Check.h"
#include "base/Random.h"
#include "config/CharacterManager.h"
#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/assets/Animation.h"
#include "features/battle/fighter/FightCharacter.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"

namespace wuxia {
namespace {

constexpr int kStunSound = 5045;
constexpr int kFirstBuffAnimation = 81004;

/// Plays four times abreast.
constexpr std::string_view kFourfoldEffect = "texiao/10041_fxs/10041_fxs.ani";

struct Beast {
    int model;
    int cry;
};
constexpr std::array<Beast, 3> kBeasts{{{30001, 5064}, {30002, 5063}, {30003, 5065}}};

} // namespace

void FightCharacter::PlayBeatEffect(std::string_view file, int placement)
{
    if (!check(!file.empty(), "beatEffect invalide"))
        return;
    // The fourfold file gets four copies 50 points apart, centred on the fighter; another file
    // gets one copy at x 0. Each is mirrored for a fighter on the left, because
    // GetPersonFlipX(true) is true only there.
    for (const int x : file == kFourfoldEffect ? std::vector{-75, -25, 25, 75} : std::vector{0}) {
        add(playOnce(file), {.at = {x, placement == 0 ? middle().y : 0}, .z = kBlowZ, .tag = kBlowZ, .scale = 2})
            ->setFlipX(GetPersonFlipX(true));
    }
}

void FightCharacter::PlayBeforeSkillEffect()
{
    holdStandFrame(0);
    add(playOnce("texiao/zdtx_juezhaoguang/zdtx_juezhaoguang.ani"),
        {.at = middle(), .z = kSkillGlowZ, .tag = kSkillGlowZ});
}

void FightCharacter::PlayAssistCombineSkill()
{
    add(playOnce("texiao/ui/zd_hezhao_01/zd_hezhao_01.ani"), {.at = middle(), .z = kCombineZ, .tag = kCombineZ});
    add(GetShadow(), {.z = kBodyZ})
        ->run(act::sequence(act::spawn(act::fadeOut(0.8f), act::scaleTo(0.8f, 2.5f)), act::removeSelf()));
}

void FightCharacter::PlayCombineSkillEffect(std::span<Sprite* const> shadows)
{
    add(playOnce("texiao/ui/zd_hezhao_01/zd_hezhao_02.ani"), {.at = middle(), .z = kCombineZ, .tag = kCombineZ});
    for (float delay = 0; Sprite * shadow : shadows) {
        // Each shadow starts unseen at the 2.5 scale where PlayAssistCombineSkill lets its own
        // copy vanish, and shrinks to 1. They start 0.2 seconds apart, so the third runs from 0.4
        // to 0.8 seconds and overlaps the second.
        add(shadow, {.z = kBodyZ, .scale = 2.5f})->setOpacity(0);
        shadow->run(act::sequence(act::delay(delay), act::spawn(act::fadeTo(0.4f, 150), act::scaleTo(0.4f, 1)),
                                  act::removeSelf()));
        delay += 0.2f;
    }
}

void FightCharacter::AddEffect(StateEffect effect, int rounds)
{
    if (!check(effect >= StateEffect{0} && effect <= StateEffect::LastBuff, "no state effect %d", effect) || m_dead)
        return;
    // A count below 1 is reported but still stored, and ReleaseEffects then leaves it alone.
    // Adding an effect again replaces its rounds and does not sum them.
    check(rounds >= 1, "state effect %d lasts no round", effect);
    m_effects[effect] = rounds;
    SetShowEffect(effect, true);
}

void FightCharacter::ReleaseEffects()
{
    // The loop walks a copy because erasing from m_effects would invalidate the iterator in use.
    // With 2 rounds, the first call leaves 1 and the second removes the effect.
    for (const auto& [effect, rounds] : std::map(m_effects)) {
        if (rounds > 1) {
            --m_effects[effect];
        } else if (rounds == 1) {
            // Erased before the look is undone, so that roundsLeft and isHeld already count the
            // effect as over when PlayStand is called.
            m_effects.erase(effect);
            SetShowEffect(effect, false);
        }
    }
}

int FightCharacter::roundsLeft(StateEffect effect) const
{
    const auto found = m_effects.find(effect);
    return found != m_effects.end() ? found->second : 0;
}

void FightCharacter::SetShowEffect(StateEffect effect, bool on)
{
    switch (effect) {
    case StateEffect::Ice: return SetShowIce(on);
    case StateEffect::Transformed: return SetShowMonster(on);
    case StateEffect::FixedBody:
        m_body->setGray(on);
        // Held, it keeps whatever it shows above its head; freed, it stands idle again.
        return on ? PlayFixedBody() : PlayStand();
    case StateEffect::Stun:
        if (on)
            playSound(kStunSound);
        break;
    case StateEffect::Silence:
        if (on)
            add(playOnce("texiao/zdtx_chenmo/zdtx_chenmo.ani"), {.at = middle(), .z = kSilenceZ});
        break;
    default: break;
    }
    showOverlay(effect, on);
}

void FightCharacter::addOverlays()
{
    const auto loop = [&](StateEffect effect, std::string_view file, int z, Point anchor = kCenter) {
        m_overlays[effect] = add(playLooped(file), {.anchor = anchor, .z = z, .tag = z, .visible = false});
    };
    loop(StateEffect::Stun, "texiao/ui/zdtx_81001/zdtx_81001.ani", kStunZ);
    loop(StateEffect::Burn, "texiao/ui/zdtx_81003/zdtx_81003.ani", kBurnZ, kBottom);
    loop(StateEffect::Silence, "texiao/zdtx_chenmo_01/zdtx_chenmo_01.ani", kSilenceZ);
    loop(StateEffect::Poison, "texiao/ui/zdtx_81002/zdtx_81002.ani", kPoisonZ);
}

void FightCharacter::showOverlay(StateEffect effect, bool on)
{
    switch (effect) {
    case StateEffect::Stun:
    case StateEffect::Burn:
    case StateEffect::Silence:
    case StateEffect::Poison: return m_overlays.at(effect)->setVisible(on);
    default: break;
    }
    // Nothing is left to do if the sprite is already there, or already gone; this keeps a renewed
    // buff from stacking a second sprite.
    if (on == m_overlays.contains(effect))
        return;
    if (!on)
        return m_overlays.extract(effect).mapped()->removeFromParent();
    // The offset from FirstBuff picks both picture and layer: effect 12 gives offset 2, animation
    // 81006 and z kFirstBuffZ + 2. A negative offset shows nothing.
    if (const int buff = static_cast<int>(effect) - static_cast<int>(StateEffect::FirstBuff); buff >= 0) {
        const int number = kFirstBuffAnimation + buff;
        const int z = kFirstBuffZ + buff;
        m_overlays[effect] = add(playLooped(Strprintf("texiao/ui/zdtx_%d/zdtx_%d.ani", number, number)),
                                 {.at = overlayPosition(effect), .z = z, .tag = z});
    }
}

Point FightCharacter::overlayPosition(StateEffect effect) const
{
    switch (effect) {
    case StateEffect::Stun:
    case StateEffect::Silence: return {0, m_model->headPosY};
    case StateEffect::Burn: return {0, -15};
    case StateEffect::Ice: return {};
    default: return middle();
    }
}

void FightCharacter::SetShowIce(bool on)
{
    if (on == m_overlays.contains(StateEffect::Ice))
        return;
    if (on) {
        m_overlays[StateEffect::Ice] = add(sprite(), {.z = kIceZ, .tag = kIceZ, .scale = 2});
        m_overlays[StateEffect::Ice]->run(act::animate("texiao/10040_fxs/zdtx_binshuang.ani"));
    } else {
        showOverlay(StateEffect::Ice, false);
        add(playOnce("texiao/10040_fxs/zdtx_binshuang_01.ani"), {.z = kIceZ, .scale = 2});
    }
    if (on)
        PlayFixedBody();
    else
        PlayStand();
}

void FightCharacter::SetShowMonster(bool on)
{
    // Added before the model is swapped, so middle() is still asked of the old shape.
    add(playOnce("texiao/tx_bianxingshu_01/tx_bianxingshu_01.ani"), {.at = middle(), .z = kBlowZ, .tag = kBlowZ});
    const CharacterData* model = &m_ownModel;
    if (on) {
        const Beast& beast = kBeasts[utilRandom::randInt(0, std::ssize(kBeasts) - 1)];
        playSound(beast.cry);
        // A beast without data leaves the fighter in its own model, though the cry has sounded.
        if (const CharacterData* shape = CharacterManager::instance()->GetCharacterDataByModelId(beast.model))
            model = shape;
    }
    SetCharacterData(*model);
    PlayStand();
}

} // namespace wuxia
