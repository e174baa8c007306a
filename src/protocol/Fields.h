#pragma once

#include "protocol/MessageId.h"
#include "protocol/MessageOut.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

/// A message is a plain struct with an id and one list of fields, which serves to read it and to write it:
///
///     struct HeroList {
///         static constexpr MessageId kId{1, 100};
///         std::int16_t result = kSuccess;
///         int level = 0;
///         std::vector<Hero> heroes;
///
///         void fields(auto& io) { resultThen(io, result, as<std::int8_t>(level), counted<std::int16_t>(heroes)); }
///     };
///
/// A number or an enum takes its own width, a bool one byte, a std::string an int16 count and its bytes, a std::array
/// its elements, and a record (any struct with `fields`) its fields. The wrappers below say everything else.
///
/// A record whose layout depends on a table declares `fields(auto& io, const Fact& fact)`. The fact is given to
/// encode() or decode() and reaches the record however deep it lies.
///
/// A message that always travels in flagged parts declares `static constexpr bool kInParts = true`.
namespace wuxia::msg {

template <class T>
concept Message = std::same_as<decltype(T::kId), const MessageId>;

template <class T>
concept SentInParts = Message<T> && T::kInParts;

template <class T>
concept HasResult = requires(T message)
{
    message.result;
};

namespace detail {

struct NoFact {};

template <class Wire, class T>
struct As {
    T& value;
};

template <class Count, class Wire, class List>
struct Counted {
    List& list;
};

template <class Wire, class List>
struct Exactly {
    std::int64_t count;
    List& list;
};

template <class Wire, class List>
struct UntilEnd {
    List& list;
};

struct FixedWidth {
    std::string& text;
    int width;
};

template <class Wire>
struct Unused {};

struct OnlyOne {
    bool& flag;
};

template <class Wire, class T>
struct Trailing {
    std::optional<T>& value;
};

/// What reading and writing have in common: taking a list of fields apart until only plain values are left.
template <class Self, class Fact>
class FieldWalker {
public:
    explicit FieldWalker(const Fact& fact) : m_fact(fact) {}

    void operator()(auto&&... fields) { (field(fields), ...); }

protected:
    /// A field that travels as `Wire`, or as itself when that is void.
    template <class Wire, class T>
    void carry(T& value)
    {
        if constexpr (std::is_void_v<Wire>) {
            field(value);
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            for (auto& element : value)
                carry<Wire>(element);
        } else {
            self().template number<Wire>(value);
        }
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    template <class Wire, class T>
    void field(As<Wire, T>& as)
    {
        carry<Wire>(as.value);
    }

    template <class Wire, class T>
    void field(Trailing<Wire, T>& trailing)
    {
        self().trailing(trailing);
    }

    void field(OnlyOne& one)
    {
        std::int8_t byte = one.flag ? 1 : 0;
        carry<std::int8_t>(byte);
        if constexpr (Self::kReading)
            one.flag = byte == 1;
    }

    template <class Wire>
    void field(Unused<Wire>&)
    {
        Wire nothing{};
        field(nothing);
    }

    template <class T, std::size_t N>
    void field(std::array<T, N>& elements)
    {
        for (T& element : elements)
            field(element);
    }

    void field(bool& flag) { carry<std::uint8_t>(flag); }
    void field(std::string& text) { self().string(text, utilNet::kCounted); }
    void field(FixedWidth& fixed) { self().string(fixed.text, fixed.width); }

    template <class T>
    void field(T& value)
    {
        if constexpr (std::is_enum_v<T>)
            carry<std::underlying_type_t<T>>(value);
        else if constexpr (std::is_arithmetic_v<T>)
            carry<T>(value);
        else if constexpr (requires { self().list(value); })
            self().list(value);
        else if constexpr (requires { value.fields(self(), m_fact); })
            value.fields(self(), m_fact);
        else
            value.fields(self());
    }

    const Fact& m_fact;
};

template <class Fact>
class FieldReader : public FieldWalker<FieldReader<Fact>, Fact> {
public:
    static constexpr bool kReading = true;

    FieldReader(utilNet::MessageIn& in, const Fact& fact) : FieldWalker<FieldReader, Fact>(fact), m_in(in) {}

    template <class Wire, class T>
    void number(T& value)
    {
        value = static_cast<T>(m_in.read<Wire>());
    }

    void string(std::string& text, int width) { text = m_in.readString(width); }

    template <class Count, class Wire, class List>
    void list(Counted<Count, Wire, List>& counted)
    {
        elements<Wire>(counted.list, m_in.read<Count>());
    }

    template <class Wire, class List>
    void list(Exactly<Wire, List>& exactly)
    {
        elements<Wire>(exactly.list, exactly.count);
    }

    template <class Wire, class List>
    void list(UntilEnd<Wire, List>& rest)
    {
        elements<Wire>(rest.list, -1, true);
    }

    template <class Wire, class T>
    void trailing(Trailing<Wire, T>& field)
    {
        field.value.reset();
        if (m_in.remaining() > 0)
            this->template carry<Wire>(field.value.emplace());
    }

private:
    // The count comes from outside, so the list grows only by elements that were wholly there.
    template <class Wire, class List>
    void elements(List& list, std::int64_t count, bool untilEnd = false)
    {
        list.clear();
        while (untilEnd ? m_in.remaining() > 0 : count-- > 0) {
            typename List::value_type element{};
            this->template carry<Wire>(element);
            if (m_in.overrun())
                break;
            list.insert(list.end(), std::move(element));
        }
    }

