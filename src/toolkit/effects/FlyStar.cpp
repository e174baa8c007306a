/*
 * Sends stars with tails from one point to another and removes the whole node once the effect is
 * over. setParticlePostion has to come before runFightPowerUp, which reads both points when it
 * starts.
 */
#include "toolkit/effects/FlyStar.h"

#include "base/Random.h"
#include "engine/nodes/MotionStreak.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

#include <array>

namespace wuxia {
namespace {

constexpr std::array<Point, 4> kCurves{{{120, 120}, {70, 60}, {-60, -100}, {-80, -150}}};

/// A star that draws a tail behind it wherever it goes.
Node* addStar(Node& parent, Point start)
{
    Node* star = parent.add(sprite("texiao/ui/zhandoulishuzhi_tx01/GoldStar.png"), {.at = start, .z = 1});
    Node* tail =
        parent.add(create<MotionStreak>(0.4f, 3.f, 32.f, kWhite, "texiao/ui/zhandoulishuzhi_tx01/xingxing_weiba.png"),
                   {.at = start});
    // The tail is the star's sibling, not its child, so it has to copy the position to keep up.
    tail->schedule("follow", 0, [star, tail] { tail->setPosition(star->getPosition()); });
    return star;
}

} // namespace

void FlyStar::setParticlePostion(Point start, Point end)
{
    m_start = start;
    m_end = end;
}

void FlyStar::runFightPowerUp(int type)
{
    const float baseSeconds = type == 0 || type == 3 || type == 6 || type == -1 ? 0.8f : 1;
    // All stars share this action; only the landing that brings the count to zero starts the
    // removal.
    const Action land = act::call([this] {
        if (--m_flying == 0)
            run(act::sequence(act::delay(1), act::removeSelf()));
    });
    // Adding instead of assigning keeps the node alive for both groups if a second call comes
    // while stars are in flight.
    m_flying += kCurves.size();
    for (const Point curve : kCurves) {
        const float seconds = baseSeconds + 0.3f * static_cast<float>(utilRandom::unit());
        addStar(*this, m_start)
            ->run(act::sequence(act::bezierTo(seconds, m_start + curve, m_end + curve, m_end), land));
    }
}

void FlyStar::runFightPowerDown()
{
    add(playOnce("texiao/ui/tx_buzhen_02/tx_buzhen_02.ani", [this] { removeFromParent(); }), {.at = {0, 40}});
}

FlyOneStar::FlyOneStar(Point start, Point end)
{
    addStar(*this, start)->run(act::sequence(act::moveTo(1, end), act::after(0.5f, [this] { removeFromParent(); })));
}

} // namespace wuxia
