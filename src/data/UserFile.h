#pragma once

#include "base/Xml.h"

#include <string>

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
    /// Adds the sections that the file lacks. A file that is missing or cannot be read is made anew.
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

/// A time attribute, which needs 64 bits.
std::int64_t timeOf(XmlNode element);
/// The first child whose attribute has that value, or null.
XmlNode childWith(XmlNode parent, std::string_view attribute, int value);
/// Removes the children after the first `count`, and gives the attribute `key` of each.
std::vector<int> keepFirstChildren(XmlNode parent, std::size_t count, std::string_view key = {});

} // namespace wuxia
