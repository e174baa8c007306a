#pragma once

#include "engine/Ref.h"
#include "engine/draw/Texture.h"
#include "engine/graph/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/VisibleSize.h"

#include <memory>
#include <optional>

namespace wuxia {

struct Image;
struct Viewport;

/// Runs the frames and owns the view and the running scene. At most one exists at a time; its destruction takes the
/// scene, all timers and actions, the sounds and the cached pictures with it. A GL context is optional.
class Director {
public:
    explicit Director(Size framePixels = kDesignSize);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    /// Null while there is none.
    static Director* current();

    /// The size of the surface in pixels. The visible area is scaled to fit it, centred.
    Size getFrameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    /// The world from (0, 0) to here is shown. At first it is kDesignSize, extended to the frame's aspect ratio.
    Size getVisibleSize() const { return m_visibleSize; }
    /// Pixels per point.
    float getViewScale() const;
    Viewport getViewport() const;
    /// From a pixel of the surface, counted from its top-left corner, and back.
    Point pixelToWorld(Point pixel) const;
    Point worldToPixel(Point world) const;

    /// How long the host should make a frame last, in seconds.
    float getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    Scene* getRunningScene() const { return m_scene; }
    /// Takes effect between the next scheduler step and its drawing: the old scene exits and is destroyed, and then
    /// the new one enters. Also starts the first scene.
    void replaceScene(Scene* scene) { m_nextScene = scene; }

    /// Takes effect at the next step, which destroys the scene; the host then sees hasEnded() and shuts down.
    void end() { m_ending = true; }
    bool hasEnded() const { return m_ended; }

    /// While paused, as in the background, steps do nothing and no time passes.
    bool isPaused() const { return m_paused; }
    void pause();
    void resume();

    enum class Drawing { Rasterise, Skip };

    /// One frame that is `dt` seconds after the last: actions, timers, scene swap, drawing, release pool.
    void step(float dt, Drawing drawing = Drawing::Rasterise);
    /// One frame at that reading, in seconds, of any steady clock.
    void stepAt(double now, Drawing drawing = Drawing::Rasterise);

    /// The running scene as it stands, drawn off screen. May be called from any callback.
    Image capture();
    /// The same, as a picture that lives in GL alone (Renderer::captureTexture).
    TexturePtr captureTexture();
    Renderer& getRenderer() { return *m_renderer; }

    /// Calls the back-key handlers of all nodes on stage.
    void pressBackKey();

private:
    void swapScenes();
    void dropScene();
    /// The running scene and the one that was to follow, and what only the pool still held.
    void dropScenes();
    void drawScene();

    std::unique_ptr<Renderer> m_renderer;
    Size m_frameSize;
    Size m_visibleSize;
    float m_frameInterval = kFrameInterval;
    std::optional<double> m_lastStepTime;
    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    bool m_paused = false;
    bool m_ending = false;
    bool m_ended = false;
};

/// The current director; there must be one.
Director& director();

/// Also works without a director: no scene.
Scene* runningScene();

/// `design`, lengthened on one side to the aspect ratio of `frame`.
Size extendedToAspect(Size design, Size frame);

} // namespace wuxia
