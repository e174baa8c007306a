#pragma once

#include "base/Format.h"
#include "base/PropertyList.h"
#include "base/Service.h"
#include "base/Subscription.h"

namespace wuxia {

/// Every text that a player sees, from chineseText.plist. Main thread only.
class ConstChineseTextManager : public Service<ConstChineseTextManager> {
public:
    ConstChineseTextManager();

    /// Empty for an unknown key. The reference lasts as long as the table.
    const std::string& GetText(std::string_view key) const;
    bool contains(std::string_view key) const { return m_texts.contains(key); }

private:
    PlistValue m_texts;
};

/// The text of a key, as stored.
const std::string& text(std::string_view key);

/// The text of a key with its printf placeholders filled in.
template <class First, class... Rest>
std::string text(std::string_view key, const First& first, const Rest&... rest)
{
    return Strprintf(text(key), first, rest...);
}

/// Tells of every lookup of a key that the table lacks.
Subscription observeMissingTexts(std::function<void(std::string_view key)> observer);

} // namespace wuxia
