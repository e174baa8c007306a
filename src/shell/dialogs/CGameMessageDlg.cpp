/*
 * Shows a message box, fits its text to the well and runs the caller's callbacks once each. Every
 * way of closing ends in `HideGameMessageDlg`: cancel goes there directly, while OK, or a tap when
 * OK stands alone, goes through `confirm` first. Each callback is taken out of its member before
 * it runs, and is skipped if the owner has been freed. The dialog then removes or hides itself,
 * depending on how it was created.
 */
#include "shell/dialogs/CGameMessageDlg.h"

#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/DialogParts.h"
#include "toolkit/text/CColorLabel.h"

namespace wuxia {
namespace {

constexpr Size kWell{471, 146};
/// The text's size, and the least that a text too long for the well shrinks to where the caller lets it.
constexpr float kFontSize = 25;
constexpr float kSmallestFontSize = 16;
constexpr float kLineHeight = 30;

} // namespace

CGameMessageDlg* CGameMessageDlg::create(bool removeOnClose, std::function<void()> onOk, Node* owner)
{
    auto* dialog = wuxia::create<CGameMessageDlg>(removeOnClose);
    dialog->RegisterCallBack(std::move(onOk), {});
    // The flag remembers that an owner was given, and the weak reference turns null when it is
    // freed. Both are needed to tell a lost owner from none at all, which must not block the
    // callbacks.
    dialog->m_owned = owner;
    dialog->m_owner = owner;
    return runningScene()->add(dialog, {.z = layer::kDialogs});
}

CGameMessageDlg::CGameMessageDlg(bool removeOnClose) : m_removeOnClose(removeOnClose), m_fontSize(kFontSize)
{
    add(dialogBoard(), {.at = screenCenter()});
    auto* well = add(nineSlice("t_xinxikuang_001.png", kWell), {.at = fromTopLeft(480, 233)});
    m_label = well->add(wuxia::create<CColorLabel>("", kFontSize, kWell.width - 20, kLineHeight, "%c"));

    auto* buttons = add(menu(priority::kDialogMenu));
    m_ok = buttons->add(captionButton("t_anniu_054.png", {"queding", 30, kGoldText}, [this] { confirm(); }),
                        {.at = fromTopLeft(603, 370)});
    guide().registerButton(kFirstTaskMessageOk, m_ok);
    m_cancel = buttons->add(
        captionButton("t_anniu_054.png", {"quxiao", 30, kPressedTint}, [this] { HideGameMessageDlg(m_animated); }),
        {.at = fromTopLeft(358, 370)});
    setVisible(false);
}

void CGameMessageDlg::RegisterCallBack(std::function<void()> onOk, std::function<void()> onClose)
{
    m_onOk = std::move(onOk);
    m_onClose = std::move(onClose);
}

void CGameMessageDlg::SetItemVisible(bool ok, bool cancel)
{
    m_ok->setVisible(ok);
    m_cancel->setVisible(cancel);
    // The last one shown stands in the middle, and each one before it 122.5 points further left.
    m_ok->setPosition(fromTopLeft(cancel ? 358 : 480.5f, 370));
    m_cancel->setPosition(fromTopLeft(480.5f, 370));
}

void CGameMessageDlg::setOkCaption(std::string_view caption)
{
    // The caption is a label somewhere inside the button, so the whole tree is searched and every
    // label found takes the new words.
    m_ok->forEachInTree([caption](Node& node) {
        if (auto* words = dynamic_cast<Label*>(&node))
            words->setText(caption);
    });
}

void CGameMessageDlg::setColorFlag(std::string_view flag)
{
    m_label->setColorFlag(flag);
}

void CGameMessageDlg::ShowGameMessageDlg(std::string_view text, bool animated)
{
    m_label->setString(text);
    // Without shrinking, the least equals the starting size and the loop runs once. The minimum
    // does the same for a size already below 16, which would otherwise skip the loop and never be
    // applied.
    const float least = m_shrinks ? std::min(m_fontSize, kSmallestFontSize) : m_fontSize;
    // Goes down a point at a time, 25, 24 and so on, to the first size whose text is at most 136
    // high. Line height shrinks in step: at 20 it is 24. If even the least size is too tall, the
    // text stays at that size.
    for (float font = m_fontSize; font >= least; --font) {
        m_label->setFontSize(font);
        m_label->setLineHeight(kLineHeight * font / kFontSize);
        if (m_label->getLabelSize().height <= kWell.height - 10)
            break;
    }
    const Size size = m_label->getLabelSize();
    // Half the width to the left and half the height up from the centre, so the text block is
    // centred in the well whatever its size.
    m_label->setPosition(kWell.center() + size.at({-0.5, 0.5}));
    setVisible(true);

    m_animated = animated;
    // The whole layer pops, and a dimmer that grew with it would show its edges.
    dim()->setVisible(!animated);
    if (animated)
        popIn();
}

void CGameMessageDlg::HideGameMessageDlg(bool animated)
{
    // A second tap while the box is popping out must not close it again.
    if (isPoppingOut())
        return;
    // `onClose` may drop the last other reference to this dialog, and the lines after it still use
    // members.
    const KeepAlive alive(this);
    m_onOk = nullptr;
    // Emptied before the call, so an `onClose` that closes the dialog again does not run twice.
    if (const auto onClose = std::exchange(m_onClose, nullptr); onClose && !isOwnerGone())
        onClose();

    // Runs at once, or after the animation, so an animated box stays in the scene until it has
    // popped out.
    const auto leave = [this] { m_removeOnClose ? removeFromParent() : setVisible(false); };
    animated ? popOut(leave) : leave();
    guide().advance(kFirstTaskMessageOk);
}

void CGameMessageDlg::onTouchEnded(const Touch&)
{
    // A tap during the pop-in is ignored, so the box cannot be dismissed by a tap before it has
    // settled.
    if (m_ok->isVisible() && !m_cancel->isVisible() && runningActionCount() == 0)
        confirm();
}

void CGameMessageDlg::confirm()
{
    // Runs before the hide, which forgets `m_onOk` and runs `onClose`; callbacks registered from
    // inside `onOk` therefore do not last until a next show.
    if (const auto onOk = std::exchange(m_onOk, nullptr); onOk && !isOwnerGone())
        onOk();
    HideGameMessageDlg(m_animated);
}

} // namespace wuxia
