#pragma once

#include "base/Configuration.h"
#include "base/Subscription.h"
#include "engine/Notification.h"
#include "shell/host/Host.h"

namespace wuxia {

/// Makes this the game's host for as long as the handle lives.
Subscription useHost(Host& host);
/// One that can do nothing, while there is no other.
Host& host();

/// The platform kit's answer to a login.
struct KitLogin {
    int flag = 0;
    int userId = 0;
    std::string message;
    std::string account;
};

/// The game's side of the platform's account and payment kit.
class Cooperation : public Service<Cooperation> {
public:
    Cooperation() { LoadCooperationType(); }
    static Cooperation* GetInstance() { return instance(); }

    CooperationType type() const { return m_type; }

    /// Who finishes a payment order.
    enum class RechargeRoad {
        /// No kit is in use: the client confirms the order itself.
        Client,
        /// The host's payment kit took it.
        Kit,
        /// In kit mode, but the host could not hand the order to its kit.
        Failed,
    };

    /// These two reach the host only on the platform-kit road.
    void CooperationLogin();
    RechargeRoad CooperationRecharge(int serverId, int amount, const std::string& orderId);

    void CooperationGotRoleInfo(const RoleReport& role);
    void CooperationUpdateFullApk() { host().updateFullApk(); }
    void CooperationShowUrl(const std::string& url) { host().browserOpen(url); }

    /// The kit's answers, which the login scene listens to.
    Signal<const KitLogin&> CooperationLoginResult;
    Signal<> CooperationFailResult;
    Signal<> CooperationCancelResult;

private:
    void LoadCooperationType() { m_type = configuration::instance()->cooperationType; }

    CooperationType m_type;
};

/// What the host has told about the application; empty until then.
struct CAppInfo : Service<CAppInfo> {
    static CAppInfo* getInstance() { return instance(); }

    /// Only a name of two parts, such as "1.7", also sets the two numbers; returns whether it did.
    bool setVersionName(std::string_view name);

    std::string appName;
    std::string packageName;
    std::string versionName;
    int versionCode = 0;
    int versionMajor = 0;
    int versionMinor = 0;
};

namespace PlayVedio {
/// Hides the running scene while the host plays. Without a player the video ends at the next step.
void playTitleVideo(int videoId);
void playTitleVideoFinish();
} // namespace PlayVedio

inline constexpr Notification<> kVideoFinished{"PlayVedio::playTitleVideoFinish"};

namespace ReloginFunc {
/// Logs out: ends the connection quietly and goes straight to the login scene.
void reloginFunc();
} // namespace ReloginFunc

/// Posted first by a logout.
inline constexpr Notification<> kLoggingOut{"ReloginFunc::reloginFunc"};

} // namespace wuxia
