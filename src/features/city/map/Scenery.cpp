/*
 * Describes the moving decoration of the three painted layers as constant tables of props, which
 * the map's layers receive through the three spans at the end. The functions before the tables
 * each build one round of a motion, and the prop code repeats that round for ever. A round must
 * therefore end where the next can begin, either by returning home or by starting with a jump
 * there. Motions that belong together keep step only because their rounds last equally long.
 */
#include "features/city/map/Scenery.h"

#include "engine/action/Actions.h"

namespace wuxia::scenery {
namespace {

using namespace act;

constexpr Point kDrift{450, 0};
constexpr float kDriftSeconds = 8;

Action driftAndReturn(Point home)
{
    // The ways out and back take 8 seconds each, the sway 1 and the pause 3: a round of 20. The
    // last move goes to the home point itself, so no jump is needed at the start.
    return sequence(spawn(fadeIn(1), moveTo(kDriftSeconds, home + kDrift)), moveBy(0.5f, {10, 0}),
                    moveBy(0.5f, {-10, 0}), spawn(moveTo(kDriftSeconds, home), sequence(delay(5), fadeOut(3))),
                    delay(3));
}

Action driftAway(Point home, float fadeOutSeconds)
{
    // The middle wait fills up the drift: with a fade-out of 3 it is 1 + 4 + 3 = 8 seconds. A
    // fade-out above 7 would make that wait negative.
    const Action fades = sequence(fadeIn(1), delay(kDriftSeconds - 1 - fadeOutSeconds), fadeOut(fadeOutSeconds));
    // The cloud ends 450 to the right, already faded out, so the jump home is not seen.
    return sequence(place(home), spawn(moveTo(kDriftSeconds, home + kDrift), fades));
}

Action cloudDrift(Point home)
{
    return sequence(driftAway(home, 2), delay(3));
}

/// The banks of mist take turns within one round of twenty seconds.
template <int kStartSecond>
Action mistDrift(Point home)
{
    // The last wait completes the twenty seconds: a start at 8 leaves 4, and a start at 12 leaves
    // 0, which makes 12 the latest start that fits.
    return sequence(delay(kStartSecond), driftAway(home, 3), delay(20 - kDriftSeconds - kStartSecond));
}

Action rainbowFade(Point)
{
    // The first round fades from full opacity, the later ones from 200, where each round ends.
    return sequence(fadeTo(5, 0), delay(20), fadeTo(5, 200));
}

Action birdFlight(Point home)
{
    // The bird fades out over the last second of its flight, so the jump back at the start of the
    // next round goes unnoticed.
    return sequence(place(home), fadeIn(0.1f), moveTo(5, home + Point{270, 130}),
                    spawn(moveTo(2, home + Point{360, 100}), sequence(delay(1), fadeOut(1))), delay(20));
}

Action sunlight(Point)
{
    // This round lasts 1 + 2 + 1 + 3 = 7 seconds, the figure that glint counts on; change both
    // together.
    return sequence(delay(1), fadeIn(2), delay(1), fadeOut(3));
}

/// Once in each round of the sunlight.
Action glint(float start, float in, float out)
{
    // The closing wait fills the round up to 7 seconds: 2, 1, 2 leaves 2, and 3, 2, 2 leaves 0.
    // The three arguments must not add up to more than 7.
    return sequence(delay(start), fadeIn(in), fadeOut(out), delay(7 - start - in - out));
}

// The scholar is two figures that take turns: one stands, the other strolls out and back.
Action scholarStands(Point)
{
    // Shown for 8 seconds and hidden for 16, which is just the time the strolling figure takes for
    // its two ways.
    return sequence(show(), delay(8), hide(), delay(16));
}

Action scholarStrolls(Point)
{
    // The first 8 seconds wait out the standing figure. The two moves cancel each other, so the
    // stroll starts from the same spot in every round, and the flip is undone before the figure
    // shows again.
    return sequence(hide(), delay(8), flipX(false), show(), moveBy(8, {180, -5}), flipX(true), moveBy(8, {-180, 5}));
}

// clang-format off
constexpr Prop kLowerFallTable[] = {{.file = "cjtexio/pubu_01/pubu_01.ani", .at = {62, 110}}};
constexpr Prop kUpperFallTable[] = {{.file = "cjtexio/pubu_02/pubu_02.ani", .at = {85, 70}}};
constexpr Prop kGlintTable[] = {
    {.file = "gradation02_6.png", .from = kTopLeft, .at = {72, -106}, .opacity = 0, .motion = [](Point) { return glint(2, 1, 2); }},
    {.file = "gradation02_6.png", .from = kTopLeft, .at = {142, -134}, .opacity = 0, .motion = [](Point) { return glint(3, 2, 2); }},
    {.file = "gradation02_6.png", .from = kTopLeft, .at = {158, -88}, .opacity = 0, .motion = [](Point) { return glint(3.5f, 1, 1); }},
};
// A prop keeps only a pointer to the span of its parts, so these spans need names and must live as
// long as the tables do.
constexpr Props kLowerFall = kLowerFallTable, kUpperFall = kUpperFallTable, kGlints = kGlintTable;

constexpr Prop kBackTable[] = {
    {.file = "gradation03_1.png", .at = {950, 209}, .scale = 1.5f},
    {.file = "gradation03_1.png", .at = {922, 259}, .scale = 2.5f},
};

constexpr Prop kMiddleTable[] = {
    {.file = "gradation03_2.png", .from = kTopLeft, .at = {820, -90}, .scale = 1.8f, .motion = driftAndReturn},
    {.file = "gradation02_1.png", .from = kCenter, .at = {30, 80}},
    {.file = "gradation02_2.png", .from = kLeft, .at = {-30, 18}, .anchor = kBottomLeft},
    {.file = "gradation03_2.png", .from = kTopLeft, .at = {0, -140}, .scale = 1.8f, .z = 1, .motion = cloudDrift},
    {.file = "gradation02_4.png", .from = kRight, .at = {-125, -160}, .anchor = kBottomRight, .parts = &kLowerFall},
    {.file = "gradation02_5.png", .from = kRight, .at = {-180, 80}, .anchor = kBottomRight, .scale = 1.7f, .motion = rainbowFade},
    {.file = "gradation02_7.png", .from = kRight, .at = {0, 105}, .anchor = kRight, .parts = &kUpperFall},
    {.file = "gradation02_2.png", .from = kRight, .at = {35, 22}, .anchor = kBottomRight},
    {.file = "bird/bird.ani", .from = kTopLeft, .at = {715, 0}, .z = -1, .motion = birdFlight},
    {.file = "gradation02_3.png", .from = kCenter, .at = {-120, 250}, .scale = 2, .opacity = 0, .motion = sunlight, .parts = &kGlints},
};

// The mist starts at opacity 0, since a bank that waits 8 or 12 seconds for its turn would
// otherwise stand in full view until its first fade.
constexpr Prop kFrontTable[] = {
    {.file = "characterModel/zcrw_dushuren_01/zcrw_dushuren_stand.ani", .from = kTopLeft, .at = {320, -270}, .motion = scholarStands},
    {.file = "characterModel/zcrw_dushuren_01/zcrw_dushuren_walk.ani", .from = kTopLeft, .at = {305, -275}, .motion = scholarStrolls},
    {.file = "characterModel/zcrw_jiugui_01/jiugui_stand_02.ani", .from = kTopLeft, .at = {590, -225}, .mirrored = true},
    {.file = "gameScene_building/kezhan2.png", .from = kTopLeft, .at = {600, -245}},
    {.file = "gradation03_3.png", .at = {80, 0}, .anchor = kBottom, .scale = 1.8f, .z = 2, .opacity = 0, .motion = mistDrift<0>},
    {.file = "gradation03_3.png", .at = {700, 0}, .anchor = kBottom, .scale = 1.8f, .z = 2, .opacity = 0, .motion = mistDrift<8>},
    {.file = "gradation03_3.png", .at = {1340, 0}, .anchor = kBottom, .scale = 1.8f, .z = 2, .opacity = 0, .motion = mistDrift<12>},
};
// clang-format on

} // namespace

// constinit has the spans set before any code runs, so other static objects cannot meet them
// empty.
constinit const Props kFront = kFrontTable;
constinit const Props kMiddle = kMiddleTable;
constinit const Props kBack = kBackTable;

} // namespace wuxia::scenery
