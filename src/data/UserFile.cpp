/*
 * Creates, completes, loads and saves the XML file of the current user, with helpers for finding
 * and trimming entries. Run prepare before anything opens the file, since the constructor adds
 * nothing that is missing. The path follows the current user id at each call, so the id must not
 * change between loading and saving.
 */
#include "data/UserFile.h"

#include "base/Check.h"
#include "base/Files.h"
#include "base/SavedDocument.h"
#include "base/Strings.h"
#include "data/UserInfo.h"

#include <ranges>

namespace wuxia {

std::string UserFile::path()
{
    return storagePath() + Strprintf("data/user_%d.xml", user().userId);
}

void UserFile::prepare()
{
    CRapidxmlDoc document;
    const SavedRead read = loadSavedDocument(document, path());
    if (!document.root()) {
        XmlNode root = document.AddNode(kSavedRootName);
        for (const auto name : {kWorldMsg, kFriendMsg, kFlowerMsg, std::string_view("Setting"), kFriendPrompt})
            root.AddNode(name);
        document.Save(path());
        return;
    }

    // What was read of a damaged file stands in its place from now on.
    bool completed = read == SavedRead::Salvaged;
    for (const auto name : {kWorldMsg, kFriendMsg, kFlowerMsg, kFriendPrompt}) {
        if (!document.root().child(name)) {
            document.root().AddNode(name);
            completed = true;
        }
    }
    // A file that was whole and complete is not written again.
    if (completed)
        document.Save(path());
}

UserFile::UserFile()
{
    check(m_document.Load(path()) && root(), "%s reading fail", path());
}

XmlNode UserFile::section(std::string_view name) const
{
    const XmlNode section = root().child(name);
    // Without a root the constructor has already failed its check, so the missing section is not
    // reported a second time.
    check(section || !root(), "'%s' element reading fail", name);
    return section;
}

void UserFile::save() const
{
    // After a failed load the document is empty, and saving it would overwrite the player's file.
    if (root())
        m_document.Save(path());
}

void EntryReader::operator()(std::string_view name, std::int64_t& value) const
{
    value = utilString::ToInt64(entry.GetStringProperty(name));
}

XmlNode childWith(XmlNode parent, std::string_view attribute, int value)
{
    // A missing attribute reads as 0, so a search for 0 also finds a child without it.
    for (const XmlNode child : parent.children())
        if (child.GetIntProperty(attribute) == value)
            return child;
    return {};
}

std::vector<int> keepFirstChildren(XmlNode parent, std::size_t count, std::string_view key)
{
    std::vector<int> removed;
    const auto children = parent.children();
    for (XmlNode child : children | std::views::drop(count)) {
        // The attribute must be read before the child is removed. With five children and a count
        // of 2, this returns the keys of the last three, in their order.
        removed.push_back(child.GetIntProperty(key));
        child.remove();
    }
    return removed;
}

} // namespace wuxia
