#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Through UTF-16, since JNI's own "UTF" is not UTF-8 and takes malformed text badly.
namespace wuxia::jni {

/// A null string is empty.
std::string fromJava(JNIEnv* env, jstring text);
/// A local reference.
jstring toJava(JNIEnv* env, std::string_view utf8);

} // namespace wuxia::jni
