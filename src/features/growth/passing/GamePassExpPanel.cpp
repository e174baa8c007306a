/*
 * Runs the window in which a sender and a receiver are paged to and a mode of passing is chosen.
 * The pages of the two tables are the source of the selection: update reads them on each tick,
 * stores the hero ids and renews the receivers, buttons and counters when something changed. A
 * mode button opens ExpSendDialog, which writes its preview back through setReceiverAddInfo. When
 * the passing is announced, the animation plays with that stored preview. The sender must be
 * settled before the receivers are listed, because their list depends on it.
 */
#include "features/growth/passing/GamePassExpPanel.h"

#include "data/ResourceData.h"
#include "data/goods/Currency.h"
#include "data/heroes/HeroManager.h"
#include "features/growth/passing/ExpSendDialog.h"
#include "features/growth/passing/PassExpAnimationLayer.h"
#include "features/growth/passing/PassExpParts.h"
#include "features/heroes/HeroMessages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/utilUi.h"
#include "widgets/HeroModelNode.h"

#include <algorithm>

namespace wuxia {

using namespace act;
namespace {

// The window, its tables and its menu get three different numbers in a row, so that their order
// for touches stays fixed when the window's own number changes.
constexpr int kTablePriority = GamePassExpPanel::kTraits.touchPriority - 1;
constexpr int kMenuPriority = GamePassExpPanel::kTraits.touchPriority - 2;
constexpr Size kPage{180, 282};
constexpr int kAnimationTag = 9;
constexpr std::array<std::string_view, 3> kRefusals{"can_not_send_exp_1", "can_not_send_exp_2", "can_not_send_exp_3"};

// Wraps pages past the end: with ids 7, 9, 12, page 4 gives 9. A negative page counts as 0, and an
// empty list gives 0, which the callers treat as no hero.
int heroOnPage(const std::vector<int>& ids, int page)
{
    return ids.empty() ? 0 : ids[static_cast<std::size_t>(std::max(page, 0)) % ids.size()];
}

// A hero missing from the list gives page 0, so the selection falls back to the first entry.
int pageOf(const std::vector<int>& ids, int heroId)
{
    const auto at = std::ranges::find(ids, heroId);
    return at == ids.end() ? 0 : static_cast<int>(at - ids.begin());
}

int pageIndex(const CTableViewLayer* table)
{
    return table && table->getPageView() ? table->getPageView()->GetPageIndex() : 0;
}

// Wraps the page just as heroOnPage does, so page 4 of 3 reads "2/3". The empty case is answered
// first because the remainder by 0 is undefined.
std::string counter(int page, std::size_t count)
{
    return count == 0 ? std::string("0/0") : Strprintf("%d/%d", page % static_cast<int>(count) + 1, count);
}

// Both arrows hang under one group, so a single setVisible switches the pair. They move apart and
// back in step, and each loop adds up to zero, so they do not drift.
Node* swayingArrows(Node* parent, Point left, Point right, int tag)
{
    Node* pair = parent->add(group(), {.z = 5, .tag = tag});
    auto* first = pair->add(sprite("t_jiantou_003.png"), {.at = left});
    first->setFlipX(true);
    first->run(forever(sequence(moveBy(0.5f, {-10, 0}), moveBy(0.5f, {10, 0}))));
    pair->add(sprite("t_jiantou_003.png"), {.at = right})
        ->run(forever(sequence(moveBy(0.5f, {10, 0}), moveBy(0.5f, {-10, 0}))));
    return pair;
}

Node* placeholder(Node* parent, Point at, int tag)
{
    Node* stand = parent->add(group(), {.at = at, .z = 3, .tag = tag});
    stand->add(sprite("kezhan_dizuo_001.png"), {.at = {0, 0}});
    stand->add(sprite("chuangong_wenzi_zanwuxiake.png"), {.at = {0, 120}})->run(bob(0.8f, {0, 8}));
    return stand;
}

} // namespace

// Creates the nodes once and leaves the filling to onUpdateViewCell, so a new cell and a reused
// one get their content the same way.
void ExpHeroCell::onCreateViewCell(int index)
{
    m_name = add(label("", 20), {.at = {87, 267}, .tag = 1});
    add(label(text("dengji"), 20), {.at = {63, 242}});
    m_level = add(label("", 20, ResourceData::GetColorByQua(5)), {.at = {90, 242}, .anchor = kLeft, .tag = 2});
    add(label(text("xuanjie"), 20), {.at = {63, 217}});
    m_figure = add(create<HeroModelNode>(), {.at = {90, 52}, .tag = 4});
    m_figure->setIgnoreHeroClick(true);
    onUpdateViewCell(index);
}

void ExpHeroCell::onUpdateViewCell(int index)
{
    const int heroId = heroOnPage(heroIds(), index);
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    // Without a hero the cell keeps what it showed before. The check on m_name covers an update
    // that comes before the nodes exist.
    if (!hero || !m_name)
        return;
    passExp::showHero(*this, heroId, *hero, *m_name, *m_level, m_rank, {117, 217}, *m_figure);
    // The figure takes its visibility from the window, so a cell that is filled while the window
    // is hidden keeps its figure hidden too.
    if (const GamePassExpPanel* window = GamePassExpPanel::getSingletonPtr())
        setHeroVisible(window->isVisible());
}

void ExpHeroCell::setHeroVisible(bool visible)
{
    if (m_figure)
        m_figure->setHeroVisible(visible);
}

std::vector<int> ExpSenderCell::heroIds() const
{
    return passExp::senders(false);
}

std::vector<int> ExpReceiverCell::heroIds() const
{
    // The list depends on the sender stored in the window, so m_senderId must be set before this
    // table is created or refreshed. Without a window, 0 stands in for the sender.
    const GamePassExpPanel* window = GamePassExpPanel::getSingletonPtr();
    return passExp::receivers(window ? window->getCurrentSenderId() : 0, false);
}

ExpSenderTable::ExpSenderTable(int count)
{
    // The cell is as large as the view, so each page shows exactly one hero.
    init({.view = kPage, .cell = kPage, .count = count, .priority = kTablePriority, .paged = true, .makeCell = [] {
              return create<ExpSenderCell>();
          }});
}

ExpReceiverTable::ExpReceiverTable(int count)
{
    init({.view = kPage, .cell = kPage, .count = count, .priority = kTablePriority, .paged = true, .makeCell = [] {
              return create<ExpReceiverCell>();
          }});
}

GamePassExpPanel::GamePassExpPanel()
{
    loadAtlas("passExp_panel.plist");
    add(nineSlice("t_zhutikuang_001.png", {960, 576}), {.at = screenCenter(), .z = -1});
    // This frame lies at 6, above the cards and arrows at 3 to 5; the dialog and the animation are
    // added at 9 to lie above it.
    add(nineSlice("t_zhutikuang_007.png", {960, 576}, {48, 48, 4, 4}), {.at = screenCenter(), .z = 6});
    Node* title = add(sprite("t_zhubiaoti_002.png"), {.at = fromTopLeft(399, 10), .anchor = kTopLeft});
    title->add(sprite("chuangong_wenzi_xiakechuangong.png"), {.at = centerOf(title)});
    Menu* buttons = add(menu(kMenuPriority), {.at = {0, 0}, .z = 3});
    buttons->add(button("t_guanbi_001.png", [this] { _exit(); }), {.at = fromTopLeft(952, 8), .anchor = kTopRight});

    add(nineSlice("t_zhutikuang_002.png", {913, 484}), {.at = fromTopLeft(23, 75), .anchor = kTopLeft});
    add(nineSlice("t_zhutikuang_003.png", {678, 456}), {.at = fromTopLeft(38, 91), .anchor = kTopLeft});
    add(nineSlice("t_zhutikuang_003.png", {191, 456}), {.at = fromTopLeft(729, 91), .anchor = kTopLeft});
    add(sprite("t_jiantou_004.png"), {.at = fromTopLeft(344, 260), .z = 3});
    m_senderArrows = swayingArrows(this, fromTopLeft(70, 260), fromTopLeft(300, 260), 6);
    m_receiverArrows = swayingArrows(this, fromTopLeft(450, 260), fromTopLeft(680, 260), 4);
    add(sprite("chuangong_wenzi_chuangongzhe.png"), {.at = fromTopLeft(180, 413), .z = 3});
    add(sprite("chuangong_wenzi_shougongzhe.png"), {.at = fromTopLeft(563, 413), .z = 3});
    m_senderPlaceholder = placeholder(this, fromTopLeft(183, 345), 5);
    m_receiverPlaceholder = placeholder(this, fromTopLeft(560, 345), 3);
    add(sprite("t_fengexian_002.png"), {.at = fromTopLeft(385, 448), .rotation = 90});
    add(label(text("chuangongjieshao") + " :", 20, kPlainText), {.at = fromTopLeft(50, 469), .anchor = kLeft});
    add(boxLabel(text("passExp_prompt"), 18, kPlainText, {550, 90}), {.at = fromTopLeft(149, 458), .anchor = kTopLeft});
    m_senderCounter = add(label("0/0", 20), {.at = fromTopLeft(267, 413), .tag = 7});
    m_receiverCounter = add(label("0/0", 20), {.at = fromTopLeft(643, 413), .tag = 8});

    constexpr std::array<std::string_view, 3> kModePictures{
        "chuangong_putongchuangong_001.png", "chuangong_gaojichuangong_001.png", "chuangong_zhizunchuangong_001.png"};
    constexpr std::array<float, 3> kModeDown{148, 290, 430};
    for (int mode = 1; mode <= 3; ++mode) {
        // Modes count from 1, the arrays from 0; modeButton makes the same shift.
        const auto at = static_cast<std::size_t>(mode - 1);
        m_modes[at] = buttons->add(button(kModePictures[at], [this, mode] { pass(mode); }),
                                   {.at = fromTopLeft(825, kModeDown[at])});
    }
    const PassMode normal = passExp::modeRates(1);
    const PassMode high = passExp::modeRates(2);
    const PassMode super = passExp::modeRates(3);
    // The first mode shows a fixed caption in place of a price, while the other two print the cost
    // from their rates.
    add(label(text("mianfei"), 18), {.at = fromTopLeft(825, 197), .z = 1});
    add(label(Strprintf("%d%%%s", normal.expRate / 100, text("jingyan")), 18, ResourceData::GetColorByQua(1)),
        {.at = fromTopLeft(825, 219), .z = 1});
    const std::string ingot = smallIconWithPureNumType(PureNumType::Ingots);
    add(sprite(ingot), {.at = fromTopLeft(807, 345), .z = 1});
    add(label(std::to_string(high.cost), 18), {.at = fromTopLeft(828, 345), .anchor = kLeft, .z = 1});
    add(label(Strprintf("%d%%%s %d%%%s", high.expRate / 100, text("jingyan"), high.rankRate / 100, text("xuanjie")), 18,
              ResourceData::GetColorByQua(4)),
        {.at = fromTopLeft(825, 367), .z = 1});
    add(sprite(ingot), {.at = fromTopLeft(807, 498), .z = 1});
    add(label(std::to_string(super.cost), 18), {.at = fromTopLeft(828, 498), .anchor = kLeft, .z = 1});
    add(label(Strprintf("%d%%%s %d%%%s", super.expRate / 100, text("jingyan"), super.rankRate / 100, text("xuanjie")),
              18, ResourceData::GetColorByQua(5)),
        {.at = fromTopLeft(825, 520), .z = 1});

    // A passing can also be announced while this window is hidden; its animation is skipped then.
    observe(kExperiencePassed, [this] {
        if (isVisible())
            sendExpCallback();
    });
    // Only marks the window. The next update does the work, so several notices within one tick
    // cost a single refresh.
    observe(kPassExpInfoDirty, [this] { setDirty(); });
}

GamePassExpPanel::~GamePassExpPanel() = default;

void GamePassExpPanel::ShowPassExpPanel(int heroId)
{
    open([this, heroId] {
        // Tables and animation from an earlier opening go first, or they would stay beneath the
        // new ones.
        removeTables();
        const std::vector<int> senders = passExp::senders(false);
        m_senders = add(create<ExpSenderTable>(static_cast<int>(senders.size())),
                        {.at = fromTopLeft(93, 395), .z = 3, .tag = kSenderTableTag});
        if (CTableViewPage* pages = m_senders->getPageView())
            pages->SetPageIndex(pageOf(senders, heroId), false);
        // Read back from the page instead of taken from heroId: a hero who cannot send leaves the
        // table on its first page, and the id must match what is shown.
        m_senderId = heroOnPage(senders, pageIndex(m_senders));
        const std::vector<int> receivers = passExp::receivers(m_senderId, false);
        m_receivers = add(create<ExpReceiverTable>(static_cast<int>(receivers.size())),
                          {.at = fromTopLeft(470, 395), .z = 3, .tag = kReceiverTableTag});
        m_receiverId = heroOnPage(receivers, 0);
        // Playing the animation hides the cards, so each opening shows them again.
        setCellHeroVisible(true);
        // The ids were set just above, so update would see no change; the flag makes it fill the
        // buttons and counters. The direct call does this at once instead of on the next tick.
        m_dirty = true;
        scheduleUpdate();
        update(0);
    });
}

void GamePassExpPanel::removeTables()
{
    if (Node* animation = findChild(kAnimationTag))
        animation->removeFromParent();
    for (CTableViewLayer* table :
         {static_cast<CTableViewLayer*>(m_senders), static_cast<CTableViewLayer*>(m_receivers)})
        if (table)
            table->removeFromParent();
    // The pointers do not own the tables and would dangle after the removal. Null also makes
    // update return early.
    m_senders = nullptr;
    m_receivers = nullptr;
}

void GamePassExpPanel::HidePassExpPanel()
{
    unscheduleUpdate();
    removeTables();
    close();
}

std::int64_t GamePassExpPanel::getTotalExp(int heroId)
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    return hero ? passExp::totalOf(*hero) : 0;
}

