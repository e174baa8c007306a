#include "shell/loading/LoadingUiLayer.h"

#include "base/Clock.h"
#include "base/DamagedFiles.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "config/ConfigTables.h"
#include "config/LoadingSteps.h"
#include "engine/Director.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "toolkit/resources/utilZelo.h"

namespace wuxia {
namespace {

// A picture is otherwise decoded and handed to GL in the first frame that draws it, which for an effect sheet costs
// that frame tens of milliseconds. The loading's steps take that work into their time slices.
void prepare(const TexturePtr& texture)
{
    if (texture)
        director().getRenderer().prepare(*texture);
}

void loadImage(const std::string& file)
{
    prepare(utilZelo::addImage(file));
}

void loadAtlas(const std::string& file)
{
    utilZelo::addSpriteFramesWithFile(file);
    prepare(FrameCache::instance()->texture(file));
}

void loadAtlasTimed(const std::string& file)
{
    const SteadyTime start = steadyTime();
    loadAtlas(file);
    debugLog("plistFile:%s,  time: %f", file, std::chrono::duration<double>(steadyTime() - start).count());
}

void loadAnimation(const std::string& file)
{
    if (const AnimationPtr animation = AnimationCache::instance()->load(file))
        for (const Animation::Frame& frame : animation->frames)
            if (frame.picture)
                prepare(frame.picture->texture);
}

} // namespace

LoadingUiLayer::LoadingUiLayer(Look look)
{
    look == Look::Ring ? buildRing() : buildFullScreen();
}

void LoadingUiLayer::StartLoading(std::function<void()> onFinished)
{
    m_onFinished = std::move(onFinished);

    if (m_unloads)
        addStep([this] {
            utilZelo::removeUnusedAnimationsExceptNames(m_keep.animations);
            utilZelo::clearLoadedSpriteFrameFileNamesExceptKeepPlists(m_keep.atlases);
        });
    if (!hasLoadConfig)
        addTableSteps();
    addStep([] { utilUserDefault::instance()->flush(); });

    addSteps(m_keep.images, loadImage);
    addSteps(m_keep.atlases, loadAtlasTimed);
    addSteps(m_keep.animations, loadAnimation);
    // Only now, when the kept atlases hold their textures again.
    if (m_unloads)
        addStep([this] { TextureCache::instance()->removeUnused(m_keep.images); });

    addSteps(m_load.images, loadImage);
    addSteps(m_load.atlases, loadAtlas);
    addSteps(m_load.animations, loadAnimation);
    scheduleUpdate();
}

void LoadingUiLayer::addTableSteps()
{
    for (const LoadingStep step : tableLoadingSteps())
        addStep([step] { step(*ConfigTables::instance()); });
    addStep([] { hasLoadConfig = true; });
}

void LoadingUiLayer::update(float)
{
    if (!isDone())
        return workForOneFrame();
    // Without a file that the game cannot do without, it goes no further than this screen, and lets the player
    // reach the dialog that says so.
    if (const DamagedFiles* damaged = DamagedFiles::existing(); damaged && damaged->missesNeededFile())
        return setTouchEnabled(false);
    unscheduleUpdate();
    m_onFinished();
}

} // namespace wuxia
