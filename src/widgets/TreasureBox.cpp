/*
 * Drops a tappable chest from near the top of the screen, then swaps it for an opening animation
 * at the tap.
 */
#include "widgets/TreasureBox.h"

#include "engine/action/Animate.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

namespace wuxia {

void TreasureBox::runTreasureBox(std::function<void()> onOpened, int touchPriority)
{
    m_onOpened = std::move(onOpened);
    m_chest = add(menu(touchPriority))
                  ->add(tapArea({150, 120}, [this] { openBox(); }), {.at = {0, visibleSize().height - 50}});
    m_chest->add(sprite("baoxiang_01.png"), {.at = centerOf(m_chest)});

    const Action hop = act::moveBy(0.05f, {0, 5});
    // The fall takes 0.15 seconds and the three hops 0.1 each, so the chest rests after 0.45.
    m_chest->run(act::sequence(act::moveTo(0.15f, {}), act::repeat(act::sequence(hop, hop.reversed()), 3)));
}

void TreasureBox::openBox()
{
    constexpr float kFadeSeconds = 2;
    // The chest is hidden and not removed, because this runs inside its own tap callback.
    m_chest->setVisible(false);
    Sprite* opening = add(sprite());
    const Action glow = act::call([opening] {
        opening->add(playLooped("texiao/ui/rc_dktx_02/rc_dktx_02.ani"), {.at = centerOf(opening)})
            ->run(act::fadeOut(kFadeSeconds));
    });
    // The glow call takes no time, so the lid and its glow fade together.
    opening->run(act::sequence(act::animate("texiao/ui/baoxiang/openBox.ani"), glow, act::fadeOut(kFadeSeconds)));
    if (m_onOpened)
        m_onOpened();
}

} // namespace wuxia
