#pragma once

#include "engine/ui/TextField.h"
#include "toolkit/Style.h"
#include "toolkit/controls/TouchGesture.h"
#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {

class Caret;
class ColorMultiLabel2;

/// A field in which a newline is text and does not end the input.
class TextFieldEnter : public TextField {
public:
    TextFieldEnter(std::string_view placeholder, float fontSize);
};

/// An input box of a fixed size, placed by its bottom-left corner, whose text scrolls to keep its end in view.
/// A tap on it takes the keyboard, a tap elsewhere gives it up. Typing goes to a hidden field, which hands over
/// the whole text at each change; while it has the keyboard, a caret blinks behind the text.
class TextArea : public Node, protected TextFieldDelegate {
public:
    /// Without any newlines at the end.
    std::string getString() const;
    void setString(std::string_view text);
    /// Shows a text, or for an empty one the placeholder, without entering it.
    void setShowString(std::string_view text);
    /// Fits the view to what is shown.
    virtual void checkShow() = 0;

    void setColor(Color color) override;
    void setPlaceHolderColor(Color color);
    /// By default the view is asked just before the box.
    void setScrollTouchPriority(int priority);
    bool hasKeyboard() const { return m_input->hasKeyboard(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    TextArea(std::string_view placeholder, Size size, float fontSize, TextField* input, ScrollDirection direction);

    virtual void display(std::string_view text, Color color) = 0;
    /// The middle of the caret's left edge in the view's content, for what the hidden field holds.
    virtual Point caretPlace(std::string_view typed) const = 0;
    ScrollCore* view() const { return m_view; }

    void onEnter() override;
    bool onTextFieldAttachWithIME(TextField& field) override;
    bool onTextFieldDetachWithIME(TextField& field) override;
    bool onTextFieldDeleteBackward(TextField& field, std::string_view deleted) override;

private:
    void placeCaret(bool shown);

    std::string m_placeholder;
    Color m_placeholderColor = kHeaderText;
    TextField* m_input;
    CScrollViewControl* m_view;
    Caret* m_caret;
    bool m_hasScrollPriority = false;
    TouchGesture m_gesture;
};

class MultiLineTextField : public TextArea {
public:
    MultiLineTextField(std::string_view placeholder, Size size, float fontSize);

    void checkShow() override;

protected:
    void display(std::string_view text, Color color) override;
    Point caretPlace(std::string_view typed) const override;
    bool onTextFieldInsertText(TextField& field, std::string_view text) override;

private:
    ColorMultiLabel2* m_label;
};

/// The enter key gives up the keyboard.
class SingleLineTextEdit : public TextArea {
public:
    SingleLineTextEdit(std::string_view placeholder, Size size, float fontSize);

    void checkShow() override;

protected:
    void display(std::string_view text, Color color) override;
    Point caretPlace(std::string_view typed) const override;
    bool onTextFieldInsertText(TextField& field, std::string_view text) override;

private:
    Label* m_label;
};

} // namespace wuxia
