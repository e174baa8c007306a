/*
 * Loads the files of one resource record in portions, frame by frame, then leaves the scene and
 * runs the callback that opens the panel.
 */
#include "shell/window/PerUiLoading.h"

#include "shell/loading/SceneBase.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/resources/ResPerInitManager.h"

namespace wuxia {

PerUiLoading::PerUiLoading(RecordId record, std::function<void()> open) : m_open(std::move(open))
{
    // Taken now, so that the ring is not in the panel's backdrop.
    sceneShowScreenshot(true);
    buildRing();

    const ResPerInitData files = ResPerInitManager::instance()->GetResPerInitData(static_cast<int>(record));
    addSteps(files.plistFiles, loadAtlas);
    addSteps(files.textureFiles, loadImage);
    addSteps(files.aniFiles, loadAnimation);
    scheduleUpdate();
}

void PerUiLoading::update(float)
{
    workForOneFrame();
    if (isDone())
        OpenUiPanel();
}

void PerUiLoading::OpenUiPanel()
{
    // Looked up before the removal, because afterwards this node has no ancestors to search.
    auto* scene = findAncestor<SceneBase>();
    removeFromParent();
    if (m_open)
        m_open();
    // Comes after the callback, so that the opening panel has had its chance to claim the still.
    if (scene)
        scene->dropUnclaimedScreenshot();
}

} // namespace wuxia
