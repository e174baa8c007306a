#pragma once

#include "base/Check.h"
#include "config/ConfigTables.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

/// A table derives from one of the templates below and supplies `kPath` and `static Row read(RowReader&)`.
template <class Self>
class TableOf : public Table {
public:
    /// Empty for a table that no file fills.
    static constexpr std::string_view kPath{};
    /// Whether the file may be missing without a failed check.
    static constexpr bool kOptional = false;

    static const Self* instance() { return &ConfigTables::instance()->get<Self>(); }
    static void release() { ConfigTables::instance()->release<Self>(); }

    /// For a screen that cannot be built without the row: a missing one is a failed check, and the player is told
    /// that the table's file is damaged, since the screen would otherwise stay empty without a word.
    template <class Row, class... Args>
    const Row* needed(const Row* row, CheckMessage message, const Args&... args) const
    {
        if (!row) {
            failCheck(message, args...);
            tables().reportUnusable(Self::kPath);
        }
        return row;
    }

private:
    void addRow([[maybe_unused]] RowReader& row) override
    {
        if constexpr (!Self::kPath.empty()) {
            Self& self = static_cast<Self&>(*this);
            self.insert(self.read(row));
        }
    }
};

/// Which of two rows with the same key a table keeps.
enum class Keep { First, Last };

namespace detail {

template <Keep keep, class Row>
void store(std::map<int, Row>& rows, int key, Row&& row)
{
    // Files are mostly sorted by key, which makes the end the right hint.
    if constexpr (keep == Keep::First)
        rows.try_emplace(rows.end(), key, std::move(row));
    else
        rows.insert_or_assign(rows.end(), key, std::move(row));
}

template <class Value>
const Value* findIn(const std::map<int, Value>& values, int key)
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

} // namespace detail

/// Rows in the order of an integer key.
template <class Self, class RowType, int RowType::*key, Keep keep = Keep::First>
class KeyedTable : public TableOf<Self> {
public:
    using Row = RowType;
    using Rows = std::map<int, Row>;

    /// Null when there is no such row.
    const Row* find(int id) const { return detail::findIn(m_rows, id); }
    const Rows& rows() const { return m_rows; }
    int size() const { return static_cast<int>(m_rows.size()); }

    void insert(Row&& row) { detail::store<keep>(m_rows, row.*key, std::move(row)); }

protected:
    /// As find(), but a missing row is a failed check, reported where the lookup was asked for.
    const Row* require(int id, CheckMessage message) const
    {
        const Row* row = find(id);
        check(row, message);
        return row;
    }

    /// A missing row is a failed check the first time, and reads as an empty one.
    const Row& findOrBlank(int id, CheckMessage message = "") const
    {
        if (const Row* row = find(id))
            return *row;
        const auto [blank, isNew] = m_blanks.try_emplace(id);
        if (isNew)
            failCheck(message);
        return blank->second;
    }

    /// One field of a row; zero or empty when there is no such row.
    template <class Value>
    Value valueOf(int id, Value Row::*field) const
    {
        const Row* row = find(id);
        return row ? row->*field : Value{};
    }

    const Row* findIf(auto matches) const
    {
        for (const auto& [id, row] : m_rows)
            if (matches(row))
                return &row;
        return nullptr;
    }

    /// In the order of the key, as are the keys below.
    std::vector<const Row*> rowsIf(auto matches) const
    {
        std::vector<const Row*> found;
        for (const auto& [id, row] : m_rows)
            if (matches(row))
                found.push_back(&row);
        return found;
    }

    std::vector<int> keysIf(auto matches) const
    {
        std::vector<int> keys;
        for (const auto& [id, row] : m_rows)
            if (matches(row))
                keys.push_back(id);
        return keys;
    }

private:
    Rows m_rows;
    mutable Rows m_blanks;
};

/// Rows by two keys, as a rule an id and a level.
template <class Self, class RowType, int RowType::*outerKey, int RowType::*innerKey, Keep keep = Keep::Last>
class TwoKeyTable : public TableOf<Self> {
public:
    using Row = RowType;
    using Levels = std::map<int, Row>;

    const Levels* find(int id) const { return detail::findIn(m_rows, id); }
    const Row* find(int id, int level) const
    {
        const Levels* levels = find(id);
        return levels ? detail::findIn(*levels, level) : nullptr;
    }
    const std::map<int, Levels>& rows() const { return m_rows; }

    void insert(Row&& row) { detail::store<keep>(m_rows[row.*outerKey], row.*innerKey, std::move(row)); }

private:
    std::map<int, Levels> m_rows;
};

/// Rows in the order of the file.
template <class Self, class RowType>
class ListTable : public TableOf<Self> {
public:
    using Row = RowType;

    const std::vector<Row>& rows() const { return m_rows; }
    void insert(Row&& row) { m_rows.push_back(std::move(row)); }

private:
    std::vector<Row> m_rows;
};

/// A single record; all zero when the file has none.
template <class Self, class RowType, Keep keep = Keep::First>
class RecordTable : public TableOf<Self> {
public:
    using Row = RowType;

    const Row& record() const { return m_record; }
    void insert(Row&& row)
    {
        if (keep == Keep::Last || !m_filled)
            m_record = std::move(row);
        m_filled = true;
    }

private:
    Row m_record;
    bool m_filled = false;
};

} // namespace wuxia
