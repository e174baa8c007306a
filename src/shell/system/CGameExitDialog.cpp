/*
 * Asks whether to leave the game, on a board that is built once and stays hidden between uses.
 * Cancelling and tapping outside the board both end in HideExitDialog(), while confirming goes to
 * utilZelo::Exit().
 */
#include "shell/system/CGameExitDialog.h"

#include "shell/host/WebView.h"
#include "toolkit/Layout.h"
#include "toolkit/resources/utilZelo.h"

namespace wuxia {

CGameExitDialog::CGameExitDialog() : Dialog(priority::kExit, kLightDim)
{
    auto* board = addBoard(nineSlice("t_zhutikuang_011.png", {638, 448}), {.z = -1, .tag = 1});
    board->add(nineSlice("t_zhutikuang_012.png", {506, 252}), {.at = {319, 290}});
    board->add(sprite("tuichuyouxi_01.png"), {.at = {70, 300}, .z = 3});
    board->add(label(text("exitTip_3"), 40, kGoldText), {.at = {198, 308}, .anchor = kLeft});
    board->add(label(text("exitTip_4"), 25, kGoldText), {.at = {192, 253}, .anchor = kLeft});

    auto* buttons = board->add(menu(priority::kExitMenu));
    buttons->add(captionButton("t_anniu_054.png", {"exitTip_1", 25, kPlainText}, [this] { menu_Certain(); }),
                 {.at = {176, 99}});
    buttons->add(captionButton("t_anniu_054.png", {"exitTip_2", 25, kPlainText}, [this] { menu_Cancel(); }),
                 {.at = {462, 99}});
    setVisible(false);
}

void CGameExitDialog::ShowExitDialog()
{
    // HideExitDialog() brings the web views back, so each showing has to end there.
    WebViewManager::instance()->hidAllWebView();
    setVisible(true);
    popIn();
}

void CGameExitDialog::HideExitDialog()
{
    WebViewManager::instance()->showAllWebView();
    // The dialog turns invisible only once the pop-out has ended; hiding it at once would cut the
    // animation off.
    popOut([this] { setVisible(false); });
}

void CGameExitDialog::onTouchEnded(const Touch& touch)
{
    // A tap that lands on the board but misses the buttons leaves the dialog open.
    if (!board()->getWorldBounds().contains(touch.location))
        HideExitDialog();
}

void CGameExitDialog::menu_Certain()
{
    utilZelo::Exit();
}

} // namespace wuxia
