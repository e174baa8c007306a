/*
 * Builds the star displays of a rating: a single star that is stamped down, a looping sparkle, and
 * a row of lit and dark stars. setStars clears its row and builds it anew, while runStar and
 * runLight add children at each call.
 */
#include "toolkit/effects/Star.h"

#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

namespace wuxia {

void Star::runStar(Point position, bool special)
{
    setPosition(position);
    add(sprite("ico_star_big_02.png"));
    Sprite* star = add(sprite(special ? "xkcz_xingxing_09.png" : "ico_star_big_01.png"));
    star->setOpacity(0);
    // The fade and the growth both finish at 0.3 seconds, so the star is fully opaque at its
    // largest, just before it drops to size.
    star->run(act::spawn(act::fadeIn(0.3f),
                         act::sequence(act::call([this] { add(playOnce("texiao/ui/tx_star_02/tx_star_02.ani")); }),
                                       act::delay(0.1f), act::scaleTo(0.2f, 2.5f), act::scaleTo(0.03f, 0.8f),
                                       act::scaleTo(0.01f, 1))));
}

void Light::runLight(Point position)
{
    add(playLooped("texiao/ui/tx_star_01/tx_star_01.ani"), {.at = position + Point{-3, 3}});
}

CopyMapStart::CopyMapStart(std::string_view lightFrame, std::string_view darkFrame)
    : m_lightFrame(lightFrame), m_darkFrame(darkFrame)
{}

void CopyMapStart::setStars(int lit, int total, bool animated)
{
    constexpr int kSpacing = 25;
    constexpr float kLitScale = 0.43f;
    constexpr float kFlightSeconds = 0.2f;

    removeAllChildren();
    // An even row has no middle star, so it shifts by about half a space: four stars stand at -38,
    // -13, 12 and 37, five at -50 to 50.
    const int left = (total % 2 == 0 ? 12 : 0) - total / 2 * kSpacing;
    for (int i = 0; i < total; ++i) {
        const Point place{left + i * kSpacing, 0};
        add(sprite(m_darkFrame), {.at = place, .scale = 0.42f});
        if (i >= lit)
            continue;
        Sprite* star = add(sprite(m_lightFrame), {.at = place, .z = 1, .scale = kLitScale});
        if (!animated)
            continue;
        // Flying stars start six times as far out as their place; the middle one of an odd row
        // starts at 0 and only shrinks.
        star->setPosition(place * 6);
        star->setScale(3 * kLitScale);
        star->run(act::sequence(act::delay(i * 0.05f), act::spawn(act::moveTo(kFlightSeconds, place),
                                                                  act::scaleTo(kFlightSeconds, kLitScale))));
    }
}

} // namespace wuxia
