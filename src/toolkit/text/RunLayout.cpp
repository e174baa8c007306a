/*
 * Breaks runs of text and pictures into pieces, each a stretch of one run on one line. layOutRuns
 * feeds the runs in order to a RunWriter, which measures character by character, adds to the last
 * piece and opens a new line when one is full. Letters are remembered across runs, so that a word
 * begun in one run and continued in the next can be taken back and written again a line lower.
 */
#include "toolkit/text/RunLayout.h"

#include "base/Strings.h"
#include "engine/text/TextLayout.h"

#include <utf8.h>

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
        // A line may end after a picture, and what stands before it stays.
        m_letters.clear();
    }

    void writeText(std::size_t run, std::string_view text)
    {
        const std::vector<std::string> characters = utilString::Utf8StringSplit(text);
        // A piece belongs to one run, so each run starts a new one even in the middle of a line.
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
    /// A character written on the current line, kept so that a word can move to the next one whole.
    struct Letter {
        std::size_t run;
        std::string character;
        char32_t code;
        float width;
        bool endsRun;
        bool startsPiece;
    };

    void writeCharacter(std::size_t run, const std::string& character, bool endsRun)
    {
        const float width = measureText(character, m_options.fontSize).width;
        const char32_t code = codeOf(character);
        if (mayWrap() && !fits(width, endsRun)) {
            // breakBeforeWord writes the word again and leaves m_taken above 0. Without the reset
            // below, a character that opens a run would be added to the piece of the run before.
            const bool newPiece = m_taken == 0;
            if (m_letters.empty() || m_options.breaksAnywhere || mayBreakBetween(m_letters.back().code, code))
                breakLine();
            else
                breakBeforeWord();
            if (newPiece)
                m_taken = 0;
        }
        const bool startsPiece = m_taken++ == 0;
        if (startsPiece)
            m_layout.pieces.push_back({run, {}, line(), x()});
        m_layout.pieces.back().text += character;
        advance(width);
        m_letters.push_back({run, character, code, width, endsRun, startsPiece});
    }

    /// Ends the line before the word that the next character continues, and writes that word again on the next. A word
    /// that fills the line alone is broken where it is full.
    void breakBeforeWord()
    {
        std::size_t start = m_letters.size() - 1;
        while (start > 0 && !mayBreakBetween(m_letters[start - 1].code, m_letters[start].code))
            --start;
        if (start == 0) {
            breakLine();
            return;
        }
        // Copied out first, because breakLine empties m_letters.
        std::vector<Letter> word(m_letters.begin() + static_cast<std::ptrdiff_t>(start), m_letters.end());
        m_letters.resize(start);
        // Goes backwards, since the word's letters are the ends of the last pieces. The word may
        // span several pieces, and one left without text is dropped, as no piece may be empty.
        for (auto letter = word.rbegin(); letter != word.rend(); ++letter) {
            std::string& pieceText = m_layout.pieces.back().text;
            pieceText.resize(pieceText.size() - letter->character.size());
            if (pieceText.empty())
                m_layout.pieces.pop_back();
        }
        m_layout.lineWidths.back() = 0;
        m_wholePoints = 0;
        for (const Letter& letter : m_letters)
            advance(letter.width);
        breakLine();
        for (const Letter& letter : word) {
            if (letter.startsPiece)
                m_taken = 0;
            writeCharacter(letter.run, letter.character, letter.endsRun);
        }
    }

    static char32_t codeOf(const std::string& character)
    {
        auto at = character.begin();
        return character.empty() ? U'\0' : utf8::unchecked::next(at);
    }

    bool fits(float width, bool endsRun) const
    {
        // The count is rounded down after each character. With characters 10.6 wide and a width of
        // 31, the third still fits, as 20 + 10.6 is below 31, though the line is then 31.8 wide.
        if (m_options.rule == WrapRule::UpTo)
            return m_wholePoints + width <= std::floor(m_options.width);
        if (m_options.rule == WrapRule::ByCells && !endsRun) {
            // Counts cells from where the piece starts. With a width of 100, cells of 20 and a
            // piece at 0, five characters are taken whatever they measure; the sixth is measured.
            const float pieceStart = m_taken > 0 ? m_layout.pieces.back().x : x();
            if (pieceStart + (m_taken + 1) * m_options.cellWidth <= m_options.width)
                return true;
        }
        // Reaching the width exactly is too much: of characters 25 wide, a width of 100 holds
        // three.
        return x() + width < m_options.width;
    }

    // Nothing wraps at the start of a line, so a character wider than the whole line is still
    // placed and does not open one empty line after another.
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
        m_letters.clear();
    }

    // A reference, so the options must outlive the writer.
    const RunLayoutOptions& m_options;
    RunLayout m_layout;
    /// Characters in the piece being written; at 0 the next one starts a new piece.
    int m_taken = 0;
    float m_wholePoints = 0;
    /// Since the line began or its last picture.
    std::vector<Letter> m_letters;
};

} // namespace

RunLayout layOutRuns(std::span<const SegmentAndColor> runs, const RunLayoutOptions& options)
{
    RunWriter writer(options);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        // An unset pictureWidth makes every run text; calling an empty std::function would throw.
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
