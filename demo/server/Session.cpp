/*
 * Carries a player's messages to their client: send() passes one to the realm for the link at
 * once, while push() queues it until sendPushes() empties the queue through send().
 */
#include "demo/server/Session.h"

#include "demo/server/Realm.h"

namespace wuxia::demo {

void Session::send(Envelope message)
{
    if (!m_link)
        return;
    ++m_toldCount;
    m_realm.send(*m_link, std::move(message));
}

void Session::push(Envelope message)
{
    if (!m_playing)
        return;
    ++m_toldCount;
    // The first push of a batch enters the session in the realm's list; later ones would enter it
    // twice.
    if (m_pushes.empty())
        m_realm.m_pushing.push_back(this);
    m_pushes.push_back(std::move(message));
}

void Session::sendPushes()
{
    for (Envelope& message : std::exchange(m_pushes, {}))
        send(std::move(message));
}

void Session::disconnect()
{
    if (m_link)
        m_realm.hangUp(*m_link);
}

const ConfigTables& Session::tables() const
{
    return m_realm.tables();
}

std::int64_t Session::now() const
{
    return m_realm.now();
}

Random& Session::random() const
{
    return m_realm.random();
}

} // namespace wuxia::demo
