/*
 * Input boxes that show the text of a hidden field in a scrolling label of their own. A tap gives
 * the field the keyboard; the field reports its text to onTextFieldInsertText, which calls
 * setString. That stores the text in the field and goes on to display, checkShow and placeCaret,
 * in this order, because the caret's place depends on the label's new text and position.
 */
#include "toolkit/text/TextArea.h"

#include "base/Log.h"
#include "engine/ui/Caret.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {

TextFieldEnter::TextFieldEnter(std::string_view placeholder, float fontSize) : TextField(placeholder, {}, fontSize)
{
    setAcceptsNewlines(true);
}

TextArea::TextArea(std::string_view placeholder, Size size, float fontSize, TextField* input, ScrollDirection direction)
    : Node(size), m_placeholder(placeholder), m_input(add(input, {.visible = false})),
      m_view(add(create<CScrollViewControl>(size))), m_caret(m_view->getContainer()->add(create<Caret>(fontSize)))
{
    // Called on Node, because the override here would reach display, which is still pure virtual
    // during this constructor. Each subclass calls setString("") once its label exists, and that
    // shows the placeholder.
    Node::setColor(kPlainText);
    m_input->setDelegate(this);
    m_input->setReportsWholeText(true);
    m_view->setDirection(direction);
    // Other nodes still get the touches, which matters because onTouchBegan takes them wherever
    // they fall.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void TextArea::onEnter()
{
    if (!m_hasScrollPriority)
        m_view->setTouchPriority(getTouchPriority() - 1);
    // Leaving the stage gave up the keyboard without a word.
    placeCaret(hasKeyboard());
}

void TextArea::placeCaret(bool shown)
{
    m_caret->setColor(getColor());
    // caretPlace gives the middle of the caret's left edge, but the position is its lower end: a
    // middle at 30 and a height of 24 give 18.
    m_caret->setPosition(caretPlace(m_input->getString()) - Point{0, m_caret->getHeight() / 2});
    m_caret->setBlinking(shown);
}

void TextArea::setScrollTouchPriority(int priority)
{
    // Keeps onEnter from replacing this priority with the default.
    m_hasScrollPriority = true;
    m_view->setTouchPriority(priority);
}

std::string TextArea::getString() const
{
    // The hidden field keeps them, or no second line could be typed key by key.
    const std::string& typed = m_input->getString();
    // "ab\n\n" gives "ab". For newlines alone the search returns npos, which wraps to 0 when 1 is
    // added, so the result is empty.
    return typed.substr(0, typed.find_last_not_of('\n') + 1);
}

void TextArea::setString(std::string_view text)
{
    m_input->setString(text);
    setShowString(getString());
}

void TextArea::setShowString(std::string_view text)
{
    if (text.empty())
        display(m_placeholder, m_placeholderColor);
    else
        display(text, getColor());
    checkShow();
    placeCaret(hasKeyboard());
}

void TextArea::setColor(Color color)
{
    Node::setColor(color);
    // Shows the field's text again, so a text shown only through setShowString is replaced.
    setShowString(getString());
}

void TextArea::setPlaceHolderColor(Color color)
{
    m_placeholderColor = color;
    setShowString(getString());
}

bool TextArea::onTouchBegan(const Touch& touch)
{
    m_gesture.touchBegan(touch.location);
    // Accepts touches outside the box as well, since a tap there has to give up the keyboard.
    return isShown();
}

void TextArea::onTouchMoved(const Touch& touch)
{
    m_gesture.touchMove(touch.location);
}

void TextArea::onTouchEnded(const Touch& touch)
{
    // A drag scrolls the text and leaves the keyboard as it is.
    if (m_gesture.touchEnded(touch.location) != EGestureType::Tap)
        return;
    if (containsWorldPoint(touch.location))
        m_input->attachWithIME();
    else
        m_input->detachWithIME();
}

bool TextArea::onTextFieldAttachWithIME(TextField&)
{
    debugLog("input attach");
    // Brings the end of the text back into view if it had been dragged away.
    checkShow();
    // The field takes the keyboard once this returns.
    placeCaret(true);
    return false;
}

bool TextArea::onTextFieldDetachWithIME(TextField&)
{
    debugLog("input detach");
    checkShow();
    placeCaret(false);
    return false;
}

bool TextArea::onTextFieldDeleteBackward(TextField&, std::string_view)
{
    // Empties the whole text, whichever part was deleted, and the placeholder returns.
    setString("");
    return true;
}

MultiLineTextField::MultiLineTextField(std::string_view placeholder, Size size, float fontSize)
    : TextArea(placeholder, size, fontSize, create<TextFieldEnter>(placeholder, fontSize), ScrollDirection::Vertical),
      m_label(view()->getContainer()->add(create<ColorMultiLabel2>(Segments{}, fontSize, size.width)))
{
    setString("");
}

void MultiLineTextField::display(std::string_view text, Color color)
{
    m_label->setVecSegment({{std::string(text), color}});
}

void MultiLineTextField::checkShow()
{
    const float height = std::max(m_label->getHeight(), getHeight());
    // The label hangs from the top of the content, so a short text starts at the box's top edge.
    // The offset of zero below shows the bottom of the content, which is the end of a text taller
    // than the box.
    m_label->setPosition(0, height);
    view()->setContentSize({getWidth(), height});
    view()->setContentOffset({});
}

Point MultiLineTextField::caretPlace(std::string_view typed) const
{
    // The label shows no newlines at the end, but the next character goes below them.
    const std::size_t shown = typed.find_last_not_of('\n') + 1;
    const Rect last = m_label->getLastLine();
    const float lines = static_cast<float>(typed.size() - shown);
    // Without text, the placeholder's first line is where typing begins.
    const float bottom = shown == 0 ? -last.height : last.y;
    // With a last line at -60 and 20 high, two newlines at the end put the caret's line at -100
    // and its middle at -90. Without such newlines the caret stands at the right end of the last
    // line.
    const Point end = shown == 0 || lines > 0 ? Point{0, bottom - lines * last.height} : Point{last.maxX(), bottom};
    return m_label->toParentTransform() * (end + Point{0, last.height / 2});
}

bool MultiLineTextField::onTextFieldInsertText(TextField&, std::string_view text)
{
    setString(text);
    return true;
}

SingleLineTextEdit::SingleLineTextEdit(std::string_view placeholder, Size size, float fontSize)
    : TextArea(placeholder, size, fontSize, create<TextField>("", "", fontSize), ScrollDirection::Horizontal),
      m_label(view()->getContainer()->add(label("", fontSize), {.at = size.at(kLeft), .anchor = kLeft}))
{
    setString("");
}

void SingleLineTextEdit::display(std::string_view text, Color color)
{
    m_label->setText(text);
    m_label->setColor(color);
}

void SingleLineTextEdit::checkShow()
{
    view()->setContentSize({m_label->getWidth(), getHeight()});
    // A text 260 wide in a box of 200 is moved by -60, so that its end meets the right edge; one
    // that fits stays at 0.
    view()->setContentOffset({std::min(0.f, getWidth() - m_label->getWidth()), 0});
}

Point SingleLineTextEdit::caretPlace(std::string_view typed) const
{
    // With nothing typed the label holds the placeholder, whose width must not push the caret
    // along.
    return {typed.empty() ? 0 : m_label->getWidth(), getHeight() / 2};
}

bool SingleLineTextEdit::onTextFieldInsertText(TextField& field, std::string_view text)
{
    // A lone newline ends the input and leaves the text as it was; anything else replaces the
    // text.
    if (text == "\n")
        field.detachWithIME();
    else
        setString(text);
    return true;
}

} // namespace wuxia
