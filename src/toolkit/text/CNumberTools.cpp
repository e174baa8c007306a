/*
 * Draws an integer as a row of sprites cut from one picture strip. SetValue writes the number as
 * text, clears the old sprites and asks IsSigned, then IsNumber, for the sprite of each character;
 * both look up a cell and leave the cutting to glyph. The content size follows the length of the
 * text, so the anchor set by SetAlignment decides which way the number grows.
 */
#include "toolkit/text/CNumberTools.h"

namespace wuxia {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kSigns = "+-.";
constexpr float kCells = kDigits.size() + kSigns.size();

} // namespace

CNumberTools::CNumberTools(std::int64_t value, Picture strip, NUMBER_ALIGNMENT alignment, float spacing)
    : m_strip(std::move(strip)), m_spacing(spacing)
{
    SetAlignment(alignment);
    SetValue(value);
}

void CNumberTools::SetAlignment(NUMBER_ALIGNMENT alignment)
{
    setAnchor(alignment == NUMBER_ALIGNMENT::Left ? kLeft : alignment == NUMBER_ALIGNMENT::Center ? kCenter : kRight);
}

void CNumberTools::SetValue(std::int64_t value, bool withPlus)
{
    if (value == m_value)
        return;
    m_value = value;
    const std::string written = (withPlus && value > 0 ? "+" : "") + std::to_string(value);
    const Size strip = m_strip.size();
    // At scale 1, a strip 130 wide with a spacing of 2 gives 10 + 2 = 12 a character, so "-45" is
    // 36 wide with glyphs at 0, 12 and 24.
    const float advance = (strip.width / kCells + m_spacing) * getScaleX();

    removeAllChildren();
    setContentSize({advance * static_cast<float>(written.size()), strip.height * getScaleY()});
    float x = 0;
    for (const char character : written) {
        Sprite* sign = IsSigned(character);
        if (Sprite* shown = sign ? sign : IsNumber(character)) {
            add(shown, {.at = {x, strip.height / 2}})->setScale(getScaleX(), getScaleY());
            x += advance;
        }
    }
}

Sprite* CNumberTools::IsNumber(char character) const
{
    const std::size_t index = kDigits.find(character);
    return index == kDigits.npos ? nullptr : glyph(index);
}

Sprite* CNumberTools::IsSigned(char character) const
{
    const std::size_t index = kSigns.find(character);
    // The signs follow the ten digits in the strip: "-" has index 1 here and so cell 11.
    return index == kSigns.npos ? nullptr : glyph(kDigits.size() + index);
}

Sprite* CNumberTools::glyph(std::size_t cell) const
{
    if (m_strip.size().empty())
        return nullptr;
    const Size size{m_strip.size().width / kCells, m_strip.size().height};
    // A strip that is stored rotated has its cells one after another along y instead of x.
    const float along = size.width * static_cast<float>(cell);
    return create<Sprite>(
        m_strip.withRect({m_strip->rect.origin() + (m_strip->rotated ? Point{0, along} : Point{along, 0}), size}));
}

} // namespace wuxia
