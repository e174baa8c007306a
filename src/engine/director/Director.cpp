/*
 * Drives each frame in a fixed order and maps between surface pixels and world points. stepAt
 * turns clock readings into time spans for step, which runs actions and timers, swaps scenes,
 * feeds the music, draws and drains the release pool. Requests such as replaceScene and end only
 * leave a mark that step acts on, so a scene is not destroyed in the middle of its own callback.
 * The visible size is fixed at construction, so a later change of the frame size can leave margins
 * around the picture.
 */
#include "engine/director/Director.h"

#include "base/Check.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/graph/ActionManager.h"
#include "engine/graph/TouchDispatcher.h"

namespace wuxia {

namespace {

Director* currentDirector = nullptr;

} // namespace

Director::Director(Size framePixels)
    : m_renderer(std::make_unique<Renderer>(kDesignSize)), m_frameSize(framePixels),
      m_visibleSize(extendedToAspect(kDesignSize, framePixels))
{
    check(!currentDirector, "a second director was made");
    currentDirector = this;
    setVisibleSize(m_visibleSize);
}

Director::~Director()
{
    // The scene leaves first, while director(), the timers and the caches can still serve its
    // exit.
    dropScenes();

    mainActionManager().clear();
    mainActionManager().setTimeScale(1);
    mainScheduler().clear();
    mainScheduler().setTimeScale(1);
    // Again, for what clearing the actions and timers may have left to the pool.
    drainReleasePool();

    touchDispatcher().reset();
    Audio::freeInstance();
    AnimationCache::freeInstance();
    FrameCache::freeInstance();
    // The cached textures are let go while the renderer still exists, since members are destroyed
    // after this body.
    TextureCache::freeInstance();
    currentDirector = nullptr;
    setVisibleSize(kDesignSize);
}

Director* Director::current()
{
    return currentDirector;
}

float Director::getViewScale() const
{
    // The smaller ratio lets the whole area fit: 800x480 points in 1600x1200 pixels give min(2,
    // 2.5) = 2.
    return std::min(m_frameSize.width / m_visibleSize.width, m_frameSize.height / m_visibleSize.height);
}

Viewport Director::getViewport() const
{
    const Size scaled = m_visibleSize * getViewScale();
    const Size pixels{std::round(scaled.width), std::round(scaled.height)};
    // In that example the picture is 1600x960 and the margin (0, 120). Of an odd rest of 5 pixels,
    // floor puts 2 on the left or below and 3 opposite.
    const Point margin = m_frameSize.center() - pixels.center();
    return {m_visibleSize, {{std::floor(margin.x), std::floor(margin.y)}, pixels}};
}

Point Director::pixelToWorld(Point pixel) const
{
    // Pixels count down from the top, the world up from the bottom. With the numbers above, pixel
    // (400, 280) becomes (400, 920), less the margin (400, 800), and at scale 2 the point (200,
    // 400).
    return (Point{pixel.x, m_frameSize.height - pixel.y} - getViewport().pixels.origin()) / getViewScale();
}

Point Director::worldToPixel(Point world) const
{
    const Point fromBottom = world * getViewScale() + getViewport().pixels.origin();
    return {fromBottom.x, m_frameSize.height - fromBottom.y};
}

void Director::pause()
{
    m_paused = true;
    touchDispatcher().cancelAll();
}

void Director::resume()
{
    m_paused = false;
    // Otherwise the first stepAt after the pause would pass the whole pause on as one frame.
    m_lastStepTime.reset();
}

void Director::stepAt(double now, Drawing drawing)
{
    // The first reading has no predecessor and gives 0 seconds; a reading that goes backwards
    // gives 0 as well.
    const double last = std::exchange(m_lastStepTime, now).value_or(now);
    step(static_cast<float>(std::max(0.0, now - last)), drawing);
}

void Director::step(float dt, Drawing drawing)
{
    // Tested before the pause, so that a paused director can end too.
    if (m_ending) {
        dropScenes();
        m_ended = true;
    }
    if (m_paused || m_ended)
        return;

    // Before the frame's logic, so that a loading sees the pictures that are in GL from this frame on.
    m_renderer->takeDecoded();
    mainActionManager().step(dt);
    mainScheduler().step(dt);
    // After actions and timers, so a scene they ask for is drawn in this same frame, and none of
    // them is still running when the old scene goes.
    if (m_nextScene)
        swapScenes();
    if (Audio* sound = Audio::existing())
        sound->update();
    if (drawing == Drawing::Rasterise)
        m_renderer->drawFrame(getViewport(), [this] { drawScene(); });
    drainReleasePool();
}

Image Director::capture()
{
    return m_renderer->capture(getViewport(), [this] { drawScene(); });
}

TexturePtr Director::captureTexture()
{
    return m_renderer->captureTexture(getViewport(), [this] { drawScene(); });
}

void Director::pressBackKey()
{
    if (m_scene)
        m_scene->pressBackKey();
}

void Director::swapScenes()
{
    // Emptied before the scenes are called, so that a replaceScene from exit or enter is kept for
    // the next step.
    Ref<Scene> next = std::exchange(m_nextScene, nullptr);
    dropScene();
    m_scene = std::move(next);
    m_scene->enter();
}

void Director::dropScene()
{
    if (!m_scene)
        return;
    // m_scene stays set during both calls, so runningScene() still names the scene that is
    // leaving.
    m_scene->exit();
    m_scene->cleanUp();
    m_scene.reset();
}

void Director::dropScenes()
{
    dropScene();
    // After dropScene, because the leaving scene may still have asked for a successor.
    m_nextScene.reset();
    drainReleasePool();
}

void Director::drawScene()
{
    if (m_scene)
        m_scene->visit(*m_renderer, {});
}

Director& director()
{
    return *currentDirector;
}

Scene* runningScene()
{
    return currentDirector ? currentDirector->getRunningScene() : nullptr;
}

Size extendedToAspect(Size design, Size frame)
{
    if (frame.empty())
        return design;
    const float across = frame.width / design.width;
    const float up = frame.height / design.height;
    // Returns the design size exactly, without rounding from a division.
    if (across == up)
        return design;
    // The side with the smaller ratio stays: for a design of 800x480, a frame of 1600x1200 gives
    // 800x600, and one of 1200x480 gives 1200x480.
    return across < up ? Size{design.width, frame.height / across} : Size{frame.width / up, design.height};
}

} // namespace wuxia
