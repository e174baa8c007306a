/*
 * Lets a host program drive the game through free functions that share one global run. start()
 * sets the paths, opens the audio device and builds the director and the app; frame() steps the
 * director and then tells the host where a keyboard is wanted; stop() destroys the run and resets
 * the paths. Input, life-cycle and login calls are passed on only while a run exists. Setting the
 * application's details and reading the two codes need no run.
 */
#include "app/HostApi.h"

#include "app/AppDelegate.h"
#include "base/AllocatorPolicy.h"
#include "base/BuildSettings.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/graph/TouchDispatcher.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/TextField.h"
#include "features/login/servers/ServerInfo.h"
#include "shell/host/Cooperation.h"
#include "toolkit/resources/utilZelo.h"

#include <chrono>

namespace wuxia::hostApi {
namespace {

/// What exists between start() and stop().
struct Run {
    // Declared before the app so that it is built first and destroyed last: AppDelegate uses the
    // director in its constructor and its destructor.
    Director director;
    AppDelegate app;
    // The place last reported to the host. It starts empty, so no hideKeyboard() is sent before a
    // field has had the focus.
    std::optional<Rect> keyboardPlace;
};

std::unique_ptr<Run> theRun;

std::optional<Rect> focusedFieldInPixels()
{
    const TextField* field = keyboard().getFocus();
    if (!field)
        return std::nullopt;
    // The pixel rectangle starts at its top-left corner, which in the world is (x, maxY). At a
    // view scale of 2, a field of 100 by 40 becomes 200 by 80 pixels.
    const Rect world = field->getWorldBounds();
    return Rect{director().worldToPixel({world.x, world.maxY()}), world.size() * director().getViewScale()};
}

void followKeyboardFocus(Run& run)
{
    const std::optional<Rect> place = focusedFieldInPixels();
    // Stores the new place and compares the old one in a single step. The host is called only on a
    // change, which includes a focused field that moves.
    if (std::exchange(run.keyboardPlace, place) == place)
        return;
    if (place)
        host().showKeyboard(*place);
    else
        host().hideKeyboard();
}

} // namespace

std::optional<std::string> start(const Launch& launch, Host& host)
{
    if (theRun)
        return "the game is already running";
    setAllocatorPolicy();

    // The paths must be set before the app is built: its constructor cleans up in the writable
    // path and puts the host's folder in front of the search paths.
    setDebugOutput(launch.verbose);
    setSearchPaths(launch.assetFolders);
    setStoragePrefix(launch.storagePrefix);
    setWritablePath(launch.stateFolder);

    audio().openDevice();
    // theRun stays null until both members are built, so a host that calls back during
    // construction finds no run and its input is dropped.
    theRun.reset(new Run{Director(launch.surface), AppDelegate(host)});
    // This is checked with the app already built, so a refusal has to go through stop() to leave
    // no run behind.
    if (Cooperation::instance()->type() != CooperationType::Account &&
        Cooperation::instance()->type() != CooperationType::PlatformKit) {
        stop();
        return "configuration.plist names an unknown cooperationType";
    }
    return std::nullopt;
}

void stop()
{
    if (!theRun)
        return;
    // reset() clears the pointer before it deletes the run, so calls made during the shutdown are
    // ignored too.
    theRun.reset();
    resetPaths();
}

std::optional<float> frame()
{
    if (!theRun)
        return std::nullopt;
    director().stepAt(std::chrono::duration<double>(steadyTime().time_since_epoch()).count());
    // Comes after the step, so that the host hears of the focus and position that this frame has
    // produced.
    followKeyboardFocus(*theRun);
    // An ended game is only reported here; the run itself lives on until the host calls stop().
    return director().hasEnded() ? std::nullopt : std::optional(director().getFrameInterval());
}

void resize(Size surface)
{
    if (theRun && !surface.empty())
        director().setFrameSize(surface);
}

void enterBackground()
{
    if (theRun)
        theRun->app.enterBackground();
}

void enterForeground()
{
    if (theRun)
        theRun->app.enterForeground();
}

void touch(TouchPhase phase, int finger, Point pixel)
{
    if (!theRun)
        return;
    const Point world = director().pixelToWorld(pixel);
    // A phase outside the enumeration matches no case and is dropped.
    switch (phase) {
    case TouchPhase::Began: return touchDispatcher().begin(finger, world);
    case TouchPhase::Moved: return touchDispatcher().move(finger, world);
    case TouchPhase::Ended: return touchDispatcher().end(finger, world);
    case TouchPhase::Cancelled: return touchDispatcher().cancel(finger);
    }
}

void pressKey(Key key)
{
    if (!theRun)
        return;
    switch (key) {
    case Key::Back: return director().pressBackKey();
    case Key::Backspace: return keyboard().deleteBackward();
    case Key::Enter: return keyboard().insertText("\n");
    }
}

void insertText(std::string_view text)
{
    if (theRun)
        keyboard().insertText(text);
}

void setComposition(std::string_view text)
{
    if (theRun)
        keyboard().setComposition(text);
}

void kitLoginSucceeded(int userId, std::string_view account, std::string_view message)
{
    if (theRun)
        Cooperation::instance()->CooperationLoginResult(
            {.userId = userId, .message = std::string(message), .account = std::string(account)});
}

void kitLoginCancelled()
{
    if (theRun)
        Cooperation::instance()->CooperationCancelResult();
}

void kitLoginFailed()
{
    if (theRun)
        Cooperation::instance()->CooperationFailResult();
}

void videoFinished()
{
    if (theRun)
        PlayVedio::playTitleVideoFinish();
}

void exitGame()
{
    if (theRun)
        utilZelo::Exit();
}

void relogin()
{
    // Guarded by the running scene instead of theRun. The scene's scheduler makes the call, so the
    // scene is not replaced from inside the host's own call.
    if (Scene* scene = runningScene())
        scene->scheduleOnce("relogin", 0, ReloginFunc::reloginFunc);
}

int selectedServerId()
{
    const ServerInfo* servers = ServerInfo::existing();
    return servers ? servers->getSelectedID() : 0;
}

void setAppInfo(std::string_view appName, std::string_view packageName, std::string_view versionName, int versionCode)
{
    CAppInfo& info = *CAppInfo::instance();
    info.appName = appName;
    info.packageName = packageName;
    info.setVersionName(versionName);
    info.versionCode = versionCode;

    debugLog("-------setAppInfo------------");
    debugLog("-------appName  %s----------", appName);
    debugLog("-------packName  %s----------", packageName);
    debugLog("-------versionName %s---------", versionName);
    debugLog("-------versionCode  %d---------", versionCode);
}

std::string kitApiKey()
{
    return std::string(buildSettings::kKitApiKey);
}

std::string signCode()
{
    std::string code;
    // Volatile, or the compiler would fold the loop into the very string that the library is not to hold.
    for (const volatile char32_t& character : buildSettings::kSignCode)
        code += static_cast<char>(character);
    return code;
}

} // namespace wuxia::hostApi
