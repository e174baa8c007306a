#pragma once

#include "base/Format.h"
#include "base/Service.h"

#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

/// Every decision of the fights played, kept in memory until the server disputes a result.
/// The player's fights write to instance().
class FightLog : public Service<FightLog> {
public:
    void Log(std::string_view text);
    /// Writes the chunks to the log file, and keeps them.
    void Save() const;
    void Clear() { m_chunks.clear(); }

    const std::vector<std::string>& chunks() const { return m_chunks; }

private:
    std::vector<std::string> m_chunks;
};

/// Adds a line in printf style. Without a log or without a format it costs nothing.
template <class... Values>
void logLine(FightLog* log, const char* format, Values... values)
{
    if (log && format)
        log->Log(formatMessage(format, values...));
}

} // namespace wuxia
