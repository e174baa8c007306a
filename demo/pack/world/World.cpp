/*
 * Turns rows into XML and gathers tables and files into one map by path. A row becomes text as
 * soon as it is added, while wrapping waits until `files` builds its result. `files` works on
 * copies, so more can be added and the call repeated.
 */
#include "demo/pack/world/World.h"

#include "base/FileWrapping.h"
#include "demo/pack/world/Markup.h"

#include <algorithm>

namespace wuxia::demo {

Table& Table::add(const Row& row)
{
    markup::Pairs cells;
    for (const Cell& cell : row) {
        // A repeated column keeps its first place and takes the later value.
        const auto earlier = std::ranges::find(cells, cell.column, &markup::Pairs::value_type::first);
        if (earlier == cells.end())
            cells.emplace_back(cell.column, cell.text);
        else
            earlier->second = cell.text;
    }
    m_items += markup::item(cells);
    return *this;
}

std::string Table::xml() const
{
    return markup::table(m_items);
}

std::map<std::string, std::string> World::files() const
{
    std::map<std::string, std::string> files = m_files;
    // A table replaces a file stored under the same path.
    for (const auto& [path, table] : m_tables)
        files[path] = table.xml();
    for (const auto& [path, wrapping] : m_wrappings) {
        // A path that was wrapped but never written gets an entry here, with empty content to
        // start from.
        std::string& content = files[path];
        // Compression has to come before enciphering, as enciphered bytes hardly shrink. If a step
        // returns no value, the content stays as it was before that step.
        if (wrapping == Wrapping::Compressed || wrapping == Wrapping::CompressedAndEnciphered)
            content = utilZip::compressContents(content).value_or(content);
        if (wrapping == Wrapping::Enciphered || wrapping == Wrapping::CompressedAndEnciphered)
            content = FileDecrypt::saveString(content).value_or(content);
    }
    return files;
}

} // namespace wuxia::demo
