#pragma once

#include "app/HostApi.h"
#include "desktop/SecretStore.h"
#include "desktop/Window.h"

#include <map>

namespace wuxia::desktop {

/// Stands in for the phone: web pages open in the browser, videos are skipped, the platform's kit lets one fixed
/// player in, and the desktop's secret service keeps the secrets.
class DesktopHost : public Host {
public:
    DesktopHost(Window& window, const std::filesystem::path& stateFolder) : m_window(window), m_secrets(stateFolder) {}

    /// Between frames: a kit never answers from inside the call that asked it.
    void deliverAnswers();

    void qzLogin() override { m_loginAsked = true; }
    void browserOpen(const std::string& url) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

    bool displayWebView(int, const Rect&) override { return true; }
    bool updateURL(int viewId, const std::string& url) override;
    bool showWebView(int viewId) override;
    bool hideWebView(int) override { return true; }
    bool removeWebView(int viewId) override { return m_pages.erase(viewId) != 0; }

    void showKeyboard(const Rect& field) override { m_window.showKeyboard(field); }
    void hideKeyboard() override { m_window.hideKeyboard(); }

    StoredSecret readSecret(const std::string& name) override { return m_secrets.read(name); }
    bool writeSecret(const std::string& name, const std::string& value) override
    {
        return m_secrets.write(name, value);
    }

private:
    Window& m_window;
    SecretStore m_secrets;
    bool m_loginAsked = false;
    std::map<int, std::string> m_pages;
};

} // namespace wuxia::desktop
