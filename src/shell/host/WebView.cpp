/*
 * Drives web pages that the host draws, each addressed by the id its view took at construction. A
 * view passes a request to the host and then tells its delegate; a call that the host reports as
 * not done is merely logged, so flags and events move on regardless. A manager set as delegate
 * builds its list of views on screen from those events.
 */
#include "shell/host/WebView.h"

#include "base/Log.h"
#include "engine/director/Director.h"
#include "shell/host/Cooperation.h"

namespace wuxia {
namespace {

int theNextViewId = 0;

void logUnless(bool hostDidIt, std::string_view line)
{
    if (!hostDidIt)
        debugLog(line);
}

} // namespace

WebView::WebView() : m_id(theNextViewId++) {}

WebView::~WebView()
{
    // The delegate hears of this removal too, so a manager drops its pointer before the view is
    // gone.
    if (m_created)
        removeWebView();
}

void WebView::displayWebView(const std::string& url, Point topLeft, Size size)
{
    if (m_created)
        removeWebView();

    const Point corner = director().worldToPixel(topLeft);
    const Size pixels = size * director().getViewScale();
    // Whole pixels go to the host: at a view scale of 1.5, a width of 101 becomes 151.5 and is
    // sent as 151.
    const Rect place{std::trunc(corner.x), std::trunc(corner.y), std::trunc(pixels.width), std::trunc(pixels.height)};
    logUnless(host().displayWebView(m_id, place), "jni:displayWebView  function not exist");
    load(url);
    m_created = m_showing = true;
    tell(&IWebViewDelegate::onDisplayWebView);
}

void WebView::updateURL(const std::string& url)
{
    load(url);
    tell(&IWebViewDelegate::onUpdateURL);
}

void WebView::showWebView()
{
    showWebViewByDelegate();
    m_showing = true;
    tell(&IWebViewDelegate::onShowWebView);
}

void WebView::hideWebView()
{
    hideWebViewByDelegate();
    m_showing = false;
    tell(&IWebViewDelegate::onHideWebView);
}

void WebView::removeWebView()
{
    logUnless(host().removeWebView(m_id), "jni:removeWebView function not exist");
    m_created = m_showing = false;
    tell(&IWebViewDelegate::onRemoveWebView);
}

void WebView::showWebViewByDelegate()
{
    logUnless(host().showWebView(m_id), "jni:showWebView function not exist");
    debugLog("WebView::showWebView");
}

void WebView::hideWebViewByDelegate()
{
    logUnless(host().hideWebView(m_id), "jni:hideWebView function not exist");
}

void WebView::load(const std::string& url)
{
    logUnless(host().updateURL(m_id, url), "jni:updateURL function not exist");
}

void WebView::tell(void (IWebViewDelegate::*event)(WebView&))
{
    if (m_delegate)
        (m_delegate->*event)(*this);
}

void WebViewManager::hidAllWebView()
{
    // Uses the call that raises no event: hideWebView would reach onHideWebView, which erases from
    // this list during the walk and leaves showAllWebView nothing to bring back.
    std::ranges::for_each(m_onScreen, &WebView::hideWebViewByDelegate);
}

void WebViewManager::showAllWebView()
{
    std::ranges::for_each(m_onScreen, &WebView::showWebViewByDelegate);
}

void WebViewManager::onShowWebView(WebView& view)
{
    // A view displayed and then shown is reported twice; dropping the old entry first keeps it
    // listed once.
    std::erase(m_onScreen, &view);
    m_onScreen.push_back(&view);
}

} // namespace wuxia
