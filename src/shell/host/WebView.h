#pragma once

#include "base/Service.h"
#include "engine/graph/Node.h"

#include <string>

namespace wuxia {

class WebView;

class IWebViewDelegate {
public:
    virtual void onDisplayWebView(WebView&) {}
    virtual void onRemoveWebView(WebView&) {}
    virtual void onUpdateURL(WebView&) {}
    virtual void onShowWebView(WebView&) {}
    virtual void onHideWebView(WebView&) {}

protected:
    ~IWebViewDelegate() = default;
};

/// The handle of a web page that the host draws above the game's view.
class WebView : public Node {
public:
    WebView();
    ~WebView() override;

    /// The delegate must outlive the view.
    void setDelegate(IWebViewDelegate* delegate) { m_delegate = delegate; }
    bool isShowing() const { return m_showing; }

    /// In design points.
    void displayWebView(const std::string& url, Point topLeft, Size size);
    void updateURL(const std::string& url);
    void showWebView();
    void hideWebView();
    void removeWebView();

    /// Only tell the host: the view still counts as it did.
    void showWebViewByDelegate();
    void hideWebViewByDelegate();

private:
    void load(const std::string& url);
    void tell(void (IWebViewDelegate::*event)(WebView&));

    int m_id;
    bool m_created = false;
    bool m_showing = false;
    IWebViewDelegate* m_delegate = nullptr;
};

/// Knows the web views on screen, which would otherwise stay above a dialog of the game.
class WebViewManager : public Service<WebViewManager>, public IWebViewDelegate {
public:
    virtual ~WebViewManager() = default;

    void hidAllWebView();
    /// Brings back exactly those that were hidden.
    void showAllWebView();

    void onDisplayWebView(WebView& view) override { onShowWebView(view); }
    void onRemoveWebView(WebView& view) override { onHideWebView(view); }
    void onShowWebView(WebView& view) override;
    void onHideWebView(WebView& view) override { std::erase(m_onScreen, &view); }

private:
    std::vector<WebView*> m_onScreen;
};

} // namespace wuxia
