#include "features/mainui/settings/SettingPages.h"

#include "base/Configuration.h"
#include "shell/host/WebView.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

/// The page is hidden at first.
WebView* addPage(Node* frame, const std::string& url)
{
    frame->add(nineSlice("t_zhutikuang_003.png", {614, 299}), {.at = {339, 177}});
    auto* page = frame->add(create<WebView>());
    page->setDelegate(WebViewManager::instance());
    page->displayWebView(url, fromBottomLeft(178, 406), {604, 290});
    page->hideWebView();
    return page;
}

} // namespace

Node* settingFrame(std::string_view titlePicture, int menuPriority, std::function<void()> onClose)
{
    loadAtlas("game_setting.plist");
    auto* frame = nineSlice("t_zhutikuang_001.png", {675, 412});
    frame->add(nineSlice("t_zhutikuang_002.png", {640, 327}), {.at = {339, 177}});
    frame->add(sprite("t_zhubiaoti_002.png"), {.at = {339, 369}});
    frame->add(sprite(titlePicture), {.at = {339, 369}});
    frame->add(menu(menuPriority), {.z = 5})
        ->add(button("t_guanbi_001.png", std::move(onClose)), {.at = {667, 402}, .anchor = kTopRight});
    return frame;
}

SettingAbout::SettingAbout()
{
    Node* frame = settingFrame("t_wenzi_guanyu.png", kTraits.touchPriority - 1, [this] { HideSettingAboutPanel(); });
    m_page = addPage(addBoard(frame), configuration::instance()->aboutUrl);
}

void SettingAbout::ShowSettingAboutPanel()
{
    open([this] { m_page->showWebView(); });
}

void SettingAbout::HideSettingAboutPanel()
{
    m_page->hideWebView();
    close();
}

SettingQA::SettingQA()
{
    Node* frame = settingFrame("t_wenzi_QA.png", kTraits.touchPriority - 1, [this] { HideSettingQAPanel(); });
    m_page = addPage(addBoard(frame), configuration::instance()->qaUrl);
}

void SettingQA::ShowSettingQAPanel()
{
    open([this] { m_page->showWebView(); });
}

void SettingQA::HideSettingQAPanel()
{
    m_page->hideWebView();
    close();
}

} // namespace wuxia
