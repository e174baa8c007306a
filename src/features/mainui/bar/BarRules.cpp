/*
 * Holds the menu bar's rules as data and small functions without state of their own. The kRules
 * table gives each button its image, its visibility, its red point and its countdown, and the
 * Check functions look a button up there and ask the live game data on every call. The order of
 * the table is also the order of the buttons within a group, while the group itself follows from
 * the order of the enumerators. The functions at the end compute the angles, times and places that
 * the folding code uses.
 */
#include "features/mainui/bar/BarRules.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/ContestTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/contests/ActivityEntranceInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "data/rewards/RewardManager.h"
#include "data/rewards/TaskManager.h"
#include "data/social/FriendManager.h"
#include "data/social/MailManager.h"
#include "engine/director/Director.h"
#include "protocol/messages/Rewards.h"
#include "toolkit/Layout.h"

#include <cmath>

namespace wuxia {
namespace {

using Feature = OpenNewButtonType;

// Red points start at level 5; up to level 4 CheckButtonRedTip returns false without asking the
// rule.
constexpr int kLastLevelWithoutRedPoints = 4;
constexpr float kFanStep = 25;
/// The right row's buttons, downwards from the top of the bars: the first a step below this, each next a step lower.
constexpr float kRightRowStart = 50;
constexpr float kRightRowStep = 80;

bool always()
{
    return true;
}

bool never()
{
    return false;
}

template <Feature feature>
bool isOpen()
{
    return uiButtons().getIsUiButtonOpened(feature);
}

int secondsToMelee()
{
    return PlayerFightConf::instance()->GetPlayerFightStartLastTime(gameData().GetServerTime());
}

int secondsToBoss()
{
    return BossStartConfig::instance()->GetBossStartLastTime(gameData().GetServerTime());
}

std::int64_t secondsToOnlineBox()
{
    return user().onlineReward.GetLastAwardTime();
}

bool CheckPvpButton()
{
    // The button shows while the fight runs or its start is still ahead. The running state is
    // asked separately because the remaining seconds are negative once the start has passed.
    // CheckBossButton works the same way.
    return isOpen<Feature::Boss>() && (meleeFight().getMeleeState() == MeleeState::Running || secondsToMelee() >= 0);
}

bool CheckBossButton()
{
    return isOpen<Feature::Boss>() && (user().boss.state == BossState::Attackable || secondsToBoss() >= 0);
}

bool CheckTiliButton()
{
    return user().staminaGiftWaiting;
}

std::string countdown(std::int64_t seconds, std::string_view dueKey)
{
    // Zero seconds is still printed as a time; only a negative value switches to the text of
    // dueKey.
    return seconds < 0 ? std::string(text(dueKey)) : utilString::timeTostring(seconds);
}

// A rule without isRed has no red point, and one without timer gives an empty countdown. isVisible
// has no default and must be given, because CheckButtonVisible calls it unchecked.
struct Rule {
    BarButton button;
    const char* image;
    bool (*isVisible)();
    bool (*isRed)() = never;
    std::string (*timer)() = nullptr;
};

using enum BarButton;

// clang-format off
constexpr Rule kRules[] = {
    {Melee, "zhujiemian_ico_008.png", CheckPvpButton, never, [] { return countdown(secondsToMelee(), "jinxingzhong"); }},
    {Boss, "zhujiemian_ico_001.png", CheckBossButton, never, [] { return countdown(secondsToBoss(), "jinxingzhong"); }},
    {OnlineBox, "zhujiemian_ico_015.png", [] { return user().onlineReward.GetCurAwardId() > 0; },
        [] { return secondsToOnlineBox() < 0; }, [] { return countdown(secondsToOnlineBox(), "kelingqu"); }},
    {FreeStamina, "zhujiemian_ico_jitui.png", CheckTiliButton},
    {Recharge, "zhujiemian_ico_013.png", always, [] { return rewards().getCurrReward() != EGetRewardType::None; }},

    {Settings, "zhujiemian_ico_020.png", always},
    {Activities, "zhujiemian_ico_014.png", always},
    {Entrances, "zhujiemian_ico_006.png", isOpen<Feature::Boss>, [] { return entrances().isAnyEntranceReadyOrStart(); }},
    {Friends, "zhujiemian_ico_005.png", isOpen<Feature::Friend>, [] { return friends().getIsShowRedPoint(); }},
    {Mail, "zhujiemian_ico_012.png", always, [] { return mailbox().getNotReadMailCount() > 0; }},
    {SignIn, "zhujiemian_ico_007.png", always,
        [] { return user().signIn.signState != msg::SignInCalendar::kSignedBefore; }},

    // Nothing else opens the guild, and the announcement of its opening flies to this button.
    {Guild, "zhujiemian_ico_002.png", isOpen<Feature::Gang>},
    {DailyTasks, "zhujiemian_ico_010.png", isOpen<Feature::Daily>, [] { return dailyTasks().getIsCanOpenBox(); }},
    {Tasks, "zhujiemian_ico_009.png", always, [] { return tasks().GetTaskToShow() > 0; }},
    {Bag, "zhujiemian_ico_003.png", isOpen<Feature::Good>, [] { return pack().IsPackFull(); }},
    {Formation, "button_kuaijie_20.png", always, [] { return methods().MethodLastHeroNum() > 0; }},
    {Heroes, "zhujiemian_ico_011.png", always, [] { return heroes().getIsShowRedPoint(); }},
};
// clang-format on

const Rule* findRule(BarButton button)
{
    return findElementBy(kRules, &Rule::button, button);
}

} // namespace

BarGroup groupOf(BarButton button)
{
    // Relies on BarButton declaring the top row first, then the fan from Settings on, then the row
    // from Guild on. Mail, for example, is not below Settings but is below Guild, so it belongs to
    // the fan. A new button has to be declared within its group's range.
    return button < Settings ? BarGroup::TopRow : button < Guild ? BarGroup::LeftFan : BarGroup::RightRow;
}

std::vector<BarButton> buttonsOf(BarGroup group)
{
    std::vector<BarButton> buttons;
    // Keeps the table's order, so moving a rule within its group changes what findBarButton
    // returns for a given type.
    for (const Rule& rule : kRules)
        if (groupOf(rule.button) == group)
            buttons.push_back(rule.button);
    return buttons;
}

std::optional<BarButton> findBarButton(int type, int kind)
{
    // kind is cast without a check. A value that is no group matches no rule, so the list is empty
    // and the result is nullopt.
    const std::vector<BarButton> buttons = buttonsOf(BarGroup{kind});
    const BarButton* button = findElement(buttons, type);
    return button ? std::optional(*button) : std::nullopt;
}

std::optional<BarButton> getButtonAndTypeWithOpenNewButtonType(OpenNewButtonType feature)
{
    switch (feature) {
    case Feature::Good: return Bag;
    case Feature::Daily: return DailyTasks;
    case Feature::Friend: return Friends;
    case Feature::Gang: return Guild;
    // Features such as Pvp that live in a building have no button here and give an empty result
    // without complaint. The check reports only values outside the range from Good to Gang.
    default: check(feature >= Feature::Good && feature <= Feature::Gang, "openNewbuttonType invalid"); return {};
    }
}

std::string_view GetButtonFile(BarButton button)
{
    const Rule* rule = findRule(button);
    return check(rule, "GetButtonFile failed") ? rule->image : "";
}

bool CheckButtonVisible(BarButton button)
{
    const Rule* rule = findRule(button);
    return check(rule, "CheckButtonVisible failed") && rule->isVisible();
}

bool CheckButtonRedTip(BarButton button)
{
    const Rule* rule = findRule(button);
    // A button without a rule simply has no red point; this lookup does not report it, unlike
    // those for the image and the visibility.
    return rule && user().level > kLastLevelWithoutRedPoints && rule->isRed();
}

std::string CheckButtonTimer(BarButton button)
{
    const Rule* rule = findRule(button);
    return rule && rule->timer ? rule->timer() : "";
}

bool comesWithTime(BarButton button)
{
    // The visibility of these three turns with the clock or with a gift flag that its message
    // handler sets without notifying the bar.
    return button == Melee || button == Boss || button == FreeStamina;
}

float GetLExpandEndAngle(int count, int index)
{
    // Spreads the buttons evenly around angle 0, the first at the largest angle. Five buttons
    // stand at 50, 25, 0, -25 and -50; two stand at 12.5 and -12.5.
    return kFanStep * (static_cast<float>(count - 1) / 2 - static_cast<float>(index));
}

float GetLExpandBeganAngel(int, int index)
{
    // Folded buttons keep the same 25 degree spacing: -90, -115, -140 and so on. In a fan of five
    // each therefore turns by the same 140 degrees, and the fan moves as one piece. The count
    // plays no part.
    return -90 - kFanStep * static_cast<float>(index);
}

float GetLExpandTime(float from, float to)
{
    // A constant speed of 150 degrees in 0.3 s, in either direction, so a swing cut short returns
    // in proportionally less time.
    return std::abs(to - from) * 0.3f / 150;
}

Point GetRExpandEndPos(int count, int index)
{
    // Counts from the bottom: the highest index is at the top. In a row of four, index 3 lies 50 +
    // 80 = 130 below the top of the bars and index 0 lies 50 + 320 = 370 below it.
    return fromBarTop(visibleSize().width - 49, kRightRowStart + kRightRowStep * static_cast<float>(count - index));
}

float GetRExpandStripHeight(float toggleHeight, int count)
{
    // Half the toggle plus 88 for each button, a little more than the 80 between buttons. A toggle
    // 60 high with four buttons gives 30 + 352 = 382.
    return toggleHeight / 2 + 88 * static_cast<float>(count);
}

Point GetTaskButtonPos(int index)
{
    // Measured from the top of the screen, not of the bars: index 0 is 150 down and index 2 is 300
    // down.
    return {visibleSize().width - 54, visibleSize().height - static_cast<float>(150 + 75 * index)};
}

} // namespace wuxia