bool GamePassExpPanel::canSendIn(int mode, int sender, int receiver) const
{
    const HeroInfo* from = heroes().GetHeroByID(sender);
    const HeroInfo* to = heroes().GetHeroByID(receiver);
    // An id of 0 or an unknown hero counts as unable to pass, which greys the mode buttons when
    // either list is empty.
    if (!from || !to)
        return false;
    return canSend(mode, passExp::modeRates(mode), passExp::totalOf(*from), passExp::totalOf(*to), from->xuanRank,
                   to->xuanRank);
}

void GamePassExpPanel::_setMitGray(MenuItemScale* item, bool gray)
{
    // The item and both of its images are treated one by one, and a missing image is skipped. The
    // item itself must not be null.
    for (Node* image : {static_cast<Node*>(item), item->getNormalImage(), item->getSelectedImage()})
        if (image)
            utilUi::setNodeGrayScale(image, gray);
}

// While the cards are shown, a filled list gets the arrows and an empty one the placeholder. While
// they are hidden for the animation, the placeholder stays away and the arrows show, whatever the
// list holds.
void GamePassExpPanel::showSides(Node* placeholder, Node* arrows, bool any) const
{
    placeholder->setVisible(!any && m_cardsVisible);
    arrows->setVisible(any || !m_cardsVisible);
}

