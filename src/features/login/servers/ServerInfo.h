#pragma once

#include "engine/Notification.h"
#include "features/login/servers/ServerListConfig.h"

#include <optional>
#include <vector>

namespace wuxia {

/// A server as the selection layer shows it.
struct SServerItem {
    int ServerId = 0;
    int ServerNo = 0;
    std::string ServerName;
    ServerState state = ServerState::Smooth;
    int NewFlag = 0;
};

inline constexpr Notification<> kServerSelected{"SceneLogIn::updateSvrSelect"};

/// The server played last, kept in the settings file.
class ServerSaveManger : public Service<ServerSaveManger> {
public:
    ServerSaveManger();

    /// -1 before the first choice.
    int getLastServerID() const { return m_lastId; }
    void setLastServerID(int id);

private:
    int m_lastId;
};

/// The servers on offer and the one that is selected. Its lists run by rising id and are built once a process.
class ServerInfo : public Service<ServerInfo> {
public:
    /// Preselects the server played last, or else the first recommended one, or else the newest.
    void buildServerInfo();
    bool isBuilt() const { return m_built; }
    void Reset();

    const std::vector<SServerItem>& all() const { return m_all; }
    const std::optional<SServerItem>& lastPlayed() const { return m_lastPlayed; }
    const std::vector<SServerItem>& recommended() const { return m_recommended; }

    /// Also makes it the server played last.
    void setSelectedID(int id);
    /// 0 before the lists are built.
    int getSelectedID() const { return m_selectedId; }
    /// Null when the list has no such server.
    const ServerItemList* selectedRow() const;

private:
    int preselectedId() const;

    std::vector<SServerItem> m_all;
    std::optional<SServerItem> m_lastPlayed;
    std::vector<SServerItem> m_recommended;
    int m_selectedId = 0;
    bool m_built = false;
};

inline ServerInfo& serverInfo()
{
    return *ServerInfo::instance();
}

} // namespace wuxia
