#pragma once

#include "base/Random.h"
#include "config/LimitTables.h"
#include "demo/server/net/Link.h"
#include "demo/server/state/Player.h"
#include "protocol/ClientCrypt.h"

namespace wuxia::demo {

class Realm;

/// What a handler works with: one player, the way to their client, and the server's tables, clock and dice.
/// Every account has one for the server's whole life; sending to a player who is away does nothing.
class Session {
public:
    explicit Session(Realm& realm) : m_realm(realm) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Player player;

    /// A feature's own state of this player.
    template <class State>
    State& state()
    {
        return player.features.get<State>();
    }

    /// Sends at once: a reply, or a part of the login stream. A message that needs a table fact goes as `{message,
    /// fact}`.
    void send(Envelope message);

    /// Sends a list that its client adds up over as many messages of its id as come, in as many as it takes for each
    /// to fit into a packet, the records in their order; the message's other fields go with each. An empty list goes
    /// as one message.
    template <msg::Message List, class Record>
    void sendSpread(List list, std::vector<Record> List::*records)
    {
        std::vector<Record> all = std::exchange(list.*records, {});
        const std::size_t emptySize = msg::encode(list).size();
        std::size_t size = emptySize;
        for (Record& record : all) {
            const std::size_t recordSize = msg::encode(record).size();
            if (size + recordSize > kMaxPacketBody && !(list.*records).empty()) {
                send(list);
                (list.*records).clear();
                size = emptySize;
            }
            (list.*records).push_back(std::move(record));
            size += recordSize;
        }
        send(list);
    }

    /// Sends a reply that holds only a result code: `return session.refuse<msg::CreateRoleReply>(msg::kNameTaken);`
    template <msg::Message Reply>
    void refuse(int code)
    {
        send(Reply{.result = static_cast<decltype(Reply::result)>(code)});
    }

    /// Reports a side effect. It goes out after the running handler's reply, and only to a client that has had its
    /// login stream, so the same rule can run during the login, or for another player.
    void push(Envelope message);
    /// For the pushes that must come before the reply.
    void sendPushes();

    /// Online, and past the login stream.
    bool playing() const { return m_playing; }
    void disconnect();

    const ConfigTables& tables() const;
    template <class T>
    const T& table() const
    {
        return tables().get<T>();
    }
    const AttributeLimitConfigData& limits() const { return table<AttributeLimitConfig>().record(); }

    /// Seconds since 1970.
    std::int64_t now() const;
    Random& random() const;
    /// The other players, and the state that all share.
    Realm& realm() const { return m_realm; }

private:
    friend class Realm;

    Realm& m_realm;
    Link* m_link = nullptr;
    bool m_playing = false;
    std::vector<Envelope> m_pushes;
    /// Messages sent or pushed so far, which tells the realm whether some work has told the player anything.
    std::uint32_t m_toldCount = 0;
};

} // namespace wuxia::demo
