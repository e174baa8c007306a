/*
 * Passes typed text, deletions and compositions on to the focused field, and drops them when there
 * is none.
 */
#include "engine/ui/Keyboard.h"

#include "engine/ui/TextField.h"

namespace wuxia {

TextField* Keyboard::getFocus() const
{
    return m_focus;
}

void Keyboard::insertText(std::string_view text)
{
    if (TextField* field = m_focus) {
        // Two calls follow on this field, so it has to outlive whatever the first sets off.
        const KeepAlive keep(field);
        field->setComposition("");
        field->insertText(text);
    }
}

void Keyboard::deleteBackward()
{
    // While composing, the key belongs to the input method.
    if (TextField* field = m_focus; field && field->getComposition().empty()) {
        const KeepAlive keep(field);
        field->deleteBackward();
    }
}

void Keyboard::setComposition(std::string_view text)
{
    if (m_focus)
        m_focus->setComposition(text);
}

Keyboard& keyboard()
{
    // Created on the first call and shared by all callers.
    static Keyboard instance;
    return instance;
}

} // namespace wuxia
