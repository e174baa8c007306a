/*
 * Pays the player's salary, announces a newly made role to the whole realm and accepts fault
 * reports without acting on them. The salary is guarded by a time stored in the player's own
 * record, which is moved forward with each payment. The announcement hangs on the sending of
 * CreateRoleReply, so the code that makes roles need not know of it.
 */
#include "config/PlayerTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Feedback.h"
#include "protocol/messages/Notices.h"
#include "protocol/messages/User.h"

namespace wuxia::demo {
namespace {

constexpr int kWelcomeText = 8006;

/// Once a day.
void paySalary(Session& session, const msg::TakeSalary&)
{
    msg::CharacterInfo& user = session.player.user;
    const BanneretConfigData* level = session.table<BanneretConfig>().find(user.level);
    const VipConfigData* vip = session.table<VipConfig>().find(user.vipLevel);
    // The stored time is the first moment at which pay is allowed again, and a time equal to now
    // already passes.
    if (!level || !vip || user.salaryTime > session.now())
        return session.refuse<msg::TakeSalaryReply>(kNotAllowed);

    user.copper += vip->salaryFor(*level);
    user.salaryTime = nextMidnight(session.now());
    countDailyTask(session, DailyTask::TakeSalary);
    session.send(msg::TakeSalaryReply{.copper = user.copper, .salaryTime = user.salaryTime});
}

void welcome(Session& session, const msg::CreateRoleReply& reply)
{
    // The hook is tied to the reply's type, not to its outcome, so a failed creation has to be
    // dropped here.
    if (reply.result != msg::kSuccess)
        return;
    session.realm().broadcast(
        msg::RollingNotice{.textId = kWelcomeText, .time = session.now(), .items = {{.name = reply.role.name}}});
}

} // namespace

void servePlayer(Handlers& handlers)
{
    handlers.on<msg::TakeSalary>(Opens::fromStart("the player's panel"), paySalary);
    handlers.afterSending<msg::CreateRoleReply>(welcome);
    // Nobody reads the demo's reports.
    const Opens settings = Opens::fromStart("the settings' report of a fault");
    handlers.on<msg::FeedbackTitle>(settings, [](Session&, const msg::FeedbackTitle&) {});
    handlers.on<msg::FeedbackText>(settings, [](Session&, const msg::FeedbackText&) {});
}

} // namespace wuxia::demo
