/*
 * Builds the layer of messages, dialogs and input lock that a scene carries, and passes each
 * request on to the child that does the work. The children are made once, in the constructor, and
 * their z decides what covers what: the locker lies over the messages and the exit dialog over the
 * locker. Free functions reach the layer through GetGameSystemPtr(), which searches the running
 * scene on each call. A lost connection ends in ShowReloginDlg(), either through the network's
 * signal or when a hold is asked for while offline.
 */
#include "shell/system/CGameSystem.h"

#include "base/Check.h"
#include "engine/director/Director.h"
#include "shell/net/Network.h"
#include "shell/system/CGameExitDialog.h"
#include "shell/system/CGameLocker.h"
#include "shell/system/CGameSystemMessage.h"
#include "shell/system/CReloginDialog.h"
#include "shell/system/GameConfirmMessage.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/PanelContainer.h"
#include "toolkit/controls/TouchControl.h"

namespace wuxia {

void CGameMask::initGameMask(Node* scene)
{
    // Without a scene the masks stay unmade, and showing or hiding one does nothing.
    if (!scene)
        return;
    // Must follow the order of EM_GAMEMASK_LEVEL, whose value is the index. Scene layers have even
    // z, so adding 1 puts a dimmer into the gap: the one for panels gets 5, above the panels at 4
    // and below the dialogs at 6.
    constexpr std::array kDimmedLayers{layer::kMainUi, layer::kPanels, layer::kDialogs};
    for (std::size_t level = 0; level < m_masks.size(); ++level)
        m_masks[level] = scene->add(dimmer(), {.z = kDimmedLayers[level] + 1, .visible = false});
}

void CGameMask::setVisible(EM_GAMEMASK_LEVEL level, bool visible)
{
    // A level outside the array is ignored, just as an unmade mask is.
    if (const auto index = static_cast<std::size_t>(level); index < m_masks.size() && m_masks[index])
        m_masks[index]->setVisible(visible);
}

CGameSystem::CGameSystem(Node* scene)
{
    loadAtlases({"gameSystem.plist", "scale9sprite.plist"});
    m_masks.initGameMask(scene);
    m_relogin = create<CReloginDialog>();
    // The z values from here on skip 3, which is kept for kItemTipZ, and end below kDamageNoticeZ.
    add(create<PanelContainer>(m_relogin), {.z = 1});
    m_messages = add(create<CGameSystemMessage>(), {.z = 2});
    m_confirmMessage = add(create<GameConfirmMessage>(), {.z = 2});
    m_locker = add(create<CGameLocker>(), {.z = 4});
    m_exit = add(create<CGameExitDialog>(), {.z = 5});
    add(create<TouchEffectLayer>(), {.z = 6});
    // Only the running scene's layer asks; a scene made ahead of its switch stays quiet.
    keep(network().lostUnasked.add([this, scene] {
        if (scene == runningScene())
            ShowReloginDlg();
    }));
}

void CGameSystem::ShowSystemMessage(std::string_view text, float seconds)
{
    m_messages->ShowSystemMessage(text, seconds);
}

void CGameSystem::ShowTaskComplete()
{
    m_messages->ShowTaskComplete();
}

void CGameSystem::ShowConfirmMessage(std::string_view text, float seconds)
{
    m_confirmMessage->showMessage(text, seconds);
}

void CGameSystem::ShowItemTip(int goodsId, Point point, int level, PureNumType kind)
{
    // Until setItemTipHandler() has been called, a request for a tip is dropped.
    if (m_showItemTip)
        m_showItemTip(goodsId, point, level, kind);
}

void CGameSystem::ShowGameLocker()
{
    // Offline no hold is taken. If none was open, the release inside ShowReloginDlg() leaves the
    // count at 0.
    if (network().getNetConnected())
        m_locker->ShowGameLocker();
    else
        ShowReloginDlg();
}

void CGameSystem::HideGameLocker()
{
    m_locker->HideGameLocker();
}

bool CGameSystem::isLocked() const
{
    // True from the first hold on, a second before the player sees the dimmer.
    return m_locker->isVisible();
}

void CGameSystem::ShowReloginDlg()
{
    m_relogin->showDialog();
    // The reply that would have released this hold will not come.
    HideGameLocker();
}

void CGameSystem::HideReloginDlg()
{
    m_relogin->hideDialog();
}

bool CGameSystem::isAskingToRelogin() const
{
    return m_relogin->isVisible();
}

void CGameSystem::ShowExitGameDlg()
{
    m_exit->ShowExitDialog();
}

void CGameSystem::HideExitGameDlg()
{
    m_exit->HideExitDialog();
}

CGameSystem* systemLayerOf(const Node& scene)
{
    // Looks at direct children only and takes the first match, so the system layer must be added
    // to the scene itself.
    for (const Ref<Node>& child : scene.getChildren())
        if (auto* system = dynamic_cast<CGameSystem*>(child.get()))
            return system;
    return nullptr;
}

CGameSystem* GetGameSystemPtr()
{
    const Scene* scene = runningScene();
    CGameSystem* system = scene ? systemLayerOf(*scene) : nullptr;
    // Callers have to test for null, as ExitGameDlg() does, because a failed check does not stop
    // them.
    return check(system, "GetGameSystemPtr failed") ? system : nullptr;
}

void ExitGameDlg()
{
    if (auto* system = GetGameSystemPtr())
        system->ShowExitGameDlg();
}

} // namespace wuxia
