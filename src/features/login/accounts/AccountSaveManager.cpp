/*
 * Keeps the remembered accounts in memory and in an XML file. The constructor reads the file and
 * unseals its passwords; saveAccountData() loads the file again, replaces one entry with the
 * password sealed, and writes it back.
 */
#include "features/login/accounts/AccountSaveManager.h"

#include "base/Check.h"
#include "base/Files.h"
#include "base/SavedDocument.h"
#include "base/Xml.h"
#include "features/login/accounts/PasswordSeal.h"

#include <algorithm>

namespace wuxia {
namespace {

/// The new entry takes the place of the same account's, or else of the oldest.
void replaceEntry(XmlNode root, const AccountData& data)
{
    std::vector<XmlNode> entries = root.children("Account");
    const auto same =
        std::ranges::find(entries, data.account, [](XmlNode entry) { return entry.GetStringProperty("account"); });
    // One entry goes for each that is added, so the file does not grow once it holds one: with
    // only A stored, saving B leaves only B.
    if (!entries.empty())
        (same != entries.end() ? *same : entries.front()).remove();

    XmlNode entry = root.AddNode("Account");
    entry.SetStringProperty("account", data.account);
    entry.SetStringProperty("password", passwordSeal::seal(data.password));
}

} // namespace

AccountSaveManager::AccountSaveManager() : m_path(storagePath() + "Accounts.xml")
{
    CRapidxmlDoc document;
    const SavedRead read = loadSavedDocument(document, m_path);
    XmlNode root = document.root() ? document.root() : document.AddNode(kSavedRootName);
    for (const XmlNode entry : root.children("Account"))
        m_accounts.push_back(
            {entry.GetStringProperty("account"), passwordSeal::unseal(entry.GetStringProperty("password"))});

    if (const XmlNode saveSwitch = root.child("SavePassword")) {
        m_savesPassword = saveSwitch.GetIntProperty("save") == 1;
    } else {
        root.AddNode("SavePassword").SetIntProperty("save", 0);
        // This also restores a salvaged file, so the test below then finds it and does not write
        // again.
        document.Save(m_path);
    }
    // A damaged file was moved aside: what was read of it takes its place.
    if (read == SavedRead::Salvaged && !fileExists(m_path))
        document.Save(m_path);
}

void AccountSaveManager::saveAccountData(const AccountData& data)
{
    if (CRapidxmlDoc document; check(document.Load(m_path), "Accounts.xml reading fail")) {
        replaceEntry(document.root(), data);
        document.Save(m_path);
    }
    // The list gets the entry even when the file could not be loaded, and repeats stay: two logins
    // as A add two entries.
    m_accounts.push_back(data);
}

} // namespace wuxia