void GamePassExpPanel::update(float /*dt*/)
{
    if (!m_senders || !m_receivers)
        return;
    const std::vector<int> senders = passExp::senders(false);
    const int sender = heroOnPage(senders, pageIndex(m_senders));
    // exchange stores the new id and returns the old one, so the comparison tells whether the
    // sender was changed by paging or by a new list.
    bool changed = std::exchange(m_senderId, sender) != sender;
    showSides(m_senderPlaceholder, m_senderArrows, !senders.empty());
    if (m_senders->getCellCount() != static_cast<int>(senders.size()))
        m_senders->refresh(static_cast<int>(senders.size()));

    const std::vector<int> receivers = passExp::receivers(m_senderId, false);
    // A new sender brings other receivers, so the table is refilled and turned back to the
    // previous receiver, or to the first page if that hero is no longer listed. A change in the
    // receivers alone is not noticed here and needs setDirty.
    if (changed || m_dirty) {
        m_receivers->refresh(static_cast<int>(receivers.size()), false);
        if (CTableViewPage* pages = m_receivers->getPageView())
            pages->SetPageIndex(pageOf(receivers, m_receiverId), false);
    }
    showSides(m_receiverPlaceholder, m_receiverArrows, !receivers.empty());
    const int receiver = heroOnPage(receivers, pageIndex(m_receivers));
    // Keeps an earlier change of sender in the result, since the buttons depend on both heroes.
    changed = std::exchange(m_receiverId, receiver) != receiver || changed;

    if (changed || m_dirty) {
        for (int mode = 1; mode <= 3; ++mode)
            _setMitGray(modeButton(mode), !canSendIn(mode, m_senderId, m_receiverId));
        m_senderCounter->setText(senderCounter());
        m_receiverCounter->setText(receiverCounter());
    }
    // Cleared last, because both blocks above read it.
    m_dirty = false;
}

