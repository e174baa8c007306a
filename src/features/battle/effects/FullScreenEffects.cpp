/*
 * Builds three screen-wide effects out of timed actions. The strike is started by a call and ends
 * by itself, while the other two start in their constructors and loop without end.
 */
#include "features/battle/effects/FullScreenEffects.h"

#include "base/Random.h"
#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr Point kBeamThrobs[] = {{2, 3},   {1.75, 2}, {1.5, 1}, {1.75, 2}, {2, 3},   {1.75, 2},
                                 {1.5, 1}, {1.75, 2}, {1.2, 2}, {1.75, 2}, {1.5, 1}, {1.5, 1}};
constexpr int kRailCount = 20;

} // namespace

void EffectYiyangzhi::showEffect(bool fromRight)
{
    Sprite* beam = add(sprite("texiao/20008_fxs/20008_fxs.png"));
    // Half the layer plus half the beam, so that the beam starts just outside an edge: a layer of
    // 960 and a beam of 400 put it 680 left of the centre, or 680 right of it when fromRight is
    // set.
    const Point way((getWidth() + beam->getWidth()) / (fromRight ? -2 : 2), 0);
    beam->setFlipX(fromRight);
    beam->setPosition(screenCenter() - way);

    // The wait of 0.2 seconds and twelve throbs of 0.05 make 0.8, the time after which the layer
    // removes itself. The movement runs beside them and is over at 0.75.
    std::vector<Action> throbs{act::delay(0.2f)};
    for (const Point scale : kBeamThrobs)
        throbs.push_back(act::scaleTo(0.05f, scale.x, scale.y));
    throbs.push_back(act::removeSelf());
    beam->run(act::sequence(std::move(throbs)));
    beam->run(act::sequence(act::delay(0.05f), act::moveBy(0.2f, way), act::delay(0.35f), act::moveBy(0.15f, way)));
    run(act::sequence(act::delay(0.8f), act::removeSelf()));
}

FullScreenEffectRail::FullScreenEffectRail()
{
    setPosition(fromCenter(0, -50));
    const float width = visibleSize().width;
    auto* rails = add(create<SpriteBatch>("fullScreenEffect/fullScreenEffect_rail.png"), {.z = 0, .tag = 9});
    for (int i = 0; i < kRailCount; ++i) {
        const int y = 120 - 12 * i;
        Sprite* rail = rails->addSprite();
        rail->setTag(10 + i);
        rail->setPosition({width * utilRandom::unit(), y});

        // Picked once per rail, so each rail repeats the same legs at the same pace. Odd rails
        // swap the two legs and set off to the right.
        const float seconds = utilRandom::randFloat(0.12f, 0.3f);
        Action out = act::moveTo(seconds, {-width, y});
        Action back = act::moveTo(seconds, {width * utilRandom::randFloat(1.5f, 2.5f), y});
        if (i % 2 != 0)
            std::swap(out, back);
        rail->run(act::forever(act::sequence(out, act::rotateBy(0, 180), back)));
    }
}

FullScreenEffectLightBar::FullScreenEffectLightBar()
{
    setPosition(fromCenter(0, -50));
    Sprite* band = add(sprite("fullScreenEffect/fullScreenEffect_LightBar.png"));
    // The floor of 1 avoids a division by zero for a picture without width. scaleTo sets both
    // axes, so each change of height passes the stretch again.
    const float stretch = visibleSize().width / std::max(1.f, band->getWidth());
    const auto height = [stretch](float scale) { return act::scaleTo(0.02f, stretch, scale); };
    const auto glow = [](std::uint8_t opacity) { return act::fadeTo(0.02f, opacity); };
    band->run(
        act::forever(act::sequence(act::fadeTo(0.04f, 250), height(0.7f), glow(100), glow(50), height(0.3f), glow(0),
                                   glow(50), glow(100), height(0.7f), act::fadeTo(0.04f, 250), height(1))));
}

} // namespace wuxia
