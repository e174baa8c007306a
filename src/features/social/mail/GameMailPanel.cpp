/*
 * Shows the mailbox as a scrolled list and keeps it in step with reading and deleting. Opening the
 * panel rebuilds the rows only if the list was marked dirty; a single read or deleted mail is
 * handled in place by moving the rows around it. Rows hold only a mail id and look the mail up
 * again when pressed, then call the panel to open the mail or to ask about deleting it. The panel
 * also drives the mail steps of the newbie guide. A second, smaller view shows the same rows
 * scaled down and rebuilds them as a whole.
 */
#include "features/social/mail/GameMailPanel.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "data/rewards/RewardManager.h"
#include "data/social/MailManager.h"
#include "features/social/MailMessages.h"
#include "features/social/mail/MailDialogs.h"
#include "features/social/mail/MailGuideSteps.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr Color kTitleColor = kGoldText;
/// Greys the row of a mail already read.
constexpr Color kReadTint{128, 128, 128};
constexpr Size kListSize{593, 495};

// tm counts years from 1900 and months from 0, so tm_year 124, tm_mon 0 and tm_mday 5 give
// "2024-01-05".
std::string arrivalDate(std::int64_t time)
{
    const std::tm local = utilString::serverLocalTime(time);
    return Strprintf("%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace

MailItemLayer::MailItemLayer(int mailId, bool isBottom) : m_mailId(mailId)
{
    setContentSize(kSize);
    const MailInfo* mail = mailbox().getMailInfo(mailId);
    // A mail that is gone leaves an empty row of full size, without a button, so the spacing of
    // the list holds.
    if (!mail)
        return;
    // Art and button are chosen once, here. A mail that becomes read needs a new row to change its
    // look, which is why readMail() creates one.
    const bool read = mail->isRead;
    add(nineSlice(read ? "renwu_dikuang_001.png" : "renwu_dikuang_002.png", {558, 111}, {114, 48, 2, 3}),
        {.at = {15, 6}, .anchor = kBottomLeft});
    add(sprite(read ? "youjian_yilingqu.png" : "youjian_lingqu.png"), {.at = {68, 64}, .z = 1});
    add(nineSlice("renwu_xinxidi_001.png", {312, 36}), {.at = {112, 63}, .anchor = kBottomLeft, .z = 1});
    add(label(mail->title, 20, kTitleColor), {.at = {119, 82}, .anchor = kLeft, .z = 2})->setOutline(1);
    add(label(arrivalDate(mail->time), 20), {.at = {393, 28}, .z = 2});
    // At the rows' own number: it enters after the list's menu, which holds the row, and so is asked first.
    auto* buttons = add(create<ScrollMenu>(priority::kMailMenus), {.at = {0, 0}, .z = 3});
    m_button = buttons->add(button(read ? "youjian_shanchu.png" : "youjian_chakan.png",
                                   [this] {
                                       GameMailPanel* panel = GameMailPanel::getSingletonPtr();
                                       // Looked up again at the press, because the mail may have
                                       // been read or removed since the row was built.
                                       const MailInfo* shown = mailbox().getMailInfo(m_mailId);
                                       if (!panel || !shown)
                                           return;
                                       if (shown->isRead)
                                           panel->showDeleteMailDialog(m_mailId);
                                       else
                                           panel->_showMailDialog(m_mailId);
                                   }),
                            {.at = {522, 62}});
    // The guide points at the bottom row's button, so just that row registers itself.
    if (isBottom)
        guide().registerButton(kMailRowButton, m_button);
}

// A tap on the row outside its button opens the mail whether read or not; only the button of a
// read mail leads to deletion.
void MailItemLayer::activate()
{
    ScaleMenuItem::activate();
    if (GameMailPanel* panel = GameMailPanel::getSingletonPtr())
        panel->_showMailDialog(m_mailId);
}

GameMailPanel::GameMailPanel()
{
    loadAtlas("mail_panel.plist");
    add(nineSlice("renwu_shuomingkuang_001.png", {639, 521}), {.at = fromTopLeft(161, 42), .anchor = kTopLeft});
    Menu* closing = add(menu(priority::kMailMenus), {.at = {0, 0}, .z = 5});
    auto* close =
        closing->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = fromTopLeft(744, 5), .anchor = kTopLeft});
    guide().registerButton(kMailPanelClose, close);
    add(sprite("t_biaoti_001.png"), {.at = fromTopLeft(280, 3), .anchor = kTopLeft, .z = 1});
    add(sprite("youjian_name.png"), {.at = fromTopLeft(485, 28), .z = 2});
    m_scroll = add(create<ScrollView>(kListSize, ScrollDirection::Vertical, priority::kMailList),
                   {.at = fromTopLeft(178, 548), .z = 1});
    m_scroll->setIsHideInvisibleNodes(false);
    auto* bar = add(create<ScrollBar>(fromTopLeft(770, 65), 479), {.z = 2});
    bar->follow(m_scroll);

    observe(kMailListDirty, [this](bool dirty) { setScrollviewDirty(dirty); });
    observe(kMailRead, [this](int id) { readMail(id); });
    observe(kMailDeleted, [this](int id) { deleteMail(id); });
    observe(kHideMailPanel, [this] { HideMailPanel(); });
    observe(kShowMailPanel, [this](int page) { ShowMailPanel(page); });
}

