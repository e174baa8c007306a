/*
 * Looks a result code up, as a string key, in a dictionary read once at construction, and falls
 * back to the bare number, such as "ErrorCode: 7".
 */
#include "shell/net/NetworkErrorManager.h"

#include "base/Format.h"

namespace wuxia {

NetworkErrorManager::NetworkErrorManager()
    : m_texts(utilFile::createDictionaryWithContentsOfFile("NetworkError.plist").value_or(PlistValue()))
{}

std::string NetworkErrorManager::getErrorText(int code) const
{
    const PlistValue& text = m_texts[std::to_string(code)];
    return text.isString() ? text.asString() : Strprintf("ErrorCode: %d", code);
}

} // namespace wuxia
