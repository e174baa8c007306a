/*
 * Folds and unfolds the two button groups of the menu bar: the left fan swings its buttons by
 * angle, the right row drops them into a column. Each group has a flag that flips as soon as a
 * move starts, not when it ends. The SetUI methods check that flag and are safe to repeat, while
 * the Expand and Shrink methods behind them act unconditionally. Every move stops the buttons'
 * running actions first, so a new one can replace one that is half done, and without animation the
 * end state is set at once.
 */
#include "features/mainui/bar/CGameUiButton.h"
#include "features/mainui/bar/LUiButton.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr float kTrimSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSettleSeconds = 0.01f;
/// A button of the right row drops in from above its place, and a little beyond it.
constexpr Point kDropStart{0, 30};
// Dropping in, a button passes its place by 5 and settles back: from 30 above, to 5 below, to its
// place.
constexpr Point kDropOvershoot{0, -5};
constexpr float kFanOvershoot = 5;

LUiButton& fanButton(MenuItemScale* item)
{
    // The cast is unchecked, so this may be used only on items of BarGroup::LeftFan.
    return *static_cast<LUiButton*>(item);
}

void showAtOnce(Node* node, bool shown)
{
    node->setOpacity(shown ? 255 : 0);
    node->setVisible(shown);
}

void fadeTrim(Node* trim, bool shown, bool animate)
{
    // Without this an earlier fade-out still running would reach its hide step after the trim has
    // been shown again.
    trim->stopAllActions();
    if (!animate)
        return showAtOnce(trim, shown);
    trim->run(shown ? act::sequence(act::show(), act::fadeIn(kTrimSeconds))
                    : act::sequence(act::fadeOut(kTrimSeconds), act::hide()));
}

} // namespace

void CGameUiButton::SetUILButtonExpand(bool animate)
{
    // Asking for the state the group is already in does nothing, so callers need not know it and
    // no animation restarts.
    if (!m_leftUnfolded)
        L_Button_Expand(animate);
}

void CGameUiButton::SetUILButtonShrink(bool animate)
{
    if (m_leftUnfolded)
        L_Button_Shrink(animate);
}

void CGameUiButton::SetUIRButtonExpand(bool animate)
{
    if (!m_rightUnfolded)
        R_Button_Expand(animate);
}

void CGameUiButton::SetUIRButtonShrink(bool animate)
{
    if (m_rightUnfolded)
        R_Button_Shrink(animate);
}

Point CGameUiButton::GetLButtonFairPos() const
{
    return m_leftToggle->getPosition();
}

Point CGameUiButton::GetRButtonFairPos() const
{
    return m_rightToggle->getPosition();
}

void CGameUiButton::L_Button_Init()
{
    const Group& fan = buttonsIn(BarGroup::LeftFan);
    // Puts the buttons at their folded angles, from which the first unfolding swings them.
    for (const auto& [id, item, index] : fan)
        fanButton(item).setButtonAngle(GetLExpandBeganAngel(static_cast<int>(fan.size()), index));
}

void CGameUiButton::L_Button_Expand(bool animate)
{
    const Group& fan = buttonsIn(BarGroup::LeftFan);
    // An empty fan leaves m_leftUnfolded and the trim as they were, so the toggle does not turn
    // for nothing.
    if (fan.empty())
        return;
    for (const auto& [id, item, index] : fan) {
        LUiButton& button = fanButton(item);
        // Swinging starts at the button's present angle, so a press in mid-swing reverses it
        // without a jump. With five buttons the first goes from -90 to 55, which takes 0.29 s,
        // then back to 50 in 0.05 s.
        const float from = button.GetButtonAngle();
        const float end = GetLExpandEndAngle(static_cast<int>(fan.size()), index);
        const float beyond = end + kFanOvershoot;
        button.stopAllActions();
        if (animate)
            button.run(act::sequence(button.swing(GetLExpandTime(from, beyond), from, beyond),
                                     button.swing(0.05f, beyond, end)));
        else
            button.setButtonAngle(end);
    }
    showFanTrim(true, animate);
}

void CGameUiButton::L_Button_Shrink(bool animate)
{
    const Group& fan = buttonsIn(BarGroup::LeftFan);
    if (fan.empty())
        return;
    for (const auto& [id, item, index] : fan) {
        LUiButton& button = fanButton(item);
        const float from = button.GetButtonAngle();
        // The way back has no overshoot: one swing from wherever the button is to its folded
        // angle.
        const float end = GetLExpandBeganAngel(static_cast<int>(fan.size()), index);
        button.stopAllActions();
        if (animate)
            button.run(button.swing(GetLExpandTime(from, end), from, end));
        else
            button.setButtonAngle(end);
    }
    showFanTrim(false, animate);
}

