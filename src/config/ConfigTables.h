#pragma once

#include "base/Service.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

class ConfigTables;
class RowReader;

/// What the set needs of a table. Tables derive from the templates of "config/Table.h".
class Table {
public:
    virtual ~Table() = default;

protected:
    /// The set that owns this table, for lookups in its neighbours.
    const ConfigTables& tables() const { return *m_tables; }

private:
    friend class ConfigTables;
    virtual void addRow(RowReader& row) = 0;

    const ConfigTables* m_tables = nullptr;
};

/// Owns one copy of every table, each read on first use. Rows stay where they are until their table is released.
/// A set belongs to one thread; separate sets share nothing.
/// The game's own set is instance(), which every table's instance() reaches.
class ConfigTables : public Service<ConfigTables> {
public:
    struct NoFiles {};

    /// Reads through the process-wide search paths.
    ConfigTables() = default;
    explicit ConfigTables(std::filesystem::path folder) { useFolder(std::move(folder)); }
    explicit ConfigTables(NoFiles) { useNoFiles(); }

    /// Starts afresh, reading from a resource folder (the one that holds "config/") and nowhere else.
    void useFolder(std::filesystem::path folder);
    /// Starts afresh, reading only what it is given; any other table is empty without complaint.
    void useNoFiles();

    /// Inline, since a fight asks for its tables at every blow.
    template <class T>
    const T& get() const
    {
        const std::size_t index = indexOf<T>();
        if (index < m_tables.size())
            if (const Table* table = m_tables[index].get())
                return static_cast<const T&>(*table);
        T& table = create<T>();
        load(table, T::kPath, T::kOptional);
        return table;
    }

    template <class T>
    void release()
    {
        slot(indexOf<T>()).reset();
    }

    /// Stands in for the table's file: `setRows<HeroExpConfig>(R"(<Item Hero_Level="1" Hero_Exp="50"/>)")`.
    template <class T>
    void setRows(std::string_view items)
    {
        setFile(T::kPath, "<Root>" + std::string(items) + "</Root>");
        release<T>();
    }

    /// Puts a row into the table as it stands, without reading its file: `add<HeroExpConfig>({.Hero_Level = 1})`.
    template <class T>
    void add(typename T::Row row)
    {
        Table* table = slot(indexOf<T>()).get();
        (table ? static_cast<T&>(*table) : create<T>()).insert(std::move(row));
    }

    /// Stands in for any file, such as a model's animation. Tables that are already loaded stay as they are.
    void setFile(std::string_view path, std::string content);

    /// The file's content, deciphered and unpacked.
    std::optional<std::string> readFile(std::string_view path) const;
    /// Of the contents that readFile() gave, for the tables and what they read besides: a measure of their work.
    std::size_t bytesRead() const { return m_bytesRead; }
    bool hasFile(std::string_view path) const;

    /// The files of the tables read since the set started, in the order read.
    const std::vector<std::string>& tablesRead() const { return m_tablesRead; }

    /// "path: column" for each column that a loaded table looked for and that none of its rows had. A misspelt
    /// column reads as 0, so this is the only way to notice it.
    const std::vector<std::string>& columnsNeverFound() const { return m_columnsNeverFound; }

    /// A screen cannot be built from the table of that file, or the file holds numbers that no table could: the
    /// player is told that it is damaged, as of a file that cannot be read. Only the game's own files are told of,
    /// not those of a set that reads a folder or nothing.
    void reportUnusable(std::string_view path) const;

private:
    enum class Source { SearchPaths, Folder, Nothing };

    template <class T>
    static std::size_t indexOf()
    {
        static const std::size_t index = nextIndex();
        return index;
    }

    template <class T>
    T& create() const
    {
        return static_cast<T&>(adopt(indexOf<T>(), std::make_unique<T>()));
    }

    static std::size_t nextIndex();
    void restart(Source source);
    std::unique_ptr<Table>& slot(std::size_t index) const;
    Table& adopt(std::size_t index, std::unique_ptr<Table> table) const;
    void load(Table& table, std::string_view path, bool optional) const;

    Source m_source = Source::SearchPaths;
    std::filesystem::path m_folder;
    std::map<std::string, std::string, std::less<>> m_files;
    mutable std::vector<std::unique_ptr<Table>> m_tables;
    mutable std::vector<std::string> m_tablesRead;
    mutable std::size_t m_bytesRead = 0;
    mutable std::vector<std::string> m_columnsNeverFound;
};

} // namespace wuxia
