#pragma once

#include "engine/Ref.h"

#include <string_view>

namespace wuxia {

class TextField;

/// Takes typing from the host to the one text field that has the keyboard. Without such a field it is ignored.
class Keyboard {
public:
    /// The host shows its keyboard or input method while this is not null.
    TextField* getFocus() const;

    /// UTF-8; "\n" is the enter key. Ends a composition.
    void insertText(std::string_view text);
    void deleteBackward();
    /// What the input method is still composing; shown behind the text, but not part of it.
    void setComposition(std::string_view text);

private:
    friend class TextField;

    WeakRef<TextField> m_focus;
};

Keyboard& keyboard();

} // namespace wuxia
