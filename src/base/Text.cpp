/*
 * Looks texts up in a table loaded at construction and, on a null result, tells the observers on
 * one file-wide signal before returning the string.
 */
#include "base/Text.h"

namespace wuxia {

namespace {

constinit Signal<std::string_view> missingTexts;

} // namespace

// A file that cannot be read leaves a default value in place of the table.
ConstChineseTextManager::ConstChineseTextManager()
    : m_texts(utilFile::createDictionaryWithContentsOfFile("chineseText.plist").value_or(PlistValue()))
{}

const std::string& ConstChineseTextManager::GetText(std::string_view key) const
{
    const PlistValue& value = m_texts[key];
    if (value.isNull())
        missingTexts(key);
    return value.asString();
}

const std::string& text(std::string_view key)
{
    return ConstChineseTextManager::instance()->GetText(key);
}

Subscription observeMissingTexts(std::function<void(std::string_view)> observer)
{
    return missingTexts.add(std::move(observer));
}

} // namespace wuxia
