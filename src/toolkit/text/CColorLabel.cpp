/*
 * Shows text whose colour changes wherever a flag and six hex digits stand in it. getColorString
 * cuts the text into coloured runs, layOutRuns wraps them, and updateLabel adds one child label
 * for each resulting piece. The setters go through change, which rebuilds everything, line count
 * and size included, but only for a value that differs.
 */
#include "toolkit/text/CColorLabel.h"

#include "toolkit/Layout.h"

#include <charconv>

namespace wuxia {
namespace {

constexpr std::size_t kCodeDigits = 6;
constexpr float kUsualLineHeight = 30;

} // namespace

CColorLabel::CColorLabel(std::string_view text, float fontSize, float lineWidth, float lineHeight,
                         std::string_view colorFlag)
    : m_text(text), m_colorFlag(colorFlag), m_fontSize(fontSize), m_lineWidth(lineWidth), m_lineHeight(lineHeight)
{
    setCascadeOpacityEnabled(true);
    updateLabel();
}

template <class Field, class Value>
void CColorLabel::change(Field& field, const Value& value)
{
    if (field == value)
        return;
    field = value;
    updateLabel();
}

void CColorLabel::setString(std::string_view text)
{
    change(m_text, text);
}

void CColorLabel::setFontSize(float size)
{
    change(m_fontSize, size);
}

void CColorLabel::setLineWidth(float width)
{
    change(m_lineWidth, width);
}

void CColorLabel::setLineHeight(float height)
{
    change(m_lineHeight, height);
}

void CColorLabel::setColorFlag(std::string_view flag)
{
    change(m_colorFlag, flag);
}

void CColorLabel::updateLabel()
{
    removeAllChildren();
    const Segments runs = getColorString(m_text, m_colorFlag);
    const RunLayout layout = layOutRuns(
        runs, {.fontSize = m_fontSize, .width = m_lineWidth, .rule = WrapRule::UpTo, .breaksAnywhere = true});
    // A height below 1 means the usual 30, and 24.7 becomes 24. Lines count from 0 and go
    // downwards, so at 30 the third line's top is at -60.
    const float lineHeight = m_lineHeight >= 1 ? std::floor(m_lineHeight) : kUsualLineHeight;
    for (const RunLayout::Piece& piece : layout.pieces)
        add(label(piece.text, m_fontSize, runs[piece.run].color),
            {.at = {piece.x, -piece.line * lineHeight}, .anchor = kTopLeft});

    m_lineCount = layout.lineCount();
    // Wrapped text reports the whole line width, so 200.9 gives 200; a single line reports only
    // the width it fills.
    const bool fillsWidth = m_lineCount > 1 && m_lineWidth >= 1;
    m_labelSize = {fillsWidth ? std::floor(m_lineWidth) : std::ranges::max(layout.lineWidths),
                   lineHeight * m_lineCount};
}

Segments CColorLabel::getColorString(std::string_view text, std::string_view flag)
{
    Segments runs;
    while (!text.empty()) {
        // A flag with fewer than six characters after it is ordinary text. With the flag "#",
        // "#ff0000Hi" gives a red "Hi", while "#ff00" is shown as it stands.
        const bool flagged = !flag.empty() && text.starts_with(flag) && text.size() >= flag.size() + kCodeDigits;
        if (const auto rgb = flagged ? getByte(text.substr(flag.size(), kCodeDigits)) : std::nullopt) {
            runs.push_back({{}, Color::hex(*rgb)});
            text.remove_prefix(flag.size() + kCodeDigits);
            continue;
        }
        // Text ahead of the first code is white; an empty text yields no runs at all.
        if (runs.empty())
            runs.push_back({{}, kWhite});
        runs.back().text += text.front();
        text.remove_prefix(1);
    }
    return runs;
}

std::string CColorLabel::colorByteToString(Color color)
{
    // The padding keeps leading zeros, so pure blue gives "0000ff", the six digits that
    // getColorString expects after a flag.
    return Strprintf("%06x", color.r << 16 | color.g << 8 | color.b);
}

std::optional<unsigned> CColorLabel::getByte(std::string_view digits)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first bad character without an error, so "12xyz0" would pass as 0x12
    // if the end were not compared too.
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace wuxia
