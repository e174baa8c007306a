/*
 * Checks how saved accounts and their sealed passwords survive a restart, a damaged file and a
 * change of where the key is kept. AccountSaveManager reads and writes Accounts.xml, while seal()
 * and unseal() protect the password with a key held in the host's secret store or, failing that,
 * in a file. Each test gets its own Sandbox, and restart() drops the manager so that the next one
 * has to read what is really on disk.
 */
#include "base/DamagedFiles.h"
#include "features/login/accounts/AccountSaveManager.h"
#include "features/login/accounts/PasswordSeal.h"
#include "shell/host/Cooperation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace wuxia::test {
namespace {

using passwordSeal::seal;
using passwordSeal::unseal;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

constexpr std::string_view kFallback = "the account key stays in the state folder";

/// The platform's store of secrets, in memory. It may be out of reach, or refuse to keep anything.
class SecretStoreHost : public Host {
public:
    StoredSecret readSecret(const std::string& name) override
    {
        // Out of reach gives a default result rather than Missing. The difference matters: Missing
        // means that there is no key yet, while an unreachable store may still hold one.
        if (!reachable)
            return {};
        const auto found = secrets.find(name);
        return found == secrets.end() ? StoredSecret{StoredSecret::State::Missing}
                                      : StoredSecret{StoredSecret::State::Found, found->second};
    }

    bool writeSecret(const std::string& name, const std::string& value) override
    {
        if (reachable && keeps)
            secrets[name] = value;
        return reachable && keeps;
    }

    std::map<std::string, std::string> secrets;
    bool reachable = true;
    bool keeps = true;
};

class Accounts : public testing::Test {
protected:
    static AccountSaveManager& restart()
    {
        // Freeing the instance invalidates references obtained earlier, so a test must not use its
        // old manager after this call.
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
    // Both logins are known while the manager lives, but the restarted one finds just the second
    // in the file.
    EXPECT_EQ(saved.getVecAccountData().size(), 2u);
    EXPECT_THAT(restart().getVecAccountData(), ElementsAre(AccountData{"second", ""}));
}

TEST_F(Accounts, APasswordLeftInTheClearIsSealedAtTheNextLogin)
{
    const AccountData old{"dufu", "864209753"};
    // A password stored as plain text is still accepted on reading. It is replaced by its sealed
    // form when the account is saved again, and the restart shows that the sealed one reads back
    // the same.
    sandbox.storage.write("Accounts.xml",
                          R"(<Root><SavePassword save="1"/><Account account="dufu" password="864209753"/></Root>)");
    AccountSaveManager& saved = restart();
    EXPECT_TRUE(saved.getIsSavePassword());
    EXPECT_THAT(saved.getVecAccountData(), ElementsAre(old));

    saved.saveAccountData(old);
    EXPECT_THAT(sandbox.storage.read("Accounts.xml"), Not(HasSubstr(old.password)));
    EXPECT_THAT(restart().getVecAccountData(), ElementsAre(old));
}

TEST_F(Accounts, ACutFileKeepsTheAccountsBeforeTheCutAndIsKeptBesideTheNewOne)
{
    // The cut falls inside the second account. The setting and the first account are complete and
    // must be kept, and the damaged text goes into a file of its own so that writing the new one
    // loses nothing.
    const std::string cut = R"(<Root><SavePassword save="1"/><Account account="dufu" password=""/><Account acc)";
    sandbox.storage.write("Accounts.xml", cut);
    AccountSaveManager& saved = restart();
    EXPECT_TRUE(saved.getIsSavePassword());
    EXPECT_THAT(saved.getVecAccountData(), ElementsAre(AccountData{"dufu", ""}));
    EXPECT_EQ(sandbox.storage.read("Accounts.xml.damaged"), cut);
    ASSERT_NE(DamagedFiles::existing(), nullptr);
    EXPECT_EQ(DamagedFiles::existing()->untold().size(), 1u);
    // This second restart reads the rewritten file, which shows that the rescued account was
    // stored and not just held in memory.
    EXPECT_THAT(restart().getVecAccountData(), ElementsAre(AccountData{"dufu", ""}));
}

TEST_F(Accounts, AFileDamagedMeanwhileIsLeftAlone)
{
    const LogCapture log;
    AccountSaveManager& saved = restart();
    // The damage happens after the manager has started. Saving reads the file again, fails, and
    // must not overwrite it; the login is still kept in memory.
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
    // Sealing the same text twice gives different results, so sealed texts cannot be compared to
    // find out whether two passwords are equal.
    EXPECT_NE(sealed, seal("1234"));
    std::string tampered = sealed;
    // The replacement depends on the character found there, so the text is sure to change.
    tampered[21] = tampered[21] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {tampered, sealed.substr(0, 20), std::string("gcm:"), std::string("gcm:%%=")})
        EXPECT_EQ(unseal(bad), "") << bad;

