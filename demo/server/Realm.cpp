#include "demo/server/Realm.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "demo/server/LoginStream.h"
#include "demo/server/NewPlayer.h"
#include "demo/server/Rules.h"

#include <fmt/format.h>
#include <utf8.h>

#include <random>

namespace wuxia::demo {
namespace {

constexpr const char* kRealmFile = "realm.json";
constexpr const char* kAccountFolder = "accounts";
constexpr std::string_view kVeteranPrefix = "master";
/// The accounts of the world's own players: a name that the login's input cannot make, for its blank.
constexpr std::string_view kResidentPrefix = "resident ";
constexpr std::size_t kMaxAccountLength = 128;
/// How long a file may lag behind what time alone has changed in its player: the online time counted up, the
/// start of the stamina's next period.
constexpr std::int64_t kQuietChangeDelay = 60;
/// The accounts of one commit, so that a round of every account does not hold a copy of each at once.
constexpr std::size_t kAccountsCopiedAtOnce = 64;

bool isAccountName(const std::string& name)
{
    return !name.empty() && name.size() <= kMaxAccountLength && utf8::is_valid(name.begin(), name.end());
}

} // namespace

Realm::Realm(ServerOptions options)
    : m_options(std::move(options)), m_folder(m_options.stateFolder), m_tables(m_options.packFolder),
      m_random(m_options.seed ? *m_options.seed : std::random_device{}())
{
    if (m_options.features)
        m_options.features(m_handlers);
    else
        serveAllFeatures(m_handlers);
    m_folder.load(kRealmFile, [this](Archive archive) { keep(archive, m_features); });
    loadAccounts();
    settleResidents();
}

Realm::~Realm()
{
    takeInQuietChanges(true);
    save();
}

void Realm::loadAccounts()
{
    for (const std::string& file : m_folder.list(kAccountFolder)) {
        // A damaged file keeps its id too, so that no new account overwrites it.
        const int id = utilString::ToInt(utilString::GetFileName(file));
        m_lastUserId = std::max(m_lastUserId, id);

        Saved saved;
        if (!m_folder.load(file, [&](Archive archive) { saved.keepIn(archive); }) || saved.player.id() != id) {
            log(fmt::format("{} is damaged and left alone", file));
            continue;
        }
        auto& account = *(m_accounts[id] = std::make_unique<Account>(*this));
        account.name = std::move(saved.name);
        account.password = std::move(saved.password);
        account.session.player = std::move(saved.player);
    }
}

void Realm::settleResidents()
{
    for (int index = 0; index < m_options.residents; ++index) {
        const std::string name = fmt::format("{}{}", kResidentPrefix, index + 1);
        if (accountNamed(name))
            continue;
        // A password that nobody knows: nobody logs in as them.
        std::random_device dice;
        makeAccount(name, fmt::format("{:08x}{:08x}{:08x}{:08x}", dice(), dice(), dice(), dice()),
                    [index](Session& session) {
                        promoteToVeteran(session);
                        makeResident(session, index);
                    });
    }
}

bool Realm::save()
{
    // The files are filled on the folder's threads, from copies.
    const auto taken = [this](const std::string& file) {
        if (onSaving)
            onSaving(file);
    };
    if (std::exchange(m_featuresChanged, false)) {
        taken(kRealmFile);
        m_folder.save(kRealmFile, [features = m_features](Archive archive) mutable { keep(archive, features); });
    }
    if (const std::int64_t now = this->now(); std::exchange(m_quietChangesTakenAt, now) != now)
        takeInQuietChanges(false);

    std::vector<std::string> failed;
    std::map<std::string, int> accountFiles;
    const auto commit = [&] {
        for (std::string& file : m_folder.commit()) {
            if (file == kRealmFile)
                m_featuresChanged = true;
            else
                m_changed.insert(accountFiles.at(file));
            failed.push_back(std::move(file));
        }
        accountFiles.clear();
    };
    for (const int id : std::exchange(m_changed, {})) {
        const auto account = m_accounts.find(id);
        if (account == m_accounts.end()) {
            // A session that is no account's, marked by a handler: nothing of it can be kept.
            log(fmt::format("no account {} to save", id));
            continue;
        }
        const std::string file = fmt::format("{}/{}.json", kAccountFolder, id);
        taken(file);
        m_folder.save(file, [saved = account->second->saved()](Archive archive) mutable { saved.keepIn(archive); });
        accountFiles.emplace(file, id);
        m_changedQuietly.erase(id);
        if (accountFiles.size() == kAccountsCopiedAtOnce)
            commit();
    }
    commit();
    const bool saved = failed.empty();
    // Rounds come with every turn of replies, so a disk that stays full is reported once.
    if (!saved && !std::exchange(m_saveFailing, true))
        log(fmt::format("cannot save into {}", m_options.stateFolder.string()));
    m_saveFailing = !saved;
    return saved;
}

void Realm::takeInQuietChanges(bool all)
{
    const std::int64_t now = this->now();
    for (auto change = m_changedQuietly.begin(); change != m_changedQuietly.end();) {
        // A clock set back counts as one that has run on.
        if (all || change->second <= now || change->second > now + kQuietChangeDelay) {
            m_changed.insert(change->first);
            change = m_changedQuietly.erase(change);
        } else {
            ++change;
        }
    }
}

void Realm::log(std::string_view line) const
{
    if (m_options.log)
        m_options.log(line);
    else
        fmt::print(stderr, "demo server: {}\n", line);
}

std::int64_t Realm::now() const
{
    return (m_options.clock ? m_options.clock() : std::time(nullptr)) + m_clockOffset;
}

void Realm::setTime(std::int64_t time)
{
    m_clockOffset += time - now();
}

std::vector<Session*> Realm::players()
{
    std::vector<Session*> players;
    for (const auto& [id, account] : m_accounts)
        if (account->session.player.hasRole())
            players.push_back(&account->session);
    return players;
}

Session* Realm::playerNamed(std::string_view roleName)
{
    for (const auto& [id, account] : m_accounts)
        if (account->session.player.hasRole() && account->session.player.user.name == roleName)
            return &account->session;
    return nullptr;
}

Session* Realm::findPlayer(int playerId)
{
    for (const auto& [id, account] : m_accounts) {
        if (account->session.player.hasRole() && account->session.player.id() == playerId) {
            m_changed.insert(id);
            return &account->session;
        }
    }
    return nullptr;
}

Session* Realm::peekPlayer(int playerId)
{
    const auto found = m_accounts.find(playerId);
    return found != m_accounts.end() && found->second->session.player.hasRole() ? &found->second->session : nullptr;
}

Session* Realm::peekPlayerNamed(std::string_view roleName)
{
    return playerNamed(roleName);
}

Realm::Account* Realm::accountNamed(std::string_view name)
{
    for (const auto& [id, account] : m_accounts)
        if (account->name == name)
            return account.get();
    return nullptr;
}

Session* Realm::findAccount(std::string_view name)
{
    Account* account = accountNamed(name);
    if (account)
        changed(account->session);
    return account ? &account->session : nullptr;
}

void Realm::changed(Session& session)
{
    m_changed.insert(session.player.id());
}

void Realm::broadcast(const Envelope& message)
{
    for (const auto& [id, account] : m_accounts)
        account->session.push(message);
}

Session& Realm::createAccount(const std::string& name, std::string_view password)
{
    return makeAccount(name, password, [&](Session& session) {
        if (name.starts_with(kVeteranPrefix))
            promoteToVeteran(session);
    });
}

Session& Realm::makeAccount(const std::string& name, std::string_view password,
                            const std::function<void(Session&)>& shape)
{
    Account& account = *(m_accounts[++m_lastUserId] = std::make_unique<Account>(*this));
    account.name = name;
    account.password = PasswordHash::of(password);

    Session& session = account.session;
    session.player.user.userId = m_lastUserId;
    startAsNewcomer(session);
    shape(session);
    m_handlers.newPlayer.run(session);
    catchUp(session);
    changed(session);
    return session;
}

void Realm::receive(Link& link, MessageId id, BodyView body)
{
    const Handlers::Route* route = m_handlers.route(id);
    Envelope request(id, Body(body.begin(), body.end()), route && route->inParts);
    bool wellFormed = true;
    if (request.inParts) {
        NetCmdBuf& parts = link.parts[id];
        wellFormed = parts.addCmdData(body);
        if (wellFormed && !parts.IsCmdCompleted())
            return;
        request.body = wellFormed ? parts.GetCmd() : Body{};
        parts.Clear();
    }

    const bool known = route || id == msg::LoginRequest::kId || id == msg::GetCharacterInfo::kId;
    if (onRequest)
        onRequest(request, known);

    if (link.session && !known)
        log(fmt::format("no handler for request {}/{}", id.main, id.sub));
    else if (link.session)
        wellFormed = wellFormed && id != msg::LoginRequest::kId && dispatch(*link.session, request);
    else
        wellFormed = id == msg::LoginRequest::kId && logIn(link, request.body);

    if (!wellFormed) {
        log(fmt::format("request {}/{} is malformed or out of turn", id.main, id.sub));
        hangUp(link);
    }
    finishWork();
}

bool Realm::logIn(Link& link, BodyView body)
{
    utilNet::MessageIn in(body);
    const auto request = msg::read<msg::LoginRequest>(in);
    if (in.overrun())
        return false;

    Account* account = accountNamed(request.account);
    const std::uint16_t refusal = account ? (account->password.matches(request.password) ? 0 : msg::kWrongPassword)
                                          : (isAccountName(request.account) ? 0 : msg::kAccountNameInvalid);
    if (refusal != 0) {
        send(link, msg::LoginRefused{refusal});
        hangUp(link);
        return true;
    }

    Session& session = account ? account->session : createAccount(request.account, request.password);
    session.send(msg::LoginRefused{msg::kLoggedInElsewhere});
    session.disconnect();
    session.m_link = &link;
    link.session = &session;
    session.send(msg::LoginAccepted{.newRole = !session.player.hasRole(), .wordFilterSwitch = 1});
    return true;
}

bool Realm::dispatch(Session& session, const Envelope& request)
{
    changed(session);
    catchUp(session);
    finishWork();
    if (request.id == msg::GetCharacterInfo::kId) {
        sendLoginStream(session);
        session.m_playing = session.m_link != nullptr;
        return true;
    }
    const Handlers::Route& route = *m_handlers.route(request.id);
    if (!route.opens.opened(session, request.body)) {
        ++m_closedRequests;
        return route.opens.refuse(session, request.body);
    }
    try {
        if (!route.handle(session, request.body))
            return false;
    } catch (const std::out_of_range&) {
        // The handler looked up, with at(), an id or index that the client made up.
        return false;
    }
    m_handlers.afterRequest.run(session);
    return true;
}

void Realm::catchUp(Session& session)
{
    const std::uint32_t told = session.m_toldCount;
    const std::int64_t today = serverDay(now());
    const bool newDay = session.player.day != today;
    if (newDay) {
        session.player.day = today;
        m_handlers.newDay.run(session);
    }
    recoverStamina(session);
    m_handlers.tick.run(session);
    // What time brings about and the player may see is told to them at once, and saved before they learn it. The rest
    // of its work, such as the online time counted up, changes the file of a player who only stands there every
    // second, and is saved now and then; until then it is what the file's times let the next catch-up compute anew.
    if (newDay || session.m_toldCount != told)
        changed(session);
    else if (!m_changed.contains(session.player.id()))
        m_changedQuietly.try_emplace(session.player.id(), now() + kQuietChangeDelay);
}

void Realm::tick()
{
    for (const auto& [id, account] : m_accounts)
        if (account->session.playing())
            catchUp(account->session);
    finishWork();
}

void Realm::finishWork()
{
    for (;;) {
        while (!m_pushing.empty())
            for (Session* session : std::exchange(m_pushing, {}))
                session->sendPushes();
        if (m_toObserve.empty())
            return;
        const auto [session, message] = std::move(m_toObserve.front());
        m_toObserve.pop_front();
        changed(*session);
        m_handlers.observers(message.id)->run(*session, message.body);
    }
}

void Realm::send(Link& link, Envelope message)
{
    if (link.session && m_handlers.observers(message.id))
        m_toObserve.emplace_back(link.session, message);
    if (!beforeSending || beforeSending(link, message))
        transmit(link, message);
}

void Realm::transmit(Link& link, const Envelope& message)
{
    const auto sendPacket = [&](BodyView body) { return link.sendPacket(message.id, body); };
    if (message.inParts ? sendInParts(message.body, sendPacket) : sendPacket(message.body))
        return;
    // A list that outgrew its packet, which its handler should have spread or held to one. Rather than leave the
    // client waiting for the answer for ever, the link goes, and the client offers to log in again.
    const std::string complaint =
        fmt::format("message {}/{} is too long: {} bytes", message.id.main, message.id.sub, message.body.size());
    failCheck("%s", complaint);
    log(complaint);
    hangUp(link);
}

void Realm::hangUp(Link& link)
{
    link.close();
    Session* session = std::exchange(link.session, nullptr);
    if (!session)
        return;
    session->m_link = nullptr;
    session->m_pushes.clear();
    session->m_playing = false;
}

} // namespace wuxia::demo
