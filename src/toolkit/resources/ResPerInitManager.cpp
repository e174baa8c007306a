/*
 * Collects the names of assets loaded while a panel's bracket is open, writes them to an XML file
 * per user and panel, and reads them back. The AssetWatch subscription feeds each name through the
 * Add methods to the id on top of the bracket stack. SaveRecord and GetResPerInitData share one
 * table of element names, so what one writes the other finds.
 */
#include "toolkit/resources/ResPerInitManager.h"

#include "base/Check.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/LogUpload.h"
#include "base/Xml.h"
#include "engine/assets/AssetWatch.h"

namespace wuxia {
namespace {

constexpr std::int64_t kRewriteIntervalMs = 300'000;

// Renaming an element here makes the entries in files already saved under the old name go unread.
constexpr std::pair<std::string_view, std::set<std::string> ResPerInitData::*> kElements[] = {
    {"plistFile", &ResPerInitData::plistFiles},
    {"textureFile", &ResPerInitData::textureFiles},
    {"aniFile", &ResPerInitData::aniFiles},
};

std::string recordFolder()
{
    return storagePath() + "resPerInit/";
}

std::string userRecordPath(int panelId)
{
    return Strprintf("%sres_%d_%d.xml", recordFolder(), currentUserId(), panelId);
}

} // namespace

ResPerInitManager::ResPerInitManager()
{
    m_watching = AssetWatch::instance()->observe([this](AssetKind kind, std::string_view file) {
        switch (kind) {
        case AssetKind::Atlas: return AddPlistFile(file);
        case AssetKind::Texture: return AddTextureFile(file);
        case AssetKind::Animation: return AddAniFile(file);
        }
    });
}

void ResPerInitManager::EndLoadRes()
{
    // pop_back on an empty vector is undefined, so an unmatched end has to stop here.
    if (check(!m_brackets.empty(), "EndLoadRes without StartLoadRes"))
        m_brackets.pop_back();
}

void ResPerInitManager::add(std::set<std::string> ResPerInitData::*list, std::string_view name)
{
    // With 7 and then 0 open, names are dropped until the 0 is closed, and then go to 7 again.
    if (!m_brackets.empty() && m_brackets.back() != 0)
        (m_records[m_brackets.back()].data.*list).emplace(name);
}

void ResPerInitManager::SaveRecord(int panelId)
{
    Record& record = m_records[panelId];
    const std::int64_t now = utilZelo::GetMsTime();
    // The first save of a run goes through, as savedAtMs is still empty. Names added during the
    // interval stay in memory and are written by the next save that is let through.
    if (record.savedAtMs && now - *record.savedAtMs < kRewriteIntervalMs)
        return;
    record.savedAtMs = now;

    CRapidxmlDoc document;
    XmlNode root = document.AddNode("Root");
    for (const auto& [element, list] : kElements)
        for (const std::string& file : record.data.*list)
            root.AddNode(element).SetStringProperty("file", file);
    document.Save(userRecordPath(panelId));
}

ResPerInitData ResPerInitManager::GetResPerInitData(int panelId) const
{
    // A record in memory wins over both files, even if it holds fewer names than they do.
    if (const auto found = m_records.find(panelId); found != m_records.end())
        return found->second.data;

    std::string path = userRecordPath(panelId);
    // A user without a file for this panel gets the panel's default list.
    if (!fileExists(path))
        path = Strprintf("%sres_def_%d.xml", recordFolder(), panelId);

    ResPerInitData data;
    CRapidxmlDoc document;
    document.Load(path);
    for (const auto& [element, list] : kElements)
        for (const XmlNode node : document.root().children(element))
            if (std::string file = node.GetStringProperty("file"); fileExists(file))
                (data.*list).insert(std::move(file));
    return data;
}

} // namespace wuxia
