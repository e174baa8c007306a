/*
 * Adds animated faces and an input cursor to a label wrapped by cells. A face is a run whose text
 * is a code such as "[007]"; faceWidth reserves room for it in the layout, and placeRuns plays its
 * animation there instead of placing text. placeRuns also notes where the text ends, and
 * onContentChanged, which runs after it, moves the cursor there. setIsEditInput creates the cursor
 * and must come before the other cursor methods, which do nothing outside editing.
 */
#include "toolkit/text/FaceLabel.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "toolkit/StockEffects.h"

namespace wuxia {
namespace {

constexpr float kFaceScale = 2.f / 3;
constexpr float kCursorRoom = 10;
constexpr float kCursorBlinkSeconds = 0.5f;

float faceWidth(const SegmentAndColor& run)
{
    // A code without an animation file gets no picture width.
    const std::optional<int> number = faceNumberOf(run.text);
    return number && fileExists(faceAnimationFile(*number)) ? FaceLabel::kFaceSize : 0;
}

} // namespace

std::string faceCode(int number)
{
    return Strprintf("[%03d]", number);
}

std::optional<int> faceNumberOf(std::string_view text)
{
    if (text.size() != kFaceCodeLength || text.front() != '[' || text.back() != ']')
        return std::nullopt;
    const std::string_view digits = text.substr(1, kFaceCodeLength - 2);
    // Only digits count, so a sign or a blank between the brackets makes the text no face code.
    if (digits.find_first_not_of("0123456789") != digits.npos)
        return std::nullopt;
    return utilString::ToInt(digits);
}

std::string faceAnimationFile(int number)
{
    return Strprintf("biaoqing/biaoqing_%03d.ani", number);
}

FaceLabel::FaceLabel(Segments segments, float fontSize, float width, Size cell)
    : ColorMultiLabel(WrapRule::ByCells, std::move(segments), fontSize, width),
      m_cell(cell == Size{} ? characterCell(fontSize) : cell)
{
    // Must wait until m_cell is set, since placeRuns reads it.
    updateContent();
}

void FaceLabel::addFace(int number)
{
    // Edits a copy, because setVecSegment compares the new runs with the current ones and skips
    // the layout if they are equal.
    Segments segments = getVecSegment();
    segments.push_back({faceCode(number), kWhite});
    setVecSegment(std::move(segments));
}

std::vector<float> FaceLabel::lineHeights(const RunLayout& layout) const
{
    std::vector<float> heights(layout.lineWidths.size(), m_cell.height);
    for (const RunLayout::Piece& piece : layout.pieces) {
        // An input line keeps its height, so that the text does not jump when a face is typed.
        if (piece.isPicture && (piece.wrapped || !m_editing))
            heights[piece.line] = kFaceSize;
        if (piece.wrapped && !m_editing)
            heights[piece.line - 1] = kFaceSize;
    }
    return heights;
}

std::vector<Rect> FaceLabel::placeRuns()
{
    RunLayoutOptions options = layoutOptions();
    options.cellWidth = m_cell.width;
    options.pictureWidth = faceWidth;
    const RunLayout layout = layOutRuns(getVecSegment(), options);
    std::vector<Rect> lines = stackLines(layout, lineHeights(layout));

    const float textHeight = characterCell(options.fontSize).height;
    for (const RunLayout::Piece& piece : layout.pieces) {
        const Rect& line = lines[piece.line];
        // The code is parsed again without a check, which relies on pictures being made only from
        // runs that faceWidth gave a width.
        if (piece.isPicture)
            addPiece(playLooped(faceAnimationFile(*faceNumberOf(piece.text))),
                     {.at = {piece.x, line.y + kFaceSize / 2}, .anchor = kLeft, .scale = kFaceScale});
        else
            placeText(piece, line, ((m_editing ? m_cell.height : line.height) - textHeight) / 2);
    }
    m_textEnd = {layout.lineWidths.back(), lines.back().y + m_cell.height / 2};
    return lines;
}

void FaceLabel::onContentChanged()
{
    // There is no cursor before the first setIsEditInput, and the constructor's own layout already
    // comes through here.
    if (!m_cursor)
        return;
    const Segments& segments = getVecSegment();
    m_cursor->setVisible(m_editing && !segments.empty() && !m_cursor->isPaused());
    // Without runs m_textEnd is out of date, so the cursor goes to the start, with its top at the
    // origin.
    m_cursor->setPosition(segments.empty() ? Point{0, -m_cursor->getHeight() / 2} : m_textEnd);
    if (m_editing && !segments.empty()) {
        m_cursor->setColor(segments.back().color);
        // updateContent has just set the size afresh from the lines, so the extra room does not
        // add up over layouts. Without runs it keeps the old size, and adding room then would make
        // the label grow each time.
        setContentSize({getWidth() + kCursorRoom, getHeight()});
    }
}

void FaceLabel::setIsEditInput(bool editing)
{
    m_editing = editing;
    if (!m_cursor) {
        // Added directly and not through addPiece, so that a new layout does not remove it.
        m_cursor = add(makeLabel("|"), {.anchor = kLeft, .z = 1});
        m_cursor->run(act::forever(act::sequence(act::call([this] { showCursor(); }),
                                                 act::after(kCursorBlinkSeconds, [this] { hideCursor(); }),
                                                 act::delay(kCursorBlinkSeconds))));
        // Starts paused, and so hidden by the layout below, until setCursorRunning(true).
        m_cursor->setPaused(true);
    }
    updateContent();
}

void FaceLabel::setCursorRunning(bool running)
{
    // Also guards the pointer, since the cursor is created when editing is first set.
    if (!m_editing)
        return;
    m_cursor->setPaused(!running);
    m_cursor->setVisible(running);
}

void FaceLabel::setCursorOpacity(std::uint8_t opacity)
{
    if (m_editing)
        m_cursor->setOpacity(opacity);
}

} // namespace wuxia
