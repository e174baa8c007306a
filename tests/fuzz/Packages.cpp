/*
 * Unpacks the input as a zip archive into a temporary folder, then checks that no file has
 * appeared beside the folder meant for it. The samples are small archives written with minizip.
 */
#include "base/ZipPackage.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <minizip/zip.h>

#include <filesystem>

namespace wuxia::test {
namespace {

void run(BodyView input)
{
    const TempDir folder;
    std::filesystem::create_directory(folder.path("inside"));
    // The archive lies next to "inside", so an entry that climbs one level would turn up in the
    // listing below.
    unpackZip(folder.write("package.zip", asText(input)), folder.path("inside"));
    EXPECT_THAT(folder.files(), testing::Each(testing::AnyOf("package.zip", testing::StartsWith("inside/"))));
}

/// Each entry holds its own name.
Body archiveOf(std::initializer_list<std::string> names, int method)
{
    const TempDir folder;
    const zipFile zip = zipOpen(folder.path("package.zip").c_str(), APPEND_STATUS_CREATE);
    for (const std::string& name : names) {
        // Method 0 stores the bytes as they are, while Z_DEFLATED compresses them.
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method, Z_BEST_SPEED);
        zipWriteInFileInZip(zip, name.data(), static_cast<unsigned>(name.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the archive's directory, so it has to come before the file is read back.
    zipClose(zip, nullptr);
    return asBytes(folder.read("package.zip"));
}

std::vector<Body> samples()
{
    // The second archive uses "a" both as a file and as a folder; the path in the third leads one
    // level above the target.
    return {archiveOf({"art/", "art/hero.png", "table.xml"}, Z_DEFLATED), archiveOf({"a", "a/b", "a/"}, 0),
            archiveOf({"art/", "art/../../outside"}, 0)};
}

} // namespace

const FuzzTarget kPackages{run, samples};

} // namespace wuxia::test
