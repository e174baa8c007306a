#include "base/PropertyList.h"

#include "base/Check.h"
#include "base/Files.h"
#include "base/Strings.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>

namespace wuxia {

namespace {

template <class T>
const T& heldOrEmpty(const auto& variant)
{
    static const T empty;
    const T* held = std::get_if<T>(&variant);
    return held ? *held : empty;
}

/// TinyXML recurses once for each level and has no limit of its own, so a downloaded file could overflow the stack.
/// Each element does look for its document, which is the chance to see how deep the parser has gone.
class ShallowDocument : public TiXmlDocument {
public:
    bool parse(std::string_view text)
    {
        // TinyXML steps over a whole UTF-8 sequence without looking for the end of the text.
        m_text = std::string(text).append(4, '\0');
        m_parseFrame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        Parse(m_text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        return !Error() && !m_tooDeep;
    }

    using TiXmlDocument::ToDocument;

    const TiXmlDocument* ToDocument() const override
    {
        constexpr std::uintptr_t kStackBudget = 64 << 10;
        if (!m_tooDeep && m_parseFrame > reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) + kStackBudget) {
            // An exception would leak the open elements; with no tag left to read, the parser unwinds by itself.
            std::ranges::replace(m_text, '<', '?');
            m_tooDeep = true;
        }
        return this;
    }

private:
    mutable std::string m_text;
    mutable bool m_tooDeep = false;
    std::uintptr_t m_parseFrame = 0;
};

/// Builds the first dictionary of a document from the elements and texts that a visit passes.
class DictMaker : public TiXmlVisitor {
public:
    std::optional<PlistValue> takeRoot() { return std::move(m_root); }

    bool VisitEnter(const TiXmlElement& element, const TiXmlAttribute*) override
    {
        startElement(element.Value());
        return true;
    }

    bool Visit(const TiXmlText& text) override
    {
        textHandler(text.Value());
        return true;
    }

    bool VisitExit(const TiXmlElement& element) override
    {
        endElement(element.Value());
        return true;
    }

private:
    enum class Reading { Nothing, Key, Value };

    struct OpenContainer {
        std::string key;
        bool isRoot = false;
        std::variant<PlistValue::Dictionary, PlistValue::Array> items;
    };

    static bool isScalar(std::string_view name) { return name == "string" || name == "integer" || name == "real"; }

    void startElement(std::string_view name)
    {
        m_reading = name == "key" ? Reading::Key : isScalar(name) ? Reading::Value : Reading::Nothing;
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
            const bool inArray = !m_open.empty() && std::holds_alternative<PlistValue::Array>(m_open.back().items);
            check(inArray || !m_key.empty(), "key not found : <integer/real>");
            m_value += text;
        }
    }

    void endElement(std::string_view name)
    {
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
        if (m_open.empty())
            return;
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
    ShallowDocument document;
    if (!document.parse(text))
        return std::nullopt;
    DictMaker maker;
    document.Accept(&maker);
    return maker.takeRoot();
}

std::optional<PlistValue> utilFile::createDictionaryWithContentsOfFile(std::string_view path)
{
    const auto contents = getFileData(path);
    return contents ? createDictionaryWithContents(*contents) : std::nullopt;
}

} // namespace wuxia
