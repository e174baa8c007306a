/*
 * Shows the login picture, fetches the server list and opens the way to a connection. The
 * constructor starts the download, update polls it in each tick, and the result comes back through
 * onError or onSuccess; a failure schedules another try with a growing pause. Once the list is
 * loaded and the scene is shown, offerServers enables the buttons and the polling ends. Connecting
 * has two steps: connect opens the socket to the chosen server, and socketConnectSuccess sends the
 * login request.
 */
#include "features/login/LoginScene.h"

#include "base/Check.h"
#include "base/Configuration.h"
#include "base/Files.h"
#include "base/Log.h"
#include "features/login/LeafAni.h"
#include "features/login/VersionUpdate.h"
#include "features/login/servers/SelectServerLayer.h"
#include "features/login/servers/ServerInfo.h"
#include "protocol/messages/Login.h"
#include "shell/net/Messages.h"
#include "shell/net/Network.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"

#include <algorithm>
#include <cmath>

namespace wuxia {
namespace {

// The leading slash joins it to the web address in downloadServerList; the same string also names
// the stored file when the list is read.
constexpr std::string_view kServerListFile = "/serverList.xml";
/// How long the server list may take before the player hears that the game waits for it.
constexpr float kPatientWait = 2;
/// The pause before asking again for a server list that failed, doubled at each failure up to the longest.
constexpr float kFirstRetryPause = 0.5f;
constexpr float kLongestRetryPause = 8;
/// A reply too large to be a list is no passing fault, and each costs the player its whole bound of data: it is asked
/// for again after longer pauses.
constexpr float kFirstOversizedPause = 15;
constexpr float kLongestOversizedPause = 600;

} // namespace

LoginScene::LoginScene(Point logoOffset) : SceneBase(sceneState::Login)
{
    loadAtlases({"login/login_scene.plist", "scale9sprite.plist", "gameSystem.plist"});
    buildPicture(logoOffset);
    m_status = add(label("", 26), {.at = fromCenter(0, -110)});
    buildButtons();
    m_form = add(group());
    add(create<LeafAni>());
    m_servers = add(create<SelectServerLayer>(), {.z = 1});
    // Each login scene reads the sound table afresh.
    musicPlayer().loadMusicResource();
    add(create<VersionUpdate>());
    m_notice = add(group(), {.at = screenCenter(), .z = 1, .visible = false});

    observe(kServerSelected, [this] { updateSvrSelect(); });
    // Runs once, and stays silent if the list has arrived by then. The notice is hidden again by
    // offerServers.
    scheduleOnce("patience", kPatientWait, [this] {
        if (!m_loaded)
            showNotice(text("zhengzailianjie"));
    });
    scheduleUpdate();
    // The delegate is set before the first request, so that its result has a receiver.
    m_download.setDelegate(this);
    downloadServerList();
}

void LoginScene::buildPicture(Point logoOffset)
{
    add(sprite("login/denglu_05.jpg"), {.at = screenCenter()});
    add(sprite("login/denglu_biankuang_01.png"), {.at = fromCenter(0, -282), .anchor = kTop});
    add(sprite("login/denglu_biankuang_01.png"), {.at = fromCenter(0, 282), .anchor = kBottom})->setFlipY(true);
    add(sprite("denglu_logobeijing_002.png"), {.at = screenCenter() + logoOffset});
}

void LoginScene::buildButtons()
{
    auto* buttons = add(menu(kControlPriority));
    m_start = buttons->add(button("denglu_kaishi_001.png", [this] { onStartPressed(); }), {.at = fromCenter(0, -195)});
    m_serverButton =
        buttons->add(button(
                         {"fuwuqi_di.png", {272, 73}}, [this] { m_servers->ShowServerLayer(); }, Press::Still),
                     {.at = fromCenter(345, -215)});
    // Both stay off until offerServers runs with a loaded list.
    m_start->setEnabled(false);
    m_serverButton->setEnabled(false);

    m_serverName = add(label("", 18), {.at = fromCenter(335, -215), .anchor = kRight});
    add(label(text("dianjixuanqu"), 18, kValueText), {.at = fromCenter(355, -215), .anchor = kLeft});
}

// Clears the former notice first, so texts do not pile up. The box takes its width from the words,
// 200 wide giving 280, and the words are drawn above it by their z although they are added first.
void LoginScene::showNotice(std::string_view notice)
{
    m_notice->removeAllChildren();
    auto* words = m_notice->add(label(notice, 25, kBlack), {.z = 1});
    auto* box = m_notice->add(nineSlice("t_tishixinxi_001.png"));
    box->setContentSize({words->getWidth() + 80, box->getHeight()});
    m_notice->setVisible(true);
}

void LoginScene::onEnter()
{
    musicPlayer().playMusic(sound::kLoginMusic);
}

void LoginScene::onExit()
{
    musicPlayer().stopMusic();
}

// The download makes progress only through this poll. Loading may finish while the scene is not
// shown, so both conditions are tested; unscheduling makes sure that offerServers runs once, and
// it ends the polling too.
void LoginScene::update(float /*dt*/)
{
    m_download.poll();
    if (m_loaded && isShown()) {
        unscheduleUpdate();
        offerServers();
    }
}

void LoginScene::downloadServerList()
{
    debugLog("fetching the server list");
    m_download.setPackageUrl(configuration::instance()->updateVersionWeb + std::string(kServerListFile),
                             writablePath());
    m_download.update();
}

void LoginScene::onProgress(int percent)
{
    debugLog("onProgress:%d", percent);
}

// An oversized reply is counted before the retry is planned, because retryServerList picks its row
// of pauses by that count.
void LoginScene::onError(EasyDownload::ErrorCode error)
{
    debugLog("onError:%d", error);
    if (error == EasyDownload::ErrorCode::TooLarge)
        ++m_oversized;
    retryServerList();
}

// A result that comes after a list is loaded is ignored. A file that arrives but cannot be read as
// a list counts as a failure and is fetched again.
void LoginScene::onSuccess(const std::string& storageFile, bool isPackage)
{
    debugLog("onSuccess:%s,%d", storageFile, isPackage);
    if (m_loaded)
        return;
    m_loaded = ServerListConfig::instance()->loadServerListConfig(kServerListFile);
    if (!m_loaded)
        retryServerList();
}

// Ordinary failures wait 0.5, 1, 2, 4 and then 8 seconds each time. Once a reply has been too
// large, the pauses run 15, 30, 60 and so on up to 600. The count is one ahead there, hence the
// minus 1.
void LoginScene::retryServerList()
{
    const auto doubled = [](float first, int times, float longest) {
        // Capping the exponent at 16 changes no result, as 0.5 doubled 16 times is already 32768
        // and far beyond the longest pause; it keeps the power finite after many failures.
        return std::min(first * std::exp2(static_cast<float>(std::min(times, 16))), longest);
    };
    // A server that fails at once would otherwise be asked again in every frame, for as long as it fails.
    const float pause = m_oversized > 0 ? doubled(kFirstOversizedPause, m_oversized - 1, kLongestOversizedPause)
                                        : doubled(kFirstRetryPause, m_failures, kLongestRetryPause);
    ++m_failures;
    scheduleOnce("retry", pause, [this] { downloadServerList(); });
}

// The server data is shared and may already be built when this scene opens; then only the name has
// to be shown. Otherwise it is built here, before initShow and the test for an empty list use it.
void LoginScene::offerServers()
{
    if (serverInfo().isBuilt())
        updateSvrSelect();
    else
        serverInfo().buildServerInfo();
    m_servers->initShow();
    m_notice->setVisible(false);
    m_start->setEnabled(true);
    // Only a choice closes the selection layer.
    m_serverButton->setEnabled(!serverInfo().all().empty());
}

// Without a selected row the label keeps its former text.
void LoginScene::updateSvrSelect()
{
    if (const ServerItemList* server = serverInfo().selectedRow(); check(server, "SceneLogIn::updateSvrSelect err"))
        m_serverName->setText(server->ServerName);
}

// True means only that the attempt has started. Without a selected server the address stays empty
// and is passed on so.
bool LoginScene::connect()
{
    std::optional<ServerAddress> address;
    if (const ServerItemList* server = serverInfo().selectedRow())
        address = {server->ServerIP, static_cast<std::uint16_t>(server->ServerPort)};
    const bool started = network().ConnectSever(address);
    if (!started)
        network().traced("sock connect failed");
    return started;
}

// The version numbers are written after credentials has filled the request, so they replace
// whatever it put there.
void LoginScene::socketConnectSuccess()
{
    msg::LoginRequest request = credentials();
    request.versionMajor = configuration::instance()->majorVersion;
    request.versionMinor = configuration::instance()->minorVersion;
    send(request);
}

void LoginScene::setStatus(std::string_view status)
{
    m_status->setText(status);
}

void LoginScene::enableStart(bool enabled)
{
    m_start->setEnabled(enabled);
}

} // namespace wuxia
