#include "base/Files.h"

#include "base/FileReplacement.h"
#include "base/FileWrapping.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <mutex>

namespace wuxia {

namespace {

struct Paths {
    std::vector<std::string> search;
    std::string writable;
    std::string storagePrefix = "/sdcard";
};

constinit std::mutex pathsMutex;
Paths paths;

bool isRegularFile(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

std::vector<std::string> searchPaths()
{
    const std::scoped_lock lock(pathsMutex);
    return paths.search;
}

void setSearchPaths(std::vector<std::string> folders)
{
    for (auto& folder : folders)
        folder = asFolder(folder);
    const std::scoped_lock lock(pathsMutex);
    paths.search = std::move(folders);
}

void prependSearchPath(std::string_view folder)
{
    const std::string first = asFolder(folder);
    const std::scoped_lock lock(pathsMutex);
    std::erase(paths.search, first);
    paths.search.insert(paths.search.begin(), first);
}

std::string writablePath()
{
    const std::scoped_lock lock(pathsMutex);
    return paths.writable;
}

void setWritablePath(std::string_view folder)
{
    const std::scoped_lock lock(pathsMutex);
    paths.writable = asFolder(folder);
}

std::string storagePath()
{
    const std::scoped_lock lock(pathsMutex);
    return asFolder(paths.storagePrefix + paths.writable);
}

void setStoragePrefix(std::string_view prefix)
{
    const std::scoped_lock lock(pathsMutex);
    paths.storagePrefix = prefix;
}

void resetPaths()
{
    const std::scoped_lock lock(pathsMutex);
    paths = {};
}

std::optional<std::string> findFile(std::string_view name)
{
    for (std::string path : name.starts_with('/') ? std::vector{std::string()} : searchPaths()) {
        if (isRegularFile(path.append(name)))
            return path;
    }
    return std::nullopt;
}

bool fileExists(std::string_view name)
{
    return findFile(name).has_value();
}

std::optional<std::string> readFile(const std::string& path)
{
    if (!isRegularFile(path))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamsize size = file.tellg();
    if (size < 0)
        return std::nullopt;
    std::string contents(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(contents.data(), size))
        return std::nullopt;
    return contents;
}

bool saveFile(const std::string& path, std::string_view contents)
{
    SharedUtil::ensureDirectoryExists(path);
    FileReplacement file(path);
    return file.write(contents) && file.commit();
}

bool removeFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

std::string asFolder(std::string_view folder)
{
    return std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
}

std::optional<std::string> utilFile::getFileData(std::string_view name)
{
    const auto path = findFile(name);
    auto contents = path ? readFile(*path) : std::nullopt;
    if (contents)
        contents = HandelData(std::move(*contents));
    if (contents && contents->empty())
        contents.reset();
    return contents;
}

void SharedUtil::ensureDirectoryExists(std::string_view path)
{
    for (auto slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1))
        ::mkdir(std::string(path.substr(0, slash)).c_str(), S_IRWXU);
}

} // namespace wuxia
