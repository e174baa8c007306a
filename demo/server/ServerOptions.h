#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace wuxia::demo {

class Handlers;

inline constexpr int kShippedResidents = 5;

struct ServerOptions {
    /// The resource folder that holds "config/".
    std::filesystem::path packFolder;
    /// Where accounts and uploaded logs are kept; when empty, nothing outlives the server.
    std::filesystem::path stateFolder;
    /// 0 is any free port.
    std::uint16_t gamePort = 0;
    std::uint16_t webPort = 0;
    /// Whether the debug money request is honoured.
    bool debugMoney = false;
    /// How many players of its own the world has, so that a player alone meets somebody. Those that the state folder
    /// lacks are made at the start. The shipped servers have kShippedResidents.
    int residents = 0;

    /// Seconds since 1970, asked on the server's thread; the system's clock when unset.
    std::function<std::int64_t()> clock;
    /// A random one when unset.
    std::optional<std::int64_t> seed;
    std::chrono::milliseconds keepAliveInterval = std::chrono::seconds(10);
    /// A link that sends nothing for this long, not even the echo of a keep-alive, is closed. The client gives up on a
    /// server silent for as long.
    std::chrono::milliseconds silenceLimit = std::chrono::seconds(30);
    /// Connections past this many open links are closed as they come.
    std::size_t maxLinks = 1000;
    /// How long an HTTP client may take from its connect to the end of its request's head.
    std::chrono::milliseconds webHeadPatience = std::chrono::seconds(2);
    /// Whether DemoServer::requests() keeps what arrives, passwords included.
    bool recordRequests = false;
    /// Takes the server's complaints; they go to the standard error stream when unset.
    std::function<void(std::string_view)> log;
    /// Registers the handlers and hooks; serveAllFeatures() when unset.
    std::function<void(Handlers&)> features;
};

} // namespace wuxia::demo
