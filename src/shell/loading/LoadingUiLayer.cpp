#include "shell/loading/LoadingUiLayer.h"

#include "base/Clock.h"
#include "base/DamagedFiles.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Settings.h"
#include "config/ConfigTables.h"
#include "config/LoadingSteps.h"
#include "engine/assets/TextureCache.h"
#include "toolkit/resources/utilZelo.h"

namespace wuxia {
namespace {

/// A table's work, in the pixels of a frame's work: a few tables of a frame parse some 75 KB, and a large one is read
/// in a frame of its own.
constexpr std::size_t kTableWork = 10'000;
constexpr std::size_t kWorkPerByte = 2;

/// Made once the tables are loaded. The tables go when the game stops, also when it starts again in the same
/// process, and the flag goes with them, so that the next loading reads them again rather than leave them to the
/// frames that first use them.
struct LoadedTables : Service<LoadedTables> {
    ~LoadedTables() { LoadingUiLayer::hasLoadConfig = false; }
};

} // namespace

LoadingLayer::Pictures LoadingUiLayer::loadAtlasTimed(const std::string& file)
{
    const SteadyTime start = steadyTime();
    Pictures pictures = loadAtlas(file);
    debugLog("plistFile:%s,  time: %f", file, std::chrono::duration<double>(steadyTime() - start).count());
    return pictures;
}

LoadingUiLayer::LoadingUiLayer(Look look)
{
    look == Look::Ring ? buildRing() : buildFullScreen();
}

void LoadingUiLayer::StartLoading(std::function<void()> onFinished)
{
    m_onFinished = std::move(onFinished);

    if (!hasLoadConfig)
        addTableSteps();
    if (m_afterTables)
        addStep(std::function<void()>(m_afterTables));
    addStep([] { utilUserDefault::instance()->flush(); });
    if (m_plan)
        addPlanningStep([this] {
            Plan plan = m_plan();
            m_keep = std::move(plan.keep);
            m_load = std::move(plan.load);
            addPictureSteps();
        });
    else
        addPictureSteps();
    scheduleUpdate();
}

void LoadingUiLayer::addTableSteps()
{
    const std::span<const LoadingStep> steps = tableLoadingSteps();
    for (std::size_t place = 0; place < steps.size(); ++place)
        // The flag goes up once the next-to-last table is read: a later loading leaves the last one to its first use.
        addCountedStep([step = steps[place], marks = place + 2 == steps.size()] {
            const ConfigTables& tables = *ConfigTables::instance();
            const std::size_t before = tables.bytesRead();
            step(tables);
            if (marks) {
                hasLoadConfig = true;
                LoadedTables::instance();
            }
            return kTableWork + (tables.bytesRead() - before) * kWorkPerByte;
        });
}

void LoadingUiLayer::addPictureSteps()
{
    if (m_unloads)
        addStep([this] {
            utilZelo::removeUnusedAnimationsExceptNames(m_keep.animations);
            utilZelo::clearLoadedSpriteFrameFileNamesExceptKeepPlists(m_keep.atlases);
        });
    addSteps(m_keep.images, loadImage);
    addSteps(m_keep.atlases, loadAtlasTimed);
    addSteps(m_keep.animations, loadAnimation);
    // Only now, when the kept atlases hold their textures again.
    if (m_unloads)
        addStep([this] { TextureCache::instance()->removeUnused(m_keep.images); });

    addSteps(m_load.images, loadImage);
    addSteps(m_load.atlases, loadAtlas);
    addSteps(m_load.animations, loadAnimation);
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
