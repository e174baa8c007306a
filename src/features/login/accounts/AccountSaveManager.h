#pragma once

#include "base/Service.h"

#include <string>
#include <vector>

namespace wuxia {

struct AccountData {
    std::string account;
    /// Empty when it is not remembered.
    std::string password;

    bool operator==(const AccountData&) const = default;
};

/// Accounts.xml, which remembers the account of the latest login and, when its switch is on, the sealed password.
class AccountSaveManager : public Service<AccountSaveManager> {
public:
    /// Reads the file, and writes it anew when it or its switch is missing.
    AccountSaveManager();

    /// Oldest first: what the file held, then one entry for each login of this process.
    const std::vector<AccountData>& getVecAccountData() const { return m_accounts; }
    /// Only the file sets this switch.
    bool getIsSavePassword() const { return m_savesPassword; }
    void saveAccountData(const AccountData& data);

private:
    std::string m_path;
    std::vector<AccountData> m_accounts;
    bool m_savesPassword = false;
};

} // namespace wuxia
