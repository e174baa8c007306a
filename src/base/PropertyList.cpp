/*
 * Reads property list XML into a tree of PlistValue and writes such a tree back. For reading,
 * rapidxml parses the markup, DictMaker walks the nodes and turns them into start, text and end
 * steps, and a stack of open containers collects the values until the first dictionary closes.
 * Blanks and references are decoded here by readText(), not by the parser. For writing, print()
 * recurses through the value and escaped() spells out whatever readText() would condense or
 * decode, so those two have to change together.
 */
#include "base/PropertyList.h"

#include "base/Check.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "base/Xml.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace wuxia {

namespace {

// The empty value is a static, one for each T, so the reference returned stays valid when the
// variant holds something else.
template <class T>
const T& heldOrEmpty(const auto& variant)
{
    static const T empty;
    const T* held = std::get_if<T>(&variant);
    return held ? *held : empty;
}

/// Appends the UTF-8 form of a character, as the reader writes a numeric reference.
void appendCharacter(std::string& out, std::uint32_t code)
{
    // Each further byte carries six bits. For 0x20AC the third branch gives E2 82 AC: the top four
    // bits are 2, the next six are 2 and the last six are 0x2C. Codes from 0x200000 up append
    // nothing.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x200000) {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// Decodes the reference at the start of `text` onto `out`, and drops it from `text`. An ampersand that starts none of
/// the five names stands for nothing; a number that is not one makes the text unreadable.
bool takeReference(std::string_view& text, std::string& out)
{
    if (text.size() > 2 && text[1] == '#') {
        const bool hex = text[2] == 'x';
        // For "&#x41;" the semicolon is at 5, so the digits are the two characters from 3 on,
        // "41", which make 65 and append "A".
        const std::size_t end = text.find(';');
        if (end == text.npos)
            return false;
        std::uint32_t code = 0;
        for (const char digit : text.substr(hex ? 3 : 2, end - (hex ? 3 : 2))) {
            const int value = digit >= '0' && digit <= '9'          ? digit - '0'
                              : hex && digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                              : hex && digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                                    : -1;
            if (value < 0)
                return false;
            code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
        }
        // A reference to character 0 is consumed but leaves nothing in the text.
        if (code != 0)
            appendCharacter(out, code);
        text.remove_prefix(end + 1);
        return true;
    }
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& [name, letter] : kNamed) {
        if (text.starts_with(name)) {
            out += letter;
            text.remove_prefix(name.size());
            return true;
        }
    }
    // Just the ampersand goes, and what follows is read as ordinary text: "a&b;c" becomes "ab;c".
    text.remove_prefix(1);
    return true;
}

bool isBlank(char c)
{
    // isspace() is undefined for negative values, which the bytes of UTF-8 text can be where char
    // is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

/// A text as the list means it: blanks at either end dropped and each run of them inside one space, references
/// decoded, and a blank that a reference spells kept as it is. False for a broken numeric reference.
bool readText(std::string_view raw, std::string& out)
{
    out.clear();
    const std::size_t start = raw.find_first_not_of(" \t\n\v\f\r");
    // For a text that is all blanks the search gives npos, and the minimum turns that into
    // dropping everything.
    raw.remove_prefix(std::min(start, raw.size()));
    // A blank is only remembered here and written when another character follows, so a run becomes
    // one space and a trailing run vanishes: "  a \n b " gives "a b".
    bool blank = false;
    while (!raw.empty()) {
        if (isBlank(raw.front())) {
            blank = true;
            raw.remove_prefix(1);
            continue;
        }
        if (std::exchange(blank, false))
            out += ' ';
        // What a reference yields goes straight to the output and is not tested for blanks, so
        // "a&#32;&#32;b" keeps both its spaces.
        if (raw.front() == '&') {
            if (!takeReference(raw, out))
                return false;
        } else {
            out += raw.front();
            raw.remove_prefix(1);
        }
    }
    return true;
}

/// Builds the first dictionary of a document from the elements and texts of a walk through it.
class DictMaker {
public:
    // Moves the result out, so it is to be asked for once, after walk(). Empty if no dictionary
    // was met.
    std::optional<PlistValue> takeRoot() { return std::move(m_root); }

    /// Without recursion, since the parser has only checked how deep the document goes for itself.
    bool walk(const rapidxml::xml_node<char>& document)
    {
        std::string text;
        const rapidxml::xml_node<char>* node = document.first_node();
        while (node) {
            if (node->type() == rapidxml::node_element) {
                startElement({node->name(), node->name_size()});
                // An element with children is ended later, on the climb back up; one without is
                // ended at once, so that each start has its one matching end.
                if (const rapidxml::xml_node<char>* child = node->first_node()) {
                    node = child;
                    continue;
                }
                endElement({node->name(), node->name_size()});
            } else if (node->type() == rapidxml::node_cdata) {
                // CDATA skips readText(), so its blanks and ampersands stay as they are. This is
                // how a text made only of blanks survives.
                textHandler({node->value(), node->value_size()});
            } else if (node->type() == rapidxml::node_data) {
                if (!readText({node->value(), node->value_size()}, text))
                    return false;
                // Indentation between tags ends up empty here and is passed over.
                if (!text.empty())
                    textHandler(text);
            }
            // Climbs until some ancestor has a sibling left, ending each element it leaves. The
            // document node has no parent, and rapidxml does not allow asking such a node for
            // siblings, so the climb must return on reaching it.
            while (!node->next_sibling()) {
                node = node->parent();
                if (node == &document)
                    return true;
                endElement({node->name(), node->name_size()});
            }
            node = node->next_sibling();
        }
        return true;
    }

private:
    enum class Reading { Nothing, Key, Value };

    // A dictionary or array whose end has not come yet. It keeps the key it will be stored under,
    // because the keys inside it overwrite m_key.
    struct OpenContainer {
        std::string key;
        bool isRoot = false;
        std::variant<PlistValue::Dictionary, PlistValue::Array> items;
    };

    static bool isScalar(std::string_view name) { return name == "string" || name == "integer" || name == "real"; }

    void startElement(std::string_view name)
    {
        // Set afresh at each start and cleared at each end, so text outside a key or scalar
        // element is ignored.
        m_reading = name == "key" ? Reading::Key : isScalar(name) ? Reading::Value : Reading::Nothing;
        // The exchange gives false only for the first dictionary met, which makes that one the
        // root even if an array surrounds it.
        if (name == "dict")
            m_open.push_back({m_key, !std::exchange(m_hasMetDictionary, true), PlistValue::Dictionary()});
        else if (name == "array")
            m_open.push_back({m_key, false, PlistValue::Array()});
    }

    void textHandler(std::string_view text)
    {
        if (m_reading == Reading::Key) {
            m_key = text;
        } else if (m_reading == Reading::Value) {
            // Array items need no key; a value elsewhere needs one to have been read before it.
            const bool inArray = !m_open.empty() && std::holds_alternative<PlistValue::Array>(m_open.back().items);
            check(inArray || !m_key.empty(), "key not found : <integer/real>");
            // Appended, because one element's text may arrive in several nodes, such as plain text
            // followed by CDATA.
            m_value += text;
        }
    }

    void endElement(std::string_view name)
    {
        // Booleans carry their value in the tag name and are stored as "1" or "0". A scalar takes
        // the collected text and leaves m_value empty for the next, so an element without text
        // stores "".
        if (name == "dict" || name == "array")
            closeContainer();
        else if (name == "true" || name == "false")
            store(m_key, name == "true" ? "1" : "0");
        else if (isScalar(name))
            store(m_key, std::exchange(m_value, {}));
        m_reading = Reading::Nothing;
    }

    void closeContainer()
    {
        // Popped before it is stored, so that store() finds the parent on top. The stack cannot be
        // empty here, as startElement() pushed an entry for this same element.
        OpenContainer closed = std::move(m_open.back());
        m_open.pop_back();
        PlistValue value = std::visit([](auto& items) { return PlistValue(std::move(items)); }, closed.items);
        if (closed.isRoot)
            m_root = std::move(value);
        else
            store(closed.key, std::move(value));
    }

    void store(const std::string& key, PlistValue value)
    {
        // Values outside any open container, such as an array beside the root, are dropped.
        if (m_open.empty())
            return;
        // In a dictionary the last of several equal keys wins; an array ignores the key.
        if (auto* array = std::get_if<PlistValue::Array>(&m_open.back().items))
            array->push_back(std::move(value));
        else
            std::get<PlistValue::Dictionary>(m_open.back().items).insert_or_assign(key, std::move(value));
    }

    std::optional<PlistValue> m_root;
    std::vector<OpenContainer> m_open;
    bool m_hasMetDictionary = false;
    Reading m_reading = Reading::Nothing;
    std::string m_key;
    std::string m_value;
};

/// Blanks that the reader would condense are written as character references, like the markup's own characters.
std::string escaped(std::string_view text)
{
    // The reader drops a text that is all blanks, however they are spelled.
    if (!text.empty() && text.find_first_not_of(" \t\r\n") == text.npos)
        return Strprintf("<![CDATA[%s]]>", text);

    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A space is at risk at either end or after another space. " a  b" is written as "&#32;a
        // &#32;b": the single space after the "a" stays plain, and the one following it is spelled
        // out.
        const bool fragileSpace = c == ' ' && (i == 0 || i + 1 == text.size() || text[i - 1] == ' ');
        if (fragileSpace || std::string_view("<>&\t\r\n").find(c) != text.npos)
            out += Strprintf("&#%d;", int{c});
        else
            out += c;
    }
    return out;
}

void print(std::string& out, const PlistValue& value, const std::string& indent)
{
    if (value.isDictionary()) {
        out += indent + "<dict>\n";
        // The dictionary is an ordered map, so keys come out sorted, whatever order they were read
        // or added in.
        for (const auto& [key, item] : value.asDictionary()) {
            out += indent + "\t<key>" + escaped(key) + "</key>\n";
            print(out, item, indent + '\t');
        }
        out += indent + "</dict>\n";
    } else if (value.isArray()) {
        out += indent + "<array>\n";
        for (const auto& item : value.asArray())
            print(out, item, indent + '\t');
        out += indent + "</array>\n";
    } else {
        out += indent + "<string>" + escaped(value.asString()) + "</string>\n";
    }
}

} // namespace