    const fs::path key = sandbox.storage.path("account.key");
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A key file cut to 5 bytes is no longer usable, and a new key takes its place. New seals work
    // with it, but the earlier one opens to an empty string.
    fs::resize_file(key, 5);
    EXPECT_EQ(unseal(seal("5678")), "5678");
    EXPECT_EQ(unseal(sealed), "");
}

TEST_F(Accounts, WithoutASecretStoreTheKeyIsAFileAndTheLogSaysSo)
{
    const LogCapture log;
    EXPECT_EQ(unseal(seal("2468")), "2468");
    EXPECT_TRUE(fs::exists(sandbox.storage.path("account.key")));
    EXPECT_TRUE(log.contains(kFallback));
    EXPECT_THAT(sandbox.storage.read("log/talvorSLG.log"), HasSubstr(kFallback));
}

TEST_F(Accounts, TheSecretStoreKeepsTheKeyAndNothingSecretIsWrittenOrLogged)
{
    SecretStoreHost store;
    // The store is declared before the subscription and so outlives it; the host stays in use for
    // as long as the subscription exists.
    const Subscription hosting = useHost(store);
    const LogCapture log;
    const std::string sealed = seal("97531");
    EXPECT_EQ(unseal(sealed), "97531");
    EXPECT_THAT(sandbox.storage.files(), Not(Contains("account.key")));
    ASSERT_EQ(store.secrets.size(), 1u);

    const std::string key = store.secrets.begin()->second;
    for (const std::string& file : sandbox.storage.files())
        EXPECT_THAT(sandbox.storage.read(file), AllOf(Not(HasSubstr(key)), Not(HasSubstr("97531")))) << file;
    EXPECT_FALSE(log.contains(key));
    EXPECT_FALSE(log.contains(kFallback));

    // Without the stored key the seal cannot be opened. The result is an empty password, not an
    // error.
    store.secrets.clear();
    EXPECT_EQ(unseal(sealed), "");
}

TEST_F(Accounts, AnOldFoldersKeyMovesIntoTheSecretStoreOnlyOnceItIsKept)
{
    // Sealed before the host is set, so that the key starts out as a file.
    const std::string sealed = seal("8642");
    SecretStoreHost store;
    const Subscription hosting = useHost(store);
    // First the store cannot be reached, then it can be but refuses to keep the key. In both cases
    // the file must stay, since deleting it would lose the one copy of the key.
    for (const bool reachable : {false, true}) {
        store.reachable = reachable;
        store.keeps = false;
        EXPECT_EQ(unseal(sealed), "8642") << reachable;
        EXPECT_TRUE(fs::exists(sandbox.storage.path("account.key"))) << reachable;
    }

    store.keeps = true;
    // This call moves the key: it is written to the store first and the file removed afterwards.
    // The last unseal then has to work from the store alone.
    EXPECT_EQ(unseal(sealed), "8642");
    EXPECT_FALSE(fs::exists(sandbox.storage.path("account.key")));
    EXPECT_EQ(store.secrets.size(), 1u);
    EXPECT_EQ(unseal(sealed), "8642");
}

} // namespace
} // namespace wuxia::test
