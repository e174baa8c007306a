#pragma once

#include "base/Xml.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace wuxia {

/// The current user's own file: chat history, private and flower messages, read marks and menu-button states.
/// Each owner opens it, changes its own section and saves the whole.
class UserFile {
public:
    static constexpr std::string_view kWorldMsg = "WorldMsg";
    static constexpr std::string_view kFriendMsg = "FriendMsg";
    static constexpr std::string_view kFlowerMsg = "FlowerMsg";
    static constexpr std::string_view kFriendPrompt = "FriendPrompt";

    static std::string path();
    /// Adds the sections that the file lacks. A missing file is made anew; a damaged one is kept beside it, the player
    /// is told, and what could be read of it stays.
    static void prepare();

    /// Loads the file. A failure is a failed check, after which every node is null and nothing is saved.
    UserFile();

    XmlNode root() const { return m_document.root(); }
    /// Null, after a failed check, when the file has no such section.
    XmlNode section(std::string_view name) const;
    void save() const;

private:
    CRapidxmlDoc m_document;
};

/// Writes the attributes of a saved entry. With EntryReader, one list of fields serves both ways:
/// `fields(EntryWriter{entry}, record)` saves what `fields(EntryReader{entry}, record)` loads.
struct EntryWriter {
    XmlNode entry;

    void operator()(std::string_view name, std::int64_t value) { entry.SetIntProperty(name, value); }
    void operator()(std::string_view name, const std::string& value) { entry.SetStringProperty(name, value); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(std::string_view name, Enum value) { entry.SetIntProperty(name, static_cast<std::int64_t>(value)); }
};

/// A missing attribute reads as 0 or empty.
struct EntryReader {
    XmlNode entry;

    void operator()(std::string_view name, int& value) const { value = entry.GetIntProperty(name); }
    void operator()(std::string_view name, bool& value) const { value = entry.GetIntProperty(name) != 0; }
    /// Times need all 64 bits.
    void operator()(std::string_view name, std::int64_t& value) const;
    void operator()(std::string_view name, std::string& value) const { value = entry.GetStringProperty(name); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(std::string_view name, Enum& value) const { value = static_cast<Enum>(entry.GetIntProperty(name)); }
};

/// The first child whose attribute has that value, or null.
XmlNode childWith(XmlNode parent, std::string_view attribute, int value);
/// Removes the children after the first `count`, and gives the attribute `key` of each.
std::vector<int> keepFirstChildren(XmlNode parent, std::size_t count, std::string_view key = {});

} // namespace wuxia
