/*
 * Keeps the entered text apart from what the field displays, so that a password can show asterisks
 * while getString gives the real text. The field is its own delegate: keyboard input arrives in
 * the onTextField hooks, insertions are tested by the virtual admits, and accepted changes go
 * through setString, which refreshes the display. EditTextFieldEx replaces the test with its own
 * limit and ranges and reports refusals. EditTextWithCallback wraps the hooks and reports after
 * the base class has done its work.
 */
#include "toolkit/text/EditTextField.h"

#include "base/Log.h"
#include "base/Strings.h"

#include <utf8.h>

namespace wuxia {
namespace {

bool passes(FilterType filter, std::string_view text)
{
    constexpr std::string_view kAccount = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890_@";
    constexpr std::string_view kDigits = "0123456789";
    if (filter != FilterType::Account && filter != FilterType::Digits)
        return true;
    // Compares bytes, so any character outside ASCII fails both filters; an empty text passes.
    return text.find_first_not_of(filter == FilterType::Account ? kAccount : kDigits) == text.npos;
}

/// Calls a copy, so that the callback may replace itself.
template <class... Args>
void report(std::function<void(Args...)> callback, std::type_identity_t<Args>... args)
{
    if (callback)
        callback(args...);
}

/// The last UTF-8 character of a text; empty for an empty text.
std::string_view lastCharacter(std::string_view text)
{
    std::size_t start = text.size();
    // Steps back over continuation bytes, which have the form 10xxxxxx, to the lead byte. For "a"
    // followed by a two-byte character, start goes from 3 to 2 to 1, and the last two bytes are
    // returned.
    while (start > 0 && (text[--start] & 0xC0) == 0x80) {
    }
    return text.substr(start);
}

} // namespace

EditTextField::EditTextField(std::string_view placeholder, float fontSize) : TextField(placeholder, {}, fontSize)
{
    setDelegate(this);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

EditTextField* EditTextField::textFieldWithPlaceHolder(std::string_view placeholder, float fontSize)
{
    return create<EditTextField>(placeholder, fontSize);
}

void EditTextField::setString(std::string_view text)
{
    // Builds a new string first, because the text may be a view into m_entered, as it is on a
    // backspace.
    m_entered = std::string(text);
    setStringToTTF();
}

int EditTextField::getStringLength() const
{
    return utilString::GetUtf8StringWordLength(m_entered);
}

void EditTextField::setPassword(bool masked)
{
    m_masked = masked;
    setStringToTTF();
}

void EditTextField::setStringToTTF()
{
    // One asterisk stands for each byte, so a three-byte character shows three. The call names the
    // base class because the override would call back into this method.
    TextField::setString(m_masked ? std::string(m_entered.size(), '*') : m_entered);
}

bool EditTextField::onTouchBegan(const Touch&)
{
    // Accepts a touch anywhere, not just on the field; otherwise onTouchEnded would miss the taps
    // elsewhere that give up the keyboard.
    return isShown();
}

void EditTextField::onTouchEnded(const Touch& touch)
{
    // The tap area is a weak reference, so it is tested before use and may be gone.
    if (getWorldBounds().contains(touch.location) || (m_tapArea && m_tapArea->containsWorldPoint(touch.location))) {
        debugLog("attach IME");
        attachWithIME();
    } else {
        debugLog("detach IME");
        detachWithIME();
    }
}

int EditTextField::lengthWith(std::string_view text) const
{
    return getStringLength() + utilString::GetUtf8StringWordLength(text);
}

bool EditTextField::admits(std::string_view text)
{
    // With a limit of 5 and "abcd" entered, "ef" would make 6 and is refused whole; "e" is taken.
    return (m_lengthLimit < 1 || lengthWith(text) <= m_lengthLimit) && passes(m_filter, text);
}

bool EditTextField::onTextFieldInsertText(TextField&, std::string_view text)
{
    // A text that starts with a line break only closes the keyboard; anything behind the break is
    // dropped.
    if (text.starts_with('\n'))
        detachWithIME();
    else if (admits(text))
        setString(m_entered + std::string(text));
    return true;
}

bool EditTextField::onTextFieldDetachWithIME(TextField&)
{
    // A password stays out of the log.
    if (!m_masked)
        debugLog("%s", m_entered);
    return false;
}

bool EditTextField::onTextFieldDeleteBackward(TextField&, std::string_view)
{
    // What the engine's field would delete is only the display, one asterisk of a character in password mode.
    setString(std::string_view(m_entered).substr(0, m_entered.size() - lastCharacter(m_entered).size()));
    return true;
}

EditTextFieldEx* EditTextFieldEx::textFieldWithPlaceHolder(std::string_view placeholder, float fontSize)
{
    return create<EditTextFieldEx>(placeholder, fontSize);
}

void EditTextFieldEx::setChineseLenghtLimit(int characters, std::function<void(int, int)> onOverflow)
{
    m_characterLimit = characters;
    m_onOverflow = std::move(onOverflow);
}

bool EditTextFieldEx::admits(std::string_view text)
{
    // The base class's admits is not called, so its limit and filter have no effect here. Length
    // is tested first, and a text that breaks both rules causes only the overflow report, with the
    // length it would have led to.
    if (const int length = lengthWith(text); m_characterLimit > 0 && length > m_characterLimit) {
        report(m_onOverflow, m_characterLimit, length);
        return false;
    }
    if (!m_ranges.empty() && !isInRanges(text)) {
        report(m_onInvalid);
        return false;
    }
    return true;
}

bool EditTextFieldEx::isInRanges(std::string_view text) const
{
    // The unchecked conversion below does no validation of its own, so malformed text must be
    // turned away first.
    if (!utf8::is_valid(text.begin(), text.end()))
        return false;
    std::u16string units;
    utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    // A character beyond U+FFFF becomes two surrogates, and each of them must lie in a range:
    // U+1F600 is tested as D83D and DE00.
    return std::ranges::all_of(units, [this](char16_t unit) {
        return std::ranges::any_of(m_ranges,
                                   [unit](auto range) { return range.first <= unit && unit <= range.second; });
    });
}

bool EditTextWithCallback::onTouchBegan(const Touch&)
{
    // Asks the parent instead of the field, which may be hidden itself; the field must therefore
    // have a parent when it is touched.
    return getParent()->isShown();
}

bool EditTextWithCallback::onTextFieldAttachWithIME(TextField&)
{
    report(m_onChange);
    report(m_onAttach);
    return false;
}

bool EditTextWithCallback::onTextFieldDetachWithIME(TextField& field)
{
    EditTextField::onTextFieldDetachWithIME(field);
    report(m_onChange);
    report(m_onDetach);
    return false;
}

bool EditTextWithCallback::onTextFieldInsertText(TextField& field, std::string_view text)
{
    EditTextField::onTextFieldInsertText(field, text);
    // Also reported when the insertion was refused and the text is unchanged.
    report(m_onChange);
    return true;
}

bool EditTextWithCallback::onTextFieldDeleteBackward(TextField& field, std::string_view deleted)
{
    // Copied before the base class shortens the text. The argument can't serve, since it comes
    // from the display and may be an asterisk. On an empty field the delete callback gets an empty
    // text.
    const std::string removed(lastCharacter(getString()));
    EditTextField::onTextFieldDeleteBackward(field, deleted);
    report(m_onDelete, removed);
    report(m_onChange);
    return true;
}

} // namespace wuxia
