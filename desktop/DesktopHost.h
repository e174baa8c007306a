#pragma once

#include "app/HostApi.h"
#include "desktop/Window.h"

#include <map>

namespace wuxia::desktop {

/// Stands in for the phone: web pages open in the browser, videos are skipped, and the platform's kit lets one fixed
/// player in.
class DesktopHost : public Host {
public:
    explicit DesktopHost(Window& window) : m_window(window) {}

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

private:
    Window& m_window;
    bool m_loginAsked = false;
    std::map<int, std::string> m_pages;
};

} // namespace wuxia::desktop
