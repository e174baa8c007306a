#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wuxia {

/// Keeps a registration alive: destroying, resetting or overwriting the handle ends it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, nullptr)) {}
    Subscription& operator=(Subscription other) noexcept
    {
        m_cancel.swap(other.m_cancel);
        return *this;
    }
    ~Subscription() { reset(); }

    void reset()
    {
        if (const auto cancel = std::exchange(m_cancel, nullptr))
            cancel();
    }

    /// Lets the registration last as long as its source.
    void detach() { m_cancel = nullptr; }

    explicit operator bool() const { return m_cancel != nullptr; }

private:
    std::function<void()> m_cancel;
};

/// Listeners (interface pointers or callables) in order of registration, for use on one thread.
///
/// A listener may do anything while it is called: those added are first called next time, those removed are not
/// called any more, and the list itself may be destroyed. A subscription may outlive its list.
template <class Listener>
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(ListenerList&&) noexcept = default;
    ListenerList& operator=(ListenerList&&) noexcept = default;

    Subscription add(Listener listener)
    {
        if (!m_entries)
            m_entries = std::make_shared<Entries>();
        const auto& entry = m_entries->emplace_back(std::make_shared<Entry>(Entry{std::move(listener)}));
        return Subscription([list = std::weak_ptr(m_entries), watched = std::weak_ptr(entry)] {
            const auto entries = list.lock();
            if (const auto entry = watched.lock(); entry && entries) {
                entry->removed = true;
                std::erase(*entries, entry);
            }
        });
    }

    void clear() { m_entries.reset(); }
    std::size_t size() const { return m_entries ? m_entries->size() : 0; }
    bool empty() const { return size() == 0; }

    /// Calls visit(listener) for each, oldest first.
    void forEach(auto&& visit) const { visitAll(snapshot(), visit); }

    void forEachNewestFirst(auto&& visit) const
    {
        visitAll(m_entries ? Entries(m_entries->rbegin(), m_entries->rend()) : Entries(), visit);
    }

    /// Calls a method of every interface pointer: `listeners.notify(&IShopListener::onBought, id)`.
    void notify(auto method, const auto&... args) const
    {
        forEach([&](Listener& listener) { std::invoke(method, listener, args...); });
    }

private:
    struct Entry {
        Listener listener;
        bool removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entries snapshot() const { return m_entries ? *m_entries : Entries(); }

    void visitAll(const Entries& entries, auto& visit) const
    {
        const std::weak_ptr list(m_entries);
        for (const auto& entry : entries) {
            if (!entry->removed && !list.expired())
                visit(entry->listener);
        }
    }

    std::shared_ptr<Entries> m_entries;
};

/// A listener list of functions; calling the signal calls them all, oldest first.
template <class... Args>
class Signal : public ListenerList<std::function<void(Args...)>> {
public:
    void operator()(Args... args) const
    {
        this->forEach([&](const auto& listener) { listener(args...); });
    }
};

} // namespace wuxia
