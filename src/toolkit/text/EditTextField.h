#pragma once

#include "engine/ui/TextField.h"

namespace wuxia {

/// The characters that a filtered field takes. Account: Latin letters, digits, "_" and "@".
enum class FilterType { Any = 0, Account = 1, Digits = 2 };

/// One line of input, anchored at its centre. A tap on it takes the keyboard; a tap elsewhere or the enter key gives
/// it up. It never swallows a touch. An insertion that breaks a rule is refused whole.
class EditTextField : public TextField, protected TextFieldDelegate {
public:
    EditTextField(std::string_view placeholder, float fontSize);
    static EditTextField* textFieldWithPlaceHolder(std::string_view placeholder, float fontSize);

    const std::string& getString() const override { return m_entered; }
    /// Not subject to the limit or the filter.
    void setString(std::string_view text) override;
    /// In characters, like the limit.
    int getStringLength() const;

    int getLengthLimit() const { return m_lengthLimit; }
    /// Below 1 there is no limit.
    void setLenghtLimit(int characters) { m_lengthLimit = characters; }
    void setFilter(bool on, FilterType type) { m_filter = on ? type : FilterType::Any; }
    void setPassword(bool masked);
    /// A field is only as large as its text. Taps on this node, usually the frame behind it, count as taps on it.
    void setTapArea(Node* area) { m_tapArea = area; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// Whether the text may be appended.
    virtual bool admits(std::string_view text);
    int lengthWith(std::string_view text) const;

    /// Logs the text, but a password's.
    bool onTextFieldDetachWithIME(TextField& field) override;
    bool onTextFieldInsertText(TextField& field, std::string_view text) override;
    bool onTextFieldDeleteBackward(TextField& field, std::string_view deleted) override;

private:
    void setStringToTTF();

    std::string m_entered;
    int m_lengthLimit = -1;
    FilterType m_filter = FilterType::Any;
    bool m_masked = false;
    WeakRef<Node> m_tapArea;
};

/// A field with a limit and a filter of its own, which says why it refuses an insertion.
class EditTextFieldEx : public EditTextField {
public:
    using EditTextField::EditTextField;
    static EditTextFieldEx* textFieldWithPlaceHolder(std::string_view placeholder, float fontSize);

    void setChineseLenghtLimit(int characters, std::function<void(int limit, int length)> onOverflow = {});
    /// Once there are ranges, every UTF-16 unit must lie in one of them. Both ends count.
    void addUtf16Filter(char16_t low, char16_t high) { m_ranges.emplace_back(low, high); }
    void setFilterCallback(std::function<void()> onInvalidCharacter) { m_onInvalid = std::move(onInvalidCharacter); }

protected:
    bool admits(std::string_view text) override;

private:
    bool isInRanges(std::string_view text) const;

    int m_characterLimit = 0;
    std::vector<std::pair<char16_t, char16_t>> m_ranges;
    std::function<void(int, int)> m_onOverflow;
    std::function<void()> m_onInvalid;
};

/// A field that reports what happens to it, for a screen that shows the text in a label of its own.
/// It takes taps even while it is hidden itself.
class EditTextWithCallback : public EditTextField {
public:
    using EditTextField::EditTextField;

    /// After every insertion and backspace, and before the attach and detach callbacks.
    void setCallback(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    void setAttachCallback(std::function<void()> onAttach) { m_onAttach = std::move(onAttach); }
    void setDetachCallback(std::function<void()> onDetach) { m_onDetach = std::move(onDetach); }
    /// After a backspace, before the change callback.
    void setDeleteCallback(std::function<void(std::string_view deleted)> onDelete) { m_onDelete = std::move(onDelete); }

    bool onTouchBegan(const Touch& touch) override;

protected:
    bool onTextFieldAttachWithIME(TextField& field) override;
    bool onTextFieldDetachWithIME(TextField& field) override;
    bool onTextFieldInsertText(TextField& field, std::string_view text) override;
    bool onTextFieldDeleteBackward(TextField& field, std::string_view deleted) override;

private:
    std::function<void()> m_onChange;
    std::function<void()> m_onAttach;
    std::function<void()> m_onDetach;
    std::function<void(std::string_view)> m_onDelete;
};

} // namespace wuxia
