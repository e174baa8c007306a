/*
 * Builds a small form of four number fields, filled with the player's present values, and sends
 * what they hold as one `SetCoin` request. The constructor lays out the rows through `addField`
 * and keeps the field pointers; `confirm` reads them back, limits the level and VIP level, sends
 * and closes. Cancel closes without sending.
 */
#include "shell/debug/GainMoneyDialog.h"

#include "base/Strings.h"
#include "data/UserInfo.h"
#include "protocol/messages/User.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/text/EditTextField.h"

namespace wuxia {
namespace {

constexpr int kPriority = priority::kSmallDialog;
// Thirteen digits reach 9,999,999,999,999, which fits easily in 64 bits.
constexpr int kMostDigits = 13;
constexpr std::int64_t kTopLevel = 120;
constexpr std::int64_t kTopVipLevel = 10;

/// Read in 64 bits: a field takes 13 digits, which in 32 bits would wrap round to another sum than the one typed, and
/// turn a huge level into a low one before it is clamped.
std::int64_t numberIn(const EditTextField* field)
{
    return utilString::ToInt64(field->getString());
}

} // namespace

GainMoneyDialog::GainMoneyDialog() : Dialog(kPriority)
{
    addBoard(nineSlice("t_querenkuang_001.png", {440, 330}));
    m_copper = addField(0, "Copper:", user().copper);
    m_ingots = addField(1, "Yuanbao:", user().ingots);
    m_level = addField(2, "Juewei:", user().level);
    m_vipLevel = addField(3, "VIP:", user().vipLevel);

    auto* buttons = board()->add(menu(kPriority - 1));
    buttons->add(captionButton("t_anniu_001.png", {"queding", 18, kPaleText}, [this] { confirm(); }),
                 {.at = {310, 55}});
    buttons->add(captionButton("t_anniu_001.png", {"quxiao", 18, kPaleText}, [this] { removeFromParent(); }),
                 {.at = {130, 55}});
}

EditTextField* GainMoneyDialog::addField(int row, std::string_view caption, std::int64_t value)
{
    // Row 0 stands at 280 and row 3 at 124. Frames 48 high at steps of 52 leave a gap of 4.
    const int y = 280 - 52 * row;
    board()->add(label(caption, 18), {.at = {170, y}, .anchor = kRight});
    auto* frame = board()->add(nineSlice("t_xinxikuang_001.png", {162, 48}), {.at = {270, y}});
    auto* field = frame->add(create<EditTextField>("", 18), {.at = centerOf(frame), .tag = row + 1});
    field->setTouchPriority(kPriority - 1);
    // The whole frame takes the tap, so the target stays the same size however short the text is.
    field->setTapArea(frame);
    field->setLenghtLimit(kMostDigits);
    field->setFilter(true, FilterType::Digits);
    field->setString(std::to_string(value));
    return field;
}

void GainMoneyDialog::confirm()
{
    // The limits apply before the narrowing to int: a typed level of 4,294,967,297 becomes 120,
    // where casting first would give 1. Copper and ingots are sent as typed.
    sendAndLock(
        msg::SetCoin{.copper = numberIn(m_copper),
                     .ingots = numberIn(m_ingots),
                     .level = static_cast<int>(std::clamp<std::int64_t>(numberIn(m_level), 1, kTopLevel)),
                     .vipLevel = static_cast<int>(std::clamp<std::int64_t>(numberIn(m_vipLevel), 0, kTopVipLevel))});
    // Comes last, as the fields read above belong to this dialog and go with it.
    removeFromParent();
}

} // namespace wuxia
