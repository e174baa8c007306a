/*
 * Builds a scrolling column of platforms, one per floor, and moves three markers over it: the
 * strongest hero, a statue and a roadblock. Both clickPingtai and baoxiangToPingtai end in
 * selectFloor, which scrolls to the floor, fetches or announces its fights and moves the hero
 * there. updateStatue, updateText and updateLuzhang draw the progress from m_highest; of these
 * only updateStatue reads it afresh from the tower state, while update does so on each tick.
 * update also clamps the scroll, so the view stops near the next floor to conquer.
 */
#include "features/tower/GameShilianScrollView.h"

#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "features/tower/TowerGuideSteps.h"
#include "features/tower/TowerMessages.h"
#include "features/tower/TowerRules.h"
#include "protocol/messages/Tower.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/views/ScrollMenu.h"

#include <algorithm>

namespace wuxia {
namespace {

// Tags of the nodes placed on a platform. They stay clear of the platforms' own tags, which are
// the floor numbers from 1 up to kFloors.
constexpr int kNumberFrameTag = 1003, kDigitsTag = 999, kFloorSignTag = 998, kRoadblockTag = 1001, kStatueTag = 997;
/// The limit platform stands this far below the top of the view.
constexpr float kTopMargin = 160;

const TowerState& tower()
{
    return user().tower;
}

} // namespace

GameShilianScrollView::GameShilianScrollView(int touchPriority)
    : ScrollView(kViewSize, ScrollDirection::Vertical, touchPriority), m_heroHolder(create<Node>()),
      m_platforms(create<ScrollMenu>(touchPriority + 1)), m_roadblock(sprite("slz_weitiaozhan_01.png")),
      m_statue(sprite())
{
    m_roadblock->setPosition({80, 135});
    m_roadblock->setTag(kRoadblockTag);
    m_statue->setPosition({77, 105});
    m_statue->setTag(kStatueTag);

    auto* content = create<Layer>();
    content->setContentSize({kViewSize.width, kFloorHeight * towerRules::kFloors});
    setContainer(content);
    content->add(m_platforms, {.at = {0, 0}});
    content->add(m_heroHolder, {.z = 5});
    guide().registerButton(kTowerHeroOnFloor, m_heroHolder, {0, 15});

    // Must be read before the loop, because createCell enables each platform by comparing its
    // floor with m_highest.
    m_highest = tower().highestFloor;
    for (int floor = 1; floor <= towerRules::kFloors; ++floor)
        m_platforms->add(createCell(floor));

    // Without a valid current floor, or with no win today, the tower opens at floor 1.
    m_current = tower().currentFloor < 1 || tower().wonToday.empty() ? 1 : tower().currentFloor;
    m_selectedTag = m_current;
    bringIntoView(m_current);
    updateHeroModel(m_current);
    scheduleUpdate();
}

GameShilianScrollView::~GameShilianScrollView() = default;

void GameShilianScrollView::onExit()
{
    unscheduleUpdate();
    ScrollView::onExit();
}

// Odd floors stand at x 113 and even ones at 270, which makes the zigzag. The floor number becomes
// the item's tag, and platform() finds the item by it.
Node* GameShilianScrollView::createCell(int floor)
{
    // The callback looks the platform up by floor when it is clicked, since the item does not
    // exist yet while the lambda is being built.
    auto* item = button("jjc_taizi_01.png", [this, floor] { clickPingtai(platform(floor)); });
    item->setTag(floor);
    item->setPosition({floor % 2 == 1 ? 113.f : 270.f, platformY(floor)});
    if (floor % 2 == 0)
        item->add(mirroredSprite("slz_taijie_01.png"), {.at = {4, 20}, .z = -1});
    auto* frame =
        item->add(nineSlice("zhujiemian_ziyuandikuang_001.png", {102, 43}), {.at = {76, 50}, .tag = kNumberFrameTag});
    // Stays hidden, with empty digits, until updateText reaches this floor.
    frame->setVisible(false);
    frame->add(digitLabel("", "slz_shuzhi_01.png", {29, 30}, '1'), {.anchor = kLeft, .tag = kDigitsTag, .scale = 0.7f});
    frame->add(sprite("slz_cen_01.png"), {.anchor = kLeft, .tag = kFloorSignTag, .scale = 0.9f});
    item->setEnabled(towerRules::isFloorOpen(floor, m_highest));
    return item;
}

Node* GameShilianScrollView::platform(int floor) const
{
    return m_platforms->findChild<Node>(floor);
}

void GameShilianScrollView::bringIntoView(int floor)
{
    setContentOffset({0, towerRules::offsetToShow(platformY(floor), kViewSize.height)});
}

// The floor is stored before sendUpdateData, which may send its notification within this very
// call, so getCurrentLevel already gives the new floor by then.
void GameShilianScrollView::selectFloor(int floor)
{
    m_selectedTag = floor;
    m_current = floor;
    bringIntoView(floor);
    sendUpdateData(floor);
    updateHeroModel(floor);
}

void GameShilianScrollView::clickPingtai(Node* touched)
{
    if (!touched)
        return;
    guide().advance(kTowerHeroOnFloor);
    // The platform's floor follows from its height.
    const int y = static_cast<int>(touched->getPosition().y);
    // Inverts platformY by integer division, so 21 may be anything up to the base height of 35.
    // Floor 1 at 35 gives 14 / 163 + 1 = 1, floor 2 at 198 gives 177 / 163 + 1 = 2. A change of
    // platformY or kFloorHeight must keep this true.
    selectFloor(y == 21 ? 1 : (y - 21) / static_cast<int>(kFloorHeight) + 1);
}

void GameShilianScrollView::baoxiangToPingtai(int floor)
{
    const Node* target = platform(floor);
    if (!target)
        return;
    // Takes off the base height of platformY, which leaves a multiple of kFloorHeight: floor 3
    // stands at 361, so 326 / 163 + 1 = 3.
    const int y = static_cast<int>(target->getPosition().y) - 35;
    selectFloor(y == 0 ? 1 : y / static_cast<int>(kFloorHeight) + 1);
}

void GameShilianScrollView::sendUpdateData(int floor)
{
    const TowerConfigData* row = TowerConfig::instance()->floorToShow(floor);
    if (!row)
        return;
    // A single unknown fight is enough to ask for the whole floor, and the loop ends there, so at
    // most one request goes out. Ids of zero or less are skipped as empty gates.
    for (const int id : row->gates)
        if (id > 0 && !tower().chests.contains(id))
            return sendAndLock(msg::TowerFloorInfo{floor});
    notify(kTowerFightsChanged);
}

void GameShilianScrollView::updateHeroModel(int floor)
{
    // Cleared first, so the holder stays empty when there is no formation or no hero in it.
    m_heroHolder->removeAllChildren();
    const HoldMethodInfo* method = methods().GetCurMethod();
    if (!method)
        return;
    const HeroInfo* strongest = nullptr;
    for (const int id : method->positions)
        if (const HeroInfo* hero = id ? heroes().GetHeroByID(id) : nullptr)
            if (!strongest || hero->getFightNum() > strongest->getFightNum())
                strongest = hero;
    if (!strongest)
        return;
    if (const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(strongest->heroId)) {
        auto* figure = m_heroHolder->add(sprite(), {.z = 4});
        loopAnimation(figure, model->standFile);
        figure->setAnchor({0.5f, model->standRatio});
    }
    m_heroHolder->add(playOnce("texiao/ui/tx_kezhanshuaxin/tx_kezhanshuaxin.ani"), {.at = {0, 60}, .z = 4});
    if (const Node* target = platform(floor))
        m_heroHolder->setPosition(target->getPosition() + Point{0, 15});
}

void GameShilianScrollView::updateStatue()
{
    m_highest = tower().highestFloor;
    // With the last floor conquered there is no next one, so the statue is not moved any more.
    if (m_highest >= towerRules::kFloors) {
        if (auto* item = dynamic_cast<MenuItem*>(platform(towerRules::kFloors)))
            item->setEnabled(true);
        return;
    }
    for (int floor = 1; floor <= m_highest + 1; ++floor)
        if (auto* item = dynamic_cast<MenuItem*>(platform(floor)))
            item->setEnabled(true);
    Node* next = platform(m_highest + 1);
    // Runs only when the next floor has changed; otherwise the statue keeps its place and its
    // animation is not restarted. The Ref member keeps it alive between the two parents.
    if (next && m_statue->getParent() != next) {
        m_statue->removeFromParent(false);
        next->add(m_statue.get(), {.z = 2});
        loopAnimation(m_statue.get(), "cjtexio/tx_zhantai/tx_zhantai.ani");
    }
}

void GameShilianScrollView::updateText()
{
    // Numbers the conquered floors and the next one, without running past the top: 5 conquered
    // floors show 1 to 6, all 36 show 1 to 36.
    const int last = std::min(m_highest + 1, towerRules::kFloors);
    for (int floor = 1; floor <= last; ++floor) {
        Node* frame = platform(floor) ? platform(floor)->findChild<Node>(kNumberFrameTag) : nullptr;
        if (!frame)
            continue;
        frame->setVisible(true);
        auto* digits = frame->findChild<DigitLabel>(kDigitsTag);
        auto* sign = frame->findChild<Node>(kFloorSignTag);
        digits->setText(towerRules::floorNumeral(floor));
        const float middle = frame->getHeight() / 2;
        // Numerals from floor 11 on start further left, and the floor sign follows the width of
        // the digits.
        digits->setPosition({floor < 11 ? 30.f : 18.f, middle});
        sign->setPosition({digits->getPosition().x + digits->getWidth() * 2 / 3, middle});
    }
}

void GameShilianScrollView::updateLuzhang()
{
    // Counts at least one floor as conquered, so with 0 or 1 floors the roadblock stands on floor
    // 3.
    const int highest = std::max(m_highest, 1);
    if (m_highest >= towerRules::kFloors)
        return;
    // Frees the floor that has just become the next one. With 35 floors conquered this takes the
    // roadblock off floor 36, and no floor is left to carry it.
    if (m_roadblock->getParent() == platform(highest + 1))
        m_roadblock->removeFromParent(false);
    Node* next = highest <= towerRules::kFloors - 2 ? platform(highest + 2) : nullptr;
    if (next && m_roadblock->getParent() != next) {
        m_roadblock->removeFromParent(false);
        next->add(m_roadblock.get(), {.z = 2});
    }
}

void GameShilianScrollView::update(float)
{
    m_highest = tower().highestFloor;
    const int reached = std::max(m_current, m_highest);
    // The floor after the furthest one reached bounds the scroll; at the top the last floor itself
    // does.
    m_limitHeight = platformY(reached >= towerRules::kFloors ? towerRules::kFloors : reached + 1);
    Point offset = getContentOffset();
    if (offset.y > maxContainerOffset().y)
        offset.y = 0;
    // Scrolling up makes the offset negative, so its size is compared. With floor 2 reached, floor
    // 3 stands at 361, the visible part is 489 - 160 = 329, and the offset stops at -32. With
    // floor 1 reached the limit is 198 - 329 = -131, so the view is held at 0.
    const float limit = m_limitHeight - (kViewSize.height - kTopMargin);
    if (std::abs(offset.y) >= limit)
        offset.y = limit < 0 ? 0 : (kViewSize.height - kTopMargin) - m_limitHeight;
    if (offset != getContentOffset())
        setContentOffset(offset);
}

} // namespace wuxia
