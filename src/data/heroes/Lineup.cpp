#include "data/heroes/Lineup.h"

#include "base/Check.h"
#include "data/UserInfo.h"
#include "data/heroes/MethodManager.h"

namespace wuxia {

msg::Lineup lineupOf(const HoldMethodInfo& method)
{
    return {.methodId = method.methodId,
            .positions = method.positions,
            .priorityRow = method.setting.priority,
            .normalRow = method.setting.normal,
            .bannedRow = method.setting.forbidden};
}

msg::AttackGate gateAttack(int fightNum, bool pendingCopy)
{
    const HoldMethodInfo* method = methods().GetCurMethod();
    return {.roleName = user().name,
            .copyId = user().campaign.copyId,
            .gateIndex = user().campaign.gateNumber,
            .pendingCopy = pendingCopy,
            .fightNum = fightNum,
            .lineup = check(method, "GetCurMethod failed") ? lineupOf(*method) : msg::Lineup{}};
}

} // namespace wuxia
