/*
 * Keeps typed text, an unfinished composition and the keyboard focus in step with a label and a
 * caret. Input comes in through insertText() and deleteBackward(), is offered to the delegate and,
 * unless taken, ends in setString(). Changes of text, composition or colour run through refresh(),
 * which sizes the field to its label and places the caret.
 */
#include "engine/ui/TextField.h"

#include "engine/text/Label.h"
#include "engine/ui/Caret.h"
#include "engine/ui/Keyboard.h"

namespace wuxia {

namespace {

// Steps back over UTF-8 continuation bytes (10xxxxxx). For "a" followed by a three-byte character
// it goes from 3 to 1. The text must not be empty, or size() - 1 would wrap around.
std::size_t lastCharacterStart(std::string_view text)
{
    std::size_t start = text.size() - 1;
    while (start > 0 && (text[start] & 0xC0) == 0x80)
        --start;
    return start;
}

} // namespace

TextField::TextField(std::string_view placeholder, std::string_view fontName, float fontSize)
    : m_label(
          add(create<Label>("", TextStyle{.size = fontSize, .font = std::string(fontName)}), {.anchor = kBottomLeft})),
      m_caret(add(create<Caret>(fontSize))), m_placeholder(placeholder)
{
    setAnchor(kCenter);
    setCascadeOpacityEnabled(true);
    refresh();
}

void TextField::setString(std::string_view text)
{
    m_text = text;
    refresh();
}

void TextField::setPlaceholderColor(Color color)
{
    m_placeholderColor = color;
    refresh();
}

void TextField::setColor(Color color)
{
    Node::setColor(color);
    refresh();
}

void TextField::setComposition(std::string_view text)
{
    m_composition = text;
    refresh();
}

bool TextField::hasKeyboard() const
{
    return keyboard().getFocus() == this;
}

bool TextField::attachWithIME()
{
    if (hasKeyboard())
        return true;
    // The delegates called below may remove the field, which has to outlive this call.
    const KeepAlive keep(this);
    if (TextField* holder = keyboard().getFocus(); holder && !holder->detachWithIME())
        return false;
    if (m_delegate && m_delegate->onTextFieldAttachWithIME(*this))
        return false;
    keyboard().m_focus = this;
    m_caret->setBlinking(true);
    return true;
}

bool TextField::detachWithIME()
{
    if (!hasKeyboard())
        return false;
    const KeepAlive keep(this);
    // The delegate may detach in turn, so the keyboard is given up before it is asked.
    keyboard().m_focus.reset();
    if (m_delegate && m_delegate->onTextFieldDetachWithIME(*this)) {
        // A refusal only has to restore the focus: the composition and the blinking are untouched
        // until releaseKeyboard().
        keyboard().m_focus = this;
        return false;
    }
    releaseKeyboard();
    return true;
}

void TextField::onExit()
{
    releaseKeyboard();
}

void TextField::releaseKeyboard()
{
    // By the time the field leaves the stage another one may hold the keyboard, and that focus
    // must stay.
    if (hasKeyboard())
        keyboard().m_focus.reset();
    m_caret->setBlinking(false);
    // Refreshes too, which hides the caret now that the focus is gone.
    setComposition("");
}

void TextField::insertText(std::string_view text)
{
    // Unless newlines are accepted, the text is cut at the first one: "ab\ncd" enters "ab", then
    // offers "\n" to the delegate.
    const std::size_t newline = m_acceptsNewlines ? std::string_view::npos : text.find('\n');
    if (const std::string_view typed = text.substr(0, newline); !typed.empty())
        enterText(m_reportsWholeText ? getString() + std::string(typed) : std::string(typed));
    if (newline != std::string_view::npos && !(m_delegate && m_delegate->onTextFieldInsertText(*this, "\n")))
        detachWithIME();
}

void TextField::enterText(std::string_view text)
{
    if (!m_delegate || !m_delegate->onTextFieldInsertText(*this, text))
        setString(m_reportsWholeText ? std::string(text) : getString() + std::string(text));
}

void TextField::deleteBackward()
{
    const std::string text = getString();
    if (text.empty())
        return;
    const std::size_t cut = lastCharacterStart(text);
    // With whole-text reports, deleting from "abc" is offered as an insertion of "ab"; otherwise
    // the delegate hears that "c" was deleted.
    if (m_reportsWholeText && cut > 0)
        enterText(text.substr(0, cut));
    else if (!m_delegate || !m_delegate->onTextFieldDeleteBackward(*this, text.substr(cut)))
        setString(text.substr(0, cut));
}

void TextField::refresh()
{
    const bool empty = m_text.empty() && m_composition.empty();
    m_label->setText(empty ? m_placeholder : m_text + m_composition);
    m_label->setColor(empty ? m_placeholderColor : getColor());
    setContentSize(m_label->getContentSize());

    m_caret->setColor(getColor());
    // Relies on the content size set above. The caret stands behind the text, or at the left edge
    // before a placeholder, and never below 0 when it is taller than the label.
    m_caret->setPosition(empty ? 0 : getWidth(), std::max(0.f, (getHeight() - m_caret->getHeight()) / 2));
    m_caret->setVisible(hasKeyboard());
}

} // namespace wuxia
