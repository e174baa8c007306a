/*
 * Prices a running cool-down afresh on every update and sends the request that ends it.
 * `coolDownEnd` finds the end time in the player's data, `priceOf` turns it into ingots, and
 * `update` shows the offer or closes the dialog when the price is 0. `purchase` uses the price of
 * the last update, so the player pays what was shown.
 */
#include "shell/dialogs/CBuyCoolTime.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/MethodManager.h"
#include "protocol/messages/Build.h"
#include "protocol/messages/CoolDowns.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"

namespace wuxia {
namespace {

constexpr int kArenaPrice = 10;
constexpr int kArenaCoolDownSeconds = 300;

/// 0 when none runs.
std::int64_t coolDownEnd(BuyCoolType kind, int id)
{
    // A missing record fails the check and yields 0, which becomes a price of 0 and closes the
    // dialog.
    const auto found = [](const auto* record) { return check(record, "CBuyCoolTime failed"); };
    switch (kind) {
    case BuyCoolType::Spirit: {
        const MetaInfo* spirit = gameData().GetMetaInfo(id);
        return found(spirit) ? spirit->coolEndTime : 0;
    }
    case BuyCoolType::Method: {
        const HoldMethodInfo* method = methods().GetMethod(id);
        return found(method) ? method->levelUpEndTime : 0;
    }
    case BuyCoolType::Hill: {
        const ResourceInfo* hill = gameData().GetResourceInfo(id);
        // The end time counts only while an upgrade is under way.
        return found(hill) && hill->upgrading ? hill->endTime : 0;
    }
    case BuyCoolType::Arena: {
        // The arena stores when its cool-down began, not when it ends: a stamp of 1,000 gives
        // 1,300. Without the test for 0, no cool-down would look like one ending at 300.
        const std::int64_t start = user().arena.coolDownStamp;
        return start != 0 ? start + kArenaCoolDownSeconds : 0;
    }
    }
    failCheck("CBuyCoolTime failed");
    return 0;
}

// A price of 0 doubles as the sign that there is nothing to sell. The arena costs a flat 10; the
// other kinds are priced from their end time.
int priceOf(BuyCoolType kind, std::int64_t end)
{
    if (end == 0)
        return 0;
    return kind == BuyCoolType::Arena ? kArenaPrice : static_cast<int>(gameData().GetCoolIngot(end));
}

std::vector<SegmentAndColor> offerText(BuyCoolType kind, int id, std::int64_t end, int cost)
{
    const SegmentAndColor spend{text("querenhuafei"), kPlainText}, price{std::to_string(cost), kValueText};
    // The arena's own words and clock belong to its one cool-down, which has the id 1.
    if (kind != BuyCoolType::Arena || id != 1)
        return {spend, price, {text("yuanbaoqingchulengqueshijianma"), kPlainText}};
    return {{text("pvp_cool_time_01"), kPlainText},
            {utilString::timeTostring(gameData().GetRestTime(end)), kValueText},
            {",", kPlainText},
            spend,
            price,
            {text("pvp_cool_time_02"), kPlainText}};
}

} // namespace

void CBuyCoolTime::show(BuyCoolType kind, int id)
{
    // The immediate update fills in text and price before the first frame, and removes the dialog
    // at once if no cool-down runs.
    if (CGameSystem* system = GetGameSystemPtr())
        system->add(create<CBuyCoolTime>(kind, id))->update(0);
}

CBuyCoolTime::CBuyCoolTime(BuyCoolType kind, int id)
    : GameCommonDialog({.onConfirm = [this] { purchase(); }}), m_kind(kind), m_id(id)
{
    scheduleUpdate();
}

void CBuyCoolTime::update(float)
{
    // Looked up again each time instead of being stored, so a change in the player's data shows on
    // the next update.
    const std::int64_t end = coolDownEnd(m_kind, m_id);
    m_cost = priceOf(m_kind, end);
    // Returns at once, since removal can free the dialog and nothing after it may touch a member.
    if (m_cost == 0)
        return removeFromParent();
    setText(offerText(m_kind, m_id, end, m_cost));
    setNeedYuanbao(m_cost);
}

void CBuyCoolTime::purchase()
{
    // With too few ingots nothing is sent, yet the dialog still closes below.
    if (m_cost != 0 && user().checkResouceEnough(true, m_cost)) {
        switch (m_kind) {
        case BuyCoolType::Spirit: sendAndLock(msg::ClearSpiritCoolDown{m_id, m_cost}); break;
        case BuyCoolType::Method: sendAndLock(msg::ClearMethodCoolDown{m_id, m_cost}); break;
        // A hill technique is ended through the general work request, which needs the kind of work
        // beside the id. The arena's request takes the cost alone.
        case BuyCoolType::Hill: sendAndLock(msg::FinishWork{msg::WorkKind::HillTechnique, m_id, m_cost}); break;
        case BuyCoolType::Arena: sendAndLock(msg::ClearArenaCoolDown{m_cost}); break;
        }
    }
    removeFromParent();
}

} // namespace wuxia
