/*
 * Fills a horizontal table with one entry node per building and turns taps into opened panels. The
 * table asks for cells through makeCell, and each cell builds the node for its index from three
 * parallel arrays: maker, building id and picture scale.
 */
#include "features/city/majorcity/BuildingTableView.h"

#include "base/Log.h"
#include "data/city/CityRecords.h"
#include "features/city/majorcity/CellNodes.h"
#include "features/city/majorcity/GameMajorCityPanel.h"
#include "features/city/map/BuildingPanels.h"

namespace wuxia {
namespace {

// Gives the differing constructors one function type, so that they fit in a single array.
template <class T>
BaseCellNode* make(int buildingId, float pictureScale)
{
    return create<T>(buildingId, pictureScale);
}

// The order must match buildID and buildScale: index 1 means StorageCellNode, kStorage and 0.52.
constexpr std::array kMakers{make<PoolCellNode>, make<StorageCellNode>, make<SpiritCellNode>, make<PlatformCellNode>,
                             make<InvestitureCellNode>};

} // namespace

const std::array<int, BuildingTableViewCell::kCount> BuildingTableViewCell::buildID{
    building::kForge, building::kStorage, building::kSpiritHall, building::kMethodHall, building::kInvestiture};
const std::array<float, BuildingTableViewCell::kCount> BuildingTableViewCell::buildScale{0.48f, 0.52f, 0.55f, 0.51f,
                                                                                         0.53f};

void BuildingTableViewCell::onCreateViewCell(int index)
{
    debugLog("onCreateViewCell:%d", index);
    showBuilding(index);
}

void BuildingTableViewCell::onUpdateViewCell(int index)
{
    debugLog("onUpdateViewCell:%d", index);
    showBuilding(index);
}

void BuildingTableViewCell::showBuilding(int index)
{
    // A cell can be given another index, whose node may be of another class, so the old one is
    // dropped and rebuilt.
    removeAllChildren();
    m_node = add(kMakers[index](buildID[index], buildScale[index]));
}

BuildingTableView::BuildingTableView(int touchPriority)
{
    // At 227 a cell, a view of 906 shows almost four of the five entries at once.
    init({.view = {906, 320},
          .cell = {227, 320},
          .direction = ScrollDirection::Horizontal,
          .count = BuildingTableViewCell::kCount,
          .priority = touchPriority,
          .makeCell = [] { return create<BuildingTableViewCell>(); }});
}

void BuildingTableView::tableCellTouched(TableCore&, TableCell& cell)
{
    // The cast holds because makeCell creates no other kind of cell.
    const BaseCellNode* entry = static_cast<BuildingTableViewCell&>(cell).node();
    if (GameMajorCityPanel::ifVisible() && entry->isOpen())
        ShowBuildUILayer(entry->buildingId());
}

} // namespace wuxia
