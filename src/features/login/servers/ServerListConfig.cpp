/*
 * Reads the downloaded list into a map by server id. The map's order gives the rising ids on which
 * ServerInfo and the selection layer rely. Rows are added but never removed or replaced, so a
 * pointer from getServerListConfigDataByID stays valid across later loads.
 */
#include "features/login/servers/ServerListConfig.h"

#include "base/Files.h"
#include "base/Xml.h"

namespace wuxia {
namespace {

// FullFlag is cast as it stands, so the state may match no enumerator; ServerItemBtn tests it
// before choosing an icon.
ServerItemList readRow(XmlNode item)
{
    return {
        .ServerId = item.GetIntProperty("ServerId"),
        .ServerName = item.GetStringProperty("ServerName", "unKnown"),
        .ServerNo = item.GetIntProperty("ServerNo"),
        .ServerPort = item.GetIntProperty("ServerPort"),
        .ServerIP = item.GetStringProperty("ServerIP", "127.0.0.1"),
        .NewFlag = item.GetIntProperty("NewFlag"),
        .RecommendFlag = item.GetIntProperty("RecommendFlag"),
        .FullFlag = static_cast<ServerState>(item.GetIntProperty("FullFlag")),
    };
}

} // namespace

bool ServerListConfig::loadServerListConfig(std::string_view name)
{
    CRapidxmlDoc document;
    // Returns before the map is touched, so rows from an earlier load remain.
    if (!document.Load(writablePath().append(name)))
        return false;
    for (const XmlNode item : document.root().children("Item")) {
        const ServerItemList row = readRow(item);
        m_rows.try_emplace(row.ServerId, row);
    }
    return true;
}

const ServerItemList* ServerListConfig::getServerListConfigDataByID(int id) const
{
    const auto found = m_rows.find(id);
    return found != m_rows.end() ? &found->second : nullptr;
}

} // namespace wuxia
