#include "features/login/accounts/AccountSaveManager.h"
#include "features/login/accounts/PasswordSeal.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace wuxia::test {
namespace {

using passwordSeal::seal;
using passwordSeal::unseal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Accounts : public testing::Test {
protected:
    static AccountSaveManager& restart()
    {
        AccountSaveManager::freeInstance();
        return *AccountSaveManager::instance();
    }

    Sandbox sandbox;
};

TEST_F(Accounts, TheFileKeepsOnlyTheLatestLogin)
{
    AccountSaveManager& saved = restart();
    EXPECT_THAT(sandbox.storage.read("Accounts.xml"), HasSubstr(R"(save="0")"));
    saved.saveAccountData({"first", ""});
    saved.saveAccountData({"second", ""});
    EXPECT_EQ(saved.getVecAccountData().size(), 2u);
    EXPECT_THAT(restart().getVecAccountData(), ElementsAre(AccountData{"second", ""}));
}

TEST_F(Accounts, APasswordLeftInTheClearIsSealedAtTheNextLogin)
{
    const AccountData old{"dufu", "864209753"};
    sandbox.storage.write("Accounts.xml",
                          R"(<Root><SavePassword save="1"/><Account account="dufu" password="864209753"/></Root>)");
    AccountSaveManager& saved = restart();
    EXPECT_TRUE(saved.getIsSavePassword());
    EXPECT_THAT(saved.getVecAccountData(), ElementsAre(old));

    saved.saveAccountData(old);
    EXPECT_THAT(sandbox.storage.read("Accounts.xml"), Not(HasSubstr(old.password)));
    EXPECT_THAT(restart().getVecAccountData(), ElementsAre(old));
}

TEST_F(Accounts, AFileDamagedMeanwhileIsLeftAlone)
{
    const LogCapture log;
    AccountSaveManager& saved = restart();
    sandbox.storage.write("Accounts.xml", "<Root");
    saved.saveAccountData({"dufu", ""});
    EXPECT_TRUE(log.contains("Accounts.xml reading fail"));
    EXPECT_EQ(sandbox.storage.read("Accounts.xml"), "<Root");
    EXPECT_EQ(saved.getVecAccountData().size(), 1u);
}

TEST_F(Accounts, ASealHoldsOnlyUntouchedAndUnderItsOwnKey)
{
    for (const std::string password : {"1", "12", "123"})
        EXPECT_EQ(unseal(seal(password)), password);

    const std::string sealed = seal("1234");
    EXPECT_NE(sealed, seal("1234"));
    std::string tampered = sealed;
    tampered[21] = tampered[21] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {tampered, sealed.substr(0, 20), std::string("gcm:"), std::string("gcm:%%=")})
        EXPECT_EQ(unseal(bad), "") << bad;

    namespace fs = std::filesystem;
    const fs::path key = sandbox.storage.path("account.key");
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::resize_file(key, 5);
    EXPECT_EQ(unseal(seal("5678")), "5678");
    EXPECT_EQ(unseal(sealed), "");
}

} // namespace
} // namespace wuxia::test
