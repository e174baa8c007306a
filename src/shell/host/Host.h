#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string>

namespace wuxia {

/// Who is playing, for the platform's kit. Numbers are written in decimal.
struct RoleReport {
    std::string userId;
    std::string name;
    std::string level;
    std::string serverId;
    std::string serverName;
};

/// What the platform's store of secrets says of one of them.
struct StoredSecret {
    enum class State {
        Unavailable, ///< There is no store, or it cannot be reached now.
        Missing,
        Found,
    };
    State state = State::Unavailable;
    std::string value;
};

/// What the game asks of the application around it. A host overrides what it can do; the rest is skipped.
/// Its answers come back through app/HostApi.h.
class Host {
public:
    virtual ~Host() = default;

    /// A folder whose "assets" is searched before all others.
    virtual std::optional<std::string> getResSearchPath() { return {}; }
    virtual std::string getDeviceID() { return {}; }

    // The platform's account and payment kit

    /// The platform's code, in decimal.
    virtual std::string getCotype() { return {}; }
    virtual void qzLogin() {}
    /// False when the kit's payment method could not be reached.
    virtual bool qzRecharge(int /*serverId*/, int /*amount*/, const std::string& /*orderId*/) { return false; }
    virtual void gotRoleInfo(const RoleReport& /*role*/) {}
    virtual void updateFullApk() {}

    // Things shown outside the game's view. A false result means that the host cannot.

    virtual void browserOpen(const std::string& /*url*/) {}
    virtual bool playVideo(int /*videoId*/) { return false; }
    virtual void showMessageBox(const std::string& /*title*/, const std::string& /*text*/) {}

    /// Places are pixels of the surface, counted from its top-left corner.
    virtual bool displayWebView(int /*viewId*/, const Rect& /*place*/) { return false; }
    virtual bool updateURL(int /*viewId*/, const std::string& /*url*/) { return false; }
    virtual bool showWebView(int /*viewId*/) { return false; }
    virtual bool hideWebView(int /*viewId*/) { return false; }
    virtual bool removeWebView(int /*viewId*/) { return false; }

    /// A text field at that place wants typing; told again when it moves.
    virtual void showKeyboard(const Rect& /*field*/) {}
    virtual void hideKeyboard() {}

    // The platform's store of secrets, which only this application can read. Without one the game keeps its keys in
    // its private folder.

    virtual StoredSecret readSecret(const std::string& /*name*/) { return {}; }
    /// Replaces the secret of that name. False when the store could not keep it.
    virtual bool writeSecret(const std::string& /*name*/, const std::string& /*value*/) { return false; }
};

} // namespace wuxia
