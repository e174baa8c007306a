#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia::demo {

/// How a file is stored in the pack.
enum class Wrapping { Plain, Compressed, Enciphered, CompressedAndEnciphered };

/// One column of one row. The value is anything that fmt can print.
struct Cell {
    template <typename Value>
    Cell(std::string column, const Value& value) : column(std::move(column)), text(fmt::format("{}", value))
    {}

    std::string column;
    std::string text;
};

using Row = std::vector<Cell>;

/// An XML table: a root element with one "Item" per row and one attribute per cell.
class Table {
public:
    /// A column that stands twice in the row keeps its last value, so a row can be defaults followed by exceptions.
    Table& add(const Row& row);
    std::string xml() const;

private:
    std::string m_items;
};

/// Collects the files that are computed rather than painted.
class World {
public:
    /// The table stored at `path` ("config/HeroConfig.xml"), made at the first call.
    Table& table(const std::string& path) { return m_tables[path]; }
    void file(const std::string& path, std::string content) { m_files[path] = std::move(content); }
    /// Chooses how a table or file is stored; the default is plain.
    void wrap(const std::string& path, Wrapping wrapping) { m_wrappings[path] = wrapping; }
    /// Asks for a loose picture that depends on a row, by a line as in the sources (see the README).
    void picture(std::string sourceLine) { m_pictures.push_back(std::move(sourceLine)); }

    /// Every table and file by path, wrapped.
    std::map<std::string, std::string> files() const;
    const std::vector<std::string>& pictures() const { return m_pictures; }

private:
    std::map<std::string, Table> m_tables;
    std::map<std::string, std::string> m_files;
    std::map<std::string, Wrapping> m_wrappings;
    std::vector<std::string> m_pictures;
};

/// Fills in all tables of the demo world.
void writeWorld(World& world);

} // namespace wuxia::demo
