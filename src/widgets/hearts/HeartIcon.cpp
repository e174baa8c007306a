/*
 * Assembles a heart's icon from a coloured ground, an animated symbol cut to a disc, and an outer
 * ring. The heart's type selects a symbol, which names a picture and a function that returns its
 * strokes: sprites of that same picture, each with its own placement and motion. The icon handles
 * the special ids itself and leaves ordinary hearts to the animation node. Every stroke loops on
 * its own, so strokes that belong together must have rounds of equal length.
 */
#include "widgets/hearts/HeartIcon.h"

#include "config/XinfaTables.h"
#include "engine/nodes/ClippingNode.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "widgets/hearts/HeartTexts.h"

namespace wuxia {
namespace {

using namespace act;

constexpr int kTopQuality = 5;
// Added after each stroke's round, so a round of 1.4 seconds repeats every 5.4.
constexpr float kRestSeconds = 4;

/// One sprite of a symbol, and one round of its motion.
struct Stroke {
    Action motion;
    Placement placement;
    bool mirrored = false;
};
using Strokes = std::vector<Stroke>;

Action beat(float scale)
{
    return sequence(scaleTo(0.6f, scale), scaleTo(0.6f, 1), delay(0.2f));
}

Action ripple(std::uint8_t opacity, float seconds, float scale, float pause)
{
    // The two instant actions restore opacity and size, since the previous round ended faded out
    // and enlarged.
    return sequence(fadeTo(0, opacity), scaleTo(0, 1), spawn(fadeOut(seconds), scaleTo(seconds, scale)), delay(pause));
}

Strokes heartbeat()
{
    // Both strokes take 1.4 seconds, 0.6 + 0.6 + 0.2 for the beat and 0.6 + 0.8 for the ripple.
    // Changing one without the other makes them drift apart.
    return {{beat(1.1f)}, {ripple(255, 0.6f, 1.27f, 0.8f)}};
}

Strokes gentleHeartbeat()
{
    return {{beat(1.05f)}};
}

Strokes clash()
{
    // The side's sign mirrors the swing: one stroke turns between 15 and 0 degrees, the other
    // between -15 and 0, each about its own lower outer corner.
    const auto strike = [](float side) {
        return repeat(
            sequence(rotateTo(0, 15 * side), rotateTo(0.1f, 0), rotateTo(0.3f, 12 * side), rotateTo(0.2f, 15 * side)),
            2);
    };
    return {{strike(1), {.at = {26, -26}, .anchor = kBottomRight}},
            {strike(-1), {.at = {-26, -26}, .anchor = kBottomLeft}, true}};
}

Strokes hover()
{
    // The placement's y of -5 counts for the first rise alone. Later rounds start from -2, where
    // the motion ends.
    return {{sequence(moveTo(0.6f, {0, 2}), moveTo(0.6f, {0, -2})), {.at = {0, -5}}}};
}

Strokes chop()
{
    // Swings back to -55 degrees about the lower right corner, strikes at 0 and rebounds twice, by
    // 5 and then 3 degrees.
    return {{sequence(rotateTo(0.1f, -45), rotateTo(0.3f, -55), rotateTo(0.2f, 0), rotateTo(0.05f, -5),
                      rotateTo(0.05f, 0), rotateTo(0.05f, -3), rotateTo(0.05f, 0), delay(1)),
             {.at = {25, -28}, .anchor = kBottomRight}}};
}

Strokes dart()
{
    const auto through = [](std::initializer_list<Point> points) {
        std::vector<Action> moves;
        for (const Point point : points)
            moves.push_back(moveTo(0.025f, point));
        return sequence(std::move(moves));
    };
    // The three points take 0.025 seconds each, which matches the fade of 0.075, so the dart is
    // fully opaque on arrival.
    const Action flight = spawn(fadeTo(0.075f, 255), through({{15, 15}, {7.5, 7.5}, {0, 0}}));
    const Action quiver = through(
        {{-0.5, -0.5}, {0, 1}, {-1, -0.5}, {1, -0.5}, {0.5, 0.5}, {1, -1}, {0.5, -0.5}, {0.5, 0.5}, {0.5, -0.5}});
    return {{sequence(fadeOut(0.4f), fadeTo(0, 127), place({30, 30}), flight, quiver, delay(0.6f))}};
}

Strokes sidestep()
{
    // `pause` makes up for `seconds`: 0.4 + 0.5 + 0.5 and 0.4 + 0.4 + 0.6 both give 1.4. The main
    // figure below also takes 1.4, as its longest spawned part lasts 0.2.
    const auto afterimage = [](float seconds, float pause) {
        return sequence(delay(0.4f), scaleTo(0, 1.3f, 1), fadeTo(0, 51), place({25, 0}),
                        spawn(scaleTo(seconds, 1), fadeOut(seconds), moveTo(seconds, {})), delay(pause));
    };
    return {{afterimage(0.5f, 0.5f)},
            {afterimage(0.4f, 0.6f)},
            {sequence(fadeOut(0.4f), scaleTo(0, 1.3f, 1), fadeTo(0, 102), place({20, 0}),
                      spawn(scaleTo(0.1f, 1), fadeTo(0.1f, 255), moveTo(0.2f, {})), delay(0.8f))}};
}

Strokes hammer()
{
    return {{sequence(delay(0.4f), rotateTo(0.2f, 50), delay(0.1f), rotateTo(0.025f, 0), rotateTo(0.06f, 5),
                      rotateTo(0.06f, 0), delay(0.7f)),
             {.at = {27, 0}, .anchor = kRight}}};
}

Strokes endure()
{
    // The first stroke has no motion and stays as the still symbol, while two ripples spread from
    // it. Each ripple's round lasts 1 second.
    return {{}, {ripple(102, 0.8f, 1.25f, 0.2f)}, {ripple(255, 0.6f, 1.16f, 0.4f)}};
}

// Holds a function rather than finished strokes, so the table can be constexpr and each icon gets
// newly built actions.
struct Symbol {
    std::string_view picture;
    Strokes (*strokes)();
};

/// By type, from 1.
constexpr Symbol kSymbols[] = {
    {"icon_heart/ico_xinfa_qixue.png", heartbeat}, {"icon_heart/ico_xinfa_wugong.png", clash},
    {"icon_heart/ico_xinfa_wufang.png", hover},    {"icon_heart/ico_xinfa_juegong.png", chop},
    {"icon_heart/ico_xinfa_juefang.png", hover},   {"icon_heart/ico_xinfa_mingzhong.png", dart},
    {"icon_heart/ico_xinfa_shanbi.png", sidestep}, {"icon_heart/ico_xinfa_baoji.png", hammer},
    {"icon_heart/ico_xinfa_renxing.png", endure},  {"icon_heart/ico_xinfa_qixue2.png", gentleHeartbeat},
    {"icon_heart/ico_xinfa_gongji.png", hover},
};

} // namespace

void HeartAnimation::setHeartId(int heartId)
{
    removeAllChildren();
    const XinFaConfigData& heart = heartRow(heartId);
    add(sprite(Strprintf("icon_heart/xinfa_dise_%03d.png", heart.XinfaQua)), {.tag = 1});

    // Symbol and glow are drawn only where the stencil's alpha exceeds the threshold, which keeps
    // growing ripples inside the disc.
    auto* disc = add(create<ClippingNode>(sprite("stencil/stencil.png")), {.z = 1});
    disc->setAlphaThreshold(0.05f);
    if (heart.XinfaQua == kTopQuality)
        disc->add(playLooped("texiao/ui/zhandouli_tx01/zhandouli_tx01.ani"), {.at = {0, 20}, .z = 2});

    // A type outside the table leaves the ground without a symbol. Types count from 1, so type 4
    // reads index 3, the chop.
    if (heart.XinfaType < 1 || heart.XinfaType > std::ssize(kSymbols))
        return;
    const Symbol& symbol = kSymbols[heart.XinfaType - 1];
    for (const Stroke& stroke : symbol.strokes()) {
        Sprite* part = disc->add(sprite(symbol.picture), stroke.placement);
        part->setFlipX(stroke.mirrored);
        part->run(forever(sequence(stroke.motion, delay(kRestSeconds))));
    }
}

void HeartIcon::setHeartId(int heartId)
{
    removeAllChildren();
    // The two special ids are handled before heartRow is called for a quality. Id 0 matches no
    // branch and leaves the icon empty.
    if (heartId == kWorthlessHeartId) {
        add(sprite("icon_heart/ico_xinfa_wuyongxinfa.png"));
    } else if (heartId == kHeartFragmentId) {
        add(sprite("icon_heart/ico_xinfa_xinfasuipian.png"));
    } else if (heartId != 0) {
        add(create<HeartAnimation>(heartId));
        add(sprite(Strprintf("icon_heart/xinfa_waiquan_%03d.png", heartRow(heartId).XinfaQua)),
            {.at = {-1, 0}, .z = 3});
    }
}

} // namespace wuxia
