/*
 * Exercises the settings store against a real file in a sandbox. A store reads its file when
 * constructed, answers from memory, and writes on flush or on destruction if something changed.
 * The tests therefore use short scopes and temporaries to stand for restarts. Damaged or oddly
 * rooted files are the exception: they are set aside through DamagedFiles and written anew during
 * construction.
 */
#include "base/Settings.h"

#include "base/DamagedFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace wuxia::test {
namespace {

constexpr std::string_view kFile = "qzUserDefault.xml";

TEST(Settings, AreWrittenByTypeAndKeyAndComeBackAfterARestart)
{
    Sandbox sandbox;
    {
        // The inner scope matters, since the file is written by the destructor at its end; the
        // empty file list just before shows that the setters alone write nothing.
        utilUserDefault settings;
        settings.setInt64ForKey("gold", 5'000'000'000);
        settings.setStringForKey("name", "侠 & co");
        settings.setFloatForKey("speed", 0.3333f);
        // An integer and a bool share the key b without replacing each other, because the type is
        // part of the key.
        settings.setIntegerForKey("b", -5);
        settings.setBoolForKey("b", true);
        settings.setBoolForKey("a", false);
        // Memory keeps the float as it was set, while the file holds two decimals, so after the
        // restart the same key gives 0.33.
        EXPECT_EQ(settings.getFloatForKey("speed"), 0.3333f);
        EXPECT_EQ(settings.getIntegerForKey("server_save", -1), -1);
        EXPECT_THAT(sandbox.storage.files(), testing::IsEmpty());
    }
    // Items are ordered by type and then by key, whatever the order of the setters: a was set last
    // and comes first, gold was set first and comes last.
    EXPECT_EQ(sandbox.storage.read(kFile), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Root>\n"
                                           "\t<item key=\"a\" type=\"0\" value=\"0\"/>\n"
                                           "\t<item key=\"b\" type=\"0\" value=\"1\"/>\n"
                                           "\t<item key=\"b\" type=\"1\" value=\"-5\"/>\n"
                                           "\t<item key=\"speed\" type=\"2\" value=\"0.33\"/>\n"
                                           "\t<item key=\"name\" type=\"3\" value=\"侠 &amp; co\"/>\n"
                                           "\t<item key=\"gold\" type=\"4\" value=\"5000000000\"/>\n"
                                           "</Root>\n\n");
    const utilUserDefault settings;
    EXPECT_FALSE(settings.getBoolForKey("a", true));
    EXPECT_TRUE(settings.getBoolForKey("b"));
    EXPECT_EQ(settings.getIntegerForKey("b"), -5);
    EXPECT_EQ(settings.getFloatForKey("speed"), 0.33f);
    EXPECT_EQ(settings.getStringForKey("name"), "侠 & co");
    EXPECT_EQ(settings.getInt64ForKey("gold"), 5'000'000'000);
}

TEST(Settings, AnUnknownTypeIsSkippedAndAnUnchangedStoreIsNotWritten)
{
    Sandbox sandbox;
    const LogCapture log;
    // The key n stands here twice, and the later value, 2, wins.
    const std::string file = R"(<Root><item key="x" type="7" value="1"/><item key="n" type="1" value="1"/>
                                <item key="n" type="1" value="2"/><item type="3" value="kept"/></Root>)";
    sandbox.storage.write(kFile, file);
    utilUserDefault settings;
    EXPECT_THAT(log.failedChecks(), testing::ElementsAre("setting x has the unknown type 7", ""));
    EXPECT_EQ(settings.getIntegerForKey("x", -1), -1);
    EXPECT_EQ(settings.getIntegerForKey("n"), 2);
    EXPECT_EQ(settings.getStringForKey(""), "kept");
    // Setting the value already held does not mark the store as changed, so the flush leaves the
    // file byte for byte as it was. A rewrite would have altered its layout.
    settings.setIntegerForKey("n", 2);
    settings.flush();
    EXPECT_EQ(sandbox.storage.read(kFile), file);
}

TEST(Settings, ARootOfAnotherNameIsReadAndKeptBesideTheFileWrittenAnew)
{
    Sandbox sandbox;
    const std::string file = R"(<Any><item key="n" type="1" value="2"/><other/></Any>)";
    sandbox.storage.write(kFile, file);
    // The temporary reads the setting, sets the old file aside and writes the new one within this
    // line.
    EXPECT_EQ(utilUserDefault().getIntegerForKey("n"), 2);
    EXPECT_EQ(sandbox.storage.read(std::string(kFile) + ".damaged"), file);
    ASSERT_NE(DamagedFiles::existing(), nullptr);
    ASSERT_EQ(DamagedFiles::existing()->untold().size(), 1u);
    EXPECT_TRUE(DamagedFiles::existing()->untold()[0].saved->partRead);
    // A second construction adds no entry, because it finds the file already rewritten under the
    // expected root.
    EXPECT_EQ(utilUserDefault().getIntegerForKey("n"), 2);
    EXPECT_EQ(DamagedFiles::existing()->untold().size(), 1u) << "written anew at once";
}

TEST(Settings, ACutFileKeepsTheKeysBeforeTheCutAndIsKeptBesideTheNewOne)
{
    Sandbox sandbox;
    // The cut falls inside the second item, so music is whole and name is lost and falls back to
    // the caller's default.
    const std::string cut = R"(<Root><item key="music" type="2" value="0.50"/><item key="name" type="3" val)";
    sandbox.storage.write(kFile, cut);
    {
        const utilUserDefault settings;
        EXPECT_EQ(settings.getFloatForKey("music", 1), 0.5f);
        EXPECT_EQ(settings.getStringForKey("name", "none"), "none");
        // Checked while the store is still alive and nothing was set, so the write can only come
        // from the constructor.
        EXPECT_THAT(sandbox.storage.read(kFile), testing::HasSubstr(R"(key="music")")) << "written at once";
    }
    EXPECT_EQ(sandbox.storage.read(std::string(kFile) + ".damaged"), cut);
    EXPECT_EQ(utilUserDefault().getFloatForKey("music", 1), 0.5f);
    ASSERT_NE(DamagedFiles::existing(), nullptr);
    EXPECT_EQ(DamagedFiles::existing()->untold().size(), 1u);
}

TEST(Settings, AFailedFlushIsTriedAgain)
{
    Sandbox sandbox;
    utilUserDefault settings;
    settings.setIntegerForKey("n", 1);
    // A folder in the file's place makes the write fail.
    std::filesystem::create_directory(sandbox.storage.path(kFile));
    EXPECT_FALSE(settings.flush());
    std::filesystem::remove(sandbox.storage.path(kFile));
    // The failed flush must leave the store marked as changed, or this one would have nothing to
    // write.
    EXPECT_TRUE(settings.flush());
    // The first store is still alive here, so the value read comes from the flush and not from its
    // destructor.
    EXPECT_EQ(utilUserDefault().getIntegerForKey("n"), 1);
}

} // namespace
} // namespace wuxia::test
