/*
 * Works out what the pack holds of one fighter: its table row, a reel with one animation per
 * motion, and the head picture. describeModel scales fixed measures by the look's build and passes
 * recipe texts to `parse`, so nothing is painted here. The recipes name the fighter as "@id", so
 * the cookbook behind `parse` must already know a look of that name.
 */
#include "demo/pack/script/Models.h"

#include <fmt/format.h>

namespace wuxia::demo {

namespace {

// The pose names both the animation file and the pose in the recipe. A round takes frames times
// delay: 6 * 0.16 = 0.96 for stand.
struct Motion {
    std::string_view pose;
    int frames;
    double delay;
};

constexpr Motion kMotions[] = {{"born", 5, 0.1}, {"stand", 6, 0.16},  {"for", 2, 0.05},  {"back", 2, 0.05},
                               {"beat", 3, 0.1}, {"attack", 7, 0.07}, {"skill", 9, 0.08}};

// These follow the key poses in art/Poses.cpp.
constexpr int kAttackHitFrame = 3;
// Both hit frames have to lie within their motion, which has 7 frames for attack and 9 for skill.
constexpr int kSkillHitFrame = 5;

// A figure of build 1, in points. Its feet stand at 15 % of the frame's height.
constexpr double kFrameWidth = 300;
constexpr double kFrameHeight = 240;
// This gives 36 points.
constexpr double kFeet = kFrameHeight * 0.15;
constexpr double kCentre = 58;
constexpr double kHead = 128;
constexpr int kHeadPictureSide = 110;

// A weapon that is not listed here, or no weapon, gets kQiSound.
const std::map<std::string, int> kSkillSounds = {{"sabre", 5101}, {"axe", 5101},  {"sword", 5102}, {"staff", 5104},
                                                 {"spear", 5104}, {"club", 5104}, {"dart", 5105}};
constexpr int kQiSound = 5103;
constexpr int kManDeathSound = 5111;
constexpr int kWomanDeathSound = 5112;
constexpr int kBeastDeathSound = 5113;

} // namespace

Model describeModel(const std::string& id, Arguments look, const std::string& origin,
                    const std::function<Layer(const std::string&)>& parse)
{
    const double build = look.contains("build") ? std::atof(look["build"].c_str()) : 1;
    const bool beast = look.contains("beast");
    const bool ranged = look.contains("throws");
    // Cuts off the fraction: with build 1.2 the centre of 58 becomes 69.6 and is written as 69.
    const auto points = [&](double length) { return static_cast<int>(length * build); };
    const auto text = [](auto value) { return fmt::to_string(value); };
    // The [] adds an empty entry for a missing key. That stays within this function because `look`
    // is a copy, and it comes after the contains checks, which must see the keys as given.
    const auto skillSound = kSkillSounds.find(look["weapon"]);

    Model model;
    // A look with "throws" switches both modes to 1 and names the thrown item: throws=dart gives
    // texiao/dart/dart.ani. A beast has its centre and head lowered to 70 %, so at build 1 they
    // stand at 40 and 89 instead of 58 and 128.
    model.row = {{"id", id},
                 {"hasSkillAnimation", "1"},
                 {"appearType", "2"},
                 {"appearParam", "0"},
                 {"phyMode", ranged ? "1" : "0"},
                 {"skillMode", ranged ? "1" : "0"},
                 {"hasItem", ranged ? "1" : "0"},
                 {"itemFile", ranged ? fmt::format("texiao/{0}/{0}.ani", look["throws"]) : "null"},
                 {"itemPlayMode", "1"},
                 {"beatEffectFile", "null"},
                 {"beatEffectPos", "0"},
                 {"shootPos", fmt::format("{},{}", points(45), points(kCentre))},
                 {"shootPosSkill", fmt::format("{},{}", points(45), points(kCentre))},
                 {"deadSoundEffectId", text(beast                ? kBeastDeathSound
                                            : look["sex"] == "f" ? kWomanDeathSound
                                                                 : kManDeathSound)},
                 {"skillSoundEffectId", text(skillSound == kSkillSounds.end() ? kQiSound : skillSound->second)},
                 {"phyAtkCallBackFrame", text(kAttackHitFrame)},
                 {"skillCallBackFrame", text(kSkillHitFrame)},
                 {"frameH", text(points(kFrameHeight))},
                 {"standPosY", text(points(kFeet))},
                 {"centerPosY", text(points(beast ? kCentre * 0.7 : kCentre))},
                 {"headPosY", text(points(beast ? kHead * 0.7 : kHead))},
                 {"iconOffset", "0,0"}};

    // For the id hero the atlas is characterModel/hero/hero.plist and the stand animation
    // characterModel/hero/hero_stand.ani.
    const std::string stem = fmt::format("characterModel/{0}/{0}", id);
    model.reel.atlas = stem + ".plist";
    for (const Motion& motion : kMotions)
        model.reel.animations.push_back(
            {fmt::format("{}_{}.ani", stem, motion.pose), origin, points(kFrameWidth), points(kFrameHeight),
             parse(fmt::format("figure @{} pose={} view=stage", id, motion.pose)), motion.frames, motion.delay});
    // The head picture keeps its size whatever the build.
    model.head = {fmt::format("head/{}.png", id), origin, kHeadPictureSide, kHeadPictureSide, parse("head " + id)};
    return model;
}

} // namespace wuxia::demo
