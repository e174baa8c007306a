#pragma once

#include "demo/server/net/Link.h"

#include <chrono>

namespace wuxia::demo {

/// The game's TCP port on loopback, and the one thread on which all of the server's game code runs.
class GamePort {
public:
    struct Events {
        /// Any packet but the keep-alive's echo.
        std::function<void(Link&, MessageId, BodyView)> packet;
        /// Once for every link, and never from inside a call to it. The reason is empty unless it sent nonsense.
        std::function<void(Link&, std::string_view reason)> closed;
        std::function<void()> everySecond;
        /// Before any of what has been sent goes out: once for all that the game code sends until the loop is idle.
        /// What it does, such as saving what the replies confirm, is done before a client learns of them: what is
        /// sent after it waits for the next one, even where a write under way ends first.
        std::function<void()> beforeWriting;
        /// Tells of connections refused, and of a shortage of descriptors.
        std::function<void(std::string_view)> log;
    };

    struct Limits {
        std::chrono::milliseconds keepAliveInterval;
        /// A link silent for longer is closed.
        std::chrono::milliseconds silenceLimit;
        std::size_t maxLinks = 0;
    };

    /// Port 0 is any free one.
    GamePort(std::uint16_t port, Limits limits, Events events);
    ~GamePort();

    /// 0 when the port could not be opened.
    std::uint16_t port() const;

    /// Runs a job on the server's thread, between two events, and waits for it.
    void run(const std::function<void()>& job);

    // These are for the server's thread.
    std::vector<std::shared_ptr<Link>> openLinks() const;
    /// While it is not listening, connections are refused.
    void setListening(bool listening);

private:
    class Connection;
    struct Loop;

    std::unique_ptr<Loop> m_loop;
};

} // namespace wuxia::demo