void GameMailPanel::ShowMailPanel(int /*unused*/)
{
    open([this] {
        if (m_dirty)
            resetMailScrollView(true, false);
        // The guide points at the bottom mail, which a long list would keep out of sight.
        if (guide().isAt(GuideId::Mail) &&
            m_scroll->getContainer()->getContentSize().height > m_scroll->getViewSize().height)
            m_scroll->setContentOffset({0, 0});
    });
}

// Rebuilds all rows, the first mail at the top and the last at y 0. toTop wins over moveUp; with
// neither, the old offset stays.
void GameMailPanel::resetMailScrollView(bool toTop, bool moveUp)
{
    Node* container = m_scroll->getContainer();
    container->removeAllChildren();
    // The old menu went with the container's children, so m_rows must be replaced before anything
    // uses it. It is null until the first rebuild, which the other methods check.
    m_rows = container->add(create<ScrollMenu>(priority::kMailMenus), {.at = {0, 0}});
    const std::vector<const MailInfo*> mails = mailbox().getMailList();
    const auto n = static_cast<int>(mails.size());
    for (int i = 0; i < n; ++i)
        m_rows->add(create<MailItemLayer>(mails[i]->mailId, i == n - 1),
                    {.at = {0, static_cast<float>(n - 1 - i) * kRowHeight}, .anchor = kBottomLeft});
    m_scroll->setContentSize({kListSize.width, n * kRowHeight});
    // The offset that brings the first row to the view's top; it is positive when the rows are
    // fewer than fill the view.
    if (toTop)
        m_scroll->setContentOffset({0, kListSize.height - n * kRowHeight});
    else if (moveUp)
        m_scroll->setContentOffset(m_scroll->getContentOffset() + Point{0, kRowHeight});
    // Cleared only after the rebuild, so later openings reuse these rows until the list is marked
    // dirty again.
    m_dirty = false;
}

// Returns its own list of pointers, so callers can take rows out of the menu while walking it. The
// order comes from the positions, not from the order in which rows were added.
std::vector<MailItemLayer*> GameMailPanel::rowsFromTop() const
{
    std::vector<MailItemLayer*> rows;
    if (!m_rows)
        return rows;
    for (const auto& child : m_rows->getChildren())
        if (auto* row = dynamic_cast<MailItemLayer*>(child.get()))
            rows.push_back(row);
    std::ranges::sort(rows, [](const Node* a, const Node* b) { return a->getPosition().y > b->getPosition().y; });
    return rows;
}

// Moves a mail to the bottom in its read look. With A, B, C at 2h, h and 0, reading A lifts B to
// 2h and C to h, and a new A goes in at 0. The number of rows is unchanged, so content size and
// offset stay as they are.
void GameMailPanel::readMail(int mailId)
{
    if (!m_rows)
        return;
    bool found = false;
    for (MailItemLayer* row : rowsFromTop()) {
        if (found)
            row->setPosition(row->getPosition() + Point{0, kRowHeight});
        else if (row->getMailId() == mailId) {
            found = true;
            row->removeFromParent();
        }
    }
    if (!found)
        return;
    // Created anew to pick up the read art; as the bottom row it also becomes the guide's target.
    m_rows->add(create<MailItemLayer>(mailId, true), {.at = {0, 0}, .anchor = kBottomLeft});
}

// Positions count from the bottom, so the rows above the gap come down while those below stay.
// With A, B, C at 2h, h and 0, deleting B puts A at h, leaves C at 0 and shrinks the content to
// 2h.
void GameMailPanel::deleteMail(int mailId)
{
    if (!m_rows)
        return;
    bool found = false;
    std::vector<MailItemLayer*> before;
    for (MailItemLayer* row : rowsFromTop()) {
        if (row->getMailId() == mailId) {
            found = true;
            row->removeFromParent();
            break;
        }
        before.push_back(row);
    }
    // The rows above are moved only after this check, so an unknown id leaves the list untouched.
    if (!found)
        return;
    for (MailItemLayer* row : before)
        row->setPosition(row->getPosition() - Point{0, kRowHeight});
    const Size content = m_scroll->getContainer()->getContentSize();
    m_scroll->setContentSize({content.width, std::max(0.f, content.height - kRowHeight)});
    // The shorter content may leave the old offset out of range, so this has to follow the new
    // size.
    clampOffset();
}

