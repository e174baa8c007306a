#pragma once

#include "base/EasyDownload.h"
#include "shell/loading/SceneBase.h"
#include "toolkit/TouchPriorities.h"

namespace wuxia {

class Label;
class MenuItem;
class SelectServerLayer;

namespace msg {
struct LoginRequest;
}

/// What the two login roads share: the title picture, the server list and its download, and the start button.
class LoginScene : public SceneBase, public Singleton<LoginScene>, private EasyDownloadDelegateProtocol {
public:
    /// Sends the login request.
    void socketConnectSuccess();
    virtual void socketConnectFailed() { setStatus({}); }
    virtual void socketDisconnect() { setStatus({}); }

    void updateSvrSelect();
    void update(float dt) override;

protected:
    /// The controls come after the selection layer, which covers them.
    static constexpr int kControlPriority = priority::kLoginControls;

    explicit LoginScene(Point logoOffset);

    virtual void onStartPressed() = 0;
    /// The request for the connection that has just been made, all but the version.
    virtual msg::LoginRequest credentials() = 0;

    /// To the selected server; false when the attempt cannot start.
    bool connect();
    void setStatus(std::string_view status);
    void enableStart(bool enabled);
    /// Where a road adds its own controls: over the picture, under the petals and the dialogs.
    Node* form() const { return m_form; }

private:
    void buildPicture(Point logoOffset);
    void buildButtons();
    void showNotice(std::string_view notice);

    void onEnter() override;
    void onExit() override;

    void downloadServerList();
    void onProgress(int percent) override;
    void onError(EasyDownload::ErrorCode error) override;
    void onSuccess(const std::string& storageFile, bool isPackage) override;
    /// Asks again after a pause that grows with each failure.
    void retryServerList();
    void offerServers();

    Node* m_form = nullptr;
    MenuItem* m_start = nullptr;
    Label* m_status = nullptr;
    MenuItem* m_serverButton = nullptr;
    Label* m_serverName = nullptr;
    SelectServerLayer* m_servers = nullptr;
    Node* m_notice = nullptr;
    bool m_loaded = false;
    /// Of the server list, since the scene was made; the second are replies too large to be one.
    int m_failures = 0;
    int m_oversized = 0;
    EasyDownload m_download{"", ""};
};

} // namespace wuxia
