#pragma once

#include "app/HostApi.h"

#include <filesystem>

namespace wuxia::desktop {

/// The desktop's secret service, through libsecret. Each state folder has secrets of its own. Without a session bus
/// there is no store: the game is not to start a bus of its own for the display.
class SecretStore {
public:
    explicit SecretStore(std::filesystem::path stateFolder) : m_folder(std::move(stateFolder)) {}

    StoredSecret read(const std::string& name);
    bool write(const std::string& name, const std::string& value);

private:
    bool isReachable();
    /// Says on the standard error stream why the store cannot be used, and gives it up for the rest of the run.
    void giveUp(std::string_view reason);

    std::filesystem::path m_folder;
    bool m_unreachable = false;
};

} // namespace wuxia::desktop
