/*
 * Starts the demo server and writes the client's settings for it; m_ready is declared last because
 * its initialiser uses the server and the folder.
 */
#include "desktop/LocalServer.h"

#include "demo/server/ClientSettings.h"

namespace wuxia::desktop {

LocalServer::LocalServer(const std::filesystem::path& packFolder, const std::filesystem::path& stateFolder)
    : m_server({.packFolder = packFolder, .stateFolder = stateFolder / "server", .residents = demo::kShippedResidents}),
      m_settingsFolder(stateFolder / "demo"),
      m_ready(m_server.listening() && demo::writeClientSettings(m_server, packFolder, m_settingsFolder))
{}

} // namespace wuxia::desktop
