/*
 * Wraps rapidxml in handles and an owning document. Parsing writes into the text itself, so nodes
 * point into the Contents that hold both text and tree; names and values set later are copied into
 * the tree's memory pool. CRapidxmlDoc hands out XmlNode handles through root() and AddNode(), and
 * lookups and edits then go through those. Both ways of parsing share parseInPlace(), which turns
 * parse errors into false.
 */
#include "base/Xml.h"

#include "base/Files.h"
#include "base/Strings.h"

#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

namespace wuxia {

namespace {

using RawNode = rapidxml::xml_node<char>;

constexpr std::string_view kDefaultEncoding = "UTF-8";

// Begins with the given node itself and passes over comments, data and other non-elements.
RawNode* elementFrom(RawNode* node, std::string_view name)
{
    while (node && (node->type() != rapidxml::node_element || (!name.empty() && XmlNode(node).name() != name)))
        node = node->next_sibling();
    return node;
}

// rapidxml takes a null name as any attribute and measures a name of size zero itself, so an empty
// name is turned away first.
rapidxml::xml_attribute<char>* findAttribute(const RawNode* node, std::string_view name)
{
    return node && !name.empty() ? node->first_attribute(name.data(), name.size()) : nullptr;
}

// Nodes keep bare pointers, so the text must live in the document's pool. For "ab" three
// characters are allocated, copy() returns 2, and the zero goes to index 2, where rapidxml finds
// the end.
const char* pooled(rapidxml::xml_document<char>& document, std::string_view text)
{
    char* copy = document.allocate_string(nullptr, text.size() + 1);
    copy[text.copy(copy, text.size())] = '\0';
    return copy;
}

// The stack address at which this thread's parse began, or 0 outside a parse, when the depth test
// below cannot hold.
thread_local std::uintptr_t parseFrame = 0;

/// The parser recurses once for each level and has no limit of its own, so a downloaded file could overflow the stack.
/// It does come here for memory every few hundred nodes, which is the chance to see how deep it has gone.
void* allocateUnlessTooDeep(std::size_t size)
{
    // 256 << 10 is 262144 bytes. The test relies on a stack that grows downwards, where a deeper
    // call has a lower address.
    constexpr std::uintptr_t kStackBudget = 256 << 10;
    if (parseFrame > reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) + kStackBudget)
        throw rapidxml::parse_error("nested too deeply", nullptr);
    return ::operator new(size);
}

template <int flags>
bool parseInPlace(rapidxml::xml_document<char>& tree, std::string& text)
{
    // rapidxml accepts a new allocator only while the pool is unused, so the tree must be fresh.
    tree.set_allocator(allocateUnlessTooDeep, [](void* memory) { ::operator delete(memory); });
    parseFrame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    bool wellFormed = true;
    try {
        tree.parse<flags>(text.data());
    } catch (const rapidxml::parse_error&) {
        wellFormed = false;
    }
    // The same allocator serves nodes added later, which must not be measured against a frame that
    // has returned.
    parseFrame = 0;
    return wellFormed;
}

// For encoding="GBK" in the declaration, open is the quote before G and close the one after K,
// which gives GBK. Without that word, or without double quotes after it, find() yields npos and
// the default stands.
std::string declaredEncoding(std::string_view text)
{
    if (const auto start = text.find("<?"); start != text.npos) {
        const std::string_view declaration = text.substr(start, text.find("?>", start) - start);
        const auto open = declaration.find('"', declaration.find("encoding"));
        const auto close = open == text.npos ? open : declaration.find('"', open + 1);
        if (close != text.npos)
            return std::string(declaration.substr(open + 1, close - open - 1));
    }
    return std::string(kDefaultEncoding);
}

} // namespace

std::string_view XmlNode::name() const
{
    return m_node ? std::string_view(m_node->name(), m_node->name_size()) : std::string_view();
}

