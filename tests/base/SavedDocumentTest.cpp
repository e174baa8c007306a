/*
 * Checks that a saved XML file which is cut, garbled or replaced by something else gives back its
 * whole part, while the original is set aside under another name. The text repair is tested alone
 * through wholeStart. The file tests go through loadSavedDocument, which returns how the read
 * went, fills the document and notes the loss in DamagedFiles. That list is shared by the whole
 * program and grows until its entries are confirmed, so a test that damages files repeatedly must
 * expect the earlier entries or confirm them.
 */
#include "base/SavedDocument.h"

#include "base/DamagedFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

// Elements still open at the damage are closed in order, and a tag cut inside itself is dropped
// entirely. In the first case the cut falls within n="3, so two A elements remain and </Root> is
// added. The > inside t="x>y" must not be taken for the end of a tag. Loose text at the cut, such
// as te in <T>te, is dropped too. Without a complete root tag there is nothing to close, and the
// result is nullopt.
TEST(SavedDocument, ADamagedTextKeepsWhatStoodWholeBeforeTheDamage)
{
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {R"(<Root><A n="1"/><A n="2" t="x>y"/><A n="3)", R"(<Root><A n="1"/><A n="2" t="x>y"/></Root>)"},
        {"<?xml version=\"1.0\" ?>\n<Root>\n\t<S>\n\t\t<A/>\n\t</S>\n\t<T>te", "<?xml version=\"1.0\" ?>\n<Root>\n\t<S>"
                                                                               "\n\t\t<A/>\n\t</S>\n\t<T></T></Root>"},
        {std::string_view("<Root><A/><B>\0\0\0\0</B></Root>", 30), "<Root><A/><B></B></Root>"},
        {"<Root><A></B><C/></Root>", "<Root><A></A></Root>"},
        {"<Root><!-- a <note> --><A/><!-- cut", "<Root><!-- a <note> --><A/></Root>"},
        {"<Root/>trailing", "<Root/>"},
        {"<?xml version=\"1.0\" ?><Ro", std::nullopt},
        {std::string_view("\0\0\0\0", 4), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, start] : cases)
        EXPECT_EQ(wholeStart(text), start) << text;
}

// An entry with no saved part fails to match instead of being dereferenced, because arg.saved is
// tested before its fields.
MATCHER_P3(savedAs, path, keptAs, partRead, "")
{
    return arg.path == path && arg.saved && arg.saved->keptAs == keptAs && arg.saved->partRead == partRead;
}

class SavedFiles : public testing::Test {
protected:
    /// Leaves out the log.
    std::vector<std::string> savedFiles() const
    {
        // Log output lands in the same storage, so the exact lists below would fail if it were
        // counted.
        std::vector<std::string> files = sandbox.storage.files();
        std::erase_if(files, [](const std::string& file) { return file.starts_with("log/"); });
        return files;
    }

    Sandbox sandbox;
    LogCapture log;
};

