/*
 * Draws the entries for the major city's buildings and keeps them current. The base constructor
 * sets up the picture and, for a closed building, the lock; update then runs on entering the scene
 * and once per frame. It unlocks the entry when the building opens, writes name and state, and
 * finally calls the subclass's updateFigures. Subclasses mostly create their labels once and later
 * change just the text, while SpiritCellNode adds bottles as kinds of spirit turn up. All
 * refreshing pauses while the major city panel is not visible.
 */
#include "features/city/majorcity/CellNodes.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "features/city/majorcity/GameMajorCityPanel.h"
#include "features/city/map/BuildingPanels.h"
#include "features/city/storage/StorageRules.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/text/LineSpacingLabel.h"
#include "widgets/spirits/CMetaBottle.h"
#include "widgets/spirits/SpiritRules.h"

namespace wuxia {
namespace {

constexpr float kFigureSize = 15;

struct StateLook {
    LevelUpState state;
    std::string_view textKey;
    Color color;
};

constexpr StateLook kStateLooks[] = {
    {LevelUpState::Possible, "cityprompt2", kPlainText},
    {LevelUpState::Upgrading, "cityprompt3", kSkyText},
    {LevelUpState::AtTopLevel, "cityprompt4", kOrchidText},
};

/// By kind of spirit, from 1.
constexpr std::array<Point, 5> kBottlePlaces{{{47, 95}, {118, 95}, {80, 45}, {151, 45}, {189, 95}}};

} // namespace

// No figures are filled in here, because the subclass's part does not exist yet while the base is
// being built. The first refresh comes from onEnter.
BaseCellNode::BaseCellNode(int buildingId, float pictureScale)
    : m_buildingId(buildingId), m_open(gameData().CheckBuildOpen(buildingId))
{
    add(sprite("under_jianzhudi_01.png"), {.anchor = kBottomLeft});
    m_picture = add(sprite(), {.at = {120, 180}, .scale = pictureScale});
    baseDrawBuild();
    // Ids of 0 or less get no lock, so m_lock can be null even on a closed entry.
    if (!m_open && buildingId > 0)
        drawLock();
    scheduleUpdate();
}

// Runs once at construction and once more if the building opens later. The title and state labels
// are made only in the open case, and m_open never goes back to false, so they are not made twice.
void BaseCellNode::baseDrawBuild()
{
    // A closed building is pictured at level 1. Without a record the picture stays blank.
    if (const BuildInfo* record = gameData().GetBuildInfo(m_buildingId))
        m_picture->setPicture(buildingPicture(m_buildingId, m_open ? record->level : 1));
    if (m_open) {
        m_title = add(label("", 20, kPlainText), {.at = {113, 280}});
        m_state = add(create<LineSpacingLabel>("", 15, 28, kPlainText, 18), {.at = {30, 257}});
    }
}

void BaseCellNode::drawLock()
{
    m_lock = add(group());
    m_lock->add(sprite("t_talvorsuolian_001.png"), {.at = {20, 80}, .anchor = kBottomLeft});
    // If the table has no row for the building, the chain hangs there without its caption.
    if (const BuildConfigData* row = BuildConfig::instance()->GetBuildConfigData(m_buildingId))
        m_lock->add(
            label(Strprintf("%slv%d%s", row->BuildName, row->AppearCondition, text("cityprompt7")), 18, kPlainText),
            {.at = {115, 80}});
}

void BaseCellNode::update(float)
{
    if (!GameMajorCityPanel::ifVisible())
        return;
    if (!m_open && gameData().CheckBuildOpen(m_buildingId)) {
        m_open = true;
        // The pointer is cleared in the same step that removes the node, so it is never left
        // pointing at a removed lock.
        if (m_lock)
            std::exchange(m_lock, nullptr)->removeFromParent();
        // Has to come before showState below, which writes to the labels created here.
        baseDrawBuild();
    }
    // A closed entry has no title or state label yet, so both conditions are needed.
    if (const BuildInfo* record = gameData().GetBuildInfo(m_buildingId); record && m_open)
        showState(*record);
    // Also reached when the building is closed, so subclasses that must not show figures then have
    // to test isOpen themselves.
    updateFigures();
}

void BaseCellNode::showState(const BuildInfo& record)
{
    if (const BuildConfigData* row = BuildConfig::instance()->GetBuildConfigData(m_buildingId))
        m_title->setText(Strprintf("%s-lv%d", row->BuildName, record.level));

    const StateLook* look = findElementBy(kStateLooks, &StateLook::state, record.GetLevelUpState());
    // A state that is not in kStateLooks clears the text and leaves the colour alone.
    m_state->setString(look ? text(look->textKey) : "");
    if (look)
        m_state->setColor(look->color);
}

Label* BaseCellNode::addFigure(Point at, Point anchor)
{
    return add(label("", kFigureSize, kPlainText), {.at = at, .anchor = anchor, .z = 1});
}

PoolCellNode::PoolCellNode(int buildingId, float pictureScale)
    : BaseCellNode(buildingId, pictureScale), m_strengthen(addFigure({113, 92})), m_combine(addFigure({113, 52}))
{}

void PoolCellNode::updateFigures()
{
    // A hint stays once it is given, which spares the search of the bag.
    if (isOpen() && m_strengthen->shownText().empty() && pack().IsEquipStrong())
        m_strengthen->setText(text("cityprompt5"));
    // The two hints are independent: one that is already shown stops its own search, while the
    // other goes on looking each frame.
    if (isOpen() && m_combine->shownText().empty() && pack().IsEquipCombine())
        m_combine->setText(text("cityprompt6"));
}

PlatformCellNode::PlatformCellNode(int buildingId, float pictureScale)
    : BaseCellNode(buildingId, pictureScale), m_prompt(addFigure({113, 82}))
{}

void PlatformCellNode::updateFigures()
{
    // Unlike the forge's hints, this one disappears again as soon as no method can be raised.
    m_prompt->setText(methods().HasSomeMethodCanLevelUp() ? text("cityprompt") : "");
}

StockCellNode::StockCellNode(int buildingId, float pictureScale, std::array<std::string_view, 2> icons)
    : BaseCellNode(buildingId, pictureScale), m_captions(add(group(), {.z = 1, .visible = false}))
{
    for (int row = 0; row < std::ssize(icons); ++row) {
        // The rows lie at 93 and 52. Each amount sits 10 lower than its caption because it is
        // anchored at its bottom left corner instead of its centre.
        const int y = 93 - 41 * row;
        m_captions->add(sprite(icons[row]), {.at = {65, y}});
        m_captions->add(label(text("cunliang:"), kFigureSize, kPlainText), {.at = {120, y}});
        m_amounts[row] = addFigure({142, y - 10}, kBottomLeft);
    }
}

void StockCellNode::showStock(std::string_view upper, std::string_view lower)
{
    if (!isOpen())
        return;
    // The captions were created hidden and appear together with the first amounts, so a locked
    // building shows neither.
    m_captions->setVisible(true);
    m_amounts[0]->setText(upper);
    m_amounts[1]->setText(lower);
}

// The icons run stone, then wood. updateFigures must pass its amounts in the same order, as the
// base pairs them by position alone.
StorageCellNode::StorageCellNode(int buildingId, float pictureScale)
    : StockCellNode(buildingId, pictureScale, {"ico_shi_003.png", "ico_mu_003.png"})
{}

void StorageCellNode::updateFigures()
{
    showStock(utilString::resourcenumTostring(user().stone), utilString::resourcenumTostring(user().lumber));
}

InvestitureCellNode::InvestitureCellNode(int buildingId, float pictureScale)
    : StockCellNode(buildingId, pictureScale, {"ico_mijicanjuan_001.png", "ico_lingshisuipian_001.png"})
{}

// Book fragments belong to the upper icon and stone fragments to the lower, following the order
// given in the constructor.
void InvestitureCellNode::updateFigures()
{
    showStock(std::to_string(user().bookFragments), std::to_string(user().stoneFragments));
}

SpiritCellNode::SpiritCellNode(int buildingId, float pictureScale) : BaseCellNode(buildingId, pictureScale)
{
    loadAtlas("buzhen_panel.plist");
}

void SpiritCellNode::updateFigures()
{
    if (!isOpen())
        return;
    for (const auto& [kind, spirit] : gameData().GetMetaInfos()) {
        // A bottle is drawn when its kind is first met. If drawing fails, the empty Bottle is
        // stored all the same, so the failure is not repeated each frame and the null liquid skips
        // the filling.
        if (!m_bottles.contains(kind))
            m_bottles[kind] = drawBottle(kind);
        if (Bottle& bottle = m_bottles[kind]; bottle.liquid)
            fillBottle(bottle, spirit);
    }
}

SpiritCellNode::Bottle SpiritCellNode::drawBottle(int kind)
{
    // Kinds count from 1 and the array from 0: kind 1 stands at (47, 95) and kind 5 at (189, 95).
    // A kind without a place yields an empty Bottle.
    const Point* place = findElement(kBottlePlaces, kind - 1);
    if (!check(place, "GetMetaBottleFile failed"))
        return {};
    const Placement hidden{.at = *place, .z = 1, .visible = false};
    Bottle bottle{.fullGlow = add(sprite(Strprintf("icon_zd_yuanshen_%d.png", kind)), hidden),
                  .liquid = add(sprite(), hidden)};
    add(sprite("icon_zd_yuanshen_null.png"), {.at = *place, .z = 1});
    bottle.level = addFigure(*place - Point{0, 30});
    return bottle;
}

void SpiritCellNode::fillBottle(Bottle& bottle, const MetaInfo& spirit)
{
    bottle.level->setText(Strprintf("lv%d", spirit.level));
    // The level is written even without a capacity, but the fill below divides by it and so needs
    // a positive one.
    const int capacity = storeCapacity(spirit);
    if (capacity <= 0)
        return;
    bottle.fullGlow->setVisible(spirit.stock == capacity);

    // The exact fill, not fillPercent's whole one: a sliver of a spirit already shows liquid here.
    const int band = liquidBucket(std::min(100.f, 100.f * spirit.stock / capacity));
    // exchange stores the new band and returns the old, so the animation is loaded only when the
    // band changes; otherwise it would restart every frame. A stock of 30 in a capacity of 120
    // gives liquidBucket 25. As a bottle begins with band 0, nothing is loaded until a different
    // band comes up.
    if (std::exchange(bottle.band, band) == band)
        return;
    loopAnimation(bottle.liquid, CMetaBottle::GetMetaLiquidActionFile(spirit.metaId, band));
}

StorageTecCellNode::StorageTecCellNode(int buildingId, float pictureScale) : BaseCellNode(buildingId, pictureScale)
{
    for (int y = 113; const Hill& hill : kHills) {
        add(sprite(hill.icon), {.at = {55, y}, .z = 1});
        addFigure({105, y})->setText(text("keji"));
        addFigure({105, y - 30})->setText(text("chanliang2"));
        // Only the labels that change are kept, along with the kind that finds their hill again.
        // The captions are written once.
        m_rows.push_back({hill.kind, addFigure({130, y - 10}, kBottomLeft), addFigure({130, y - 40}, kBottomLeft)});
        y -= 63;
    }
}

void StorageTecCellNode::updateFigures()
{
    for (const Row& row : m_rows) {
        // A hill that has no record yet keeps its labels as they are.
        if (const ResourceInfo* hill = gameData().GetResourceInfo(row.kind)) {
            // Scales the hill's yield, period and peasants to one minute, so hills with different
            // periods can be compared.
            const std::int64_t output = outputIn(kSecondsPerMinute, hill->yield, hill->period, hill->peasants);
            row.level->setText(Strprintf("lv%d", hill->level));
            row.output->setText(Strprintf("%d%s", output, text("per_minute")));
        }
    }
}

} // namespace wuxia
