/*
 * Runs EasyDownload against servers on the loopback address and checks what reaches the disk, the
 * delegate and the log. The Download fixture is itself the delegate: start() begins a download,
 * and finish() calls poll() until a callback has filled `outcome`. Files to be served go into
 * `site`, and results land in the sandbox's storage. SilentSite and TricklingSite play hosts that
 * are too slow, each in its own way.
 */
#include "base/EasyDownload.h"

#include "base/Files.h"
#include "base/Format.h"
#include "tests/base/LoopbackServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Waiting.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <minizip/zip.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ErrorCode = EasyDownload::ErrorCode;

/// A loopback port whose connections are taken and never answered.
class SilentSite {
public:
    // Listens but does not call accept(). The kernel completes the handshake for a listening
    // socket by itself, so a client connects, sends its request and then waits for an answer in
    // vain.
    SilentSite()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(m_socket, 4), 0);
        // Port 0 asked for any free port, and this call tells which one was given.
        EXPECT_EQ(getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
        m_port = ntohs(address.sin_port);
    }
    ~SilentSite() { close(m_socket); }
    SilentSite(const SilentSite&) = delete;
    SilentSite& operator=(const SilentSite&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    int m_port = 0;
};

/// A loopback site that answers with a long body, ten bytes a second.
class TricklingSite {
public:
    TricklingSite()
    {
        m_site.Get("/(.*)", [](const httplib::Request&, httplib::Response& response) {
            // At one byte every 100 ms the 100,000 bytes would take 10,000 seconds, so within a
            // test the body does not end by itself.
            response.set_content_provider(100'000, "text/xml", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sink.write("<", 1);
            });
        });
        // Bound before the thread starts, so that url() has the port as soon as the constructor
        // returns.
        m_port = m_site.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_site.listen_after_bind(); });
    }
    ~TricklingSite() { m_site.stop(); }
    TricklingSite(const TricklingSite&) = delete;
    TricklingSite& operator=(const TricklingSite&) = delete;

    std::string url(const std::string& path) const { return Strprintf("http://127.0.0.1:%d%s", m_port, path); }

private:
    httplib::Server m_site;
    int m_port = 0;
    // Declared last and so destroyed first: its destructor joins the thread, which still uses
    // m_site. The stop() in the destructor above lets that thread finish.
    std::jthread m_thread;
};

class Download : public testing::Test, public EasyDownloadDelegateProtocol {
protected:
    // Clears the outcome of an earlier download, or finish() would return at once with the old
    // result.
    void start(const std::string& path, const std::string& subfolder = "")
    {
        outcome.reset();
        download.emplace(server.url(path), sandbox.storage.path(subfolder));
        download->setDelegate(this);
        ASSERT_TRUE(download->update());
    }

    // The callbacks come out of poll(), so waiting without calling it would not fill the outcome.
    void finish()
    {
        ASSERT_TRUE(eventually([this] {
            download->poll();
            return outcome.has_value();
        }));
    }

    void fetch(const std::string& path)
    {
        start(path);
        finish();
    }

    /// A server list that a slow or silent site cannot deliver fails well before a player gives up, and the list
    /// kept from before stays.
    void expectNetworkFailureKeepingTheOldList(const std::string& url, const EasyDownload::Limits& limits)
    {
        sandbox.storage.write("serverList.xml", "old");
        download.emplace(url, sandbox.storage.path());
        download->setDelegate(this);
        download->setLimits(limits);
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(download->update());
        finish();
        EXPECT_EQ(outcome, Outcome(ErrorCode::Network));
        // The limits that the tests pass are 1 or 2 seconds, which leaves room for a slow machine.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_EQ(sandbox.storage.read("serverList.xml"), "old");
    }

