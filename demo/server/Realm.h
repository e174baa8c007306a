#pragma once

#include "demo/server/Handlers.h"
#include "demo/server/ServerOptions.h"
#include "demo/server/state/Password.h"
#include "demo/server/state/StateFolder.h"

#include <any>
#include <deque>
#include <set>
#include <typeindex>

namespace wuxia::demo {

/// The game world without its sockets: all accounts, the tables, the clock and the dice. It takes the links' packets,
/// logs players in and runs the features' handlers. One thread only.
class Realm {
public:
    explicit Realm(ServerOptions options);
    ~Realm();

    const ServerOptions& options() const { return m_options; }
    const Handlers& handlers() const { return m_handlers; }
    const ConfigTables& tables() const { return m_tables; }
    Random& random() { return m_random; }
    void log(std::string_view line) const;

    std::int64_t now() const;
    /// The clock runs on from there.
    void setTime(std::int64_t time);

    /// Every player who has a role, online or not, by id. Reading them changes nothing: a handler that changes one of
    /// them calls changed() for it.
    std::vector<Session*> players();
    /// Null when there is none. It counts the session that it gives as changed, so that a handler may change another
    /// player than its own.
    Session* findPlayer(int playerId);
    /// The same for reading only: these count nothing as changed.
    Session* peekPlayer(int playerId);
    Session* peekPlayerNamed(std::string_view roleName);
    Session* findAccount(std::string_view account);
    /// To be saved in the next round: what a handler changes in its own session is saved without this.
    void changed(Session& session);
    /// To everybody who is playing.
    void broadcast(const Envelope& message);

    /// A feature's state that all players share: a ladder, the guilds, the world's chat.
    template <class State>
    State& state()
    {
        m_featuresChanged = true;
        return m_features.get<State>();
    }
    /// The same for reading only: it counts nothing as changed, so that the next round does not write it again.
    template <class State>
    const State& peekState()
    {
        return m_features.get<State>();
    }

    /// What the features work out from the players and keep between requests, never saved: a ranking, say.
    template <class State>
    State& memo()
    {
        std::any& slot = m_memos[std::type_index(typeid(State))];
        if (!slot.has_value())
            slot = State{};
        return std::any_cast<State&>(slot);
    }

    /// The account must not exist yet.
    Session& createAccount(const std::string& name, std::string_view password);

    void receive(Link& link, MessageId id, BodyView body);
    void send(Link& link, Envelope message);
    /// Closes the link and logs its player out.
    void hangUp(Link& link);
    /// Lets time pass for everybody who is playing.
    void tick();
    /// Sends what the last piece of game code has pushed, and runs the observers of what it has sent.
    void finishWork();
    /// Writes what has changed since the last round, the files side by side, each with its own fsync, and returns when
    /// it is on the disk. False when something could not be saved, which is tried again in the next round; the first
    /// failure of a run of them is complained of. What time alone has changed, and no player has been told of, waits
    /// for a round a minute after it began to differ, or for the server's end.
    bool save();

    /// How many requests have been refused because what opens them had not come to the player yet.
    int closedRequests() const { return m_closedRequests; }

    /// Sees every whole request, and whether a handler exists for it.
    std::function<void(const Envelope&, bool handled)> onRequest;
    /// Sees every outgoing message first; it may change it, or return false to keep it from going out.
    std::function<bool(Link&, Envelope&)> beforeSending;
    /// Sees each file that a round of saving copies, before it is filled and compared with the one on the disk.
    std::function<void(const std::string& file)> onSaving;

    /// Past beforeSending.
    void transmit(Link& link, const Envelope& message);

private:
    friend class Session;

    /// What an account's file holds.
    struct Saved {
        void keepIn(Archive archive) { archive.members("name, password, player", name, password, player); }

        std::string name;
        PasswordHash password;
        Player player;
    };

    struct Account {
        explicit Account(Realm& realm) : session(realm) {}
        Saved saved() const { return {name, password, session.player}; }

        std::string name;
        PasswordHash password;
        Session session;
    };

    void loadAccounts();
    /// A newcomer, shaped before the features' hooks for new players run.
    Session& makeAccount(const std::string& name, std::string_view password,
                         const std::function<void(Session&)>& shape);
    /// Makes the world's own players that the folder lacks.
    void settleResidents();
    Account* accountNamed(std::string_view name);
    Session* playerNamed(std::string_view roleName);
    bool logIn(Link& link, BodyView body);
    bool dispatch(Session& session, const Envelope& request);
    void catchUp(Session& session);
    /// Adds to the round the accounts whose quiet changes have waited long enough, or all of them.
    void takeInQuietChanges(bool all);

    ServerOptions m_options;
    /// First, so that a server that finds its folder taken reads nothing else.
    StateFolder m_folder;
    ConfigTables m_tables;
    Random m_random;
    std::int64_t m_clockOffset = 0;
    Handlers m_handlers;
    int m_closedRequests = 0;
    FeatureStates m_features;
    std::map<std::type_index, std::any> m_memos;
    int m_lastUserId = 1000;
    std::map<int, std::unique_ptr<Account>> m_accounts;
    /// Accounts by id, and the shared state, that may differ from their files.
    std::set<int> m_changed;
    /// Accounts by id that time alone has changed, unseen, with the time from which they may be written.
    std::map<int, std::int64_t> m_changedQuietly;
    std::int64_t m_quietChangesTakenAt = 0;
    bool m_featuresChanged = false;
    bool m_saveFailing = false;
    std::deque<std::pair<Session*, Envelope>> m_toObserve;
    /// Those with pushes to send, each once, so that a turn does not walk through every account.
    std::vector<Session*> m_pushing;
};

} // namespace wuxia::demo
