#pragma once

#include "base/Service.h"

#include <map>
#include <string>
#include <string_view>

namespace wuxia {

/// How busy a server is. The list may hold any other number.
enum class ServerState { Smooth, Busy, Full };

/// One row of serverList.xml.
struct ServerItemList {
    int ServerId = 0;
    std::string ServerName;
    /// The zone number shown before the name.
    int ServerNo = 0;
    int ServerPort = 0;
    std::string ServerIP;
    int NewFlag = 0;
    int RecommendFlag = 0;
    ServerState FullFlag = ServerState::Smooth;
};

/// The game servers by id, from the downloaded server list.
class ServerListConfig : public Service<ServerListConfig> {
public:
    /// Reads the file of that name in the writable folder; false when it does not parse.
    /// The first row of an id stands, also across loads.
    bool loadServerListConfig(std::string_view name);

    /// Null for an unknown id.
    const ServerItemList* getServerListConfigDataByID(int id) const;
    const std::map<int, ServerItemList>& rows() const { return m_rows; }

private:
    std::map<int, ServerItemList> m_rows;
};

} // namespace wuxia
