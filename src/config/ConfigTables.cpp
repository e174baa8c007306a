/*
 * Finds the content of configuration files and fills tables from it. Content given through
 * setFile() comes first, then the chosen source: the search paths, a folder or nothing. adopt()
 * puts a table in its numbered slot and links it back to this set, and load() parses the table's
 * XML and hands it one row per Item. Changing the source drops the tables and the given files
 * alike.
 */
#include "config/ConfigTables.h"

#include "base/Check.h"
#include "base/DamagedFiles.h"
#include "base/FileWrapping.h"
#include "base/Files.h"
#include "config/RowReader.h"

#include <atomic>

namespace wuxia {

void ConfigTables::useFolder(std::filesystem::path folder)
{
    restart(Source::Folder);
    m_folder = std::move(folder);
}

void ConfigTables::useNoFiles()
{
    restart(Source::Nothing);
}

// Destroys the tables, so references to them taken earlier must not be used afterwards. Files
// given before the change are gone too, so setFile() has to follow the choice of source.
void ConfigTables::restart(Source source)
{
    m_source = source;
    m_files.clear();
    m_tables.clear();
    m_tablesRead.clear();
    m_columnsNeverFound.clear();
}

// A second content for the same path replaces the first. A table already loaded keeps its rows,
// since only m_files changes.
void ConfigTables::setFile(std::string_view path, std::string content)
{
    m_files.insert_or_assign(std::string(path), std::move(content));
}

// Given content is returned as it stands, while a file from the folder passes through HandelData()
// first.
std::optional<std::string> ConfigTables::readFile(std::string_view path) const
{
    std::optional<std::string> content;
    if (const auto given = m_files.find(path); given != m_files.end())
        content = given->second;
    else if (m_source == Source::SearchPaths)
        content = utilFile::getFileData(path);
    else if (m_source == Source::Folder)
        if (std::optional<std::string> stored = wuxia::readFile(m_folder / path))
            content = utilFile::HandelData(std::move(*stored));
    m_bytesRead += content ? content->size() : 0;
    return content;
}

bool ConfigTables::hasFile(std::string_view path) const
{
    if (m_files.contains(path))
        return true;
    if (m_source == Source::SearchPaths)
        return fileExists(path);
    // The error code keeps a path that cannot be examined from throwing; it simply counts as no
    // file.
    std::error_code ignored;
    return m_source == Source::Folder && std::filesystem::is_regular_file(m_folder / path, ignored);
}

std::size_t ConfigTables::nextIndex()
{
    // One count for the whole program, and atomic, so no two calls get the same index, even from
    // different threads.
    static std::atomic<std::size_t> count;
    return count++;
}

// Index 5 in an empty set makes six slots, all null. The reference holds only until a later call
// makes the vector grow.
std::unique_ptr<Table>& ConfigTables::slot(std::size_t index) const
{
    if (index >= m_tables.size())
        m_tables.resize(index + 1);
    return m_tables[index];
}

// The link is set before the move, which leaves the parameter null. The returned table stays in
// place when the slots grow, because the vector holds only pointers.
Table& ConfigTables::adopt(std::size_t index, std::unique_ptr<Table> table) const
{
    table->m_tables = this;
    return *(slot(index) = std::move(table));
}

void ConfigTables::load(Table& table, std::string_view path, bool optional) const
{
    // A table without a path is left empty without a report, and so is one whose file is absent
    // when it is optional or there is no source. Any other absent file goes on and fails the check
    // below.
    if (path.empty() || ((optional || m_source == Source::Nothing) && !hasFile(path)))
        return;
    // Noted before the reading, so a table that fails to parse is listed as well.
    m_tablesRead.emplace_back(path);

    std::optional<std::string> text = readFile(path);
    CRapidxmlDoc document;
    if (!check(text && document.parse(std::move(*text)) && document.root(), "%s reading fail", path)) {
        // The game's own tables come with it: one that is there but unreadable was damaged, and only a table that
        // may be missing can be done without.
        if (m_source == Source::SearchPaths && hasFile(path))
            reportDamagedFile(path, !optional);
        return;
    }

    // One reader serves all the rows, so that its missing columns and bad numbers can be asked for
    // once, after the last row.
    RowReader reader;
    for (const XmlNode item : document.root().children("Item")) {
        reader.moveTo(item);
        table.addRow(reader);
    }
    for (const std::string& column : reader.columnsNeverFound())
        m_columnsNeverFound.push_back(std::string(path) + ": " + column);
    // No table of the game holds such numbers: the file was damaged, and its screens may show nothing.
    if (!check(reader.numbersOutOfRange() == 0, "%s has %d numbers out of range", path, reader.numbersOutOfRange()))
        reportUnusable(path);
}

void ConfigTables::reportUnusable(std::string_view path) const
{
    if (m_source == Source::SearchPaths)
        reportDamagedFile(path);
}

} // namespace wuxia
