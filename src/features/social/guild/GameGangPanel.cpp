/*
 * Builds the guild window with its four pages as tagged children, then moves between them by
 * showing one page and hiding the one before it. Opening the window refreshes it at once if the
 * player's guild data has been asked for, and otherwise sends the request; the kUpdateGangPanel
 * observer runs the same refresh. The refresh reads from the guild data which tabs to show and
 * which page comes first, and selectPanel then keeps the buttons, the pages and m_selected in
 * step.
 */
#include "features/social/guild/GameGangPanel.h"

#include "data/social/GangManager.h"
#include "features/social/GuildMessages.h"
#include "features/social/guild/GangBasePanel.h"
#include "features/social/guild/GangListPanel.h"
#include "features/social/guild/GangManagePanel.h"
#include "features/social/guild/GangPlayPanel.h"
#include "features/social/guild/MyGangPanel.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "widgets/WindowParts.h"

namespace wuxia {
namespace {

constexpr float kTabStretch = 1.3f;

struct TabLook {
    std::string_view caption;
    float x = 0;
};
// The order must follow GangPanelItem, because buildTabs makes entry i the button of item i + 1.
constexpr std::array<TabLook, 4> kTabLooks{
    {{"wodebangpai", 275}, {"bangpaiwanfa", 417}, {"bangpailiebiao", 558}, {"bangpaiguanli", 700}}};

// Gives the offset of a page from kFirstPageTag: MyGang (1) gives 0 and so tag 1001, GangManage
// (4) gives 3 and tag 1004. None gives -1, which belongs to no page.
int indexOf(GangPanelItem item)
{
    return static_cast<int>(item) - 1;
}

} // namespace

GameGangPanel::GameGangPanel()
{
    loadAtlases({"gang_panel.plist", "friend_flower_panel.plist", "commonResource.plist"});
    buildFrame();
    buildTabs();
    add(create<MyGangPanel>(), {.z = 3, .tag = kFirstPageTag + indexOf(GangPanelItem::MyGang)});
    add(create<GangPlayPanel>(), {.z = 3, .tag = kFirstPageTag + indexOf(GangPanelItem::GangPlay)});
    add(create<GangListPanel>(), {.z = 3, .tag = kFirstPageTag + indexOf(GangPanelItem::GangList)});
    add(create<GangManagePanel>(), {.z = 3, .tag = kFirstPageTag + indexOf(GangPanelItem::GangManage)});
    for (int tab : {0, 1}) {
        m_tabs[tab].button->setVisible(false);
        m_tabs[tab].caption->setVisible(false);
    }
    observe(kUpdateGangPanel, [this] { updatePanelAndSelectItem(); });
}

void GameGangPanel::buildFrame()
{
    addFramedBoard(this, areaFromTopLeft(0, 0, kDesignSize));
    add(sprite("t_zhubiaoti_001.png"), {.at = fromTopLeft(8, 10), .anchor = kTopLeft, .z = 7});
    add(sprite("gang_panel/t_wenzi_bangpai.png"), {.at = fromTopLeft(26, 23), .anchor = kTopLeft, .z = 8});
}

void GameGangPanel::buildTabs()
{
    auto* buttons = add(menu(kMenuPriority), {.z = 3, .tag = 1});
    buttons->add(button("t_guanbi_001.png", [this] { HideGangPanel(); }),
                 {.at = fromTopLeft(952, 8), .anchor = kTopRight});
    for (int i = 0; i < std::ssize(kTabLooks); ++i) {
        const auto item = static_cast<GangPanelItem>(i + 1);
        auto* tab = buttons->add(button("t_cibiaoti_003.png", [this, item] { selectPanel(item); }),
                                 {.at = fromTopLeft(kTabLooks[i].x, 42), .tag = i + 1});
        tab->setScaleX(kTabStretch);
        // The chosen tab is the disabled one.
        tab->setDisabledImage(sprite("t_cibiaoti_004.png"));
        // The caption is a child of the window, not of the button, so the stretch does not widen
        // it, but hiding a tab means hiding both.
        m_tabs[i] = {tab, add(label(text(kTabLooks[i].caption), 22, kPlainText),
                              {.at = fromTopLeft(kTabLooks[i].x, 42), .z = 4})};
    }
}

void GameGangPanel::ShowGangPanel()
{
    open([this] {
        if (gang().getIsAskedMyGangInfo())
            updatePanelAndSelectItem();
        else
            sendAndLock(msg::AskMyGuild{});
    });
}

void GameGangPanel::HideGangPanel()
{
    close();
}

void GameGangPanel::updatePanelAndSelectItem()
{
    const bool hasGang = gang().getHasGang();
    for (int tab : {0, 1}) {
        m_tabs[tab].button->setVisible(hasGang);
        m_tabs[tab].caption->setVisible(hasGang);
    }
    selectPanel(hasGang ? GangPanelItem::MyGang : GangPanelItem::GangManage);
}

void GameGangPanel::selectPanel(GangPanelItem item)
{
    // m_selected must keep the previous tab until the loop ends, or the old page would stay
    // visible. Going from MyGang to GangList, pass 0 hides the first page and pass 2 shows the
    // third. Choosing the same tab again takes the first branch, so its page is not hidden.
    for (int i = 0; i < std::ssize(m_tabs); ++i) {
        const auto tab = static_cast<GangPanelItem>(i + 1);
        GangBasePanel* shown = page(tab);
        m_tabs[i].button->setEnabled(tab != item);
        if (tab == item && shown)
            shown->showPanel();
        else if (tab == m_selected && shown)
            shown->hidePanel();
    }
    m_selected = item;
}

GangBasePanel* GameGangPanel::page(GangPanelItem item) const
{
    return findChild<GangBasePanel>(kFirstPageTag + indexOf(item));
}

} // namespace wuxia
