/*
 * Builds a hero's icon with the parts for its states already in place, so that setState just
 * switches them on and off. The endless actions of the ring and of the two fading copies of the
 * head are started once, in the constructor, and a change of state does not start them over.
 */
#include "features/battle/hud/SkillIconNode.h"

#include "base/Format.h"
#include "config/Quality.h"
#include "engine/action/Actions.h"
#include "features/battle/hud/BattleButtons.h"
#include "toolkit/LayerTransiTion.h"
#include "toolkit/Layout.h"
#include "toolkit/buttons/CControlTools.h"

namespace wuxia {
namespace {

constexpr float kHeadScale = 0.7f;

Sprite* turningRing()
{
    Sprite* ring = sprite("zhandou_guangquan_001.png");
    ring->setOpacity(204);
    ring->run(act::forever(act::rotateBy(3, 360)));
    return ring;
}

Action swellAndFade(std::uint8_t opacity)
{
    // The fade and the scale without duration put the echo back to its start, since the action
    // repeats. Then it grows from 0.7 to 0.84 while it fades out.
    return act::sequence(act::fadeTo(0, opacity), InstantScale({kHeadScale, kHeadScale}),
                         act::spawn(act::fadeTo(0.9f, 0), act::scaleTo(0.9f, 1.2f * kHeadScale)));
}

} // namespace

SkillIconNode::SkillIconNode(const AngerSkillHeroInfo& hero, std::function<void()> onTap)
{
    m_ring = add(turningRing(), {.z = 0, .tag = 4});

    // Keeps the number in the frame's file name within the known qualities.
    const int quality = std::clamp(hero.quality, kLowestQuality, kHighestQuality);
    // Only the frame greys while the skill is not ready: the head is the button's own child.
    const std::string frame = Strprintf("head/zhandou_touxiangkuang_%03d.png", quality);
    m_button =
        add(menu(kBattleMenuPriority), {.z = 1, .tag = 2})
            ->add(create<MenuItemScale>(sprite(frame), nullptr, CControlTools::GetGrayImage(frame), std::move(onTap)),
                  {.tag = 1});
    m_button->add(sprite(hero.headPicture), {.at = centerOf(m_button), .z = 1, .scale = kHeadScale});
    m_combinationMark = add(sprite(), {.at = {-2, 30}, .anchor = kBottom, .z = 2, .tag = 3});

    m_pulse = add(group(), {.z = 2, .tag = 6});
    // Both beats last 0.9 + 0.6 = 1.5 seconds, so the fainter echo stays 0.6 seconds behind the
    // first.
    for (const Action& beat :
         {act::sequence(swellAndFade(204), act::delay(0.6f)), act::sequence(act::delay(0.6f), swellAndFade(127))}) {
        Sprite* echo = m_pulse->add(sprite(hero.headPicture));
        // Keeps the second echo unseen during its opening delay.
        echo->setOpacity(0);
        echo->run(act::forever(beat));
    }

    m_fallenCaption = add(sprite("zhandou_wenzi_yizhenwang.png"), {.at = {10, -20}, .z = 3, .tag = 5, .rotation = -30});
    // Brings the finished parts in line with the initial NotReady.
    setState(m_state);
}

void SkillIconNode::setState(SkillIconState state)
{
    m_state = state;
    const bool ready = state == SkillIconState::Ready || state == SkillIconState::CombinationReady;
    m_button->setEnabled(ready);
    m_combinationMark->setVisible(state == SkillIconState::CombinationReady);
    m_ring->setVisible(ready);
    m_pulse->setVisible(ready);
    m_fallenCaption->setVisible(state == SkillIconState::Fallen);
}

void SkillIconNode::runClickCircleEffect()
{
    // A second ring, so that hiding m_ring does not cut the effect short. It starts at the present
    // angle of m_ring and removes itself after 0.3 seconds.
    add(turningRing(), {.z = 6, .rotation = m_ring->getRotation()})
        ->run(act::sequence(act::spawn(act::scaleTo(0.3f, 1.5f), act::fadeTo(0.3f, 0)), act::removeSelf()));
}

} // namespace wuxia
