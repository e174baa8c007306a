/*
 * Keeps damaged files in one list that only grows, where m_told counts the entries at its front
 * that the player has confirmed.
 */
#include "base/DamagedFiles.h"

#include "base/Log.h"

#include <algorithm>

namespace wuxia {

void DamagedFiles::report(std::string_view path, bool needed)
{
    m_missesNeeded = m_missesNeeded || needed;
    // Saved entries are passed over, so a resource report never merges into one of them.
    const auto known =
        std::ranges::find_if(m_files, [&](const File& file) { return file.path == path && !file.saved; });
    if (known != m_files.end()) {
        // A repeat can raise the need but never lower it, and is not logged again.
        known->needed = known->needed || needed;
        return;
    }
    writeLog(LogLevel::Exception, "damaged resource file %s", path);
    m_files.push_back({std::string(path), needed});
}

void DamagedFiles::reportSaved(std::string_view path, Saved saved)
{
    writeLog(LogLevel::Exception, "damaged saved file %s, kept as %s", path, saved.keptAs);
    m_files.push_back({std::string(path), false, std::move(saved)});
}

std::vector<DamagedFiles::File> DamagedFiles::untold() const
{
    return {m_files.begin() + static_cast<std::ptrdiff_t>(m_told), m_files.end()};
}

void DamagedFiles::confirm(std::size_t count)
{
    // With 5 files and 2 told, confirm(2) makes it 4; the clamp keeps untold() within the list.
    m_told = std::min(m_told + count, m_files.size());
}

void reportDamagedFile(std::string_view path, bool needed)
{
    DamagedFiles::instance()->report(path, needed);
}

void reportDamagedSave(std::string_view path, DamagedFiles::Saved saved)
{
    DamagedFiles::instance()->reportSaved(path, std::move(saved));
}

} // namespace wuxia
