// The native methods of com.tarmel.vesko.jni.JavaUseCpp; tests/jni holds a Java class that declares them all.
// They are called on the GL thread.

#include "app/HostApi.h"
#include "app/jni/JavaHost.h"
#include "app/jni/JavaStrings.h"
#include "base/Strings.h"

// Builds the exported name by which the Java machine finds a native method: package, class and
// method joined by underscores. Renaming the Java class, its package or a method therefore means
// changing the name here as well.
#define WUXIA_NATIVE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_tarmel_vesko_jni_JavaUseCpp_##name

using namespace wuxia;
using jni::fromJava;
using jni::toJava;

namespace {

// Kept at file scope because the run holds on to the host from start() until stop().
std::optional<jni::JavaHost> theHost;

} // namespace

// The platform's kit and the application

WUXIA_NATIVE(void, qzLoginRes)(JNIEnv* env, jclass, jstring userId, jstring account, jstring message)
{
    // The user id arrives as text and is passed on as a number. Null strings become empty ones.
    hostApi::kitLoginSucceeded(utilString::ToInt(fromJava(env, userId)), fromJava(env, account),
                               fromJava(env, message));
}

WUXIA_NATIVE(void, qzCancelRes)(JNIEnv*, jclass)
{
    hostApi::kitLoginCancelled();
}

WUXIA_NATIVE(void, qzFailRes)(JNIEnv*, jclass)
{
    hostApi::kitLoginFailed();
}

WUXIA_NATIVE(void, exitGame)(JNIEnv*, jclass)
{
    hostApi::exitGame();
}

WUXIA_NATIVE(void, relogin)(JNIEnv*, jclass)
{
    hostApi::relogin();
}

WUXIA_NATIVE(jint, getSelectServerID)(JNIEnv*, jclass)
{
    return hostApi::selectedServerId();
}

WUXIA_NATIVE(void, setAppInfo)(JNIEnv* env, jclass, jstring app, jstring package, jstring version, jint versionCode)
{
    hostApi::setAppInfo(fromJava(env, app), fromJava(env, package), fromJava(env, version), versionCode);
}

WUXIA_NATIVE(void, titleVideoFinish)(JNIEnv*, jclass)
{
    hostApi::videoFinished();
}

WUXIA_NATIVE(jstring, getSDKApiKey)(JNIEnv* env, jclass)
{
    return toJava(env, hostApi::kitApiKey());
}

WUXIA_NATIVE(jstring, getSignCode)(JNIEnv* env, jclass)
{
    return toJava(env, hostApi::signCode());
}

// The surface and its input

/// Null when the game runs; otherwise why it cannot.
WUXIA_NATIVE(jstring, start)(JNIEnv* env, jclass, jstring stateFolder, jstring storagePrefix, jint width, jint height)
{
    // No asset folders are passed, so the first resource folder comes from the host's
    // getResSearchPath(), which AppDelegate asks for. A null prefix stands for "/sdcard". The host
    // is built anew each time, with the environment of the calling thread.
    const auto failure = hostApi::start({.stateFolder = fromJava(env, stateFolder),
                                         .storagePrefix = storagePrefix ? fromJava(env, storagePrefix) : "/sdcard",
                                         .surface = {width, height}},
                                        theHost.emplace(env));
    return failure ? toJava(env, *failure) : nullptr;
}

WUXIA_NATIVE(void, stop)(JNIEnv*, jclass)
{
    // theHost is left in place, so it outlasts the run's destruction.
    hostApi::stop();
}

/// The seconds that the frame should last; 0 once the game has ended.
WUXIA_NATIVE(jfloat, frame)(JNIEnv*, jclass)
{
    return hostApi::frame().value_or(0);
}

WUXIA_NATIVE(void, resize)(JNIEnv*, jclass, jint width, jint height)
{
    hostApi::resize({width, height});
}

WUXIA_NATIVE(void, setInBackground)(JNIEnv*, jclass, jboolean inBackground)
{
    inBackground ? hostApi::enterBackground() : hostApi::enterForeground();
}

WUXIA_NATIVE(void, touch)(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y)
{
    // The Java side must number the phases as the enumeration does: 0 began, 1 moved, 2 ended, 3
    // cancelled. Reordering TouchPhase would change their meaning without any error.
    hostApi::touch(static_cast<hostApi::TouchPhase>(phase), finger, {x, y});
}

WUXIA_NATIVE(void, pressKey)(JNIEnv*, jclass, jint key)
{
    // Numbered as in Key: 0 is back, 1 is backspace, 2 is enter. Other numbers do nothing.
    hostApi::pressKey(static_cast<hostApi::Key>(key));
}

WUXIA_NATIVE(void, insertText)(JNIEnv* env, jclass, jstring text)
{
    hostApi::insertText(fromJava(env, text));
}

WUXIA_NATIVE(void, setComposition)(JNIEnv* env, jclass, jstring text)
{
    // A null string reaches the keyboard as an empty composition.
    hostApi::setComposition(fromJava(env, text));
}
