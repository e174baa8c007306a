#pragma once

#include "engine/graph/Node.h"

#include <string>

namespace wuxia {

class Caret;
class Label;
class TextField;

/// Each hook returns true to take the matter over: the field then does nothing itself.
class TextFieldDelegate {
public:
    virtual bool onTextFieldAttachWithIME(TextField& /*field*/) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField& /*field*/) { return false; }
    virtual bool onTextFieldInsertText(TextField& /*field*/, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField& /*field*/, std::string_view /*deleted*/) { return false; }

protected:
    ~TextFieldDelegate() = default;
};

/// A line of editable text, as large as what it shows and anchored at its centre. It does not react to touches.
class TextField : public Node {
public:
    TextField(std::string_view placeholder, std::string_view fontName, float fontSize);

    /// A subclass that shows something other than what was typed overrides both.
    virtual const std::string& getString() const { return m_text; }
    virtual void setString(std::string_view text);
    /// The placeholder's, which shows while the text is empty.
    void setPlaceholderColor(Color color);
    void setColor(Color color) override;

    /// Not owned.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    /// When on, a newline is text. Otherwise it reaches the delegate by itself and, unless taken, ends the input.
    void setAcceptsNewlines(bool accepts) { m_acceptsNewlines = accepts; }
    /// When on, every edit reaches the delegate as an insertion of the whole new text, which replaces the old.
    /// Only deleting the last remaining character still comes as a backspace.
    void setReportsWholeText(bool reports) { m_reportsWholeText = reports; }

    /// Takes the keyboard, hidden or not; false when this field's delegate or the present holder's refuses.
    /// Leaving the stage gives it up unasked.
    bool attachWithIME();
    bool detachWithIME();
    bool hasKeyboard() const;

    virtual void insertText(std::string_view text);
    virtual void deleteBackward();
    const std::string& getComposition() const { return m_composition; }
    void setComposition(std::string_view text);

protected:
    void onExit() override;

private:
    void enterText(std::string_view text);
    void releaseKeyboard();
    void refresh();

    Label* m_label;
    Caret* m_caret;
    TextFieldDelegate* m_delegate = nullptr;
    std::string m_text;
    std::string m_composition;
    std::string m_placeholder;
    Color m_placeholderColor{127, 127, 127};
    bool m_acceptsNewlines = false;
    bool m_reportsWholeText = false;
};

} // namespace wuxia
