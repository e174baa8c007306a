/*
 * Gives tests a folder of their own, read and written by relative names, and stages an interrupted
 * save by letting a forked child die in the middle of it.
 */
#include "tests/support/TempDir.h"

#include "base/FileReplacement.h"
#include "base/Files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace wuxia::test {

namespace fs = std::filesystem;

TempDir::TempDir() : m_path(fs::temp_directory_path() / "wuxia-test-XXXXXX")
{
    // mkdtemp needs a template that ends in XXXXXX and fills it in place, so the slash is added
    // afterwards.
    EXPECT_NE(::mkdtemp(m_path.data()), nullptr) << "cannot create " << m_path;
    m_path += '/';
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view contents) const
{
    const std::string file = path(name);
    SharedUtil::ensureDirectoryExists(file);
    // The flush brings write errors out before the stream is tested.
    EXPECT_TRUE(std::ofstream(file, std::ios::binary) << contents << std::flush) << "cannot write " << file;
    return file;
}

std::string TempDir::read(std::string_view name) const
{
    return readFile(path(name)).value_or("");
}

std::vector<std::string> TempDir::files() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(m_path)) {
        // m_path ends with a slash, so cutting its length off leaves relative names such as
        // a/b.png.
        if (!entry.is_directory())
            names.push_back(entry.path().string().substr(m_path.size()));
    }
    std::ranges::sort(names);
    return names;
}

void leaveHalfWrittenSave(const std::string& path, std::string_view contents)
{
    SharedUtil::ensureDirectoryExists(path);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        FileReplacement file(path);
        // _Exit runs no destructors, so the FileReplacement gets no chance to finish or tidy up.
        // The exit code tells the parent whether the write worked.
        std::_Exit(file.write(contents) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << "cannot begin to replace " << path;
}

} // namespace wuxia::test
