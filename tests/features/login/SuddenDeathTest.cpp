#include "base/Random.h"
#include "base/Settings.h"
#include "data/UserFile.h"
#include "data/social/ChatManager.h"
#include "features/login/accounts/AccountSaveManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace wuxia::test {
namespace {

/// One of the files that the game keeps, as a place for a text.
struct SavedFile {
    const char* name;
    void (*save)(const std::string& text);
    std::string (*load)();
};

const SavedFile kFiles[] = {
    {"Settings",
     [](const std::string& text) {
         utilUserDefault::instance()->setStringForKey("text", text);
         utilUserDefault::instance()->flush();
     },
     [] { return utilUserDefault::instance()->getStringForKey("text"); }},
    {"Accounts",
     [](const std::string& text) {
         AccountSaveManager::instance()->saveAccountData({"hero", text});
     },
     [] {
         const auto& accounts = AccountSaveManager::instance()->getVecAccountData();
         return accounts.empty() ? std::string() : accounts.back().password;
     }},
    {"UserFile",
     [](const std::string& text) {
         UserFile::prepare();
         const UserFile file;
         file.section(UserFile::kWorldMsg).SetStringProperty("text", text);
         file.save();
     },
     [] { return UserFile().section(UserFile::kWorldMsg).GetStringProperty("text"); }},
    {"ChatHistory",
     [](const std::string& text) {
         UserFile::prepare();
         ChatManager chat;
         chat.receivePlayerMsg({.nickname = "hero", .content = text});
         chat.saveTempMsg();
     },
     [] {
         ChatManager chat;
         chat.loadMsgFromFile();
         const auto lines = chat.getVecPlayerMsg(ChatChannel::World);
         return lines.empty() ? std::string() : lines.back().content;
     }},
};

/// Long, so that writing it takes a while.
std::string version(char letter)
{
    return std::string(20'000, letter);
}

/// Another process saves versions a and b in turn, and is killed that long after it has begun.
void killWhileSaving(const SavedFile& file, std::chrono::microseconds delay)
{
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        std::raise(SIGSTOP);
        // Should the test itself die, the saver does not stay behind.
        ::alarm(60);
        for (bool first = true;; first = !first)
            file.save(version(first ? 'b' : 'a'));
    }
    int status = 0;
    ::waitpid(saver, &status, WUNTRACED);
    ::kill(saver, SIGCONT);
    std::this_thread::sleep_for(delay);
    ::kill(saver, SIGKILL);
    ::waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST(SuddenDeath, LeavesEverySavedFileOldOrNew)
{
    constexpr int kKills = 40;
    Random dice(1);
    for (const SavedFile& file : kFiles) {
        const Sandbox sandbox;
        const LogCapture log;
        file.save(version('a'));
        shutDownServices();

        // On a busy machine it takes more kills until one has come after a save.
        bool sawNew = false;
        for (int kill = 0; kill < kKills || !sawNew; ++kill) {
            ASSERT_LT(kill, 50 * kKills) << file.name << " is never saved";
            ASSERT_NO_FATAL_FAILURE(killWhileSaving(file, std::chrono::microseconds(dice.randInt(0, 20'000))));
            const std::string found = file.load();
            shutDownServices();
            ASSERT_TRUE(found == version('a') || found == version('b')) << file.name << " after kill " << kill;
            sawNew = sawNew || found == version('b');
        }
        EXPECT_THAT(log.failedChecks(), testing::IsEmpty()) << file.name;
    }
}

} // namespace
} // namespace wuxia::test
