#include "base/Files.h"

#include "base/BuildSettings.h"
#include "base/FileReplacement.h"
#include "base/FileWrapping.h"
#include "tests/support/Sandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace wuxia::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::string zipped(std::string_view content)
{
    return utilZip::compressContents(content).value();
}

std::string enciphered(std::string_view content)
{
    return FileDecrypt::saveString(content).value();
}

std::string patched(std::string data, std::size_t offset, std::string_view bytes)
{
    return data.replace(offset, bytes.size(), bytes);
}

TEST(Files, TheFirstSearchPathThatHasTheFileWins)
{
    Sandbox sandbox;
    const std::string shipped = sandbox.resources.write("config/a.xml", "shipped");
    sandbox.resources.write("b.xml", enciphered("only shipped"));
    sandbox.resources.write("empty.xml", "");
    sandbox.storage.write("config/a.xml", "downloaded");
    prependSearchPath(sandbox.storage.path());

    EXPECT_EQ(utilFile::getFileData("config/a.xml"), "downloaded");
    EXPECT_EQ(utilFile::getFileData("b.xml"), "only shipped");
    EXPECT_EQ(utilFile::getFileData(shipped), "shipped");
    for (const char* name : {"missing.xml", "empty.xml", "config", ""})
        EXPECT_EQ(utilFile::getFileData(name), std::nullopt) << name;
}

TEST(Files, TheStoragePathIsThePrefixAndTheWritablePath)
{
    setWritablePath("/data/game");
    EXPECT_EQ(storagePath(), "/sdcard/data/game/");
    resetPaths();
}

TEST(Files, ASaveThatRunsOutOfRoomLeavesTheOldFile)
{
    const TempDir folder;
    ASSERT_TRUE(saveFile(folder.path("new/folders/file"), "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = saveFile(folder.path("new/folders/file"), std::string(200, 'n'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(saveFile(folder.path("new/folders"), "a folder is in the way"));
    EXPECT_EQ(folder.read("new/folders/file"), "old");
    EXPECT_THAT(folder.files(), ElementsAre("new/folders/file"));
}

TEST(Files, WhatAKilledSaveLeftIsSweptAwayButASaveUnderWayIsNot)
{
    const TempDir folder;
    ASSERT_TRUE(saveFile(folder.path("deep/er/state.xml"), "saved"));
    leaveHalfWrittenSave(folder.path("deep/er/state.xml"), "half of the new state");
    leaveHalfWrittenSave(folder.path("first.xml"), "half of the first state");
    folder.write("notes.partial", "a name of the player's");
    FileReplacement underWay(folder.path("under-way.xml"));
    ASSERT_TRUE(underWay.write("whole"));
    ASSERT_EQ(folder.files().size(), 5u);

    EXPECT_EQ(removeAbandonedReplacements(folder.path()), 2);
    EXPECT_TRUE(underWay.commit());
    EXPECT_THAT(folder.files(), ElementsAre("deep/er/state.xml", "notes.partial", "under-way.xml"));
    EXPECT_EQ(folder.read("deep/er/state.xml"), "saved");
    EXPECT_EQ(removeAbandonedReplacements(folder.path("missing")), 0);
}

TEST(FileWrapping, TheEncipheredFormIsWhatOpensslMakes)
{
    const TempDir folder;
    const std::string content = "sixteen bytes..!";
    const std::string command = fmt::format(
        "openssl enc -aes-128-ecb -nopad -K {:02x} -in '{}' -out '{}'", fmt::join(buildSettings::kFileKey, ""),
        folder.write("plain", content + std::string(16, '\0')), folder.path("blocks"));
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string file = "ENCRYPTION\x10\0\0\0\0\0"s + folder.read("blocks");
    EXPECT_EQ(enciphered(content), file);
    EXPECT_EQ(utilFile::HandelData(file), content);
}

TEST(FileWrapping, TheContainerIsMagicLengthAndAZlibStream)
{
    // One stored block holding "abc", then its Adler-32.
    EXPECT_EQ(utilFile::HandelData("QZZIP-----\3\0\0\0"
                                   "\x78\x01"
                                   "\1\3\0\xFC\xFF"
                                   "abc"
                                   "\x02\x4D\x01\x27"s),
              "abc");
    EXPECT_EQ(zipped(std::string(0x010203, 'z')).substr(0, 16), "QZZIP-----\3\2\1\0\x78\x9C"s);
}

TEST(FileWrapping, LayersNestInAnyOrderAndPlainDataStays)
{
    for (const std::string& content : {"short"s, " ENCRYPTION and QZZIP----- further on\0\0"s}) {
        for (const auto& data : {content, enciphered(zipped(content)), zipped(enciphered(zipped(content)))})
            EXPECT_EQ(utilFile::HandelData(data), content);
    }
}

TEST(FileWrapping, DamagedLayersGiveNothing)
{
    const std::string cipher = enciphered("some table text");
    const std::string zip = zipped("some table text");
    std::string tower = "deep";
    for (int layer = 0; layer <= utilFile::kMostWrappings; ++layer)
        tower = zipped(tower);

    const std::map<std::string, std::string> cases{
        {"bare cipher magic", "ENCRYPTION"},
        {"no blocks", cipher.substr(0, 16)},
        {"half a block", cipher.substr(0, 24)},
        {"another mode", patched(cipher, 14, "\1")},
        {"length beyond the blocks", patched(cipher, 10, "\x11")},
        {"container cut in its header", zip.substr(0, 12)},
        {"container cut in its stream", zip.substr(0, zip.size() - 3)},
        {"damaged stream", patched(zip, 18, "??")},
        {"length too small", patched(zip, 10, "\x0E")},
        {"length too large", patched(zip, 10, "\x10")},
        {"length of 4 GiB", patched(zip, 10, "\xFF\xFF\xFF\xFF")},
        {"too many layers", tower},
    };
    for (const auto& [damage, data] : cases)
        EXPECT_EQ(utilFile::HandelData(data), std::nullopt) << damage;
}

} // namespace
} // namespace wuxia::test
