/*
 * Draws one server's row in the constructor and does not change it afterwards. It handles no taps
 * itself; the menu item that the selection layer wraps around it does.
 */
#include "features/login/servers/ServerItemBtn.h"

#include "base/Check.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

// Smaller than the list's 700 by 80 cell, which leaves a gap of 6 between neighbouring rows.
constexpr Size kSize{690, 74};
/// By ServerState.
constexpr std::array<std::string_view, 3> kStateIcons{"fuwuqi_02.png", "fuwuqi_01.png", "fuwuqi_03.png"};

} // namespace

ServerItemBtn::ServerItemBtn(const SServerItem& item, bool newest, bool lastPlayed) : Node(kSize)
{
    add(nineSlice(lastPlayed ? "fuwuqi_newdi.png" : "fuwuqi_di.png", kSize), {.at = kSize.center()});
    if (lastPlayed)
        add(label(text("zuijindenglu"), 25), {.at = {21, 37}, .anchor = kLeft});

    const Color color = item.state == ServerState::Full ? kPlainText : kValueText;
    add(label(Strprintf("%d%s", item.ServerNo, text("qu")), 25, color), {.at = {170, 37}, .anchor = kLeft});
    add(label(item.ServerName, 25, color), {.at = {323, 37}, .anchor = kLeft});

    // The list may hold any number. A negative one turns into a huge unsigned value, so this
    // single test catches it too, and the row is drawn without an icon.
    if (const auto state = static_cast<std::size_t>(item.state);
        check(state < kStateIcons.size(), "unknown server state"))
        add(sprite(kStateIcons[state]), {.at = {621, 37}});
    if (newest)
        add(sprite("fuwuqi_new.png"), {.at = {19, 53}, .rotation = -45});
}

} // namespace wuxia
