/*
 * Copies the rows of ServerListConfig into the lists that the login scenes show, and keeps the
 * selected id. The config must be loaded before buildServerInfo runs, as later rows do not appear
 * by themselves. Each selection, the automatic one included, is saved through ServerSaveManger and
 * announced with kServerSelected.
 */
#include "features/login/servers/ServerInfo.h"

#include "base/Settings.h"

namespace wuxia {
namespace {

constexpr std::string_view kLastServerKey = "server_save";

} // namespace

ServerSaveManger::ServerSaveManger() : m_lastId(utilUserDefault::instance()->getIntegerForKey(kLastServerKey, -1)) {}

void ServerSaveManger::setLastServerID(int id)
{
    m_lastId = id;
    utilUserDefault::instance()->setIntegerForKey(kLastServerKey, id);
    // Written out at once, so the choice does not wait for a later save.
    utilUserDefault::instance()->flush();
}

void ServerInfo::buildServerInfo()
{
    // Without clearing first, a second build would list each server twice.
    Reset();
    for (const auto& [id, row] : ServerListConfig::instance()->rows()) {
        const SServerItem item{id, row.ServerNo, row.ServerName, row.FullFlag, row.NewFlag};
        m_all.push_back(item);
        if (row.RecommendFlag != 0)
            m_recommended.push_back(item);
        if (id == ServerSaveManger::instance()->getLastServerID())
            m_lastPlayed = item;
    }
    setSelectedID(preselectedId());
    m_built = true;
}

// Takes ids 1, 2 and 5, with only 2 recommended: a saved id of 4 matches no row, so 2 is chosen;
// were none recommended, it would be 5.
int ServerInfo::preselectedId() const
{
    if (m_lastPlayed)
        return m_lastPlayed->ServerId;
    if (!m_recommended.empty())
        return m_recommended.front().ServerId;
    return m_all.empty() ? 0 : m_all.back().ServerId;
}

void ServerInfo::Reset()
{
    m_all.clear();
    m_lastPlayed.reset();
    m_recommended.clear();
    m_selectedId = 0;
    m_built = false;
}

void ServerInfo::setSelectedID(int id)
{
    m_selectedId = id;
    ServerSaveManger::instance()->setLastServerID(id);
    notify(kServerSelected);
}

const ServerItemList* ServerInfo::selectedRow() const
{
    return ServerListConfig::instance()->getServerListConfigDataByID(m_selectedId);
}

} // namespace wuxia
