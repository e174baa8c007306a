/*
 * Builds the frame shared by the settings' sub-windows, and the base of the two that show a web
 * page. The constructor places the page and hides it at once; showPage() and hidePage() then
 * switch it together with the window.
 */
#include "features/mainui/settings/SettingPages.h"

#include "base/Configuration.h"
#include "shell/host/WebView.h"
#include "toolkit/Layout.h"

namespace wuxia {

Node* settingFrame(std::string_view titlePicture, int menuPriority, std::function<void()> onClose,
                   const SettingFrameLayout& layout)
{
    loadAtlas("game_setting.plist");
    auto* frame = nineSlice("t_zhutikuang_001.png", {675, 412});
    frame->add(nineSlice("t_zhutikuang_002.png", {640, 327}), {.at = layout.innerAt});
    // The two calls return different pointer types, so one is cast to give the choice a common
    // type.
    frame->add(layout.plateSize ? static_cast<Node*>(nineSlice("t_zhubiaoti_002.png", *layout.plateSize))
                                : sprite("t_zhubiaoti_002.png"),
               {.at = layout.plateAt});
    frame->add(sprite(titlePicture), {.at = layout.plateAt});
    frame->add(menu(menuPriority), {.z = 5})
        ->add(button("t_guanbi_001.png", std::move(onClose)), {.at = {667, 402}, .anchor = kTopRight});
    return frame;
}

SettingWebPage::SettingWebPage(const PanelTraits& traits, const Page& page) : PanelBase(traits)
{
    auto* frame = addBoard(settingFrame(page.titlePicture, traits.touchPriority - 1, [this] { hidePage(); }));
    frame->add(nineSlice("t_zhutikuang_003.png", {614, 299}), {.at = {339, 177}});
    m_page = frame->add(create<WebView>());
    m_page->setDelegate(WebViewManager::instance());
    m_page->displayWebView(page.url, fromBottomLeft(178, 406), {604, 290});
    m_page->hideWebView();
}

void SettingWebPage::showPage()
{
    open([this] { m_page->showWebView(); });
}

void SettingWebPage::hidePage()
{
    // The page is hidden by its own call, ahead of the window, so that it does not stay up after
    // its frame has gone.
    m_page->hideWebView();
    close();
}

SettingAbout::SettingAbout() : Panel(Page{"t_wenzi_guanyu.png", configuration::instance()->aboutUrl}) {}

SettingQA::SettingQA() : Panel(Page{"t_wenzi_QA.png", configuration::instance()->qaUrl}) {}

} // namespace wuxia
