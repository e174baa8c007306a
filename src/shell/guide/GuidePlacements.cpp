/*
 * Places the guide overlay for a step by looking the step up in one table. Each row covers a range
 * of steps and names a function that finds the target, the size of the touch square and an
 * optional extra action. placeGuideStep takes the first fitting row, aims, sets up the touch area
 * and ring, runs the extra action and then shows everything. Some targets come from the hooks that
 * features fill in.
 */
#include "shell/guide/GuidePlacements.h"

#include "config/CampaignTables.h"
#include "data/city/CityRecords.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/NewbieGuidePanel.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

using enum GuideId;
using Overlay = NewbieGuidePanel&;

constexpr int kFirstCopy = 1;
constexpr int kFirstTask = 20000;
constexpr int kRightRow = 2;
constexpr int kTasksButton = 2, kFormationButton = 4, kHeroesButton = 5;

/// The fairy stands on the side of the screen that is away from the target.
struct Aim {
    Point target;
    float delay = 0;
};

template <class Result, class... Args>
Result ask(const std::function<Result(Args...)>& hook, Args... args)
{
    // An empty hook gives a default result, so a step can still be placed when its feature has
    // registered nothing. For moveToBuilding that means a default position and no delay.
    return hook ? hook(args...) : Result{};
}

// clang-format off
Aim left()           { return {}; }
Aim right()          { return {{visibleSize().width, 0}}; }
Aim rightMiddle()    { return {{visibleSize().width, visibleSize().height / 2}}; }
Aim attackButton()   { return {fromTopLeft(880, 440), 0.5f}; }
Aim resultButton()   { return {fromCenter(326, -190)}; }
Aim staminaPlus()    { return {{visibleSize().width - 292, barMargin() + 28}}; }
Aim skillIcon()      { return {ask(guide().hooks.usableSkillIconPosition)}; }
Aim leaveButton()    { return {ask(guide().hooks.campaignLeaveButtonPosition)}; }
Aim rightToggle()    { return {ask(guide().hooks.rightTogglePosition)}; }
Aim firstTaskTrace() { return {ask(guide().hooks.taskTraceButtonPosition, kFirstTask)}; }
// clang-format on

template <int Right, int Down>
Aim design()
{
    // The coordinates are template arguments because a row holds a plain function pointer that
    // takes none; each pair in the table gets a function of its own.
    return {fromTopLeft(Right, Down)};
}

template <int Button>
Aim menuButton()
{
    return {ask(guide().hooks.menuButtonPosition, Button, kRightRow)};
}

template <int Building>
Aim inCity()
{
    // Asking also starts the scrolling of the map. The position is where the building will stand
    // at the end, and the seconds become the delay before the overlay shows.
    const auto [position, seconds] = ask(guide().hooks.moveToBuilding, Building);
    return {position, seconds};
}

Aim firstCopy()
{
    const CopyConfigData* copy = CopyConfig::instance()->GetCopyConfigData(kFirstCopy);
    const Point onMap = copy ? copy->BuildCenterPos : Point{};
    // The table measures from the top left of a map whose middle is (512, 320), with y running
    // down; the screen offset has y running up. A centre at (612, 220) therefore lies 100 right of
    // and 100 above the middle of the screen.
    return {fromCenter(onMap.x - 512, 320 - onMap.y)};
}

/// The portrait of the hero whose skill the step teaches.
Aim secondGateLessonIcon()
{
    const Node* icon = guide().getButtonWithIdStep(kSecondGateSkillIcon);
    // Falls back to the right edge while no button is registered for that step.
    return icon ? Aim{icon->getWorldPosition()} : right();
}

void setArea(Overlay overlay, const Rect& area)
{
    // Sets the rectangle and the type together, so that the overlay goes by the area just given.
    overlay.setTouchRect(area);
    overlay.setTouchType(NewbieGuidePanel::TouchType::Area);
}

template <int Right, int Down, int Width, int Height>
void area(Overlay overlay)
{
    // Right and Down give the lower left corner, from which the area extends right and up:
    // area<262, 438, 457, 359> reaches from 438 to 79 below the top edge.
    setArea(overlay, {fromTopLeft(Right, Down), {Width, Height}});
}

void wholeScreen(Overlay overlay)
{
    setArea(overlay, {{}, visibleSize()});
}

void showExpGivers(Overlay)
{
    notify(kShowHeroesThatCanPassExp);
}

void flySkillMaterials(Overlay overlay)
{
    overlay.showFlyItems({fromTopLeft(71, 375), fromTopLeft(168, 375), fromTopLeft(265, 375), Point{}});
}

void flyCombineMaterials(Overlay overlay)
{
    overlay.showFlyItems({fromTopLeft(390, 109), fromTopLeft(561, 108), fromTopLeft(651, 210), fromTopLeft(298, 210)});
}

// Rows hold functions instead of points because the screen size, the hooks and the map are only
// known when the step is placed, while the table is a constant.
struct Row {
    GuideId id;
    // Both ends are included. Ranges of one guide may overlap, and then order decides: Inn lists 3
    // to 5 before 2 to 6, so steps 2 and 6 aim left and 3 to 5 right. A narrow row has to stand
    // above the wide one that it cuts into.
    int firstStep;
    int lastStep;
    Aim (*aim)();
    /// Of the square touch area around the target; 0 for none.
    float side = 0;
    // Runs after the square is set, so an area set here replaces it. The rows that do so leave
    // side at 0 and get no ring.
    void (*also)(Overlay) = nullptr;
};

