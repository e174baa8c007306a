/*
 * Answers the game's requests to its host through SDL: a login is noted and answered between
 * frames, and a web view is an address kept until it is shown.
 */
#include "desktop/DesktopHost.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

namespace wuxia::desktop {

void DesktopHost::deliverAnswers()
{
    // Clears the flag before the call, so a login asked for during the answer waits for the next
    // round.
    if (std::exchange(m_loginAsked, false))
        hostApi::kitLoginSucceeded(1, "desktop", "");
}

void DesktopHost::browserOpen(const std::string& url)
{
    // Any other scheme could start a program or show a local file.
    if (url.starts_with("http://") || url.starts_with("https://"))
        SDL_OpenURL(url.c_str());
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& text)
{
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "wuxia: %s: %s\n", title.c_str(), text.c_str());
}

bool DesktopHost::updateURL(int viewId, const std::string& url)
{
    m_pages[viewId] = url;
    return true;
}

bool DesktopHost::showWebView(int viewId)
{
    // A view without an address gives an empty string here, which browserOpen() ignores.
    browserOpen(m_pages[viewId]);
    return true;
}

} // namespace wuxia::desktop