void GameMailPanel::clampOffset()
{
    const float content = m_scroll->getContainer()->getContentSize().height;
    const float view = m_scroll->getViewSize().height;
    const Point offset = m_scroll->getContentOffset();
    // In a view 495 high, content of 600 allows offsets from -105 to 0. Content of 400 has nothing
    // to scroll and is fixed at 95, which keeps it at the top.
    if (content > view)
        m_scroll->setContentOffset({offset.x, std::clamp(offset.y, view - content, 0.f)});
    else
        m_scroll->setContentOffset({offset.x, view - content});
}

void GameMailPanel::_showMailDialog(int mailId)
{
    if (!mailbox().getMailInfo(mailId))
        return;
    add(create<MailDialog>(mailId), {.z = 9});
    guide().advance(kMailRowButton);
}

void GameMailPanel::showDeleteMailDialog(int mailId)
{
    // The id waits here for the answer; 0 means none is waiting. The confirm callback resets it,
    // so a repeated call sends nothing.
    m_waitingDeleteId = mailId;
    CGameMessageDlg* dialog = CGameMessageDlg::create(
        true,
        [this] {
            if (m_waitingDeleteId != 0)
                requestMailDeletion(m_waitingDeleteId);
            m_waitingDeleteId = 0;
        },
        this);
    dialog->ShowGameMessageDlg("%cffffff" + text("querenshanchugaiyoujian"), true);
}

void GameMailPanel::_exit()
{
    HideMailPanel();
    // Outside this guide step, closing the panel does nothing more than hide it.
    if (!guide().isAt(kMailPanelClose))
        return;
    if (rewards().dailyRewards()[0].state == GiftState::Ready) {
        guide().advance(kMailPanelClose);
    } else {
        guide().deactivateButton(kMailPanelClose);
        // Nothing to take today: on to the campaign building.
        guide().showNewbieGuidePanel(kMailCampaignBuilding);
    }
}

MailItemScrollView::MailItemScrollView() : Node(kViewSize)
{
    loadAtlas("mail_panel.plist");
    m_scroll = add(create<ScrollView>(kViewSize, ScrollDirection::Vertical, priority::kMailList), {.at = {0, 0}});
    reload();
}

// Drops and rebuilds all rows. m_rows holds plain pointers to the container's grandchildren, so it
// must be cleared together with them.
void MailItemScrollView::reload()
{
    Node* container = m_scroll->getContainer();
    container->removeAllChildren();
    m_rows.clear();
    auto* rows = container->add(create<ScrollMenu>(priority::kMailMenus), {.at = {0, 0}});
    const std::vector<const MailInfo*> mails = mailbox().getMailList();
    const auto n = static_cast<int>(mails.size());
    // The rows are wider than the view: they are drawn at the scale that fits them in.
    const float scale = kViewSize.width / MailItemLayer::kSize.width;
    for (int i = 0; i < n; ++i)
        m_rows.push_back(rows->add(create<MailItemLayer>(mails[static_cast<std::size_t>(i)]->mailId, false),
                                   {.at = {0, kBottomMargin + static_cast<float>(n - 1 - i) * kRowGap},
                                    .anchor = kBottomLeft,
                                    .scale = scale}));
    // The bottom margin counts only when there are rows; an empty mailbox has height 0.
    const float height = n > 0 ? kBottomMargin + n * kRowGap : 0;
    m_scroll->setContentSize({kViewSize.width, height});
    m_scroll->setContentOffset({0, kViewSize.height - height});
}

MailItemLayer* MailItemScrollView::findRow(int mailId) const
{
    // Id 0 stands for the first mail, which is the top row because m_rows keeps the mailbox's
    // order.
    if (mailId == 0)
        return m_rows.empty() ? nullptr : m_rows.front();
    const auto found = std::ranges::find(m_rows, mailId, &MailItemLayer::getMailId);
    return found == m_rows.end() ? nullptr : *found;
}

void MailItemScrollView::scrollToRow(int mailId)
{
    const MailItemLayer* row = findRow(mailId);
    if (!row)
        return;
    const float content = m_scroll->getContainer()->getContentSize().height;
    const float rowTop = row->getPosition().y + kRowGap;
    // Capped at 0 so that the clamp's lower bound cannot exceed its upper one.
    const float lowest = std::min(0.f, kViewSize.height - content);
    // Brings the row's top to the view's top as far as the list allows. With a view of 300 and
    // content of 500, a row top at 450 gives -150, while one at 100 would give 200 and is held at
    // 0.
    m_scroll->setContentOffset({0, std::clamp(kViewSize.height - rowTop, lowest, 0.f)});
}

void MailItemScrollView::greyReadRows()
{
    for (MailItemLayer* row : m_rows) {
        const MailInfo* mail = mailbox().getMailInfo(row->getMailId());
        // Sets white as well as grey, so a repeated call also clears an old tint. A mail no longer
        // in the mailbox counts as unread here.
        row->setColor(mail && mail->isRead ? kReadTint : kWhite);
    }
}

} // namespace wuxia
