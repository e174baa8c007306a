/*
 * Turns coloured runs into one label per laid-out piece, stacked in lines below the node's origin,
 * so that y is negative throughout the text. Most setters end in updateContent, which drops the
 * old pieces, has the virtual placeRuns add new ones, takes the size from the returned lines and
 * then calls onContentChanged. The line areas also drive the gradual reveal, which clips the
 * drawing and leaves the pieces alone. Tap areas are gathered while the text is placed and are
 * looked up when a touch ends.
 */
#include "toolkit/text/ColorMultiLabel.h"

#include "engine/draw/Renderer.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/text/Label.h"
#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {
namespace {

constexpr float kRevealPointsPerSecond = 200;

} // namespace

// A call of updateContent from here would reach this class's placeRuns, not an override, and the
// subclass's members would not exist yet. That is why each subclass makes the call itself.
ColorMultiLabel::ColorMultiLabel(WrapRule rule, Segments segments, float fontSize, float width)
    : m_segments(std::move(segments)), m_rule(rule), m_fontSize(fontSize), m_width(width)
{
    setAnchor(kTopLeft);
    setContentSize({});
    setCascadeOpacityEnabled(true);
}

ColorMultiLabel::ColorMultiLabel(Segments segments, float fontSize, float width, float lineHeight)
    : ColorMultiLabel(WrapRule::BelowSplitAtReturn, std::move(segments), fontSize, width)
{
    m_lineHeight = lineHeight;
    updateContent();
}

void ColorMultiLabel::setVecSegment(Segments segments)
{
    if (segments == m_segments)
        return;
    m_segments = std::move(segments);
    updateContent();
}

void ColorMultiLabel::setFontName(std::string_view font)
{
    m_font = font;
    updateContent();
}

void ColorMultiLabel::setFontSize(float size)
{
    m_fontSize = size;
    updateContent();
}

void ColorMultiLabel::setDimensions(Size dimensions)
{
    m_width = dimensions.width;
    updateContent();
}

void ColorMultiLabel::setIsDrawUnderline(bool underlines)
{
    m_underlines = underlines;
    updateContent();
}

void ColorMultiLabel::setCallback(TapCallback callback)
{
    m_onTap = std::move(callback);
    // Without a callback the label takes no touches at all.
    setTouchEnabled(m_onTap != nullptr);
}

void ColorMultiLabel::updateContent()
{
    // Removes only what addPiece recorded, so other children, such as the cursor of a FaceLabel,
    // outlive a new layout.
    for (Node* piece : std::exchange(m_pieces, {}))
        removeChild(piece);
    m_links.clear();

    if (!m_segments.empty()) {
        m_lines = placeRuns();
        // The bottom of the last line is the negated height: two lines of 24 end at y = -48, which
        // gives a height of 48.
        setContentSize({std::ranges::max(m_lines, {}, &Rect::width).width, -m_lines.back().y});
    }
    // Runs without segments too, so that a subclass can react to an emptied text.
    onContentChanged();
}

std::vector<Rect> ColorMultiLabel::placeRuns()
{
    const RunLayout layout = layOutRuns(m_segments, layoutOptions());
    const float lineHeight = m_lineHeight > 0 ? m_lineHeight : characterCell(m_fontSize).height;
    std::vector<Rect> lines = stackLines(layout, std::vector(layout.lineWidths.size(), lineHeight));
    for (const RunLayout::Piece& piece : layout.pieces)
        placeText(piece, lines[piece.line]);
    return lines;
}

RunLayoutOptions ColorMultiLabel::layoutOptions() const
{
    return {.fontSize = m_fontSize,
            .width = m_width,
            .rule = m_rule,
            .cellWidth = characterCell(m_fontSize).width,
            .breaksAnywhere = true};
}

std::vector<Rect> ColorMultiLabel::stackLines(const RunLayout& layout, std::span<const float> heights) const
{
    std::vector<Rect> lines;
    float y = 0;
    for (int line = 0; line < layout.lineCount(); ++line) {
        // With a wrapping width of 300, lines of 290 and 120 get areas 300 and 120 wide.
        const bool full = m_rule == WrapRule::ByCells && m_width > 0 && line + 1 < layout.lineCount();
        // Each area's y is its bottom edge: heights of 24 and 60 give -24 and -84.
        y -= heights[line];
        lines.emplace_back(0, y, full ? m_width : layout.lineWidths[line], heights[line]);
    }
    return lines;
}

