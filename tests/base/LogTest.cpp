#include "base/Log.h"

#include "base/FileWrapping.h"
#include "base/Files.h"
#include "base/LogUpload.h"
#include "base/PropertyList.h"
#include "tests/base/LoopbackServer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// 21 December at 09:05:07 in whatever zone the machine is.
std::int64_t winterMorning()
{
    std::tm parts{.tm_sec = 7, .tm_min = 5, .tm_hour = 9, .tm_mday = 21, .tm_mon = 11, .tm_year = 123, .tm_isdst = -1};
    return std::mktime(&parts);
}

class LogFile : public testing::Test {
protected:
    static constexpr std::string_view kName = "log/talvorSLG.log";

    Sandbox sandbox;
    FakeClock clock{winterMorning()};
};

TEST_F(LogFile, LinesCarryTheTimeAndTheLevel)
{
    writeLog(LogLevel::Debug, "100%");
    writeLog(LogLevel::Warning, "code %d", 7);
    EXPECT_EQ(sandbox.storage.read(kName), "[12-21-9:5:7 Level_Debug]100%\r\n[12-21-9:5:7 Level_Warning]code 7\r\n");
}

TEST_F(LogFile, OnlyItsOwnerMayReadIt)
{
    namespace fs = std::filesystem;
    constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    writeLog(LogLevel::Normal, "made");
    EXPECT_EQ(fs::status(sandbox.storage.path(kName)).permissions(), kOwnerOnly);

    // As older versions left it for the next start.
    Log::ReleaseInstance();
    fs::permissions(sandbox.storage.path(kName), kOwnerOnly | fs::perms::group_read | fs::perms::others_read);
    writeLog(LogLevel::Normal, "kept");
    EXPECT_EQ(fs::status(sandbox.storage.path(kName)).permissions(), kOwnerOnly);
    EXPECT_EQ(sandbox.storage.read(kName), "[12-21-9:5:7 Level_Normal]made\r\n[12-21-9:5:7 Level_Normal]kept\r\n");
}

TEST_F(LogFile, ALargeFileKeepsItsLastWholeLinesWhileThreadsWrite)
{
    const std::string payload(2000, 'x');
    const std::string line = "[12-21-9:5:7 Level_Normal]" + payload + "\r\n";
    constexpr std::size_t kThreads = 4, kLinesEach = 300;
    {
        std::vector<std::jthread> writers;
        while (writers.size() < kThreads) {
            writers.emplace_back([&] {
                for (std::size_t i = 0; i < kLinesEach; ++i)
                    writeLog(LogLevel::Normal, payload);
            });
        }
    }
    const std::size_t linesAtTrim = (2 << 20) / line.size() + 1;
    std::string expected;
    for (std::size_t i = 0; i < (1 << 20) / line.size() + kThreads * kLinesEach - linesAtTrim; ++i)
        expected += line;
    EXPECT_TRUE(sandbox.storage.read(kName) == expected);
}

class LogUpload : public LogFile {
protected:
    LogUpload() { postTo(server.url("/logs")); }

    void postTo(const std::string& url)
    {
        sandbox.resources.write("configuration.plist",
                                printPropertyList(PlistValue::Dictionary{{"updateLogWeb", url}}));
    }

    bool upload(std::string_view tag, int userId = 0)
    {
        writeLog(LogLevel::Normal, "something happened");
        return LogMgr::instance()->UploadLog(tag, userId);
    }

    std::vector<std::string> uploadedNames()
    {
        EXPECT_TRUE(eventually([] { return !LogMgr::instance()->isUploading(); }));
        std::vector<std::string> names;
        for (const auto& upload : server.uploads())
            names.push_back(upload.fileName);
        return names;
    }

    LoopbackServer server{sandbox.resources.path()};
    Subscription user = provideUserId([] { return 1001; });
};

TEST_F(LogUpload, PostsThePackedTailAndStartsAfresh)
{
    const std::string tail(512'000, 't');
    sandbox.storage.write(kName, std::string(88'000, 'h') + tail);
    EXPECT_TRUE(LogMgr::instance()->UploadLog(""));

    ASSERT_THAT(uploadedNames(), ElementsAre("UploadTalvorSLG12_21(9_5_7)1001.log"));
    EXPECT_EQ(server.uploads()[0].field, "uploadFile");
    EXPECT_TRUE(utilZip::uncompressContents(server.uploads()[0].contents) == tail);
    EXPECT_THAT(sandbox.storage.files(), IsEmpty());
    EXPECT_FALSE(LogMgr::instance()->UploadLog("again"));
}

TEST_F(LogUpload, WaitingFilesGoNewestFirstAndTheThreadRestarts)
{
    server.stalled = true;
    upload("a", 1);
    ASSERT_TRUE(eventually([this] { return server.requests == 1; }));
    upload("b", 2);
    upload("c", 3);
    server.stalled = false;
    uploadedNames();
    upload("d", 4);

    using testing::EndsWith;
    EXPECT_THAT(uploadedNames(), ElementsAre(EndsWith(")1[a].log"), EndsWith(")3[c].log"), EndsWith(")2[b].log"),
                                             EndsWith(")4[d].log")));
}

TEST_F(LogUpload, FailuresLeaveNoFileBehind)
{
    postTo(server.url("/nowhere"));
    EXPECT_FALSE(upload(std::string(300, 'n'))) << "no file can have such a name";
    EXPECT_THAT(sandbox.storage.files(), IsEmpty());

    EXPECT_TRUE(upload("refused"));
    EXPECT_THAT(uploadedNames(), IsEmpty());
    EXPECT_THAT(sandbox.storage.files(), IsEmpty());
}

TEST_F(LogUpload, ShuttingDownCancelsAStalledPost)
{
    server.stalled = true;
    upload("stalled");
    ASSERT_TRUE(eventually([this] { return server.requests == 1; }));
    LogMgr::ReleaseInstance();
    EXPECT_THAT(server.uploads(), IsEmpty());
}

TEST_F(LogUpload, OnlyARunThatDiedWithAUserIsReported)
{
    const auto restartAndCheck = [] {
        writeLog(LogLevel::Normal, "last words");
        shutDownServices();
        return Report::instance()->CheckReport();
    };
    EXPECT_TRUE(restartAndCheck());
    Report::instance()->SetSafeExit(true);
    EXPECT_TRUE(restartAndCheck());
    Report::instance()->SetSafeExit(0, false);
    EXPECT_TRUE(restartAndCheck());

    Report::instance()->SetSafeExit(false);
    EXPECT_THAT(sandbox.storage.read("qzUserDefault.xml"), testing::HasSubstr("1001")) << "written at once";
    user.reset();
    EXPECT_FALSE(restartAndCheck());
    EXPECT_THAT(uploadedNames(), ElementsAre("UploadTalvorSLG12_21(9_5_7)1001[UnSafeEixtReprot].log"));
}

} // namespace
} // namespace wuxia::test
