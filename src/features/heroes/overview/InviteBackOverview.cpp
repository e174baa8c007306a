/*
 * Lists the dismissed heroes as cells that scroll sideways and lets the player call one back. A
 * cell's button asks inviteBackAction what is possible, then sends the request, offers to buy a
 * place or points to the heroes tab. With a request the page keeps the button's position in
 * m_starStart, and the kInviteBackStars notice later flies a star from there. The table polls the
 * number of dismissed heroes while it is shown, and the page derives its two arrows from the
 * table's scroll offset.
 */
#include "features/heroes/overview/InviteBackOverview.h"

#include "base/Format.h"
#include "config/CharacterManager.h"
#include "config/LimitTables.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "features/heroes/HeroMessages.h"
#include "features/heroes/overview/AllHeroLayer.h"
#include "features/heroes/overview/HeroInfoLayer.h"
#include "features/heroes/overview/HeroOverviewRules.h"
#include "features/items/overview/PartyLabel.h"
#include "protocol/messages/Heroes.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/effects/FlyStar.h"

namespace wuxia {
namespace {

constexpr int kHeadPriority = 0;
constexpr int kStarZ = 7;
constexpr int kDialogZ = 9;

int firedCount()
{
    return static_cast<int>(heroes().GetFiredHeros().size());
}

} // namespace

// --- the head

HeroHeadClickLayer::HeroHeadClickLayer()
{
    m_head = add(sprite(), {.z = 3, .tag = 1});
    m_head->add(sprite("shilianzhen_xianshianniu_001.png"), {.at = {70, 70}, .z = -1});
    setTouchPriority(kHeadPriority);
    // The head does not keep touches to itself, so a drag that begins on it can reach the table as
    // well.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void HeroHeadClickLayer::setHeroId(int heroId)
{
    m_heroId = heroId;
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(heroId);
    m_head->setPicture(model ? model->headPicture : "");
}

bool HeroHeadClickLayer::onTouchBegan(const Touch& touch)
{
    m_isTap = isShown() && m_head->getWorldBounds().contains(touch.location);
    return m_isTap;
}

void HeroHeadClickLayer::onTouchMoved(const Touch& touch)
{
    if (strayedFromTap(touch.start, touch.location))
        m_isTap = false;
}

void HeroHeadClickLayer::onTouchEnded(const Touch&)
{
    // A drag has cleared m_isTap by now, and the exchange leaves it false for the next touch. A
    // head that was given no hero has id 0 and opens nothing.
    if (std::exchange(m_isTap, false) && m_heroId > 0)
        showHeroInfoLayer(m_heroId, GetCurScenePanel());
}

// --- a page

void InviteBackOverviewCell::onCreateViewCell(int index)
{
    const Point c = middle(), b = corner();
    auto* buttons = add(menu(priority::kSectBadge), {.z = 4});
    m_button = buttons->add(captionButton("t_anniu_047.png",
                                          {.key = "guidui", .size = 20, .color = kPaleText, .offset = {0, 2}},
                                          [this] { _inviteBack(); }),
                            {.at = {c.x, b.y - 442}});
    m_head = add(create<HeroHeadClickLayer>(), {.at = {c.x, b.y - 230}, .z = 2});
    HeroInfoBaseCell::onCreateViewCell(index);
}

void InviteBackOverviewCell::onUpdateViewCell(int index)
{
    HeroInfoBaseCell::onUpdateViewCell(index);
    if (m_head)
        m_head->setHeroId(heroId());
}

void InviteBackOverviewCell::_inviteBack()
{
    const AttributeLimitConfigData& limits = AttributeLimitConfig::instance()->record();
    const int active = static_cast<int>(heroes().GetActiveHeros().size());
    // With 8 places owned and a final limit of 12, 7 active heroes lead to Send, 8 to OfferPlace
    // and 12 to TeamFull.
    switch (inviteBackAction(active, user().heroLimit, limits.FinalMaxHeroNum)) {
    case InviteBack::Send:
        sendAndLock(msg::InviteBackHero{.heroId = heroId()});
        // Kept in world coordinates, because the page draws the star and not this cell;
        // runStarEffect turns them into the page's own.
        if (InviteBackOverview* page = InviteBackOverview::getSingletonPtr())
            page->setTempEffectStartPos(m_button->getWorldPosition());
        return;
    case InviteBack::OfferPlace: {
        const std::int64_t price = heroes().heroPlacePrice();
        // Confirming buys the place and sends no invitation from here.
        askToConfirmIn(InviteBackOverview::getSingletonPtr(), kDialogZ,
                       {.text = {{text("buy_hero_max_3"), kPlainText},
                                 {text("buy_hero_max_1"), kPlainText},
                                 {std::to_string(price), kValueText},
                                 {text("buy_hero_max_2"), kPlainText}},
                        .onConfirm = [] { heroes().buyHeroPlace(); }});
        return;
    }
    case InviteBack::TeamFull:
        askToConfirmIn(OverviewPanel::getSingletonPtr(), kDialogZ,
                       {.text = {{text("dangqianduiwuweizhiyiman"), kPlainText},
                                 {Strprintf("%d/%d", limits.FinalMaxHeroNum, limits.FinalMaxHeroNum), kLackText},
                                 {text("qingrangxiakelidui2"), kPlainText}},
                        .onConfirm = [] {
                            // Looked up again on confirmation, as the window may have gone while
                            // the dialog stood open.
                            if (OverviewPanel* window = OverviewPanel::getSingletonPtr())
                                window->selectItem(static_cast<int>(OverviewPanelItem::Heroes));
                        }});
        return;
    }
}

// --- the table

InviteBackOverviewTable::InviteBackOverviewTable()
{
    init({.view = kView,
          .cell = kCell,
          .direction = ScrollDirection::Horizontal,
          .count = firedCount(),
          .priority = overviewPriority::kTable,
          .swallows = false,
          .makeCell = [] { return create<InviteBackOverviewCell>(); }});
    Node* container = getTableView()->getContainer();
    // These frames lie in the scrolled container behind the cells, so with fewer than three heroes
    // the empty places still show a ground.
    for (int frame = 0; frame < kLeastFrames; ++frame)
        container->add(sprite("under_zhujuedi_01.png"),
                       {.at = {2 + kCell.width * static_cast<float>(frame), 0}, .anchor = kBottomLeft, .z = -1});
    keepFrames();
    scheduleUpdate();
}

// Keeps the container between three frames and the width of the cells: one hero gives 1095 instead
// of 365, five give at most 1825. The max() holds the upper bound at or above the lower one, which
// std::clamp requires.
void InviteBackOverviewTable::keepFrames()
{
    CTableViewControl* table = getTableView();
    const int count = getCellCount();
    const float least = kCell.width * kLeastFrames;
    const float most = kCell.width * static_cast<float>(std::max(count, kLeastFrames));
    const float width = std::clamp(table->getContainer()->getWidth(), least, most);
    table->setContentSize({width, kView.height});
    // After the list has shrunk, the old offset may lie past the end; at width 1095 the furthest
    // allowed is -173.
    if (table->getContentOffset().x < -(width - kView.width))
        table->setContentOffset({-(width - kView.width), 0});
}

void InviteBackOverviewTable::update(float)
{
    // A new number of cells may change the container's width, so the bounds of keepFrames are
    // applied again.
    if (isShown() && SetTableViewCellNum(firedCount(), true))
        keepFrames();
}

// --- the page

InviteBackOverview::InviteBackOverview() : OverviewBaseLayer(false)
{
    m_list = add(create<InviteBackOverviewTable>(), {.at = fromTopLeft(16, 557)});
    // The list takes no touches until showPanel; hidePanel turns them off again, so a hidden list
    // cannot be dragged.
    m_list->getTableView()->setTouchEnabled(false);
    rightArrow()->setX(fromTopLeft(900, 0).x);
    observe(kInviteBackStars, [this] { runStarEffect(); });
    scheduleUpdate();
}

void InviteBackOverview::showPanel()
{
    OverviewBaseLayer::showPanel();
    m_list->getTableView()->setTouchEnabled(true);
}

void InviteBackOverview::hidePanel()
{
    OverviewBaseLayer::hidePanel();
    m_list->getTableView()->setTouchEnabled(false);
}

void InviteBackOverview::update(float dt)
{
    OverviewBaseLayer::update(dt);
    if (!isShown())
        return;
    const CTableViewControl* table = m_list->getTableView();
    const float x = table->getContentOffset().x;
    // One unit of slack hides an arrow at its end of the list: at width 1095 the right one shows
    // while the offset has not gone beyond -172.
    leftArrow()->setVisible(x <= -1);
    rightArrow()->setVisible(-x <= table->getContainer()->getWidth() - InviteBackOverviewTable::kView.width - 1);
}

void InviteBackOverview::runStarEffect()
{
    add(create<FlyOneStar>(toLocal(m_starStart), fromTopLeft(275, 35)), {.z = kStarZ});
}

} // namespace wuxia
