#pragma once

#include "demo/server/Session.h"

namespace wuxia::demo {

/// Functions that all run, in the order in which they were added.
template <class... Args>
class Hook {
public:
    void add(std::function<void(Session&, Args...)> function) { m_functions.push_back(std::move(function)); }

    void run(Session& session, Args... args) const
    {
        for (const auto& function : m_functions)
            function(session, args...);
    }

private:
    std::vector<std::function<void(Session&, Args...)>> m_functions;
};

/// What the features have taught the server. The file features/inn.cpp defines `void serveInn(Handlers&)`, and the
/// build sees to it that it is called:
///
///     void serveInn(Handlers& handlers)
///     {
///         handlers.on<msg::InnDraw>(draw);
///         handlers.newDay.add([](Session& session) { session.player.inn.normalFreeDraws = 5; });
///     }
///
/// All of it runs on one thread. Several servers may live in one process, so features keep no state in statics.
class Handlers {
public:
    /// Returns false for a malformed body, which ends the connection.
    using BodyHandler = std::function<bool(Session&, BodyView)>;

    struct Route {
        bool inParts = false;
        BodyHandler handle;
    };

    /// Answers a request of a logged-in player. One that is cut short never reaches the handler; its ids, counts and
    /// indices are still the client's word, so look them up with find(), or with at(), whose failure ends the link.
    template <msg::Message Request>
    void on(std::function<void(Session&, const Request&)> handler)
    {
        onBody(Request::kId, {msg::SentInParts<Request>, [handler](Session& session, BodyView body) {
                                  utilNet::MessageIn in(body);
                                  const auto request = msg::read<Request>(in);
                                  if (!in.overrun())
                                      handler(session, request);
                                  return !in.overrun();
                              }});
    }

    /// For a request that the handler must read itself: one with two forms, or with a table fact.
    void onBody(MessageId id, Route route);

    /// Whether the player's level has opened a feature, as the client decides it.
    using Opened = bool (*)(const Session&);
    struct Opening {
        Opened opened = nullptr;
        /// Sends the refusal; empty where no answer of the request can refuse it, which closes the link as a request
        /// out of turn does.
        std::function<void(Session&)> refuse;
    };

    /// Refuses a request of a feature that is not open to the player yet, before its handler runs.
    void opensWhen(MessageId id, Opening opening);
    /// The same, answered with a code that the reply carries.
    template <msg::Message Request, msg::Message Reply>
    void opensWhen(Opened opened, int code)
    {
        opensWhen(Request::kId, {opened, [code](Session& session) { session.refuse<Reply>(code); }});
    }

    /// Watches what another feature answers, as a daily task counts draws. Runs after the sending handler has ended.
    template <msg::Message Reply>
    void afterSending(std::function<void(Session&, const Reply&)> observer)
    {
        m_observers[Reply::kId].add(
            [observer](Session& session, BodyView body) { observer(session, msg::decode<Reply>(body)); });
    }

    /// Once for an account, on top of the common starting state. See Player::veteran.
    Hook<> newPlayer;
    /// Before the first tick of each server day on which the player is seen, the very first included.
    Hook<> newDay;
    /// For what time brings about: every second, before every request, and before the login stream.
    Hook<> tick;
    /// Before the login stream, to put into the Player what the stream should carry.
    Hook<> beforeLoginStream;
    /// At the end of the login stream, to send() what the Player does not hold.
    Hook<> duringLoginStream;
    /// After any request has been answered.
    Hook<> afterRequest;
    /// For each level that the player reaches.
    Hook<int> levelUp;

    const Route* route(MessageId id) const;
    const Opening* opening(MessageId id) const;
    const Hook<BodyView>* observers(MessageId id) const;

private:
    std::map<MessageId, Route> m_routes;
    std::map<MessageId, Opening> m_openings;
    std::map<MessageId, Hook<BodyView>> m_observers;
};

/// Calls the function of every file in features/, in alphabetical order. The build writes it.
void serveAllFeatures(Handlers& handlers);

} // namespace wuxia::demo
