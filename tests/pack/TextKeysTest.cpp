#include "base/Format.h"
#include "base/PropertyList.h"
#include "config/CampaignTables.h"
#include "tests/pack/PackFixture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace wuxia::test {
namespace {

/// A piece of a source file: a name with its qualifiers ("msg::kBagFull"), a string literal with its quotes, a
/// number, or a single sign.
struct Token {
    std::string text;
    int line = 0;

    bool isLiteral() const { return text.size() >= 2 && text.front() == '"'; }
    std::string_view literal() const { return std::string_view(text).substr(1, text.size() - 2); }
    bool isName() const { return std::isalpha(static_cast<unsigned char>(text.front())) || text.front() == '_'; }
};

bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The tokens of a source, without comments, character literals and raw strings.
std::vector<Token> tokensOf(std::string_view source)
{
    std::vector<Token> tokens;
    int line = 1;
    std::size_t at = 0;
    const auto skipTo = [&](std::string_view end) {
        const std::size_t found = source.find(end, at);
        const std::size_t stop = found == std::string_view::npos ? source.size() : found + end.size();
        line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(at),
                                            source.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
        at = stop;
    };
    while (at < source.size()) {
        const char c = source[at];
        const std::size_t start = at;
        if (c == '\n') {
            ++line;
            ++at;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
        } else if (source.substr(at, 2) == "//") {
            at = std::min(source.find('\n', at), source.size());
        } else if (source.substr(at, 2) == "/*") {
            skipTo("*/");
        } else if (c == 'R' && at + 1 < source.size() && source[at + 1] == '"') {
            const std::size_t open = source.find('(', at);
            at += 2;
            skipTo(std::string(")") + std::string(source.substr(at, open - at)) + "\"");
        } else if (c == '"' || c == '\'') {
            ++at;
            while (at < source.size() && source[at] != c && source[at] != '\n')
                at += source[at] == '\\' ? 2 : 1;
            ++at;
            if (c == '"')
                tokens.push_back({std::string(source.substr(start, at - start)), line});
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // Digit separators and suffixes belong to the number.
            while (at < source.size() && (isNameChar(source[at]) || source[at] == '.' || source[at] == '\''))
                ++at;
            tokens.push_back({std::string(source.substr(start, at - start)), line});
        } else if (isNameChar(c)) {
            while (at < source.size() && isNameChar(source[at])) {
                while (at < source.size() && isNameChar(source[at]))
                    ++at;
                if (source.substr(at, 2) == "::" && at + 2 < source.size() && isNameChar(source[at + 2]))
                    at += 2;
            }
            tokens.push_back({std::string(source.substr(start, at - start)), line});
        } else {
            tokens.push_back({std::string(1, c), line});
            ++at;
        }
    }
    return tokens;
}

/// A key as the tables and captions write it, which tells it from other words in braces.
bool looksLikeKey(std::string_view word)
{
    return !word.empty() && std::isalpha(static_cast<unsigned char>(word.front())) &&
           std::ranges::all_of(word, [](char c) { return isNameChar(c) || c == '!'; });
}

/// The calls that take a text key, with the place of the key among their arguments. `showText` takes a text as it
/// stands.
const std::map<std::string, int, std::less<>> kKeyCalls{
    {"text", 0},
    {"wuxia::text", 0},
    {"GetText", 0},
    {"showMessage", 0},
    {"wuxia::showMessage", 0},
    {"outlet::showMessage", 0},
    {"SetLabelButtonString", 1},
    {"CControlTools::SetLabelButtonString", 1},
};

struct Named {
    std::string key;
    int line = 0;
};

/// The keys that a source names literally: the whole argument of a call that takes a key (either side of a choice
/// too, but not a piece of a key built with "+"), the text of a soft refusal ({msg::kCode, "key"}), and the key of
/// a caption ({"key", size, ...} or {.key = "key"}).
std::vector<Named> keysNamedIn(const std::vector<Token>& t)
{
    std::vector<Named> named;
    const auto is = [&](std::size_t i, std::string_view text) { return i < t.size() && t[i].text == text; };
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (const auto call = kKeyCalls.find(t[i].text); call != kKeyCalls.end() && is(i + 1, "(")) {
            // Neither a member of another class, nor a declaration such as `std::string text("...")`.
            const bool member = i > 0 && (is(i - 1, ".") || is(i - 1, ">"));
            const bool declared = i > 0 && t[i - 1].isName() && t[i - 1].text != "return";
            if (member || declared)
                continue;
            int depth = 0;
            int argument = 0;
            for (std::size_t j = i + 2; j < t.size(); ++j) {
                const std::string& x = t[j].text;
                if (x == "(" || x == "[" || x == "{") {
                    ++depth;
                } else if (x == ")" || x == "]" || x == "}") {
                    if (depth-- == 0)
                        break;
                } else if (x == "," && depth == 0) {
                    ++argument;
                } else if (t[j].isLiteral() && depth == 0 && argument == call->second && !is(j - 1, "+") &&
                           !is(j + 1, "+") && !t[j].literal().empty()) {
                    named.push_back({std::string(t[j].literal()), t[j].line});
                }
            }
        }
        if (!is(i, "{") || i + 4 >= t.size())
            continue;
        const std::string_view code = t[i + 1].text;
        if (code.starts_with("msg::") && code.substr(code.rfind(':') + 1).starts_with('k') && is(i + 2, ",") &&
            t[i + 3].isLiteral() && looksLikeKey(t[i + 3].literal()))
            named.push_back({std::string(t[i + 3].literal()), t[i + 3].line});
        if (t[i + 1].isLiteral() && looksLikeKey(t[i + 1].literal()) && is(i + 2, ",") &&
            std::isdigit(static_cast<unsigned char>(t[i + 3].text.front())))
            named.push_back({std::string(t[i + 1].literal()), t[i + 1].line});
        if (is(i + 1, ".") && is(i + 2, "key") && is(i + 3, "=") && t[i + 4].isLiteral())
            named.push_back({std::string(t[i + 4].literal()), t[i + 4].line});
    }
    return named;
}

