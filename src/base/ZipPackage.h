#pragma once

#include <stop_token>
#include <string>

namespace wuxia {

/// Unpacks a ZIP archive into a folder, entry by entry. The first error, or an entry that would land outside the
/// folder, is logged and ends the work; the entries before it stay. Any thread.
bool unpackZip(const std::string& archivePath, const std::string& folder, std::stop_token stop = {});

} // namespace wuxia
