/*
 * Shows the stored stone and wood and lets the player drag farmers between the yard and the two
 * hills. The labels are read from the records on each update, while the figures follow m_visit,
 * which opening fills from those records and which drags, finished walks and idle-count
 * notifications then change. A touch notes what was picked up, moving shows the drag image, and
 * release chooses between putting to work, changing hills and sending home. Each of these sends a
 * request and starts a walk whose arrival completes the change in the figures.
 */
#include "features/city/storage/CGameStoragePanel.h"

#include "base/Format.h"
#include "base/Random.h"
#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/SettingInfo.h"
#include "data/UserInfo.h"
#include "engine/action/Animate.h"
#include "features/city/CityGuideSteps.h"
#include "features/city/storage/CGameHilltecPanel.h"
#include "features/city/storage/StorageMessages.h"
#include "protocol/messages/User.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/CStatusSlider.h"
#include "toolkit/text/CNumberTools.h"

namespace wuxia {
namespace {

constexpr std::string_view kFarmerHead = "cangku_nongmintouxiang_001.png";
constexpr Color kDropTint{125, 125, 125};
constexpr float kTripSeconds = 3;

// Walks from the yard to a hill start here, and walks home end here.
Point yardGate()
{
    return fromTopLeft(476, 378);
}

bool isInYard(Point point)
{
    // The rectangle grows right and up from its lower-left corner. Measured from the top left it
    // spans 495 to 823 across and 132 to 462 down, which takes in the seat points from (530, 205)
    // to (790, 445).
    return Rect(fromTopLeft(495, 462), {328, 330}).contains(point);
}

/// Tells the player when the hill is full.
bool hasRoomForAFarmer(const Hill& hill)
{
    const ResourceInfo* record = gameData().GetResourceInfo(hill.kind);
    if (record && record->peasants >= farmerLimit(hill.kind)) {
        showMessage(hill.limitKey);
        return false;
    }
    // A missing record also counts as no room, though without a message. After a true result the
    // record can be dereferenced, as putToWork does.
    return record != nullptr;
}

/// The guide's step that puts a farmer on this hill.
GuideStep guideStepOn(const Hill& hill)
{
    return hill.kind == ResourceInfo::kStone ? kHeartsStoneHill : kHeartsWoodHill;
}

/// The guide wants the first farmer on the stone hill, and the second in the woods.
bool guideAllows(const Hill& hill)
{
    // Only the step belonging to the other hill blocks this one: at kHeartsStoneHill the woods are
    // refused and the stone hill is open. At other steps both are open.
    const GuideStep other = hill.kind == ResourceInfo::kStone ? kHeartsWoodHill : kHeartsStoneHill;
    return !guide().isAt(other);
}

void assign(const ResourceInfo& hill, int change)
{
    // The message carries the hill's new total, not the change: 4 peasants in the record and a
    // change of +1 send 5. The total is narrowed to eight signed bits, so it must not exceed 127.
    sendAndLock(
        msg::AssignPeasants{static_cast<std::int8_t>(hill.peasants + change), static_cast<std::int8_t>(hill.id)});
}

void offerAFarmer()
{
    const int forSale = gameData().GetTotalResourceInfo().peasantPurchasesLeft;
    if (forSale == 0)
        return showMessage("meiyounongmi");

    // The price depends on how many are left: with 10 for sale it is 550 - 500 = 50, with the last
    // one 550 - 50 = 500.
    const int price = farmerPrice(forSale);
    const auto buy = [price] {
        // The purse is checked again here because this may run later, when the player confirms the
        // question.
        if (user().checkResouceEnough(true, price))
            sendAndLock(msg::BuyPeasant{});
    };
    // The question is skipped only if the prompt is switched off and the player can pay. A player
    // who is short of ingots gets the question even with the prompt off.
    if (!settingInfo().isShowBuyFarmerPrompt() && user().checkResouceEnough(false, price))
        return buy();
    askToConfirm({.text = {{text("refresh_kezhan_1"), kPlainText},
                           {std::to_string(price), kValueText},
                           {text("yuanbaogoumainongmi"), kPlainText}},
                  .onConfirm = buy,
                  .cost = price,
                  .onRemind = [](bool remind) { settingInfo().setShowBuyFarmerPrompt(remind); }});
}

MenuItem* iconButton(std::string_view icon, std::string_view textKey, MenuItem::Callback callback)
{
    auto* item = button("t_anniu_034.png", std::move(callback));
    item->add(sprite(icon), {.at = {32, 30}, .z = 1});
    item->add(label(text(textKey), 18, kAshText), {.at = {58, 30}, .anchor = kLeft, .z = 1});
    return item;
}

} // namespace

/// Points run down from the top-left corner.
struct CGameStoragePanel::SiteLayout {
    std::string_view speedKey;
    std::string_view picture;
    Point board;
    Point stock;
    float speedY;
    float techniqueY;
    Point hill;
    Point head;
    Point workSpot;
    // The walkers' group lies at 2, so a worker at 1 is drawn behind passing walkers and one at 3
    // in front of them.
    int workSpotZ;
    // The lower-left corner of the area where a worker is picked up; buildSite makes it 60 wide
    // and 98 high.
    Point grip;
};

CGameStoragePanel::CGameStoragePanel()
{
    // clang-format off
    constexpr SiteLayout kLayouts[] = {
        {"zongcaishisudu:", "cangku_shitou_001.png", {198, 125}, {172, 95},  126, 328, {250, 230}, {378, 118}, {347, 261}, 1, {320, 310}},
        {"zongfamusudu:",   "cangku_shumu_001.png",  {198, 368}, {172, 336}, 368, 358, {197, 465}, {378, 360}, {307, 495}, 3, {285, 540}},
    };
    // clang-format on

    loadAtlas("cangku_panel.plist");
    add(sprite("t_dabeijing_001.jpg"), {.at = screenCenter()});
    add(sprite("t_wenzi_shimuwu.png"), {.at = fromTopLeft(80, 35)});
    add(sprite("t_LV_001.png"), {.at = fromTopLeft(166, 35)});
    m_level = add(create<CNumberTools>(0, "t_shuzi_001.png"), {.at = fromTopLeft(190, 35)});
    for (std::size_t i = 0; i < m_sites.size(); ++i) {
        // The hill has to be set first, since buildSite reads its icon and technique key.
        m_sites[i].hill = &kHills[i];
        buildSite(m_sites[i], kLayouts[i]);
    }
    buildYard();
    buildButtons();
    m_walkers = add(group(), {.z = 2});
    m_dragImage = add(sprite(kFarmerHead), {.z = 10, .visible = false});

    // A hidden panel can ignore the change, because opening takes the idle count afresh from the
    // records.
    observe(kIdlePeasantsChanged, [this](int change) {
        if (isVisible())
            changeIdleShown(change);
    });
}

void CGameStoragePanel::buildSite(Site& site, const SiteLayout& layout)
{
    add(sprite("t_xinxibeijing_001.png"), {.at = fromTopLeft(layout.board)});
    site.stock = add(create<CStatusSlider>("t_yuanshentiaodi_001.png", "t_yuanshentiao_001.png", text("zongcunliang")),
                     {.at = fromTopLeft(layout.stock)});
    site.stock->getCaption()->setColor(kAshText);

    add(label(text(layout.speedKey), 20, kValueText), {.at = fromTopLeft(128, layout.speedY)});
    add(sprite(site.hill->icon), {.at = fromTopLeft(202, layout.speedY)});
    site.speed = add(label("", 20, kValueText), {.at = fromTopLeft(222, layout.speedY), .anchor = kLeft});

    site.picture = add(sprite(layout.picture), {.at = fromTopLeft(layout.hill)});
    site.workSpot = add(sprite(), {.at = fromTopLeft(layout.workSpot), .z = layout.workSpotZ});
    site.grip = {fromTopLeft(layout.grip), {60, 98}};
    site.head = add(sprite(kFarmerHead), {.at = fromTopLeft(layout.head)});
    site.headCount = site.head->add(label("0", 15), {.at = {44, 8}});

    add(label(text(site.hill->techniqueKey), 18, kAshText), {.at = fromTopLeft(865, layout.techniqueY)});
    site.technique = add(label("", 18, kValueText), {.at = fromTopLeft(910, layout.techniqueY), .anchor = kLeft});
}

void CGameStoragePanel::buildYard()
{
    add(sprite("t_shuzhiditu_001.png"), {.at = fromTopLeft(691, 101)});
    add(label(text("nongming:"), 20, kValueText), {.at = fromTopLeft(656, 101)});
    m_idleCount = add(label("", 20, kAshText), {.at = fromTopLeft(688, 101), .anchor = kLeft});
    for (int seat = 0; seat < kYardSeats; ++seat)
        add(sprite("cangku_nongmindizuo_001.png"), {.at = yardSeat(seat)});
    // Added after the seats so that the farmers are drawn over them. Being a separate group, it
    // can be emptied by UpdateWaitFramer while the seats stay.
    m_yard = add(group());
}

void CGameStoragePanel::buildButtons()
{
    auto* buttons = add(menu(kTraits.touchPriority - 1));
    buttons->add(button("cangku_xunlian_001.png", [] { openWindow(EWindowShowId::HillTechnique); }),
                 {.at = fromTopLeft(883, 270)});
    buttons->add(iconButton("ico_zhandou_001.png", "qiangduonongmi", [] { showMessage("gongnengjinqingqidai"); }),
                 {.at = fromTopLeft(609, 511)});
    buttons->add(iconButton("ico_yuanbao_003.png", "goumainongmi", offerAFarmer), {.at = fromTopLeft(838, 511)});
    const auto leave = [this] {
        guide().showGuidePanelWithLevel();
        HideStoragePanel();
    };
    buttons->add(button("t_anniu_020.png", leave), {.at = fromTopLeft(905, 55)});
}

void CGameStoragePanel::ShowStoragePanel(int argument)
{
    // Removing the walkers also discards their arrival callbacks, which would otherwise add the
    // same farmers a second time to the fresh counts.
    open([this] {
        // The records already count those who are still on their way.
        m_walkers->removeAllChildren();
        // Assigning a whole new Visit sets the worker counts to 0, so a site without a record
        // starts empty.
        m_visit = {.idleShown = gameData().GetTotalResourceInfo().idlePeasants};
        for (Site& site : m_sites)
            if (const ResourceInfo* record = gameData().GetResourceInfo(site.hill->kind))
                workersShown(site) = record->peasants;
        UpdateWaitFramer();
        update(0);
    });
    scheduleUpdate();
    if (argument == kWithTechniques)
        openWindow(EWindowShowId::HillTechnique);
}

void CGameStoragePanel::HideStoragePanel()
{
    unscheduleUpdate();
    // The panel may be hidden in the middle of a drag; without this the drag image and the tint
    // would still be there at the next opening.
    dropNothing();
    close();
}

void CGameStoragePanel::UpdateWaitFramer()
{
    m_yard->removeAllChildren();
    // At most 25 farmers are drawn, however many are idle. Each gets its own random pause of up to
    // a second, repeated in every round, so that they do not move in step.
    for (int seat = 0; seat < std::min(m_visit.idleShown, kYardSeats); ++seat)
        m_yard->add(sprite(), {.at = yardSeat(seat), .anchor = {0.48f, 0.33f}, .scale = 0.8f})
            ->run(act::forever(act::sequence(act::animate("characterModel/nongming-1/nongming_1_stand.ani"),
                                             act::delay(static_cast<float>(utilRandom::unit())))));
}

void CGameStoragePanel::update(float)
{
    if (!isShown())
        return;
    if (const BuildInfo* storage = gameData().GetBuildInfo(building::kStorage)) {
        m_level->SetValue(storage->level);
        if (const StorageConfigData* room = StorageConfig::instance()->find(storage->level)) {
            // Relies on the order of kHills: stone first, lumber second. If the table has no row
            // for the level, both sliders keep their last values.
            auto& [quarry, woods] = m_sites;
            quarry.stock->UpdateStatusSlider({room->MaxStone, user().stone});
            woods.stock->UpdateStatusSlider({room->MaxLumber, user().lumber});
        }
    }
    for (Site& site : m_sites)
        updateSite(site);
    m_idleCount->setText(Strprintf("%d%s", gameData().GetTotalResourceInfo().idlePeasants, text("ren")));
}

void CGameStoragePanel::updateSite(Site& site)
{
    if (const ResourceInfo* record = gameData().GetResourceInfo(site.hill->kind)) {
        site.speed->setText(hourlyOutputText(record->yield, record->period, record->peasants));
        site.headCount->setText(std::to_string(record->peasants));
        site.head->setVisible(record->peasants > 0);
        site.technique->setText(Strprintf("lv%d", record->level));
    }
    // This goes by the figures and not the record, so the first worker appears only when his walk
    // ends, although the labels may already count him.
    site.workSpot->setVisible(workersShown(site) > 0);
    if (workersShown(site) <= 0)
        site.workSpot->stopAllActions();
    else if (site.workSpot->runningActionCount() == 0)
        site.workSpot->run(act::forever(act::animate(site.hill->workAnimation)));
    site.picture->setColor(&site == m_siteUnderFinger ? kDropTint : kWhite);
}

bool CGameStoragePanel::onTouchBegan(const Touch& touch)
{
    if (!isShown())
        return false;
    // Only whether a farmer was hit matters, not which seat, since idle farmers are
    // interchangeable.
    m_dragsIdleFarmer = yardFarmerAt(touch.location, m_visit.idleShown).has_value();
    m_draggedFrom = nullptr;
    for (Site& site : m_sites)
        if (workersShown(site) > 0 && site.grip.contains(touch.location))
            m_draggedFrom = &site;
    // The touch is accepted even when it picks up nothing; the later handlers then find no drag
    // and move nobody.
    return true;
}

void CGameStoragePanel::onTouchMoved(const Touch& touch)
{
    if (!m_dragsIdleFarmer && !m_draggedFrom)
        return;
    m_dragImage->setVisible(true);
    m_dragImage->setPosition(touch.location);
    m_siteUnderFinger = siteAt(touch.location);
}

void CGameStoragePanel::onTouchEnded(const Touch& touch)
{
    // The target is found again from the release point, as a touch can end somewhere no move
    // reported. A worker let go over his own hill or outside both the hills and the yard stays
    // where he was.
    Site* target = siteAt(touch.location);
    if (m_dragsIdleFarmer && target)
        putToWork(*target);
    else if (m_draggedFrom && target && target != m_draggedFrom)
        changeHill(*m_draggedFrom, *target);
    else if (m_draggedFrom && isInYard(touch.location))
        sendHome(*m_draggedFrom);
    // This comes last because the branches above still read the drag state.
    dropNothing();
}

CGameStoragePanel::Site* CGameStoragePanel::siteAt(Point point)
{
    const auto found =
        std::ranges::find_if(m_sites, [&](Site& site) { return site.picture->containsWorldPoint(point); });
    return found != m_sites.end() ? &*found : nullptr;
}

void CGameStoragePanel::dropNothing()
{
    m_dragImage->setVisible(false);
    m_dragsIdleFarmer = false;
    m_draggedFrom = m_siteUnderFinger = nullptr;
}

void CGameStoragePanel::putToWork(Site& site)
{
    // A full hill is reported to the player, while a refusal by the guide is silent.
    if (!hasRoomForAFarmer(*site.hill) || !guideAllows(*site.hill))
        return;
    guide().advance(guideStepOn(*site.hill));
    assign(*gameData().GetResourceInfo(site.hill->kind), +1);
    // The yard loses the farmer at once, but the hill gains him only on arrival. During the three
    // seconds between he is in neither count and cannot be picked up.
    changeIdleShown(-1);
    walk(*site.hill, yardGate(), site.workSpot->getPosition(), [this, &site] { ++workersShown(site); })->setFlipX(true);
}

void CGameStoragePanel::sendHome(Site& site)
{
    const ResourceInfo* record = gameData().GetResourceInfo(site.hill->kind);
    if (!record)
        return;
    assign(*record, -1);
    // The reverse of putToWork: the hill's figure count drops now, and the yard's rises when he
    // reaches the gate.
    --workersShown(site);
    walk(*site.hill, site.workSpot->getPosition(), yardGate(), [this] { changeIdleShown(+1); });
}

void CGameStoragePanel::changeHill(Site& from, Site& to)
{
    if (!hasRoomForAFarmer(*to.hill))
        return;
    // The request names only the hill that gives up the farmer; with two hills the other one
    // follows from that. The number of idle farmers is not touched.
    sendAndLock(msg::BorrowPeasant{static_cast<std::int8_t>(from.hill->kind)});
    --workersShown(from);
    walk(*to.hill, from.workSpot->getPosition(), to.workSpot->getPosition(), [this, &to] {
        ++workersShown(to);
    })->setFlipX(true);
}

void CGameStoragePanel::changeIdleShown(int change)
{
    m_visit.idleShown += change;
    UpdateWaitFramer();
}

int& CGameStoragePanel::workersShown(const Site& site)
{
    // The index is the distance from the start of m_sites, so the argument must be an element of
    // that array. A copy of a Site would give a meaningless index.
    return m_visit.workersShown[static_cast<std::size_t>(&site - m_sites.data())];
}

Sprite* CGameStoragePanel::walk(const Hill& gait, Point from, Point to, std::function<void()> onArrival)
{
    auto* figure = m_walkers->add(sprite(), {.at = from});
    // Two actions run side by side: the endless gait and the move with its ending. The arrival
    // callback runs before the figure removes itself, which also ends the gait. Each walk lasts
    // three seconds, whatever the distance.
    figure->run(act::forever(act::animate(gait.walkAnimation)));
    figure->run(act::sequence(act::moveTo(kTripSeconds, to), act::call(std::move(onArrival)), act::removeSelf()));
    return figure;
}

} // namespace wuxia