std::string GamePassExpPanel::senderCounter() const
{
    return counter(pageIndex(m_senders), passExp::senders(false).size());
}

std::string GamePassExpPanel::receiverCounter() const
{
    return counter(pageIndex(m_receivers), passExp::receivers(m_senderId, false).size());
}

// Only the tables react at once; the placeholders and arrows follow m_cardsVisible on the next
// update.
void GamePassExpPanel::setCellHeroVisible(bool visible)
{
    m_cardsVisible = visible;
    for (CTableViewLayer* table :
         {static_cast<CTableViewLayer*>(m_senders), static_cast<CTableViewLayer*>(m_receivers)})
        if (table)
            table->setVisible(visible);
}

void GamePassExpPanel::refreshSenderHeros()
{
    if (!m_senders)
        return;
    // Refreshes even when the number of senders is unchanged, whereas update compares only the
    // count and would miss a change within the heroes.
    m_senders->refresh(static_cast<int>(passExp::senders(false).size()));
    m_senders->UpdateCellUsed();
}

void GamePassExpPanel::pass(int mode)
{
    if (!m_receiverId)
        return;
    // Applies the same test that greys the buttons, so a mode that does not fit is answered with
    // its own refusal text and no dialog opens.
    if (!canSendIn(mode, m_senderId, m_receiverId))
        return showMessage(kRefusals[static_cast<std::size_t>(mode - 1)]);
    if (const HeroInfo* receiver = heroes().GetHeroByID(m_receiverId))
        m_receiverLevel = receiver->level;
    // The dialog's constructor already stores its preview in m_added, replacing the one from an
    // earlier dialog.
    add(create<ExpSendDialog>(m_senderId, m_receiverId, mode), {.z = 9});
}

void GamePassExpPanel::_runSendExpEffect()
{
    setCellHeroVisible(false);
    // The tag keeps the animation single: a second passing replaces one that is still playing, and
    // removeTables finds it by the same tag.
    if (Node* previous = findChild(kAnimationTag))
        previous->removeFromParent();
    auto* animation = add(create<PassExpAnimationLayer>(m_senderId, m_receiverId), {.z = 9, .tag = kAnimationTag});
    // m_added comes from the dialog opened last, so the gains shown are those previewed before
    // sending.
    animation->setVecHeroAtrInfo(passExp::gainsFor(m_added));
}

} // namespace wuxia
