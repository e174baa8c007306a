/*
 * Turns the game's requests to its host into calls of Java methods. Each request makes a temporary
 * Call, which opens a frame for local references, looks the method up by name and signature, runs
 * it and clears any exception. Web view requests go to the activity that the bridge class hands
 * out, the others to static methods. Results leave as C++ strings or as a flag, so no Java
 * reference outlives its Call.
 */
#include "app/jni/JavaHost.h"

#include "app/jni/JavaStrings.h"
#include "base/Configuration.h"

namespace wuxia::jni {
namespace {

/// Asked before any configuration can be read.
constexpr const char* kResourceBridge = "com/tarmel/vesko/jni/CppUseJava";

// FindClass wants slashes between the parts of the name, as in kResourceBridge, so the configured
// name must be written that way. The pointer is good only while the configuration's string is
// unchanged.
const char* bridgeClass()
{
    return configuration::instance()->android_packagename.c_str();
}

/// One call into Java, with a frame for its local references. Signatures follow from the arguments' types.
class Call {
public:
    explicit Call(JNIEnv* env) : m_env(env) { m_env->PushLocalFrame(16); }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    // Frees all references made since the constructor. Passing null keeps none of them, so results
    // must be converted before this.
    ~Call() { m_env->PopLocalFrame(nullptr); }

    // True when the method exists and returned without throwing.
    bool onBridge(const char* name, const auto&... arguments)
    {
        const auto [owner, method] = findStatic(bridgeClass(), name, voidSignature(arguments...).c_str());
        if (method)
            m_env->CallStaticVoidMethod(owner, method, convert(arguments)...);
        return method && wentWell();
    }

    bool onActivity(const char* name, const auto&... arguments)
    {
        // Fetched again for each call, so no reference to an activity that has since been replaced
        // is ever used.
        jobject activity = fetch(bridgeClass(), "getJavaActivity", "()Ljava/lang/Object;");
        if (!activity)
            return false;
        jmethodID method =
            m_env->GetMethodID(m_env->GetObjectClass(activity), name, voidSignature(arguments...).c_str());
        if (method)
            m_env->CallVoidMethod(activity, method, convert(arguments)...);
        // One check covers both failures, since a failed GetMethodID leaves an exception pending
        // just as a throwing method does.
        return wentWell();
    }

    std::optional<std::string> fetchText(const char* className, const char* name)
    {
        jobject text = fetch(className, name, "()Ljava/lang/String;");
        return text ? std::optional(fromJava(m_env, static_cast<jstring>(text))) : std::nullopt;
    }

private:
    // An argument type needs an overload here and a matching one of convert(); the two must agree,
    // or Java would read the wrong kind of value.
    static const char* typeCode(int) { return "I"; }
    static const char* typeCode(const std::string&) { return "Ljava/lang/String;"; }
    static std::string voidSignature(const auto&... arguments)
    {
        // For two numbers and a string, as in qzRecharge, this gives "(IILjava/lang/String;)V";
        // without arguments it gives "()V".
        return (std::string("(") + ... + typeCode(arguments)) + ")V";
    }

    static jint convert(int number) { return number; }
    jstring convert(const std::string& text) { return toJava(m_env, text); }

    // The exception must be cleared before the next ordinary JNI call, as JNI forbids most calls
    // while one is pending.
    bool wentWell()
    {
        const bool thrown = m_env->ExceptionCheck();
        m_env->ExceptionClear();
        return !thrown;
    }

    std::pair<jclass, jmethodID> findStatic(const char* className, const char* name, const char* signature)
    {
        jclass owner = m_env->FindClass(className);
        // A class that is not found leaves an exception pending, so the method lookup is skipped
        // and wentWell() clears it.
        jmethodID method = owner ? m_env->GetStaticMethodID(owner, name, signature) : nullptr;
        return {owner, wentWell() ? method : nullptr};
    }

    jobject fetch(const char* className, const char* name, const char* signature)
    {
        const auto [owner, method] = findStatic(className, name, signature);
        jobject result = method ? m_env->CallStaticObjectMethod(owner, method) : nullptr;
        // After an exception the returned value means nothing, so null is given instead.
        return wentWell() ? result : nullptr;
    }

    JNIEnv* m_env;
};

} // namespace

std::optional<std::string> JavaHost::getResSearchPath()
{
    return Call(m_env).fetchText(kResourceBridge, "getResSearchPath");
}

std::string JavaHost::getDeviceID()
{
    return Call(m_env).fetchText(bridgeClass(), "getDeviceID").value_or("");
}

std::string JavaHost::getCotype()
{
    return Call(m_env).fetchText(bridgeClass(), "getCotype").value_or("");
}

void JavaHost::qzLogin()
{
    Call(m_env).onBridge("qzLogin");
}

bool JavaHost::qzRecharge(int serverId, int amount, const std::string& orderId)
{
    // True says only that Java took the request, not that anything was paid.
    return Call(m_env).onBridge("qzRecharge", serverId, amount, orderId);
}

void JavaHost::gotRoleInfo(const RoleReport& role)
{
    Call(m_env).onBridge("gotRoleInfo", role.userId, role.name, role.level, role.serverId, role.serverName);
}

void JavaHost::updateFullApk()
{
    Call(m_env).onBridge("updateFullApk");
}

void JavaHost::browserOpen(const std::string& url)
{
    Call(m_env).onBridge("browserOpen", url);
}

bool JavaHost::playVideo(int videoId)
{
    return Call(m_env).onBridge("playVideo", videoId);
}

void JavaHost::showMessageBox(const std::string& title, const std::string& text)
{
    Call(m_env).onBridge("showMessageBox", title, text);
}

bool JavaHost::displayWebView(int viewId, const Rect& place)
{
    // The Java method takes whole numbers, so fractions of a pixel are cut off: 10.9 becomes 10.
    return Call(m_env).onActivity("displayWebView", viewId, static_cast<int>(place.x), static_cast<int>(place.y),
                                  static_cast<int>(place.width), static_cast<int>(place.height));
}

bool JavaHost::updateURL(int viewId, const std::string& url)
{
    return Call(m_env).onActivity("updateURL", viewId, url);
}

bool JavaHost::showWebView(int viewId)
{
    return Call(m_env).onActivity("showWebView", viewId);
}

bool JavaHost::hideWebView(int viewId)
{
    return Call(m_env).onActivity("hideWebView", viewId);
}

bool JavaHost::removeWebView(int viewId)
{
    return Call(m_env).onActivity("removeWebView", viewId);
}

// The field's place is not passed on; Java is only told that a keyboard is wanted.
void JavaHost::showKeyboard(const Rect&)
{
    Call(m_env).onBridge("showKeyboard");
}

void JavaHost::hideKeyboard()
{
    Call(m_env).onBridge("hideKeyboard");
}

} // namespace wuxia::jni
