#pragma once

#include "shell/net/Network.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Waiting.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wuxia::test {

/// A listener on loopback that never answers: the client's connection stands, and the locker takes holds.
class SilentPeer {
public:
    SilentPeer()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(m_listener, 1);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~SilentPeer() { ::close(m_listener); }
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;

    std::uint16_t port = 0;

private:
    int m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
};

/// The shell connected to a peer that never answers, so that a handler's release of the locker is a real one: without
/// a link the locker takes no holds, and a test that a reply releases it could not fail.
class ConnectedShellFixture : public ShellFixture {
protected:
    ConnectedShellFixture()
    {
        network().StartUp();
        network().ConnectSever(ServerAddress{"127.0.0.1", m_peer.port});
        EXPECT_TRUE(eventually([this] {
            driver.step();
            return network().getNetConnected();
        }));
    }

private:
    SilentPeer m_peer;
};

} // namespace wuxia::test
