#pragma once

#include "shell/host/Host.h"

#include <jni.h>

namespace wuxia::jni {

/// A Java application as the host. Calls go to static methods of the bridge class that configuration.plist names, and
/// for web views to its activity. A method that is missing, or throws, counts as skipped. The bridge reaches no store
/// of secrets, so keys stay in the private folder.
class JavaHost : public Host {
public:
    /// Of the thread on which the game runs.
    explicit JavaHost(JNIEnv* env) : m_env(env) {}

    std::optional<std::string> getResSearchPath() override;
    std::string getDeviceID() override;
    std::string getCotype() override;
    void qzLogin() override;
    bool qzRecharge(int serverId, int amount, const std::string& orderId) override;
    void gotRoleInfo(const RoleReport& role) override;
    void updateFullApk() override;
    void browserOpen(const std::string& url) override;
    bool playVideo(int videoId) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

    bool displayWebView(int viewId, const Rect& place) override;
    bool updateURL(int viewId, const std::string& url) override;
    bool showWebView(int viewId) override;
    bool hideWebView(int viewId) override;
    bool removeWebView(int viewId) override;

    void showKeyboard(const Rect& field) override;
    void hideKeyboard() override;

private:
    JNIEnv* m_env;
};

} // namespace wuxia::jni
