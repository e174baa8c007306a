/*
 * Fades a short notice through the screen and then removes the whole layer, with a shared weak
 * reference keeping a second notice from being drawn over the first.
 */
#include "shell/dialogs/LevelNotEnoughLayer.h"

#include "shell/system/CGameSystemMessage.h"
#include "toolkit/Layout.h"

namespace wuxia {

LevelNotEnoughLayer::LevelNotEnoughLayer()
{
    if (sm_isShowing)
        return;
    // Being weak, the reference empties when this layer is freed, which lets the next notice show.
    sm_isShowing = this;

    auto* notice = add(group(), {.at = fromCenter(0, -40)});
    notice->add(nineSlice("t_tishixinxi_001.png", {335, 111}));
    notice->add(label(text("zhangmendengjibugou"), 25, kValueText), {.at = {0, 20}});
    notice->add(label(text("kehuodejingyanfangshi"), 18, kPlainText), {.at = {0, -20}});

    // Without cascading, the opacity of the group would not reach the board and the two labels.
    notice->setCascadeOpacityEnabled(true);
    notice->setOpacity(0);
    notice->run(act::sequence(floatingNoticePass(1), act::call([this] { removeFromParent(); })));
}

} // namespace wuxia
