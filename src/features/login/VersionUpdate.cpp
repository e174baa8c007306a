/*
 * Builds a modal box with a notice and one button, which asks the host to update the full package
 * and then hides the box. The constructor ends by hiding it, so it appears only after
 * ShowVersionUpDialog().
 */
#include "features/login/VersionUpdate.h"

#include "shell/host/Cooperation.h"
#include "toolkit/Layout.h"

namespace wuxia {

VersionUpdate::VersionUpdate() : ModalLayer(priority::kVersion)
{
    loadAtlas("gameSystem.plist");
    addBoard(sprite("t_querenkuang_001.png"));
    add(label(text("banbengengxin"), 18), {.at = fromCenter(0, 35)});
    add(menu(priority::kVersionMenu))
        ->add(captionButton("t_anniu_001.png", {"menuCertain", 18}, [this] { confirm(); }), {.at = fromCenter(0, -55)});
    HideVersionUpDialog();
}

void VersionUpdate::confirm()
{
    Cooperation::instance()->CooperationUpdateFullApk();
    HideVersionUpDialog();
}

} // namespace wuxia