/// The first row that covers a step counts.
// clang-format off
constexpr Row kRows[] = {
    {FirstGate,       1, 1,  inCity<building::kCampaign>, 100},
    {FirstGate,       2, 2,  firstCopy, 100},
    {FirstGate,       3, 3,  attackButton, 100},
    {AngerSkill,      1, 1,  skillIcon, 60},
    {FirstTask,       1, 1,  resultButton, 100},
    {FirstTask,       2, 2,  leaveButton, 100},
    {FirstTask,       3, 3,  rightToggle, 60},
    {FirstTask,       4, 4,  menuButton<kTasksButton>, 60},
    {FirstTask,       5, 5,  firstTaskTrace, 60},
    {FirstTask,       6, 6,  design<480, 370>, 0, wholeScreen},
    {FirstTask,       7, 7,  design<880, 68>, 60},
    {Inn,             1, 1,  inCity<building::kInn>, 100},
    {Inn,             3, 5,  right},
    {Inn,             2, 6,  left},
    {Equip,           1, 3,  left},
    {Strengthen,      1, 8,  left},
    {Strengthen,      9, 9,  right},
    {Hearts,          1, 1,  inCity<building::kHeartHill>, 100},
    {Hearts,          2, 2,  design<261, 535>, 100},
    {Hearts,          3, 3,  design<748, 78>, 100},
    {Hearts,          4, 6,  left},
    {Arena,           1, 1,  inCity<building::kArena>, 100},
    {Arena,           2, 2,  left, 100},
    {Merchant,        1, 1,  inCity<building::kMerchant>, 100},
    {SkillUpgrade,    1, 2,  left},
    {SkillUpgrade,    3, 3,  right},
    {SkillUpgrade,    4, 4,  left, 0, flySkillMaterials},
    {BuyStamina,      1, 1,  staminaPlus, 60},
    {Tower,           1, 1,  inCity<building::kTower>, 100},
    {Tower,           2, 2,  right, 0, area<262, 438, 457, 359>},
    {Aptitude,        1, 1,  rightToggle, 60},
    {Aptitude,        2, 2,  menuButton<kHeroesButton>, 60},
    {Aptitude,        3, 3,  right, 60, showExpGivers},
    {Methods,         1, 1,  inCity<building::kMethodHall>, 100},
    {Methods,         2, 2,  left},
    {Methods,         5, 6,  left},
    {Methods,         3, 8,  right},
    {Spirits,         1, 1,  inCity<building::kSpiritHall>, 100},
    {Spirits,         2, 2,  design<108, 463>, 100},
    {Spirits,         3, 3,  design<298, 192>, 60},
    {RankUp,          1, 3,  left},
    {Formation,       1, 1,  rightToggle, 60},
    {Formation,       2, 2,  menuButton<kFormationButton>, 60},
    {Formation,       3, 4,  right, 0, area<194, 574, 619, 577>},
    {Formation,       5, 5,  design<905, 55>, 100},
    {Formation,       6, 6,  inCity<building::kCampaign>, 100},
    {Recruit,         1, 1,  right},
    {Recruit,         2, 4,  left},
    {Combine,         3, 3,  right, 0, flyCombineMaterials},
    {Combine,         1, 7,  right},
    {HeartUpgrade,    1, 2,  right},
    {HeartUpgrade,    3, 4,  left},
    {Poem,            1, 1,  inCity<building::kSpiritHall>},
    {Poem,            3, 7,  left},
    {Poem,            2, 9,  right},
    {SecondGate,      1, 1,  left},
    {SecondGate,      4, 4,  secondGateLessonIcon},
    {SecondGate,      2, 5,  right},
    {SecondSkill,     1, 1,  right},
    {SecondSkill,     2, 2,  left},
    {AfterSecondCopy, 1, 1,  right},
    {AfterMail,       1, 1,  right},
    {Promote,         1, 1,  rightMiddle},
    {Promote,         2, 4,  right},
    {ToCampaign,      1, 1,  inCity<building::kCampaign>},
    {Advice,          1, 2,  right},
    {Market,          5, 5,  inCity<building::kHeartHill>},
    {Market,          1, 6,  right},
    {HeroCare,        1, 1,  rightMiddle},
    {HeroCare,        2, 4,  right},
    {AfterFourthCopy, 1, 2,  right},
    {Mail,            1, 13, right},
    {NextGate,        1, 5,  right},
    {AfterPromote,    1, 1,  right},
    {AfterCombine,    1, 3,  right},
};
// clang-format on

} // namespace

void placeGuideStep(NewbieGuidePanel& overlay, GuideStep at)
{
    const auto row = std::ranges::find_if(kRows, [at](const Row& each) {
        return each.id == at.id && each.firstStep <= at.step && at.step <= each.lastStep;
    });
    // Step 0, a guide that is current but not yet shown, matches no row, and neither does a step
    // missing from the table. The overlay is then left untouched and nothing is shown.
    if (row == std::end(kRows))
        return;

    // Called once and its result kept, since for a building the call sets the map moving.
    const auto [target, delay] = row->aim();
    overlay.setTargetPos(target);
    if (row->side > 0) {
        const Size size{row->side, row->side};
        // A side of 100 around the target (300, 200) gives a square from (250, 150) to (350, 250).
        setArea(overlay, {target - size.center(), size});
        overlay.setCircleParams({.show = true, .at = target});
    }
    if (row->also)
        row->also(overlay);
    // Comes last, when target, area and ring are set. The delay lets a moving map come to rest
    // first.
    overlay.showAllThing(delay);
}

} // namespace wuxia
