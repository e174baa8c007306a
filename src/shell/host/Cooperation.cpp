/*
 * Passes the game's requests for login, payment, video and role reports to the current host, and
 * carries out a logout. All of them reach the host through host(), which is looked up at each
 * call, so a change made by useHost takes effect at once.
 */
#include "shell/host/Cooperation.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/director/Director.h"
#include "engine/graph/Scheduler.h"
#include "shell/net/Network.h"
#include "shell/scene/Scenes.h"

namespace wuxia {
namespace {

/// The kit counts money in tenths of the unit in which the server prices its orders.
constexpr int kKitUnitsPerPrice = 10;

Host* s_host = nullptr;

void setSceneVisible(bool visible)
{
    if (Scene* scene = runningScene())
        scene->setVisible(visible);
}

} // namespace

Subscription useHost(Host& host)
{
    // Ending the handle puts back the host that was there before, so nested handles must end in
    // reverse order.
    return Subscription([previous = std::exchange(s_host, &host)] { s_host = previous; });
}

Host& host()
{
    static Host nobody;
    return s_host ? *s_host : nobody;
}

void Cooperation::CooperationLogin()
{
    if (m_type == CooperationType::PlatformKit)
        host().qzLogin();
}

Cooperation::RechargeRoad Cooperation::CooperationRecharge(int serverId, int amount, const std::string& orderId)
{
    // Outside kit mode the host is not asked at all. In kit mode a price of 6 is sent as 60.
    if (m_type != CooperationType::PlatformKit)
        return RechargeRoad::Client;
    // A kit that lacks its payment method has not taken the order; the client must not confirm it either.
    return host().qzRecharge(serverId, static_cast<int>(std::int64_t{amount} * kKitUnitsPerPrice), orderId)
               ? RechargeRoad::Kit
               : RechargeRoad::Failed;
}

void Cooperation::CooperationGotRoleInfo(const RoleReport& role)
{
    host().gotRoleInfo(role);
    debugLog("CooperationGotRoleInfo (android)");
}

bool CAppInfo::setVersionName(std::string_view name)
{
    // The name is stored even when it is refused: "1.7" gives 1 and 7, while "1.7.2" leaves both
    // numbers as they were.
    versionName = name;
    if (std::ranges::count(name, '.') != 1)
        return false;
    versionMajor = utilString::ToInt(name);
    versionMinor = utilString::ToInt(name.substr(name.find('.') + 1));
    return true;
}

void PlayVedio::playTitleVideo(int videoId)
{
    setSceneVisible(false);
    if (host().playVideo(videoId))
        return;
    setSceneVisible(true);
    // Scheduled rather than called, so listeners hear of the end only after this function has
    // returned.
    mainScheduler().scheduleOnce(&host(), "videoEnd", 0, playTitleVideoFinish);
}

void PlayVedio::playTitleVideoFinish()
{
    debugLog("playTitleVideoFinish");
    // The scene is visible again before listeners act on the end.
    setSceneVisible(true);
    notify(kVideoFinished);
}

void ReloginFunc::reloginFunc()
{
    notify(kLoggingOut);
    network().TurnDown(true);
    goToLoginScene();
}

} // namespace wuxia
