/*
 * Builds the bar that shows ingots, copper and stamina, and keeps its numbers up to date. The
 * constructor takes touch priority, top edge and stamina visibility from kHosts, lets buildSlot
 * create the slots, then fills in the player's amounts. Later changes go through SetTopInfo,
 * whether called directly, by UpdateTopInfo or by the steps of a rolling number; it stores the
 * value in shown, from which the next roll starts. A tap on a plate goes to menu_InfoPlusItem.
 */
#include "widgets/CGameTopInfo.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/LimitTables.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "shell/dialogs/GameBuyThew.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/text/CRollNumber.h"
#include "toolkit/text/StrokeLabel.h"
#include "widgets/WidgetGuideSteps.h"

namespace wuxia {
namespace {

using enum EM_GAMETOPINFO;

enum class Top { Window, DesignFrame };

struct Host {
    GameTopInfoType type;
    int touchPriority;
    Top top = Top::Window;
    bool showsStamina = true;
};

// Searched by type, so the order is free. A type without a row fails the check in hostOf and falls
// back to kMenuTouchPriority, the window's top and a visible stamina slot.
constexpr Host kHosts[] = {
    {GameTopInfoType::City, priority::kCityBar},
    {GameTopInfoType::FindHeart, priority::kHeartSearchTopBar, Top::DesignFrame},
    {GameTopInfoType::InnMode3, priority::kInnTopBar3, Top::DesignFrame},
    {GameTopInfoType::InnMode4, priority::kInnTopBar4, Top::DesignFrame},
    {GameTopInfoType::InnMode5, priority::kInnTopBar5, Top::DesignFrame},
    {GameTopInfoType::InnMode6, priority::kInnTopBar6, Top::DesignFrame},
    {GameTopInfoType::InnMode8, priority::kInnTopBar8, Top::DesignFrame},
    {GameTopInfoType::Shop, priority::kShopTopBar},
    {GameTopInfoType::User, priority::kUserPanel - 1},
    {GameTopInfoType::CampaignMap, priority::kCampaignHud},
    {GameTopInfoType::GateSelection, priority::kGateSelection - 1},
    {GameTopInfoType::Tower, priority::kTowerTopBar, Top::Window, false},
    {GameTopInfoType::TowerGate, priority::kTowerGateTopBar, Top::Window, false},
    {GameTopInfoType::TreasureBox, priority::kTowerGateTopBar, Top::Window, false},
    {GameTopInfoType::Formation, priority::kFormationTopBar},
};

struct SlotLook {
    PureNumType currency;
    const char* icon;
    /// Of the plate, from the middle of the screen.
    float offset;
    /// The guide step that points at the plus sign.
    GuideStep guideStep;
};

// Indexed by the value of EM_GAMETOPINFO, so the rows must keep that enum's order.
constexpr SlotLook kSlots[] = {
    {PureNumType::Ingots, "zhujiemian_yuanbao_001.png", -180, {}},
    {PureNumType::Copper, "ico_tongbi_003.png", 20, kMarketCopperPlus},
    {PureNumType::Stamina, "zhujiemian_jitui_001.png", 220, kBuyStaminaPlus},
};

constexpr int kPulseAction = 21199;

Host hostOf(GameTopInfoType type)
{
    const auto* host = std::ranges::find(kHosts, type, &Host::type);
    return check(host != std::end(kHosts), "type invalid") ? *host : Host{type, kMenuTouchPriority};
}

} // namespace

CGameTopInfo::CGameTopInfo(GameTopInfoType type)
{
    const Host host = hostOf(type);
    const float top = (host.top == Top::Window ? fromBarTop(0, 0) : fromTopLeft(0, 0)).y;
    auto* buttons = add(menu(host.touchPriority));
    // Stamina is built even where it is hidden, because showPlayerAmounts writes to all three
    // labels and so has to come after this loop.
    for (const EM_GAMETOPINFO slot : {Ingots, Copper, Stamina})
        buildSlot(slot, buttons, top, slot != Stamina || host.showsStamina);
    showPlayerAmounts(false);
    scheduleUpdate();
    // A claimed reward or a bought pill changes the purse while a window stands over the city.
    drawOverStills(this);
}

void CGameTopInfo::buildSlot(EM_GAMETOPINFO slot, Menu* buttons, float top, bool visible)
{
    const SlotLook& look = kSlots[static_cast<int>(slot)];
    const Point plate{screenCenter().x + look.offset, top - 28};
    // The icon's x comes from getAwardIconTerminalPos, not from the plate's offset, and the number
    // is placed from the icon. Moving a plate alone leaves both behind.
    const Point icon{getAwardIconTerminalPos(look.currency, visibleSize()).x, top - 27};

    buttons->add(button("zhujiemian_ziyuandikuang_001.png", [slot] { menu_InfoPlusItem(slot); }),
                 {.at = plate, .tag = static_cast<int>(slot), .visible = visible});
    auto* plus = add(sprite("zhujiemian_zengjia_001.png"), {.at = plate - Point{62, 0}, .visible = visible});
    add(sprite(look.icon), {.at = icon, .visible = visible});
    // Anchored at its right end, so a longer number grows to the left, away from the icon.
    findNumber(slot)->label =
        add(strokeLabel("0", 18), {.at = icon - Point{25, 0}, .anchor = kRight, .visible = visible});

    // The plus is only a sprite that marks the spot for the guide; the plate's button takes the
    // tap.
    if (look.guideStep.id != GuideId::None)
        guide().registerButton(look.guideStep, plus);
}

CGameTopInfo::Number* CGameTopInfo::findNumber(EM_GAMETOPINFO slot)
{
    // The cast turns a negative slot into a huge index, so one comparison refuses both ends.
    const auto index = static_cast<std::size_t>(slot);
    return index < m_numbers.size() ? &m_numbers[index] : nullptr;
}

void CGameTopInfo::SetTopInfo(EM_GAMETOPINFO slot, std::int64_t value, bool animate)
{
    Number* number = findNumber(slot);
    if (!check(number, "SetTopInfo failed"))
        return;
    Label* label = number->label;
    label->setText(slot == Stamina ? Strprintf("%d/%d", value, gameLimits().MaxThew)
                                   : utilString::resourcenumTostring(value));
    // A roll calls this again and again; testing for a running pulse keeps the swells from piling
    // up.
    if (animate && value != number->shown && !label->isRunningAction(kPulseAction))
        label->run(act::swell(), kPulseAction);
    number->shown = value;
}

void CGameTopInfo::UpdateTopInfo()
{
    // Changes made while the bar is hidden or m_follows is off are not queued; the next call that
    // passes reads the amounts of that moment.
    if (isVisible() && m_follows)
        showPlayerAmounts(true);
}

void CGameTopInfo::showPlayerAmounts(bool animate)
{
    SetTopInfo(Ingots, user().ingots, animate);
    SetTopInfo(Copper, user().copper, animate);
    SetTopInfo(Stamina, user().stamina, animate);
}

void CGameTopInfo::RollTopInfoNumber(EM_GAMETOPINFO slot, std::int64_t target, float seconds)
{
    const Number* number = findNumber(slot);
    if (!check(number, "RollTopInfoNumber failed"))
        return;
    auto* roller = add(create<CRollNumber>());
    // Starts from the number on display, which may differ from the player's amount.
    roller->RollScore(
        number->shown, target, seconds, [this, slot](std::int64_t value) { SetTopInfo(slot, value, true); },
        [roller] { RollNumberFinish(roller); });
}

void CGameTopInfo::FadeOutNumber(EM_GAMETOPINFO slot, std::int64_t amount)
{
    const Number* number = findNumber(slot);
    if (!check(number, "FadeOutNumber failed"))
        return;
    // Shows the gain without changing the number itself. The label's position is its right end, so
    // the gain starts there, 40 lower, then rises by 15 while it fades and removes itself.
    add(label(Strprintf("+%d", amount), 20, kGainText),
        {.at = number->label->getPosition() - Point{0, 40}, .anchor = kLeft})
        ->run(act::sequence(act::spawn(act::moveBy(0.5f, {0, 15}), act::fadeOut(0.5f)), act::removeSelf()));
}

void CGameTopInfo::menu_InfoPlusItem(EM_GAMETOPINFO slot)
{
    switch (slot) {
    case Ingots: showPanel(RecordId::Rewards, kOpenRecharge); break;
    case Copper:
        openWindow(EWindowShowId::Market);
        guide().advance(kMarketCopperPlus);
        break;
    case Stamina: BuyThew(); break;
    }
}

void BuyThew()
{
    // Finishes the guide step that buildSlot registered for the stamina plus.
    guide().finishAt(kBuyStaminaPlus);
    GameBuyThew::show();
}

} // namespace wuxia
