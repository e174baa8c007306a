#include "app/HostApi.h"

#include "app/BareScene.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/audio/Audio.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/TextField.h"

#include <chrono>

namespace wuxia::hostApi {
namespace {

/// What exists between start() and stop().
struct Run {
    Callbacks callbacks;
    Director director;
    std::optional<Rect> keyboardPlace;
};

std::unique_ptr<Run> s_run;

std::optional<Rect> focusedFieldInPixels()
{
    const TextField* field = keyboard().getFocus();
    if (!field)
        return std::nullopt;
    const Rect world = field->getWorldBounds();
    return Rect{director().worldToPixel({world.x, world.maxY()}), world.size() * director().getViewScale()};
}

void followKeyboardFocus(Run& run)
{
    const std::optional<Rect> place = focusedFieldInPixels();
    if (std::exchange(run.keyboardPlace, place) == place)
        return;
    if (place && run.callbacks.showKeyboard)
        run.callbacks.showKeyboard(*place);
    else if (!place && run.callbacks.hideKeyboard)
        run.callbacks.hideKeyboard();
}

} // namespace

std::optional<std::string> start(Launch launch)
{
    if (s_run)
        return "the game is already running";

    setDebugOutput(launch.verbose);
    setSearchPaths({launch.assetFolder});
    setStoragePrefix("");
    setWritablePath(launch.stateFolder);

    s_run.reset(new Run{std::move(launch.callbacks), Director(launch.surface)});
    audio().openDevice();
    director().replaceScene(create<BareScene>());
    return std::nullopt;
}

void stop()
{
    if (!s_run)
        return;
    s_run.reset();
    shutDownServices();
    resetPaths();
}

std::optional<float> frame()
{
    if (!s_run)
        return std::nullopt;
    director().stepAt(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    followKeyboardFocus(*s_run);
    return director().hasEnded() ? std::nullopt : std::optional(director().getFrameInterval());
}

void resize(Size surface)
{
    if (s_run && !surface.empty())
        director().setFrameSize(surface);
}

void enterBackground()
{
    if (s_run)
        director().pause();
}

void enterForeground()
{
    if (s_run)
        director().resume();
}

void touch(TouchPhase phase, int finger, Point pixel)
{
    if (!s_run)
        return;
    const Point world = director().pixelToWorld(pixel);
    switch (phase) {
    case TouchPhase::Began: return touchDispatcher().begin(finger, world);
    case TouchPhase::Moved: return touchDispatcher().move(finger, world);
    case TouchPhase::Ended: return touchDispatcher().end(finger, world);
    case TouchPhase::Cancelled: return touchDispatcher().cancel(finger);
    }
}

void pressKey(Key key)
{
    if (!s_run)
        return;
    switch (key) {
    case Key::Back: return director().pressBackKey();
    case Key::Backspace: return keyboard().deleteBackward();
    case Key::Enter: return keyboard().insertText("\n");
    }
}

void insertText(std::string_view text)
{
    if (s_run)
        keyboard().insertText(text);
}

void setComposition(std::string_view text)
{
    if (s_run)
        keyboard().setComposition(text);
}

} // namespace wuxia::hostApi
