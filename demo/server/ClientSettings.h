#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace wuxia::demo {

class DemoServer;

/// Writes into `folder` a copy of the pack's configuration.plist that leads to this server, with any further changes.
bool writeClientSettings(const DemoServer& server, const std::filesystem::path& packFolder,
                         const std::filesystem::path& folder, const std::map<std::string, std::string>& changes = {});

} // namespace wuxia::demo
