#pragma once

#include "engine/graph/Node.h"
#include "features/login/servers/ServerInfo.h"

namespace wuxia {

/// The face of one server's button: zone, name and state.
class ServerItemBtn : public Node {
public:
    ServerItemBtn(const SServerItem& item, bool newest, bool lastPlayed);
};

} // namespace wuxia
