#pragma once

#include "demo/server/Rules.h"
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

/// What opens a request to the player: what the client checks before any of its screens sends it. A request that
/// some screen sends at any level is open from the start, and names that screen.
class Opens {
public:
    enum class By { Start, Level, Limit, Building, Never, Kind };
    /// Sends the refusal; empty where no answer of the request can refuse it, which closes the link as a request out of
    /// turn does.
    using Refusal = std::function<void(Session&)>;
    static inline const Refusal kHangUp;

    /// `screen`, a literal, names the screen.
    static Opens fromStart(std::string_view screen) { return Opens(By::Start, screen, {}); }
    /// At a level of the table of opening levels.
    static Opens atLevel(int NewOpenLevelConfigData::*column, Refusal refuse);
    /// At a level of the table of limits.
    static Opens atLimit(int AttributeLimitConfigData::*column, Refusal refuse);
    /// With a building, which the player's level brings.
    static Opens withBuilding(int building, Refusal refuse);
    /// For a kind of the request that no screen sends.
    static Opens never(Refusal refuse) { return Opens(By::Never, {}, std::move(refuse)); }
    /// For a request whose kinds open apart, as the shops do: by the kind in the field. One that is not listed is sent
    /// by no screen, and refused with `otherwise`.
    template <msg::Message Request, class Field>
    static Opens byKind(Field Request::*field, std::vector<std::pair<int, Opens>> kinds, Refusal otherwise)
    {
        return byKindOf<Request>([field](const Session&, const Request& request) { return int(request.*field); },
                                 std::move(kinds), std::move(otherwise));
    }
    /// The same, for a request that several screens send, whose kind is that of what the body names in the player's
    /// own state, as the type of the item that a uid names.
    template <msg::Message Request>
    static Opens byKindOf(std::function<int(const Session&, const Request&)> kindOf,
                          std::vector<std::pair<int, Opens>> kinds, Refusal otherwise)
    {
        Opens opens(By::Kind, {}, std::move(otherwise));
        opens.m_kindOf = [kindOf = std::move(kindOf)](const Session& session, BodyView body) -> std::optional<int> {
            utilNet::MessageIn in(body);
            const auto request = msg::read<Request>(in);
            return in.overrun() ? std::nullopt : std::optional(kindOf(session, request));
        };
        opens.m_kinds = std::make_shared<const std::vector<std::pair<int, Opens>>>(std::move(kinds));
        return opens;
    }

    /// The same, refused with a code that the reply carries.
    template <msg::Message Reply>
    static Opens atLevel(int NewOpenLevelConfigData::*column, int code = kNotAllowed)
    {
        return atLevel(column, refusal<Reply>(code));
    }
    template <msg::Message Reply>
    static Opens atLimit(int AttributeLimitConfigData::*column, int code = kNotAllowed)
    {
        return atLimit(column, refusal<Reply>(code));
    }
    template <msg::Message Reply>
    static Opens withBuilding(int building, int code = kNotAllowed)
    {
        return withBuilding(building, refusal<Reply>(code));
    }
    template <msg::Message Reply>
    static Opens never(int code = kNotAllowed)
    {
        return never(refusal<Reply>(code));
    }

    template <msg::Message Reply>
    static Refusal refusal(int code)
    {
        return [code](Session& session) { session.refuse<Reply>(code); };
    }

    By by() const { return m_by; }
    /// The screen that sends it at any level; empty for the others.
    std::string_view screen() const { return m_screen; }
    int NewOpenLevelConfigData::*levelColumn() const { return m_level; }
    int AttributeLimitConfigData::*limitColumn() const { return m_limit; }
    int building() const { return m_building; }
    /// The kinds of one opened by kind.
    const std::vector<std::pair<int, Opens>>& kinds() const;
    /// The player level that opens it: 1 for one open from the start, 0 for the others.
    int level(const Session& session) const;

    /// A body too short to tell its kind is left to the handler, whose reading ends the link.
    bool opened(const Session& session, BodyView body) const;
    /// False where the refusal is to close the link.
    bool refuse(Session& session, BodyView body) const;

private:
    Opens(By by, std::string_view screen, Refusal refuse) : m_by(by), m_screen(screen), m_refuse(std::move(refuse)) {}

    By m_by;
    std::string_view m_screen;
    int NewOpenLevelConfigData::*m_level = nullptr;
    int AttributeLimitConfigData::*m_limit = nullptr;
    int m_building = 0;
    std::function<std::optional<int>(const Session&, BodyView)> m_kindOf;
    std::shared_ptr<const std::vector<std::pair<int, Opens>>> m_kinds;
    Refusal m_refuse;

    const Opens* kindOf(const Session& session, BodyView body) const;
};

/// What the features have taught the server. The file features/inn.cpp defines `void serveInn(Handlers&)`, and the
/// build sees to it that it is called:
///
///     void serveInn(Handlers& handlers)
///     {
///         handlers.on<msg::InnDraw>(Opens::fromStart("the inn, which stands from the start"), draw);
///         handlers.newDay.add([](Session& session) { session.player.inn.normalFreeDraws = 5; });
///     }
///
/// All of it runs on one thread. Several servers may live in one process, so features keep no state in statics.
class Handlers {
public:
    /// Returns false for a malformed body, which ends the connection.
    using BodyHandler = std::function<bool(Session&, BodyView)>;

    struct Route {
        /// Checked before the handler runs, which never sees a request of a feature that is not open to the player.
        Opens opens;
        bool inParts = false;
        BodyHandler handle;
    };

    /// Answers a request of a logged-in player. One that is cut short never reaches the handler; its ids, counts and
    /// indices are still the client's word, so look them up with find(), or with at(), whose failure ends the link.
    template <msg::Message Request>
    void on(Opens opens, std::function<void(Session&, const Request&)> handler)
    {
        onBody(Request::kId, {std::move(opens), msg::SentInParts<Request>, [handler](Session& session, BodyView body) {
                                  utilNet::MessageIn in(body);
                                  const auto request = msg::read<Request>(in);
                                  if (!in.overrun())
                                      handler(session, request);
                                  return !in.overrun();
                              }});
    }

    /// For a request that the handler must read itself: one with two forms, or with a table fact.
    void onBody(MessageId id, Route route);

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
    /// Every request that has a handler.
    std::vector<MessageId> requests() const;
    const Hook<BodyView>* observers(MessageId id) const;

private:
    std::map<MessageId, Route> m_routes;
    std::map<MessageId, Hook<BodyView>> m_observers;
};

/// Calls the function of every file in features/, in alphabetical order. The build writes it.
void serveAllFeatures(Handlers& handlers);

} // namespace wuxia::demo
