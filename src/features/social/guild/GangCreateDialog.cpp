/*
 * Lets the player type a guild name and sends it to found the guild. The constructor lays out the
 * frame, the two buttons, the field and the two marks, and update then compares the typed text
 * with the known guilds again and again. That one result drives the confirm button, the tick and
 * the cross together, so a guild list that changes while the dialog is open is taken into account
 * without a notification.
 */
#include "features/social/guild/GangCreateDialog.h"

#include "data/social/GangManager.h"
#include "features/social/guild/GangManageRules.h"
#include "protocol/messages/Guild.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/utilUi.h"

namespace wuxia {
namespace {

constexpr int kPriority = priority::kGuildDialog;
constexpr Size kFrame{514, 277};
constexpr Size kButton{141, 83};
constexpr Size kNameBox{269, 43};
constexpr int kNameLimit = 6;

// With greys set, the button gets a grey picture for its disabled state. The cancel button passes
// false because it is not disabled here.
MenuItemScale* dialogButton(std::string_view key, bool greys, MenuItem::Callback callback)
{
    const ButtonFace face{"t_anniu_047.png", kButton};
    auto* item = create<MenuItemScale>(nineSlice(face.picture, kButton), CControlTools::GetPressedImage(face),
                                       greys ? CControlTools::GetGrayImage(face) : nullptr, std::move(callback));
    item->add(label(text(key), 30, kPaleText), {.at = {70, 42}, .z = 1});
    return item;
}

} // namespace

GangCreateDialog::GangCreateDialog() : Dialog(kPriority)
{
    loadAtlases({"commonResource.plist", "pvp_panel.plist", "gang_panel.plist"});
    auto* frame = add(nineSlice("t_zhutikuang_006.png", kFrame), {.at = screenCenter()});
    add(nineSlice("t_ditufengexian_001.png", {490, 4}), {.at = screenCenter() - Point{0, 20}, .z = 1});
    auto* buttons = frame->add(menu(kPriority - 1), {.at = {0, 0}, .z = 2});
    // The buttons are placed inside the frame, measured from its bottom: 277 - 173 = 104 for their
    // upper edge, and 21 for the lower one with a height of 83.
    const float buttonTop = kFrame.height - 173;
    buttons->add(dialogButton("quxiao", false, [this] { _cancel(); }), {.at = {25, buttonTop}, .anchor = kTopLeft});
    m_confirm = buttons->add(dialogButton("queding", true, [this] { _confirm(); }),
                             {.at = {342, buttonTop}, .anchor = kTopLeft});
    // Disabled until update has found the name free.
    m_confirm->setEnabled(false);

    auto* box =
        add(nineSlice("t_zhutikuang_003.png", kNameBox), {.at = fromTopLeft(337, 203), .anchor = kTopLeft, .z = 1});
    // The text stands in the middle of a field of the box's size, whose lower left corner lies a point right of and
    // above the box's.
    const Point fieldCorner = fromTopLeft(338, 245);
    m_name = add(create<EditTextField>(text("qingshurubangpaimingcheng"), 20),
                 {.at = fieldCorner + Point{kNameBox.width / 2, kNameBox.height / 2}, .z = 2});
    m_name->setColor(kPlainText);
    m_name->setPlaceholderColor(kPlainText);
    m_name->setTouchPriority(kPriority - 1);
    m_name->setTapArea(box);
    m_name->setLenghtLimit(kNameLimit);

    add(sprite("t_gouxuankuang_001.png"), {.at = fromTopLeft(625, 245), .anchor = kBottomLeft, .z = 1});
    m_tick = add(sprite("t_duigou_001.png"), {.at = fromTopLeft(646, 223), .z = 2, .tag = kTick, .visible = false});
    m_cross = add(sprite("gang_panel/t_cuowu_001.png"),
                  {.at = fromTopLeft(648, 224), .z = 2, .tag = kCross, .visible = false});
    scheduleUpdate();
}

void GangCreateDialog::update(float)
{
    if (!utilUi::getIsReallyVisible(this))
        return;
    const gangRules::NameCheck name = gangRules::checkGangName(m_name->getString(), gang().getVecGangBriefInfo());
    m_confirm->setEnabled(name == gangRules::NameCheck::Free);
    // A result that is neither Free nor Taken shows no mark and leaves the confirm button
    // disabled.
    m_tick->setVisible(name == gangRules::NameCheck::Free);
    m_cross->setVisible(name == gangRules::NameCheck::Taken);
}

void GangCreateDialog::_confirm()
{
    // The name is not checked again here; the disabled button is what holds back other names. The
    // text is read before the dialog leaves its parent.
    sendAndLock(msg::FoundGuild{m_name->getString()});
    removeFromParent();
}

void GangCreateDialog::_cancel()
{
    removeFromParent();
}

} // namespace wuxia