bool PlistValue::operator==(const PlistValue& other) const
{
    return m_value == other.m_value;
}

const std::string& PlistValue::asString() const
{
    return heldOrEmpty<std::string>(m_value);
}

int PlistValue::asInt(int fallback) const
{
    return isString() ? utilString::ToInt(asString()) : fallback;
}

float PlistValue::asFloat(float fallback) const
{
    return isString() ? utilString::ToFloat(asString()) : fallback;
}

bool PlistValue::asBool() const
{
    // A value that is no text gives "" here and so counts as false.
    const std::string& text = asString();
    return !text.empty() && text != "0" && text != "false";
}

const PlistValue::Array& PlistValue::asArray() const
{
    return heldOrEmpty<Array>(m_value);
}

const PlistValue::Dictionary& PlistValue::asDictionary() const
{
    return heldOrEmpty<Dictionary>(m_value);
}

const PlistValue& PlistValue::operator[](std::string_view key) const
{
    // A missing key, or a value that is no dictionary, leads to this shared null, on which the
    // next lookup works just the same. A reference to a found item points into this value and
    // lasts no longer than it.
    static const PlistValue nothing;
    const Dictionary& dictionary = asDictionary();
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nothing : found->second;
}

std::string printPropertyList(const PlistValue& root)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    print(out, root, "");
    return out + "</plist>\n";
}

std::optional<PlistValue> utilFile::createDictionaryWithContents(std::string_view text)
{
    // What follows the last tag is no markup, and is left unread.
    std::string markup(text.substr(0, text.rfind('>') + 1));
    // The nodes point into the markup instead of holding copies, so the markup has to stay alive
    // and unchanged until the walk is over. In a text without any ">", npos + 1 wraps to 0 and the
    // markup is empty.
    rapidxml::xml_document<char> document;
    DictMaker maker;
    if (!parseRawMarkup(document, markup) || !maker.walk(document))
        return std::nullopt;
    return maker.takeRoot();
}

std::optional<PlistValue> utilFile::createDictionaryWithContentsOfFile(std::string_view path)
{
    const auto contents = getFileData(path);
    return contents ? createDictionaryWithContents(*contents) : std::nullopt;
}

} // namespace wuxia
