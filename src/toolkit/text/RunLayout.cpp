#include "toolkit/text/RunLayout.h"

#include "base/Strings.h"
#include "engine/text/TextLayout.h"

namespace wuxia {
namespace {

class RunWriter {
public:
    explicit RunWriter(const RunLayoutOptions& options) : m_options(options) {}

    void writePicture(std::size_t run, const std::string& text, float width)
    {
        const bool wraps = mayWrap() && x() + width >= m_options.width;
        if (wraps)
            breakLine();
        m_layout.pieces.push_back({run, text, line(), x(), true, wraps});
        advance(width);
    }

    void writeText(std::size_t run, std::string_view text)
    {
        const std::vector<std::string> characters = utilString::Utf8StringSplit(text);
        m_taken = 0;
        for (const std::string& character : characters) {
            if (character == "\n")
                breakLine();
            else if (character == "\r" && m_options.rule == WrapRule::BelowSplitAtReturn)
                m_taken = 0;
            else
                writeCharacter(run, character, &character == &characters.back());
        }
    }

    RunLayout finish() { return std::move(m_layout); }

private:
    void writeCharacter(std::size_t run, const std::string& character, bool endsRun)
    {
        const float width = measureText(character, m_options.fontSize).width;
        if (mayWrap() && !fits(width, endsRun))
            breakLine();
        if (m_taken++ == 0)
            m_layout.pieces.push_back({run, {}, line(), x()});
        m_layout.pieces.back().text += character;
        advance(width);
    }

    bool fits(float width, bool endsRun) const
    {
        if (m_options.rule == WrapRule::UpTo)
            return m_wholePoints + width <= std::floor(m_options.width);
        if (m_options.rule == WrapRule::ByCells && !endsRun) {
            const float pieceStart = m_taken > 0 ? m_layout.pieces.back().x : x();
            if (pieceStart + (m_taken + 1) * m_options.cellWidth <= m_options.width)
                return true;
        }
        return x() + width < m_options.width;
    }

    bool mayWrap() const { return m_options.width >= 1 && x() > 0; }
    float x() const { return m_layout.lineWidths.back(); }
    int line() const { return m_layout.lineCount() - 1; }

    void advance(float width)
    {
        m_layout.lineWidths.back() += width;
        m_wholePoints = std::floor(m_wholePoints + width);
    }

    void breakLine()
    {
        m_layout.lineWidths.push_back(0);
        m_wholePoints = 0;
        m_taken = 0;
    }

    const RunLayoutOptions& m_options;
    RunLayout m_layout;
    /// Characters in the piece being written; at 0 the next one starts a new piece.
    int m_taken = 0;
    float m_wholePoints = 0;
};

} // namespace

RunLayout layOutRuns(std::span<const SegmentAndColor> runs, const RunLayoutOptions& options)
{
    RunWriter writer(options);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (const float width = options.pictureWidth ? options.pictureWidth(runs[run]) : 0; width > 0)
            writer.writePicture(run, runs[run].text, width);
        else
            writer.writeText(run, runs[run].text);
    }
    return writer.finish();
}

Size characterCell(float fontSize)
{
    return measureText("你", fontSize);
}

} // namespace wuxia