TEST_F(SavedFiles, ADamagedFileIsKeptBesideItReportedOnceAndReadAsFarAsItStandsWhole)
{
    // The cut falls inside the third A, which leaves two whole ones to be read.
    const std::string path = sandbox.storage.write("saved.xml", R"(<Root><A n="1"/><A n="2"/><A n)");
    CRapidxmlDoc document;
    EXPECT_EQ(loadSavedDocument(document, path), SavedRead::Salvaged);
    EXPECT_EQ(document.root().children("A").size(), 2u);
    // The damaged file is moved, not copied: saved.xml itself is gone until the document is saved
    // again.
    EXPECT_THAT(savedFiles(), ElementsAre("saved.xml.damaged"));
    EXPECT_EQ(sandbox.storage.read("saved.xml.damaged"), R"(<Root><A n="1"/><A n="2"/><A n)");
    ASSERT_NE(DamagedFiles::existing(), nullptr);
    EXPECT_THAT(DamagedFiles::existing()->untold(), ElementsAre(savedAs("saved.xml", "saved.xml.damaged", true)));
    EXPECT_FALSE(DamagedFiles::existing()->missesNeededFile());
    EXPECT_TRUE(log.contains("kept the damaged file " + path + " as " + path + ".damaged; some of it was read"));

    // Saved again and damaged again, nothing of the first copy is lost, and the player hears of the second; a file
    // with nothing whole reads as empty.
    document.Save(path);
    EXPECT_EQ(loadSavedDocument(document, path), SavedRead::Whole);
    sandbox.storage.write("saved.xml", "garbage");
    // Salvaged covers a file of which nothing could be read; partRead, false in the second entry
    // below, tells the two apart.
    EXPECT_EQ(loadSavedDocument(document, path), SavedRead::Salvaged);
    // The document still held the nodes of the earlier read, so this also shows that loading
    // clears them.
    EXPECT_FALSE(document.root());
    // A taken name gets a number, starting with -2, so the first copy is not overwritten.
    EXPECT_THAT(savedFiles(), ElementsAre("saved.xml.damaged", "saved.xml.damaged-2"));
    EXPECT_EQ(sandbox.storage.read("saved.xml.damaged-2"), "garbage");
    EXPECT_THAT(DamagedFiles::existing()->untold(), ElementsAre(savedAs("saved.xml", "saved.xml.damaged", true),
                                                                savedAs("saved.xml", "saved.xml.damaged-2", false)));
}

// A well-formed file with the root Other is refused just like a folder, and so is the whole start
// of a cut one. That is why partRead is false in each case, even though A n="1" could have been
// parsed.
TEST_F(SavedFiles, AFolderOrAFileOfAnotherKindInTheFilesPlaceIsMovedAsideWholeAndNothingOfItIsRead)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        // What the folder holds.
        {"folder", "saved.xml.damaged/inside.xml"},
        {R"(<Other><A n="1"/></Other>)", "saved.xml.damaged"},
        {R"(<Other><A n="1"/><A n)", "saved.xml.damaged"},
    };
    for (const auto& [contents, kept] : cases) {
        SCOPED_TRACE(contents);
        const std::string path = contents == "folder" ? sandbox.storage.write("saved.xml/inside.xml", "<Root/>")
                                                      : sandbox.storage.write("saved.xml", contents);
        CRapidxmlDoc document;
        EXPECT_EQ(loadSavedDocument(document, sandbox.storage.path("saved.xml")), SavedRead::Salvaged);
        EXPECT_FALSE(document.root());
        EXPECT_THAT(savedFiles(), ElementsAre(kept));
        EXPECT_EQ(sandbox.storage.read(kept), contents == "folder" ? "<Root/>" : contents);
        EXPECT_THAT(DamagedFiles::existing()->untold(), ElementsAre(savedAs("saved.xml", "saved.xml.damaged", false)));

        // The place is free for the file to be saved.
        document.AddNode(kSavedRootName);
        EXPECT_TRUE(document.Save(sandbox.storage.path("saved.xml")));
        // remove_all clears a file and a folder alike. A leftover .damaged would push the next
        // case's copy to another name.
        std::filesystem::remove_all(sandbox.storage.path("saved.xml"));
        std::filesystem::remove_all(sandbox.storage.path("saved.xml.damaged"));
        // Takes the one entry off the untold list, so the next case again finds exactly one.
        DamagedFiles::existing()->confirm(1);
    }
}

TEST_F(SavedFiles, AMissingFileIsNoDamage)
{
    CRapidxmlDoc document;
    EXPECT_EQ(loadSavedDocument(document, sandbox.storage.path("saved.xml")), SavedRead::Missing);
    // Null shows that a missing file does not even bring the list of damaged files into being.
    EXPECT_EQ(DamagedFiles::existing(), nullptr);
    // A file that exists but is empty differs from a missing one: it counts as damaged and is
    // moved aside.
    sandbox.storage.write("empty.xml", "");
    EXPECT_EQ(loadSavedDocument(document, sandbox.storage.path("empty.xml")), SavedRead::Salvaged);
    EXPECT_THAT(savedFiles(), ElementsAre("empty.xml.damaged"));
}

} // namespace
} // namespace wuxia::test
