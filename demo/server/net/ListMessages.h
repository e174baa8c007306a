#pragma once

#include "protocol/Fields.h"

#include <set>

namespace wuxia::demo {

/// Every message with a list in its body that some code of this program makes an envelope of, found as the program
/// starts: the envelope notes its type. Requests that a test sends are among them.
std::set<MessageId>& messagesWithLists();

namespace detail {

/// Walks a record's fields and finds whether a list is among them, at any depth.
template <class Fact>
class ListFinder : public msg::detail::FieldWalker<ListFinder<Fact>, Fact> {
public:
    static constexpr bool kReading = false;
    explicit ListFinder(const Fact& fact) : msg::detail::FieldWalker<ListFinder, Fact>(fact) {}

    template <class Wire, class T>
    void number(const T&)
    {}
    void string(const std::string&, int) {}
    template <class Count, class Wire, class List>
    void list(msg::detail::Counted<Count, Wire, List>&)
    {
        found = true;
    }
    template <class Wire, class List>
    void list(msg::detail::Exactly<Wire, List>&)
    {
        found = true;
    }
    template <class Wire, class List>
    void list(msg::detail::UntilEnd<Wire, List>&)
    {
        found = true;
    }
    template <class Wire, class T>
    void trailing(msg::detail::Trailing<Wire, T>& field)
    {
        T value{};
        this->template carry<Wire>(field.value ? *field.value : value);
    }

    bool found = false;
};

template <class... Fact>
struct FactOf {
    using Type = msg::detail::NoFact;
};
template <class Fact>
struct FactOf<Fact> {
    using Type = Fact;
};

/// A message of its kind as it stands when made, which is as it succeeds: its lists are there, though empty.
template <msg::Message M, class... Fact>
bool carriesList()
{
    using Known = typename FactOf<Fact...>::Type;
    const Known fact{};
    M message{};
    ListFinder<Known> finder{fact};
    finder(message);
    return finder.found;
}

template <msg::Message M, class... Fact>
struct NotedMessage {
    static inline const bool kNoted = carriesList<M, Fact...>() && messagesWithLists().insert(M::kId).second;
};

} // namespace detail

/// For the envelope made of a message of type M.
template <msg::Message M, class... Fact>
void noteMessage()
{
    static_cast<void>(detail::NotedMessage<M, std::decay_t<Fact>...>::kNoted);
}

} // namespace wuxia::demo
