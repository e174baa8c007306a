/*
 * Converts text between Java strings and UTF-8, keeping the well-formed beginning of malformed
 * text instead of failing.
 */
#include "app/jni/JavaStrings.h"

#include <utf8.h>

#include <vector>

namespace wuxia::jni {

std::string fromJava(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::string utf8;
    try {
        utf8::utf16to8(units.begin(), units.end(), std::back_inserter(utf8));
    } catch (const utf8::invalid_utf16&) {
        // The text ends at a lone surrogate.
    }
    return utf8;
}

jstring toJava(JNIEnv* env, std::string_view utf8)
{
    // utf8to16 throws on malformed input, so it gets only the valid beginning: "ab", a stray byte
    // 0xFF and "cd" become "ab".
    const auto validEnd = utf8::find_invalid(utf8.begin(), utf8.end());
    std::vector<jchar> units;
    utf8::utf8to16(utf8.begin(), validEnd, std::back_inserter(units));
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace wuxia::jni