    utilNet::MessageIn& m_in;
};

template <class Fact>
class FieldWriter : public FieldWalker<FieldWriter<Fact>, Fact> {
public:
    static constexpr bool kReading = false;

    FieldWriter(utilNet::MessageOut& out, const Fact& fact) : FieldWalker<FieldWriter, Fact>(fact), m_out(out) {}

    template <class Wire, class T>
    void number(const T& value)
    {
        m_out.write(static_cast<Wire>(value));
    }

    void string(const std::string& text, int width) { m_out.writeString(text, width); }

    template <class Count, class Wire, class List>
    void list(Counted<Count, Wire, List>& counted)
    {
        const auto count = std::min<std::int64_t>(std::ssize(counted.list), std::numeric_limits<Count>::max());
        number<Count>(count);
        elements<Wire>(counted.list, count);
    }

    template <class Wire, class List>
    void list(Exactly<Wire, List>& exactly)
    {
        elements<Wire>(exactly.list, exactly.count);
    }

    template <class Wire, class List>
    void list(UntilEnd<Wire, List>& rest)
    {
        elements<Wire>(rest.list, std::ssize(rest.list));
    }

    template <class Wire, class T>
    void trailing(Trailing<Wire, T>& field)
    {
        if (field.value)
            this->template carry<Wire>(*field.value);
    }

private:
    template <class Wire, class List>
    void elements(const List& list, std::int64_t count)
    {
        using Element = typename List::value_type;
        for (auto next = list.begin(); count > 0; --count) {
            Element element = next != list.end() ? *next++ : Element{};
            this->template carry<Wire>(element);
        }
    }

    utilNet::MessageOut& m_out;
};

} // namespace detail

/// A number, enum or bool (or a std::array of them) that travels in another width: `as<std::int16_t>(level)`.
template <class Wire, class T>
detail::As<Wire, T> as(T& value)
{
    return {value};
}

/// A vector, list or set after its count: `counted<std::int8_t>(ids)`. A second type is the elements' width, as for
/// as(). Here and below, reading stops at the end of the body and keeps whole elements only.
template <std::integral Count, class Wire = void, class List>
detail::Counted<Count, Wire, List> counted(List& list)
{
    return {list};
}

/// A list whose length an earlier field or a table gives. Writing cuts it, or fills it up with default elements.
template <class Wire = void, class List>
detail::Exactly<Wire, List> exactly(std::integral auto count, List& list)
{
    return {static_cast<std::int64_t>(count), list};
}

/// A list that fills the rest of the body.
template <class Wire = void, class List>
detail::UntilEnd<Wire, List> untilEnd(List& list)
{
    return {list};
}

/// The last field of a body that some senders leave out: read when bytes are left, written when it holds a value.
template <class Wire = void, class T>
detail::Trailing<Wire, T> trailing(std::optional<T>& value)
{
    return {value};
}

/// A reply's result code, and the rest of its body only on success: `resultThen(io, result, level, heroes)`.
template <class Io, class... Fields>
void resultThen(Io& io, std::int16_t& result, Fields&&... fields)
{
    io(result);
    if (result == kSuccess)
        io(std::forward<Fields>(fields)...);
}

/// A string of exactly `width` bytes, filled up with zeros.
inline detail::FixedWidth fixedWidth(std::string& text, int width)
{
    return {text, width};
}

/// A flag byte that is set by the value 1 only, where a plain bool takes any non-zero byte.
inline detail::OnlyOne onlyOne(bool& flag)
{
    return {flag};
}

/// A field that means nothing: skipped when reading, zero when writing.
template <class Wire>
detail::Unused<Wire> unused()
{
    return {};
}

/// For the rare field list that must know its direction: `if (reading(io)) ...`.
template <class Io>
constexpr bool reading(const Io&)
{
    return Io::kReading;
}

/// Reads one record at the reader's position.
template <class T, class Fact = detail::NoFact>
T read(utilNet::MessageIn& in, const Fact& fact = {})
{
    T record{};
    detail::FieldReader<Fact>{in, fact}(record);
    return record;
}

template <class T, class Fact = detail::NoFact>
void write(utilNet::MessageOut& out, const T& record, const Fact& fact = {})
{
    // One field list serves both directions, so it is not const; the writer changes nothing.
    detail::FieldWriter<Fact>{out, fact}(const_cast<T&>(record));
}

/// Never fails: fields past the end of a short body read as -1 or empty.
template <class T, class Fact = detail::NoFact>
T decode(BodyView body, const Fact& fact = {})
{
    utilNet::MessageIn in(body);
    return msg::read<T>(in, fact);
}

template <class T, class Fact = detail::NoFact>
Body encode(const T& message, const Fact& fact = {})
{
    utilNet::MessageOut out;
    msg::write(out, message, fact);
    return std::move(out).take();
}

/// A message without a body: `using TakeSalary = Empty<3, 28>;`
template <std::uint16_t Main, std::uint16_t Sub>
struct Empty {
    static constexpr MessageId kId{Main, Sub};

    void fields(auto&) {}
};

/// A reply that carries only its result code.
template <std::uint16_t Main, std::uint16_t Sub>
struct ResultOnly {
    static constexpr MessageId kId{Main, Sub};
    std::int16_t result = kSuccess;

    void fields(auto& io) { io(result); }
};

} // namespace wuxia::msg
