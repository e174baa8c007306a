#include "shell/system/CReloginDialog.h"

#include "shell/debug/TestUnit.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/DialogParts.h"
#include "toolkit/controls/PanelContainer.h"

namespace wuxia {
namespace {

MenuItem* wordButton(std::string_view key, MenuItem::Callback callback)
{
    return create<MenuItemScale>(label(text(key), 40, kGoldText), nullptr, nullptr, std::move(callback));
}

} // namespace

CReloginDialog::CReloginDialog() : ModalLayer(priority::kRelogin)
{
    setTouchEnabled(true);
    // On a board of its own, so that it reads as a dialog and not as part of the scene below.
    add(dialogBoard({720, 330}), {.at = screenCenter()});
    // Clear of the way of the floating message that tells the reason, which rises from 40 points below the middle to
    // 40 above it.
    add(label(text("relogin"), 50), {.at = fromCenter(0, 100)});
    auto* buttons = add(menu(priority::kReloginMenu));
    buttons->add(wordButton("menuCertain", [this] { menuOk(); }), {.at = fromCenter(0, -95)});
    buttons->add(wordButton("menuCancel", [this] { hideDialog(); }), {.at = fromCenter(60, -95), .visible = false});
    hideDialog();
}

void CReloginDialog::setShown(bool shown)
{
    setVisible(shown);
    setContainerMarkVisible(*this, shown);
}

void CReloginDialog::menuOk()
{
    TestUnit::instance()->hideNetworkDebugLayer();
    if (GetCurSceneState() == sceneState::Login)
        hideDialog();
    else
        goToLoginScene();
}

} // namespace wuxia
