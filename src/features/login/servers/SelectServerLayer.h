#pragma once

#include "shell/Singleton.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class MenuItem;
struct SServerItem;

/// The overlay of the login scenes in which the player picks a server. It starts hidden and empty.
class SelectServerLayer : public ModalLayer, public Singleton<SelectServerLayer> {
public:
    static constexpr int kTouchPriority = priority::kServerList;

    SelectServerLayer();

    /// Fills it from ServerInfo.
    void initShow();
    void ShowServerLayer() { setVisible(true); }
    void HideServerLayer() { setVisible(false); }

private:
    class ServerViewCell;

    void buildLastPlayed(const SServerItem& server);
    void buildTable(float height);
    MenuItem* serverButton(const SServerItem& server, bool lastPlayed);
    void onClickedSvrItem(int serverId);
};

} // namespace wuxia
