/*
 * Turns the name of a motion and a moment in time into the joints of a figure. The key poses are
 * constants, grouped by name in kMotions. For each call poseOf looks up the motion, works out
 * which two neighbouring keys the time falls between, and lets blend mix them. A looping motion
 * runs from its last key back into its first, while the others rest on their first and last keys.
 */
#include "demo/pack/art/Poses.h"

namespace wuxia::demo {

namespace {

/// Evenly spaced key poses. A motion with as many frames as keys shows each key once.
struct Motion {
    // Needs at least one pose, because poseOf takes indices modulo its size.
    std::vector<Pose> keys;
    bool loops = false;
};

const Pose kReady;
const Pose kBreath{
    .shift = {0, 2.2}, .lean = 1.5, .weaponHand = {25, -16}, .weaponAngle = -47, .freeHand = {-18, -10}, .wind = 0.3};
const Pose kLeap{{0, -26}, 6, {26, -30}, -75, {-27, -30}, {13, -36}, {-8, -28}, 0.9};
const Pose kCrouch{{0, 9}, 14, {28, -12}, -15, {-24, -16}, {16, 0}, {-16, 0}, 0.5};
const Pose kRun{{4, -2}, 20, {22, -12}, -20, {-27, -22}, {24, -7}, {-22, -10}, 1.2};
const Pose kRunOn{{4, -5}, 22, {20, -15}, -26, {-25, -16}, {-6, -13}, {8, -3}, 0.9};
const Pose kRetreat{{-4, -8}, -10, {25, -22}, -60, {-20, -20}, {16, -13}, {-12, -6}, -0.5};
const Pose kRetreatOn{{-4, -11}, -7, {25, -20}, -55, {-22, -17}, {12, -17}, {-8, -11}, -0.7};
const Pose kStruck{{-13, 3}, -22, {25, -31}, -85, {-23, -28}, {9, -7}, {-18, 0}, -0.8, 0, 0, 1};
const Pose kReeling{{-9, 5}, -12, {25, -22}, -62, {-21, -18}, {7, 0}, {-18, 0}, -0.4, 0, 0, 1};
const Pose kRaise{{-5, 2}, -8, {24, -38}, -90, {-8, -16}, {12, 0}, {-16, 0}, -0.2};
const Pose kWindUp{{-8, 1}, -15, {20, -50}, -128, {0, -20}, {13, -6}, {-16, 0}, -0.4};
const Pose kSwing{{8, 2}, 8, {30, -38}, -50, {-22, -20}, {24, -3}, {-14, 0}, 0.8, 0, 0.6};
const Pose kStrike{{18, 8}, 20, {36, -26}, 2, {-27, -26}, {36, 0}, {-12, 0}, 1.3, 0, 1};
const Pose kFollow{{17, 9}, 22, {32, -18}, 12, {-27, -24}, {36, 0}, {-12, 0}, 0.8, 0, 0.3};
const Pose kRecover{{8, 4}, 9, {27, -15}, -20, {-21, -14}, {22, 0}, {-12, 0}, 0.3};
const Pose kGather{{0, 7}, 3, {17, -22}, -88, {6, -20}, {16, 0}, {-16, 0}, 0.4, 0.5};
const Pose kCharged{{0, 8}, 0, {19, -26}, -90, {7, -24}, {17, 0}, {-17, 0}, 0.9, 0.9};
const Pose kSoar{{0, -20}, -10, {26, -46}, -100, {-27, -34}, {14, -30}, {-10, -20}, 0.7, 1};
const Pose kPeak{{4, -27}, -14, {20, -51}, -130, {-27, -30}, {20, -38}, {-8, -28}, 0.4, 1};
const Pose kUnleash{{20, 9}, 22, {37, -27}, 0, {-28, -28}, {39, 0}, {-12, 0}, 1.5, 0.8, 1.25};
// The four walking keys form one cycle. The front foot passes x = 13, 1, -11 and 0 while the back
// foot passes -13, -1, 11 and 0, so the feet trade places halfway.
const Pose kStride{{0, 1}, 3, {19, -10}, -65, {-18, -7}, {13, 0}, {-13, -1}, 0.3};
const Pose kPassing{{0, -1.5}, 3, {20, -11}, -62, {-13, -5}, {1, 0}, {-1, -6}, 0.1};
const Pose kStrideOn{{0, 1}, 3, {21, -12}, -60, {-6, -6}, {-11, -1}, {11, 0}, 0.3};
const Pose kPassingOn{{0, -1.5}, 3, {20, -11}, -62, {-13, -5}, {0, -6}, {0, 0}, 0.1};
const Pose kSalute{{0, 0}, 2, {16, -19}, -80, {9, -18}, {8, 0}, {-8, 0}, 0.2};
const Pose kProud{{0, 1}, -3, {29, -20}, -68, {-22, -11}, {13, 0}, {-13, 0}, 0.8};
const Pose kFallen{{-8, 22}, -78, {20, -12}, 60, {-14, -12}, {26, -3}, {18, 0}, 0, 0, 0, 1};

// Has to stay below the poses: constants of one file are initialised in the order they are
// written, and this map copies them.
const std::map<std::string_view, Motion> kMotions = {
    {"stand", {{kReady, kBreath}, true}},
    {"walk", {{kStride, kPassing, kStrideOn, kPassingOn}, true}},
    {"born", {{kSoar, kLeap, kCrouch, kRecover, kReady}}},
    {"for", {{kRun, kRunOn}}},
    {"back", {{kRetreat, kRetreatOn}}},
    {"beat", {{kStruck, kReeling, kBreath}}},
    {"attack", {{kRaise, kWindUp, kSwing, kStrike, kFollow, kRecover, kReady}}},
    {"skill", {{kGather, kCharged, kSoar, kPeak, kSwing, kUnleash, kFollow, kRecover, kReady}}},
    {"fall", {{kStruck, kReeling, kFallen}}},
    {"salute", {{kSalute}}},
    {"proud", {{kProud}}},
    {"leap", {{kLeap}}}};

Pose blend(Pose pose, const Pose& next, double share)
{
    // Together the two lists name every field of Pose. A field missing here would keep the earlier
    // key's value until the next key takes over.
    for (auto joint : {&Pose::shift, &Pose::weaponHand, &Pose::freeHand, &Pose::frontFoot, &Pose::backFoot})
        pose.*joint = pose.*joint + (next.*joint - pose.*joint) * share;
    // Angles are mixed as plain numbers, not by the shortest way round: halfway from -128 to -50
    // is -89.
    for (auto value : {&Pose::lean, &Pose::weaponAngle, &Pose::wind, &Pose::power, &Pose::trail, &Pose::pain})
        pose.*value = std::lerp(pose.*value, next.*value, share);
    return pose;
}

} // namespace

Pose poseOf(const Canvas& canvas)
{
    const Motion& motion = canvas.choice("pose", kMotions);
    const double count = motion.keys.size();
    // Without a loop, each key sits in the middle of its share of the time. With three keys, time
    // 0.5 gives 1.5 - 0.5 = 1, exactly the second key; the first is held until 1/6 and the last
    // from 5/6 on.
    const double position = motion.loops ? canvas.time * count : std::clamp(canvas.time * count - 0.5, 0.0, count - 1);
    const size_t index = static_cast<size_t>(position);
    // The modulo leads a loop back to its start: two keys at time 0.75 give position 1.5, halfway
    // from the second key to the first. At the end of other motions it also picks the first key,
    // but with a share of 0.
    return blend(motion.keys[index % motion.keys.size()], motion.keys[(index + 1) % motion.keys.size()],
                 position - index);
}

} // namespace wuxia::demo