XmlNode XmlNode::child(std::string_view name) const
{
    return XmlNode(m_node ? elementFrom(m_node->first_node(), name) : nullptr);
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const
{
    std::vector<XmlNode> elements;
    for (RawNode* node = child(name).m_node; node; node = elementFrom(node->next_sibling(), name))
        elements.emplace_back(node);
    return elements;
}

std::optional<std::string_view> XmlNode::attribute(std::string_view name) const
{
    if (const auto* found = findAttribute(m_node, name))
        return std::string_view(found->value(), found->value_size());
    return std::nullopt;
}

void XmlNode::listAttributes(std::vector<XmlAttribute>& list) const
{
    list.clear();
    for (const auto* at = m_node ? m_node->first_attribute() : nullptr; at; at = at->next_attribute())
        list.push_back({{at->name(), at->name_size()}, {at->value(), at->value_size()}});
}

std::string XmlNode::GetStringProperty(std::string_view name, std::string_view fallback) const
{
    return std::string(attribute(name).value_or(fallback));
}

int XmlNode::GetIntProperty(std::string_view name, int fallback) const
{
    const auto text = attribute(name);
    return text ? utilString::ToInt(*text) : fallback;
}

float XmlNode::GetFloatProperty(std::string_view name, float fallback) const
{
    const auto text = attribute(name);
    return text ? utilString::ToFloat(*text) : fallback;
}

void XmlNode::SetStringProperty(std::string_view name, std::string_view value)
{
    // document() climbs the parents, so an element that was taken out yields null and the change
    // is dropped.
    auto* document = m_node ? m_node->document() : nullptr;
    if (!document)
        return;
    if (auto* existing = findAttribute(m_node, name))
        existing->value(pooled(*document, value));
    else
        m_node->append_attribute(document->allocate_attribute(pooled(*document, name), pooled(*document, value)));
}

void XmlNode::SetIntProperty(std::string_view name, std::int64_t value)
{
    SetStringProperty(name, utilString::Int64ToString(value));
}

void XmlNode::SetFloatProperty(std::string_view name, float value)
{
    SetStringProperty(name, utilString::FloatToString(value, "%.2f"));
}

XmlNode XmlNode::AddNode(std::string_view name)
{
    auto* document = m_node ? m_node->document() : nullptr;
    if (!document)
        return {};
    RawNode* element = document->allocate_node(rapidxml::node_element, pooled(*document, name));
    m_node->append_node(element);
    return XmlNode(element);
}

XmlNode XmlNode::prependNode(std::string_view name)
{
    const XmlNode element = AddNode(name);
    if (element) {
        // AddNode() has just appended the element, so the last node is the one to move to the
        // front.
        m_node->remove_last_node();
        m_node->prepend_node(element.m_node);
    }
    return element;
}

void XmlNode::remove()
{
    if (m_node && m_node->parent())
        m_node->parent()->remove_node(m_node);
    m_node = nullptr;
}

struct CRapidxmlDoc::Contents {
    // Made by hand, or make_unique would first clear the parser's whole pool to zeros.
    Contents() {}

    std::string text; ///< Parsed in place: the nodes point into it.
    std::string encoding{kDefaultEncoding};
    rapidxml::xml_document<char> tree;
};

CRapidxmlDoc::CRapidxmlDoc() : m_contents(std::make_unique<Contents>()) {}
// A move passes the pointer on, so handles stay valid under the new owner, while the source has no
// Contents and may only be assigned to or destroyed.
CRapidxmlDoc::CRapidxmlDoc(CRapidxmlDoc&&) noexcept = default;
CRapidxmlDoc& CRapidxmlDoc::operator=(CRapidxmlDoc&&) noexcept = default;
CRapidxmlDoc::~CRapidxmlDoc() = default;

bool CRapidxmlDoc::Load(std::string_view path)
{
    if (auto text = utilFile::getFileData(path))
        return parse(std::move(*text));
    *this = {};
    return false;
}

bool CRapidxmlDoc::parse(std::string text)
{
    *this = {};
    // Read before the string is moved away and before parsing writes terminators into it.
    m_contents->encoding = declaredEncoding(text);
    m_contents->text = std::move(text);
    if (parseInPlace<rapidxml::parse_default>(m_contents->tree, m_contents->text))
        return true;
    *this = {};
    return false;
}

bool CRapidxmlDoc::Save(const std::string& path) const
{
    return saveFile(path, print());
}

std::string CRapidxmlDoc::print() const
{
    // The default parse drops the declaration, so it is written anew. The encoding is only a label
    // carried over; no bytes are converted.
    std::string text = Strprintf("<?xml version=\"1.0\" encoding=\"%s\" ?>\n", m_contents->encoding);
    rapidxml::print(std::back_inserter(text), m_contents->tree);
    return text;
}

XmlNode CRapidxmlDoc::root(std::string_view name) const
{
    return XmlNode(&m_contents->tree).child(name);
}

XmlNode CRapidxmlDoc::AddNode(std::string_view name)
{
    return XmlNode(&m_contents->tree).AddNode(name);
}

bool parseRawMarkup(rapidxml::xml_document<char>& tree, std::string& text)
{
    return parseInPlace<rapidxml::parse_no_entity_translation | rapidxml::parse_validate_closing_tags>(tree, text);
}

} // namespace wuxia
