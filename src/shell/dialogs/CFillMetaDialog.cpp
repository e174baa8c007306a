/*
 * Builds a notice once, hidden, and then shows and hides it by visibility instead of creating it
 * anew. Showing also raises the game mask at the panel level and hiding drops it, so the two calls
 * belong in pairs.
 */
#include "shell/dialogs/CFillMetaDialog.h"

#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr int kPriority = priority::kSmallDialog;

} // namespace

CFillMetaDialog::CFillMetaDialog() : ModalLayer(kPriority)
{
    // The inner frames, text and buttons are all placed from this point; the outer board alone
    // uses the screen's centre, so moving one means moving the other.
    const Point corner = fromCenter(-225, 93);
    add(nineSlice("under_cijikuang_01.png", {431, 171}), {.at = screenCenter()});
    add(nineSlice("under_kuang_01.png", {406, 148}), {.at = corner + Point{225, -95}});
    add(nineSlice("under_dikuang_01.png", {390, 137}), {.at = corner + Point{225, -95}});
    add(boxLabel(text("yuanshenbuzu"), 25, kWhite, {366, 64}, HAlign::Center, VAlign::Center),
        {.at = corner + Point{215, -76}});

    // All three buttons share this handler: OK does nothing that cancel does not.
    const auto hide = [this] { HideFillMetaDialog(); };
    auto* buttons = add(menu(kPriority - 1));
    buttons->add(button("button_queding_01.png", hide), {.at = corner + Point{190, -140}});
    buttons->add(button("button_quxiao_01.png", hide), {.at = corner + Point{345, -140}});
    buttons->add(button("close_001.png", hide), {.at = corner + Point{420, -25}});
    setTouchEnabled(true);
    setVisible(false);
}

void CFillMetaDialog::ShowFillMetaDialog()
{
    // Calling `setVisible` directly would leave the mask out of step. Without a system layer the
    // notice appears unmasked.
    setVisible(true);
    if (CGameSystem* system = GetGameSystemPtr())
        system->ShowGameMask(EM_GAMEMASK_LEVEL::Panels);
}

void CFillMetaDialog::HideFillMetaDialog()
{
    setVisible(false);
    // Must name the same mask level as the show.
    if (CGameSystem* system = GetGameSystemPtr())
        system->HideGameMask(EM_GAMEMASK_LEVEL::Panels);
}

} // namespace wuxia
