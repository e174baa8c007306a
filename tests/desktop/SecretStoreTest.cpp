/*
 * Checks the secret store in two settings: with no session bus, where reads report it unavailable
 * and writes fail, and on a real service, where secrets are kept apart by name and by folder. The
 * second test is skipped unless its environment variable is set.
 */
#include "desktop/SecretStore.h"

#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace wuxia::test {
namespace {

using testing::HasSubstr;

/// Sets an environment variable, or with nothing unsets it, for the scope.
class Environment {
public:
    Environment(const char* name, const char* value) : m_name(name)
    {
        // The value is copied before anything is set, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(SecretStore, WithoutASessionBusThereIsNoneAndItSaysWhyOnce)
{
    const TempDir runtime;
    const Environment noAddress("DBUS_SESSION_BUS_ADDRESS", nullptr);
    // Without an address a D-Bus client may still look for a socket named bus in this folder, so
    // the folder has to be an empty one.
    const Environment noBus("XDG_RUNTIME_DIR", runtime.path().c_str());
    desktop::SecretStore store(runtime.path("state"));

    // The capture spans all three calls, so the exact comparison below also shows that the reason
    // is printed once.
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.read("account.key").state, StoredSecret::State::Unavailable);
    EXPECT_FALSE(store.write("account.key", "secret"));
    EXPECT_EQ(store.read("account.key").state, StoredSecret::State::Unavailable);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "wuxia: no secret service (no session bus)\n");
}

/// Only on a session bus with a secret service: tests/desktop/secret-service starts both.
TEST(SecretStore, KeepsOneSecretOfEachNameForEachFolder)
{
    if (!std::getenv("WUXIA_SECRET_SERVICE"))
        GTEST_SKIP() << "no secret service to use";
    const TempDir folders;
    desktop::SecretStore store(folders.path("state"));
    EXPECT_EQ(store.read("account.key").state, StoredSecret::State::Missing);
    EXPECT_TRUE(store.write("account.key", "first"));
    EXPECT_TRUE(store.write("account.key", "second"));
    EXPECT_TRUE(store.write("other.key", "third"));
    const StoredSecret found = store.read("account.key");
    EXPECT_EQ(found.state, StoredSecret::State::Found);
    // The second write replaced the first, and the one to the other name left it alone.
    EXPECT_EQ(found.value, "second");
    EXPECT_EQ(desktop::SecretStore(folders.path("elsewhere")).read("account.key").state, StoredSecret::State::Missing);
}

} // namespace
} // namespace wuxia::test
