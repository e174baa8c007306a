/*
 * Gathers log lines into large chunks in memory, which Save writes out one entry per chunk.
 */
#include "fight/FightLog.h"

#include "base/Log.h"

namespace wuxia {

namespace {

constexpr std::size_t kFullChunk = 1025;

} // namespace

void FightLog::Log(std::string_view text)
{
    // The size is tested before appending, so a chunk may end up longer than kFullChunk, and a
    // line is never split.
    if (!m_chunks.empty() && m_chunks.back().size() < kFullChunk)
        m_chunks.back().append("\r\n").append(text);
    else
        m_chunks.emplace_back(text);
}

void FightLog::Save() const
{
    for (const std::string& chunk : m_chunks)
        wuxia::Log::GetInstance().WriteLogFile(LogLevel::Debug, chunk);
}

} // namespace wuxia
