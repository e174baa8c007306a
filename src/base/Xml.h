#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rapidxml {
template <class Ch>
class xml_node;
template <class Ch>
class xml_document;
} // namespace rapidxml

namespace wuxia {

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

/// A handle to an element, valid until its document is destroyed or loaded again.
/// A null handle has no children and no attributes and ignores changes, so lookups chain.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(rapidxml::xml_node<char>* node) : m_node(node) {}

    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const XmlNode&) const = default;

    std::string_view name() const;

    /// The first child element of that name, or of any name.
    XmlNode child(std::string_view name = {}) const;
    std::vector<XmlNode> children(std::string_view name = {}) const;

    std::optional<std::string_view> attribute(std::string_view name) const;
    /// Refills the list, so that a reader of many elements allocates once.
    void listAttributes(std::vector<XmlAttribute>& list) const;
    /// The fallback is for a missing attribute; a text without a number gives 0.
    std::string GetStringProperty(std::string_view name, std::string_view fallback = {}) const;
    int GetIntProperty(std::string_view name, int fallback = 0) const;
    float GetFloatProperty(std::string_view name, float fallback = 0) const;

    /// Replaces the attribute's value, or appends the attribute.
    void SetStringProperty(std::string_view name, std::string_view value);
    void SetIntProperty(std::string_view name, std::int64_t value);
    /// With two decimals.
    void SetFloatProperty(std::string_view name, float value);

    /// Appends a child element.
    XmlNode AddNode(std::string_view name);
    /// Puts a child element before all others.
    XmlNode prependNode(std::string_view name);
    /// Takes this element out of its document; the handle becomes null.
    void remove();

private:
    rapidxml::xml_node<char>* m_node = nullptr;
};

/// An XML document, which owns its nodes and their texts. Separate documents may be used on separate threads.
class CRapidxmlDoc {
public:
    CRapidxmlDoc();
    CRapidxmlDoc(CRapidxmlDoc&&) noexcept;
    CRapidxmlDoc& operator=(CRapidxmlDoc&&) noexcept;
    ~CRapidxmlDoc();

    /// Reads the file with utilFile::getFileData(). After a failure the document is empty.
    bool Load(std::string_view path);
    bool parse(std::string text);

    /// Writes with saveFile().
    bool Save(const std::string& path) const;
    /// The declaration line and the tree.
    std::string print() const;

    /// The first top-level element of that name, or of any name.
    XmlNode root(std::string_view name = {}) const;
    /// Appends a top-level element.
    XmlNode AddNode(std::string_view name);

private:
    struct Contents;
    std::unique_ptr<Contents> m_contents;
};

/// Parses `text` in place into `tree`, with the depth limit of CRapidxmlDoc, for a reader that decodes texts itself:
/// they stay as they stand in the file, references and blanks and all, and every closing tag must match its element.
/// False when the text is not well-formed; the tree points into the text.
bool parseRawMarkup(rapidxml::xml_document<char>& tree, std::string& text);

namespace utilXML {

inline int getProperty(XmlNode node, std::string_view name, int fallback)
{
    return node.GetIntProperty(name, fallback);
}

inline std::string getProperty(XmlNode node, std::string_view name, std::string_view fallback)
{
    return node.GetStringProperty(name, fallback);
}

inline float getFloatProperty(XmlNode node, std::string_view name, float fallback)
{
    return node.GetFloatProperty(name, fallback);
}

} // namespace utilXML

} // namespace wuxia