std::string keysIn(std::string_view source)
{
    std::string keys;
    for (const Named& one : keysNamedIn(tokensOf(source)))
        keys += one.key + " ";
    return keys;
}

class TextKeys : public PackFixture {
protected:
    const PlistValue texts =
        utilFile::createDictionaryWithContentsOfFile(demoPackFolder() + "/chineseText.plist").value_or(PlistValue());
};

TEST_F(TextKeys, TheScanFindsKeysInCallsRefusalsAndCaptionsOnly)
{
    struct Case {
        std::string_view source;
        std::string_view keys;
    };
    const Case cases[] = {
        {R"(label(text("a"), 20); showMessage("b"); outlet::showMessage("c");)", "a b c "},
        {R"(text(won ? "a" : "b", 3); text(Strprintf("n%d", 1)); text("x" + part); text(part + "y"))", "a b "},
        {R"(showText("not a key"); outlet::showText("no"); node.text("no"); p->text("no"); std::string text("no");)",
         ""},
        {R"(return text("a"); // text("comment")
            /* text("comment") */ SetLabelButtonString(item, "b");)",
         "a b "},
        {R"(settle(reply, __func__, {.soft = {{msg::kBagFull, "a"}, {msg::kOther, "?"}}});)", "a "},
        {R"(captionButton("x.png", {"a", 20, kGold}); button("y.png", {.key = "b"}); {"x.png", 2}; {"wide", k})",
         "a b "},
        {R"(const char* s = R"-(text("raw"))-"; int n = 1'000; text("a");)", "a "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keysIn(c.source), c.keys) << c.source;
}

TEST_F(TextKeys, EveryKeyThatTheCodeNamesStandsInTheDemoPack)
{
    ASSERT_FALSE(texts.isNull());
    std::set<std::string> missing;
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(WUXIA_SOURCE_FOLDER)) {
        const std::string path = entry.path().string();
        if (!path.ends_with(".cpp") && !path.ends_with(".h"))
            continue;
        std::ostringstream source;
        source << std::ifstream(path).rdbuf();
        const std::string file = std::filesystem::relative(entry.path(), WUXIA_SOURCE_FOLDER).string();
        for (const Named& one : keysNamedIn(tokensOf(source.str()))) {
            ++found;
            if (!texts.contains(one.key))
                missing.insert(Strprintf("%s:%d: %s", file, one.line, one.key));
        }
    }
    EXPECT_GT(found, 1000) << "the scan no longer sees the calls";
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(TextKeys, KeysBuiltFromANumberStandForEveryNumberThatCanCome)
{
    ASSERT_FALSE(texts.isNull());
    std::vector<std::string> keys;
    // The arena's mail by place, the first three and the rest.
    for (const std::string place : {"1", "2", "3", "over_3"})
        for (const std::string part : {"_title", "_content"})
            keys.push_back("lunjian_" + place + part);
    // Numbers in words: the arena's ten places in its help, the seven days of the login gifts and their mail, and
    // every chapter of the chapter awards.
    for (int n = 1; n <= 10; ++n)
        keys.push_back(Strprintf("num%d", n));
    for (const auto& [id, row] : rows<TwelfthConf>())
        keys.push_back(Strprintf("num%d", id));
    // The melee's five rules.
    for (int n = 1; n <= 5; ++n)
        keys.push_back(Strprintf("qunyingzhanguize%d", n));
    for (const std::string& key : keys)
        EXPECT_TRUE(texts.contains(key)) << key;
}

} // namespace
} // namespace wuxia::test