Label* ColorMultiLabel::makeLabel(std::string_view text) const
{
    return create<Label>(text, TextStyle{.size = m_fontSize, .font = m_font});
}

void ColorMultiLabel::placeText(const RunLayout::Piece& piece, const Rect& line, float lift)
{
    const SegmentAndColor& run = m_segments[piece.run];
    Label* label = makeLabel(piece.text);
    label->setColor(run.color);
    addPiece(label, {.at = {piece.x, line.y + lift}, .anchor = kBottomLeft});

    // The underline needs only a click kind and sits on the bottom of the line, whatever the lift;
    // a link needs both click values.
    if (run.clickKind != 0 && m_underlines)
        addPiece(create<ColorLayer>(run.color, 255, Size{label->getWidth(), 1}), {.at = {piece.x, line.y}});
    // The bounds are taken after the label has been placed, in the same space that onTouchEnded
    // converts its touch to.
    if (run.clickKind != 0 && run.clickValue != 0)
        m_links.push_back({label->getBounds(), run.clickKind, run.clickValue});
}

void ColorMultiLabel::addPiece(Node* node, const Placement& placement)
{
    m_pieces.push_back(add(node, placement));
}

void ColorMultiLabel::showContentGradually(std::function<void()> onShown)
{
    m_revealed = 0;
    m_onShown = std::move(onShown);
    scheduleUpdate();
}

void ColorMultiLabel::showAllContent()
{
    // The state is cleared before the callback runs, so the callback may start another reveal.
    m_revealed.reset();
    unscheduleUpdate();
    if (const auto onShown = std::exchange(m_onShown, {}))
        onShown();
}

void ColorMultiLabel::update(float dt)
{
    if (!m_revealed)
        return;
    *m_revealed += dt * kRevealPointsPerSecond;
    // The reveal runs through the lines end to end: widths of 300 and 100 make 400 points, or 2
    // seconds.
    float total = 0;
    for (const Rect& line : m_lines)
        total += line.width;
    if (*m_revealed >= total)
        showAllContent();
}

void ColorMultiLabel::drawTree(Renderer& renderer, const Affine& toWorld)
{
    if (!m_revealed)
        return Layer::drawTree(renderer, toWorld);

    // Draws the whole tree clipped to one area, so a frame of the reveal can draw it twice. An
    // empty area, such as the one above the first line, is skipped.
    const auto drawWithin = [&](const Rect& area) {
        if (area.empty())
            return;
        renderer.pushScissor(toWorld.bounds(area));
        Layer::drawTree(renderer, toWorld);
        renderer.popScissor();
    };
    float rest = *m_revealed;
    for (const Rect& line : m_lines) {
        if (rest <= line.width || &line == &m_lines.back()) {
            drawWithin({0, line.maxY(), getWidth(), -line.maxY()});
            drawWithin({0, line.y, rest, line.height});
            return;
        }
        rest -= line.width;
    }
}

bool ColorMultiLabel::onTouchBegan(const Touch& touch)
{
    // The text hangs below the origin, so its area starts at minus the height.
    const Rect text{{0, -getHeight()}, getContentSize()};
    return isShown() && text.contains(toLocal(touch.location)) && isInScrollWindows(*this, touch.location);
}

void ColorMultiLabel::onTouchEnded(const Touch& touch)
{
    const Point point = toLocal(touch.location);
    const auto link = std::ranges::find_if(m_links, [point](const Link& link) { return link.area.contains(point); });
    // The place where the touch ends picks the link. The callback is copied first because it may
    // replace itself, and the click values are passed by value, so it may also change the text.
    if (const TapCallback onTap = m_onTap; onTap && link != m_links.end())
        onTap(link->clickKind, link->clickValue);
}

ColorMultiLabel2::ColorMultiLabel2(Segments segments, float fontSize, float width)
    : ColorMultiLabel(WrapRule::ByCells, std::move(segments), fontSize, width)
{
    updateContent();
}

ColorMultiLabel* richLabel(Segments segments, float fontSize, float width, float lineHeight)
{
    return create<ColorMultiLabel>(std::move(segments), fontSize, width, lineHeight);
}

} // namespace wuxia
