#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Any thread may call these. File contents are byte strings, and every folder comes back with a closing '/'.

namespace wuxia {

/// The folders in which relative names are looked up, first to last.
std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> folders);
/// Makes a folder the first search path; one that is listed already moves to the front.
void prependSearchPath(std::string_view folder);

/// The application's private folder; empty until the host has set it.
std::string writablePath();
void setWritablePath(std::string_view folder);

/// Where the game's own files go: the host's prefix, "/sdcard" unless set, followed by the writable path.
std::string storagePath();
void setStoragePrefix(std::string_view prefix);

/// No search paths, no writable path and the default prefix, as at the start of the process.
void resetPaths();

/// Where a file is: an absolute name stands for itself, a relative one is tried in each search path.
std::optional<std::string> findFile(std::string_view name);
bool fileExists(std::string_view name);

/// The bytes at exactly this path, with no search and no unwrapping.
std::optional<std::string> readFile(const std::string& path);
/// Creates the folders, then replaces the file in one step. After a failure the old file is intact.
bool saveFile(const std::string& path, std::string_view contents);
bool removeFile(const std::string& path);

/// The folder with a closing '/'; an empty text stays empty.
std::string asFolder(std::string_view folder);

namespace utilFile {

/// Finds a file, reads it and strips its wrappings. Nothing for a missing, empty or damaged file.
std::optional<std::string> getFileData(std::string_view name);

} // namespace utilFile

namespace SharedUtil {

/// Creates, for the owner only, each folder up to the last '/' of the path.
void ensureDirectoryExists(std::string_view path);

} // namespace SharedUtil

} // namespace wuxia
