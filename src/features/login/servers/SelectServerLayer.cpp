/*
 * Shows the servers held by ServerInfo and takes the player's choice. The layer is built hidden,
 * initShow fills it once ServerInfo has its lists, and showing or hiding afterwards changes
 * visibility only. A tap on a button stores the server's id in ServerInfo, which saves and
 * announces it, and then hides the layer. initShow only adds nodes, so a second call would lay a
 * second set over the first.
 */
#include "features/login/servers/SelectServerLayer.h"

#include "base/Log.h"
#include "features/login/servers/ServerItemBtn.h"
#include "toolkit/Layout.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/ScrollMenu.h"

namespace wuxia {
namespace {

// Both are offsets from the layer's own priority, so their order holds if that changes: a layer at
// -100 would give -102 for the buttons and -103 for the table.
constexpr int kButtonPriority = SelectServerLayer::kTouchPriority - 2;
constexpr int kTablePriority = SelectServerLayer::kTouchPriority - 3;
constexpr Size kCellSize{700, 80};

NineSlice* box(Size size)
{
    return nineSlice("renwu_shuomingkuang_001.png", size);
}

} // namespace

// Keeps one menu and swaps the button inside it at each update, so the same cell can serve another
// index. It refers to the layer, which must outlive it.
class SelectServerLayer::ServerViewCell : public CTableViewCell {
public:
    explicit ServerViewCell(SelectServerLayer& layer) : m_layer(layer), m_menu(add(create<ScrollMenu>()))
    {
        m_menu->setTouchPriority(kButtonPriority);
    }

    void onUpdateViewCell(int index) override
    {
        // Without this, the button of the previous index would stay beneath the new one.
        m_menu->removeAllChildren();
        // The index is a place in the list, not a server id.
        m_menu->add(m_layer.serverButton(serverInfo().all()[index], false), {.at = kCellSize.center()});
    }

private:
    SelectServerLayer& m_layer;
    Menu* m_menu;
};

SelectServerLayer::SelectServerLayer() : ModalLayer(kTouchPriority)
{
    HideServerLayer();
}

void SelectServerLayer::initShow()
{
    // The list must not be empty beyond this point, because serverButton reads its last entry.
    if (serverInfo().all().empty())
        return;
    if (const auto& lastPlayed = serverInfo().lastPlayed()) {
        buildLastPlayed(*lastPlayed);
        // Both layouts end at the same lower edge: 133 less 395 is -262, where the taller box
        // below stands. In each, the table is 20 shorter than its box, which leaves 10 above and
        // below.
        add(box({777, 395}), {.at = fromCenter(0, 133), .anchor = kTop});
        buildTable(375);
    } else {
        add(box({777, 520}), {.at = fromCenter(0, -262), .anchor = kBottom});
        buildTable(500);
    }
}

void SelectServerLayer::buildLastPlayed(const SServerItem& server)
{
    add(box({776, 105}), {.at = fromCenter(0, 150), .anchor = kBottom});
    add(menu(kButtonPriority))->add(serverButton(server, true), {.at = fromCenter(0, 203)});
}

void SelectServerLayer::buildTable(float height)
{
    auto* list = add(listView({.view = {kCellSize.width, height},
                               .cell = kCellSize,
                               .count = static_cast<int>(serverInfo().all().size()),
                               .priority = kTablePriority,
                               .swallows = false,
                               .makeCell = [this] { return create<ServerViewCell>(*this); }}),
                     {.at = fromCenter(-kCellSize.width / 2, -252)});
    // The list runs by rising id, so filling from the bottom puts the newest servers highest.
    list->getTableView()->setVerticalFillOrder(FillOrder::BottomUp);
}

MenuItem* SelectServerLayer::serverButton(const SServerItem& server, bool lastPlayed)
{
    // The highest id counts as the newest, whatever the row's NewFlag says.
    const bool newest = server.ServerId == serverInfo().all().back().ServerId;
    // The id is captured by value, since the button may be tapped long after the reference has
    // ended.
    auto* button = create<MenuItemScale>(create<ServerItemBtn>(server, newest, lastPlayed), nullptr, nullptr,
                                         [this, id = server.ServerId] { onClickedSvrItem(id); });
    button->setTag(server.ServerId);
    return button;
}

void SelectServerLayer::onClickedSvrItem(int serverId)
{
    debugLog("==== SERVER: %d =====", serverId);
    serverInfo().setSelectedID(serverId);
    HideServerLayer();
}

} // namespace wuxia