    /// The entries are stored without compression, so a test can find their bytes.
    void publishPackage(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        const zipFile zip = zipOpen(site.path("pack.zip").c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, contents] : entries) {
            // The last two zeros are the method and the level; method 0 stores the bytes as they
            // are. A name that ends in a slash makes an entry for a folder.
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(zip, contents.data(), static_cast<unsigned>(contents.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
    }

    void onProgress(int percent) override { percents.push_back(percent); }
    void onError(ErrorCode error) override
    {
        // The retry is emptied before it is called, so a second error is recorded and does not
        // start another round.
        if (retry)
            std::exchange(retry, nullptr)();
        else
            outcome = error;
    }
    void onSuccess(const std::string& file, bool isPackage) override { outcome = Saved{file, isPackage}; }

    using Saved = std::pair<std::string, bool>;
    using Outcome = std::variant<Saved, ErrorCode>;

    Sandbox sandbox;
    LogCapture log;
    TempDir site;
    // Takes the path of `site`, which must therefore be declared before it. The download comes
    // after both and is destroyed before the server and the folders it uses.
    LoopbackServer server{site.path()};
    std::optional<EasyDownload> download;
    std::vector<int> percents;
    std::optional<Outcome> outcome;
    std::function<void()> retry;
};

TEST_F(Download, AFileIsSavedAndOverridesTheResources)
{
    const std::string list(2'000'000, 's');
    site.write("serverList.xml", list);
    sandbox.resources.write("serverList.xml", "old");

    start("/serverList.xml");
    // Waits without polling, so the transfer is over while nothing has been reported or put in
    // force yet.
    ASSERT_TRUE(eventually([this] { return !download->isRunning(); }));
    EXPECT_EQ(utilFile::getFileData("serverList.xml"), "old") << "only poll() may change the search paths";
    download->poll();
    // The first poll() reports only the progress, a single 100 because the transfer had already
    // ended. The second one brings the outcome.
    EXPECT_THAT(percents, ElementsAre(100));
    EXPECT_FALSE(outcome);
    download->poll();
    EXPECT_EQ(outcome, Outcome(Saved{sandbox.storage.path("serverList.xml"), false}));
    EXPECT_TRUE(utilFile::getFileData("serverList.xml") == list);
}

TEST_F(Download, AnErrorPageFailsAndLeavesTheOldFile)
{
    sandbox.storage.write("serverList.xml", "old");
    // Nothing was put into `site`, so the server answers with an error. Its page must not be saved
    // as the list, nor leave a partial file behind.
    fetch("/serverList.xml");
    EXPECT_EQ(outcome, Outcome(ErrorCode::Network));
    EXPECT_TRUE(log.contains("error when download package"));
    EXPECT_THAT(sandbox.storage.files(), ElementsAre("serverList.xml"));
    EXPECT_EQ(sandbox.storage.read("serverList.xml"), "old");
}

TEST_F(Download, ARetryFromTheErrorCallbackStarts)
{
    site.write("there.xml", "x");
    // Runs inside onError(), and so inside poll(): by then the failed download must count as over,
    // or update() would refuse.
    retry = [this] {
        download->setPackageUrl(server.url("/there.xml"), sandbox.storage.path());
        EXPECT_TRUE(download->update());
    };
    fetch("/missing.xml");
    EXPECT_EQ(outcome, Outcome(Saved{sandbox.storage.path("there.xml"), false}));
}

TEST_F(Download, NeedsAnAddressAndAFolder)
{
    // Without an address update() refuses at once. A missing folder shows only after the start, as
    // an error through the delegate.
    EXPECT_FALSE(EasyDownload("", sandbox.storage.path()).update());
    start("/list.xml", "no/such/folder");
    finish();
    EXPECT_EQ(outcome, Outcome(ErrorCode::CreateFile));
    EXPECT_TRUE(log.contains("can not create file " + sandbox.storage.path("no/such/folder/list.xml")));
}

TEST_F(Download, RunsOneAtATimeAndIsCancelledByItsEnd)
{
    server.stalled = true;
    start("/list.xml");
    // Waits until the request has arrived, so that the second update() and the destruction meet a
    // transfer under way.
    ASSERT_TRUE(eventually([this] { return server.requests == 1; }));
    EXPECT_FALSE(download->update());
    download.reset();
    EXPECT_THAT(sandbox.storage.files(), IsEmpty());
}

TEST_F(Download, ASiteThatNeverAnswersFailsSoThatTheCallerMayRetry)
{
    const SilentSite site;
    // Connecting succeeds here, so it is the stall rule that ends the wait: less than 1 byte a
    // second for 1 second.
    expectNetworkFailureKeepingTheOldList(
        site.url("/serverList.xml"),
        {.transfer = {.connectSeconds = 2, .slowestBytesPerSecond = 1, .stalledSeconds = 1}});
}

TEST_F(Download, ASiteThatTricklesJustAboveTheSlowestRateFailsAtTheDeadline)
{
    const TricklingSite site;
    // Ten bytes a second stay above the slowest rate of 2, so the stall rule does not apply and
    // only the total of 2 seconds can end the transfer.
    expectNetworkFailureKeepingTheOldList(
        site.url("/serverList.xml"),
        {.transfer = {.slowestBytesPerSecond = 2, .stalledSeconds = 1, .totalSeconds = 2}});
}

TEST_F(Download, ACancelledDownloadEndsUnheardAndTheNextStartsAtOnce)
{
    const TricklingSite slow;
    sandbox.storage.write("serverList.xml", "old");
    download.emplace(slow.url("/serverList.xml"), sandbox.storage.path());
    download->setDelegate(this);
    ASSERT_TRUE(download->update());
    ASSERT_TRUE(eventually([this] { return log.contains("downloading..."); }));

    const auto cancelled = std::chrono::steady_clock::now();
    download->cancel();
    // 50 ms is shorter than the 100 ms between two bytes of the site, so a cancel() that waited
    // for the next byte would tend to miss it.
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::milliseconds(50)) << "the player waits not";
    EXPECT_FALSE(download->isRunning());
    site.write("serverList.xml", "new");
    download->setPackageUrl(server.url("/serverList.xml"), sandbox.storage.path());
    ASSERT_TRUE(download->update());
    finish();
    EXPECT_EQ(outcome, Outcome(Saved{sandbox.storage.path("serverList.xml"), false}));
    // The cancelled one ends in its own time, and is neither told nor kept.
    outcome.reset();
    // The log line shows that the cancelled transfer has ended. Polling goes on meanwhile, and
    // once more afterwards, to give a wrongly kept report the chance to appear.
    ASSERT_TRUE(eventually([this] {
        download->poll();
        return log.contains("error when download package");
    }));
    download->poll();
    EXPECT_FALSE(outcome);
    EXPECT_EQ(sandbox.storage.read("serverList.xml"), "new");
    EXPECT_THAT(sandbox.storage.files(), ElementsAre("serverList.xml"));
}

TEST_F(Download, NothingPastTheBoundOfItsKindIsKept)
{
    sandbox.storage.write("serverList.xml", "old");
    site.write("serverList.xml", std::string(5000, 's'));
    // Stored without compression, the package is larger than its 5000 bytes of contents and so
    // exceeds the bound of 4000 as the list does.
    publishPackage({{"table.xml", std::string(5000, 't')}});
    for (const std::string path : {"/serverList.xml", "/pack.zip"}) {
        download.emplace(server.url(path), sandbox.storage.path());
        download->setDelegate(this);
        download->setLimits({.fileBytes = 4000, .packageBytes = 4000});
        outcome.reset();
        ASSERT_TRUE(download->update());
        finish();
        EXPECT_EQ(outcome, Outcome(ErrorCode::TooLarge)) << path;
        EXPECT_TRUE(log.contains("the download is larger than 4000 bytes")) << path;
        EXPECT_THAT(sandbox.storage.files(), ElementsAre("serverList.xml")) << path;
    }
    EXPECT_EQ(sandbox.storage.read("serverList.xml"), "old");
}

TEST_F(Download, APackageIsUnpackedAndRemoved)
{
    const std::string picture(20'000, 'p');
    // Covers a folder entry, an empty file and a name with two dots inside it, which is no step to
    // the parent folder and must be accepted.
    publishPackage({{"ui/", ""}, {"ui/a..b.png", picture}, {"empty.txt", ""}});
    fetch("/pack.zip");
    // The reported path is that of the package, although the file itself is gone by then, as the
    // listing below shows.
    EXPECT_EQ(outcome, Outcome(Saved{sandbox.storage.path("assets-update-temp-package.zip"), true}));
    EXPECT_THAT(sandbox.storage.files(), ElementsAre("empty.txt", "ui/a..b.png"));
    EXPECT_EQ(sandbox.storage.read("ui/a..b.png"), picture);
}

TEST_F(Download, NoEntryLandsOutsideTheFolder)
{
    // Creates inner/sub, so that the path through it below resolves. All three names lead to the
    // same place, `out` beside `inner`.
    sandbox.storage.write("inner/sub/keep", "");
    for (const std::string& name : {std::string("../out"), std::string("sub/../../out"), sandbox.storage.path("out")}) {
        publishPackage({{name, "x"}});
        start("/pack.zip", "inner");
        finish();
        EXPECT_EQ(outcome, Outcome(ErrorCode::Uncompress)) << name;
        EXPECT_FALSE(fileExists(sandbox.storage.path("out"))) << name;
    }
}

TEST_F(Download, ADamagedPackageReplacesNothing)
{
    sandbox.storage.write("table.xml", "old");
    publishPackage({{"table.xml", "new rows"}});
    std::string archive = site.read("pack.zip");
    // Changes one stored byte and leaves the length alone, so the archive still opens and only the
    // entry's checksum no longer matches.
    archive[archive.find("new rows")] = 'N';

    for (const auto& [bytes, line] : {std::pair{archive, "can not read zip file table.xml"},
                                      std::pair{archive.substr(0, 40), "can not open downloaded zip file"}}) {
        site.write("pack.zip", bytes);
        fetch("/pack.zip");
        EXPECT_EQ(outcome, Outcome(ErrorCode::Uncompress));
        EXPECT_TRUE(log.contains(line)) << line;
        EXPECT_EQ(sandbox.storage.read("table.xml"), "old");
    }
}

} // namespace
} // namespace wuxia::test
