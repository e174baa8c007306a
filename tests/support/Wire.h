#pragma once

#include "protocol/Fields.h"

#include <gtest/gtest.h>

#include <cctype>

namespace wuxia::test {

/// The bytes that a text spells: pairs of hex digits, and plain text between single quotes. Anything else only
/// sets groups apart: "e803 | 0200 'ab'".
inline Body hex(std::string_view text)
{
    Body bytes;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto character = static_cast<std::uint8_t>(text[i]);
        if (character == '\'')
            quoted = !quoted;
        else if (quoted)
            bytes.push_back(character);
        else if (std::isxdigit(character))
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i++, 2)), nullptr, 16)));
    }
    return bytes;
}

inline std::string toHex(BodyView bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16], ' '};
    return text;
}

/// `EXPECT_TRUE(isOnWire(msg::InnDraw{1, 10}, "01 0a"))`: the record is written as these bytes, and reading them
/// uses them all and gives a record that is written alike.
template <class T, class... Fact>
testing::AssertionResult isOnWire(const T& record, std::string_view spelling, const Fact&... fact)
{
    const Body expected = hex(spelling);
    if (const Body written = msg::encode(record, fact...); written != expected)
        return testing::AssertionFailure() << "\n written " << toHex(written) << "\nexpected " << toHex(expected);

    utilNet::MessageIn in(expected);
    if (const Body again = msg::encode(msg::read<T>(in, fact...), fact...); again != expected)
        return testing::AssertionFailure() << "\n read as " << toHex(again) << "\nexpected " << toHex(expected);
    if (in.overrun() || in.remaining() > 0)
        return testing::AssertionFailure() << "reading does not end where the body does";
    return testing::AssertionSuccess();
}

} // namespace wuxia::test
