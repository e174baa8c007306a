#pragma once

#include "base/Service.h"

#include <string>

namespace wuxia {

/// How the player logs in. The file may hold any other number, which leads to no login scene.
enum class CooperationType { Account = 0, PlatformKit = 1 };

/// What configuration.plist says about this build and platform.
struct configuration : Service<configuration> {
    configuration();

    bool showsPortal() const { return showdravo == 1; }

    /// The host's bridge class, as a JNI class path.
    std::string android_packagename;
    CooperationType cooperationType = CooperationType::Account;
    int majorVersion = 1;
    int minorVersion = 1;

    /// The base URL of the server list.
    std::string updateVersionWeb;
    /// Where packed logs are posted.
    std::string updateLogWeb;

    std::string aboutUrl;
    std::string qaUrl;
    int showdravo = 0;
    /// What the portal button opens.
    std::string Urldravo;

    int cheatType = 0;
    /// 1 shows the network debug layer.
    int debugViewConfig = 0;
};

/// The switch for the debug aids; off until it has been loaded.
class Cheat : public Service<Cheat> {
public:
    void loadCheatConfig() { m_on = configuration::instance()->cheatType == 1; }
    bool isOn() const { return m_on; }

private:
    bool m_on = false;
};

} // namespace wuxia
