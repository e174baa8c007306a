/*
 * Unpacks an archive with minizip by walking its entries in order; each is named, tested for its
 * place, and then made as a folder or written through a FileReplacement. Errors pass up as false
 * through fail(), which logs them, while a requested stop gives false without a log line.
 */
#include "base/ZipPackage.h"

#include "base/FileReplacement.h"
#include "base/Files.h"
#include "base/Log.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>

namespace wuxia {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 512;
constexpr std::size_t kPieceSize = 8192;

bool fail(std::string_view pattern, const auto&... args)
{
    debugLog(pattern, args...);
    return false;
}

// minizip adds no terminator when a name fills the buffer, so the zeroed extra character ends a
// name of exactly 512; one of 513 is refused.
std::optional<std::string> currentName(unzFile archive)
{
    unz_file_info info{};
    std::array<char, kLongestName + 1> name{};
    if (unzGetCurrentFileInfo(archive, &info, name.data(), kLongestName, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > kLongestName)
        return std::nullopt;
    return name.data();
}

// Compares whole path components: "a/../b" is refused although it would resolve inside, while
// "a..b" passes.
bool staysInside(const fs::path& name)
{
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

// Makes one level only, so the parent must exist already. An existing folder keeps its permissions
// and counts as success.
bool createFolder(const std::string& path)
{
    std::error_code error;
    // Clearing the creation mask instead would touch every other thread's files.
    if (fs::create_directory(path, error))
        fs::permissions(path, fs::perms::all, error);
    return fs::is_directory(path, error) || fail("can not create directory %s", path);
}

bool extractFile(unzFile archive, const std::string& name, const std::string& path, const std::stop_token& stop)
{
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return fail("can not open file %s", name);

    FileReplacement file(path);
    std::array<char, kPieceSize> piece;
    // Above 0 it is a byte count, 0 is the end of the entry, and below 0 is an error.
    int result = 0;
    while (file.isOpen() && (result = unzReadCurrentFile(archive, piece.data(), kPieceSize)) > 0) {
        if (stop.stop_requested())
            return false;
        file.write({piece.data(), static_cast<std::size_t>(result)});
    }
    // Closing is what compares the checksum.
    if (result == 0)
        result = unzCloseCurrentFile(archive);
    if (result < 0)
        return fail("can not read zip file %s, error code is %d", name, result);
    // The commit comes last, so a read error or a wrong checksum leaves it uncalled.
    return file.commit() || fail("can not open destination file %s", path);
}

bool extractEntry(unzFile archive, const std::string& folder, const std::stop_token& stop)
{
    const auto name = currentName(archive);
    if (!name)
        return fail("can not read file info");
    if (!staysInside(*name))
        return fail("entry %s lies outside the storage folder", *name);
    const std::string path = asFolder(folder) + *name;
    return name->ends_with('/') ? createFolder(path) : extractFile(archive, *name, path, stop);
}

} // namespace

bool unpackZip(const std::string& archivePath, const std::string& folder, std::stop_token stop)
{
    // unzClose also closes an entry that an early return left open.
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(archivePath.c_str()), unzClose);
    if (!archive)
        return fail("can not open downloaded zip file %s", archivePath);
    unz_global_info info{};
    if (unzGetGlobalInfo(archive.get(), &info) != UNZ_OK)
        return fail("can not read file global info of %s", archivePath);

    debugLog("start uncompressing");
    for (uLong entry = 0; entry < info.number_entry; ++entry) {
        // A newly opened archive already stands at its first entry.
        if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK)
            return fail("can not read next file");
        if (!extractEntry(archive.get(), folder, stop))
            return false;
    }
    debugLog("end uncompressing");
    return true;
}

} // namespace wuxia
