#pragma once

#include "demo/server/DemoServer.h"

#include <filesystem>

namespace wuxia::desktop {

/// The demo server inside this process, on free ports.
class LocalServer {
public:
    LocalServer(const std::filesystem::path& packFolder, const std::filesystem::path& stateFolder);

    bool isReady() const { return m_ready; }
    /// Holds a copy of configuration.plist with this server's addresses, and must be searched before the pack.
    const std::filesystem::path& settingsFolder() const { return m_settingsFolder; }

private:
    demo::DemoServer m_server;
    std::filesystem::path m_settingsFolder;
    bool m_ready;
};

} // namespace wuxia::desktop