void CGameUiButton::showFanTrim(bool unfolded, bool animate)
{
    // Both directions end here, so the flag, the ring, the portal, the toggle's turn and the two
    // covered nodes change together. The portal may be absent and shows only while the fan is
    // folded.
    m_leftUnfolded = unfolded;
    fadeTrim(m_ring, unfolded, animate);
    if (m_portal)
        m_portal->setVisible(!unfolded);

    const float turn = unfolded ? 90 : 0;
    if (animate)
        m_leftToggle->run(act::rotateTo(kTrimSeconds, turn));
    else
        m_leftToggle->setRotation(turn);

    // The fan sweeps over these two, so they come back only when it has gone.
    constexpr int kComeBack = 1;
    for (Node* covered : {static_cast<Node*>(m_info), m_chat.prompt}) {
        if (!covered)
            continue;
        // Cancels a return still waiting from the last folding; otherwise, after a quick unfold,
        // the node would reappear on top of the open fan. The tag keeps the node's other actions
        // running.
        covered->stopAction(kComeBack);
        if (animate && !unfolded)
            covered->run(act::sequence(act::delay(0.2f), act::show()), kComeBack);
        else
            covered->setVisible(!unfolded);
    }
}

bool CGameUiButton::IsRButtonChanging() const
{
    // One button still moving is enough. The stagger means that they do not finish together, so
    // checking a single one would not do.
    return std::ranges::any_of(buttonsIn(BarGroup::RightRow),
                               [](const sUIButton& entry) { return entry.item->runningActionCount() > 0; });
}

void CGameUiButton::R_Button_Init()
{
    for (const sUIButton& entry : buttonsIn(BarGroup::RightRow)) {
        entry.item->setPosition(GetRExpandBeganPos());
        entry.item->setVisible(false);
    }
}

void CGameUiButton::R_Button_Expand(bool animate)
{
    const Group& row = buttonsIn(BarGroup::RightRow);
    // As with the fan, an empty row keeps its flag and its background.
    if (row.empty())
        return;
    const int count = static_cast<int>(row.size());
    for (const auto& [id, item, index] : row) {
        const Point end = GetRExpandEndPos(count, index);
        item->stopAllActions();
        item->setPosition(animate ? end + kDropStart : end);
        // For the animated case the button starts hidden and fully transparent, so it stays unseen
        // at its raised position until its delay has passed.
        showAtOnce(item, !animate);
        // The highest index sits at the top and starts at once; the others follow downwards 0.02 s
        // apart. In a row of four, index 0 waits 3 * 0.02 = 0.06 s.
        if (animate)
            item->run(
                act::sequence(act::delay(static_cast<float>(count - 1 - index) * 0.02f), act::show(),
                              act::spawn(act::fadeIn(kFadeSeconds), act::moveTo(kFadeSeconds, end + kDropOvershoot)),
                              act::moveTo(kSettleSeconds, end)));
    }
    FilpRExpandButton(true);
    // The strip is sized anew on each unfolding because the number of buttons can change in
    // between.
    m_rightBackground->setContentSize({88, GetRExpandStripHeight(m_rightToggle->getHeight(), count)});
    fadeTrim(m_rightBackground, true, animate);
    m_rightUnfolded = true;
}

void CGameUiButton::R_Button_Shrink(bool animate)
{
    const Group& row = buttonsIn(BarGroup::RightRow);
    if (row.empty())
        return;
    for (const auto& [id, item, index] : row) {
        const Point end = GetRExpandEndPos(static_cast<int>(row.size()), index);
        item->stopAllActions();
        if (animate) {
            // The drop played backwards: a dip to 5 below, then a rise to 30 above while fading,
            // then hidden. The button is left at the raised position, which does no harm because
            // R_Button_Expand sets the position before it shows anything.
            item->run(act::sequence(act::moveTo(kSettleSeconds, end + kDropOvershoot),
                                    act::spawn(act::fadeOut(kFadeSeconds), act::moveTo(kFadeSeconds, end + kDropStart)),
                                    act::hide()));
        } else {
            item->setPosition(end);
            showAtOnce(item, false);
        }
    }
    FilpRExpandButton(false);
    fadeTrim(m_rightBackground, false, animate);
    m_rightUnfolded = false;
}

void CGameUiButton::FilpRExpandButton(bool unfolded)
{
    // Both images are changed so that the arrow does not flip back while the toggle is pressed.
    // Folded, the triangle sits 8 below the image's centre; unfolded, right in the centre.
    for (Node* image : {m_rightToggle->getNormalImage(), m_rightToggle->getSelectedImage()}) {
        auto* triangle = image->findChild<Sprite>(kNoTag);
        triangle->setFlipY(unfolded);
        triangle->setPosition(centerOf(image) - Point{0, unfolded ? 0 : 8});
    }
}

} // namespace wuxia
