/*
 * Keeps the cell count and creates the table only while that count is above zero, acting as its
 * source and delegate. Changes are refused while the table moves by itself, because a reload in
 * the middle of a glide would mix two sets of places. The count must change before the table
 * reloads, since the reload reads it back through numberOfCellsInTableView().
 */
#include "toolkit/views/ArcTableViewLayer.h"

#include "base/Log.h"

namespace wuxia {

namespace {

struct Shape {
    Size cell;
    Size view;
};

constexpr int kVisibleCells = 5;

constexpr Shape shapeOf(ArcTableViewType type)
{
    return type == ArcTableViewType::Valley ? Shape{{128, 105}, {960, 126}} : Shape{{156, 105}, {960, 147}};
}

bool refuse(std::string_view why)
{
    debugLog(why);
    return false;
}

} // namespace

ArcTableViewLayer::~ArcTableViewLayer()
{
    dropTable();
}

void ArcTableViewLayer::init(Point position, int count, ArcTableViewType type)
{
    m_tablePosition = position;
    m_count = count;
    m_type = type;
    // Lets init() run again: the old table goes before a new one is built with the new type.
    dropTable();
    if (count > 0)
        createArcTableView();
}

void ArcTableViewLayer::createArcTableView()
{
    m_table = add(create<ArcTableView>(this, shapeOf(m_type).view, m_type, kVisibleCells), {.at = m_tablePosition});
    m_table->setDelegate(this);
    // Asks for cells at once, so m_count and m_type must be set by now.
    m_table->reloadData();
}

void ArcTableViewLayer::dropTable()
{
    // The member is emptied first, while the local reference keeps the table alive through the
    // calls below. Unhooking it matters if someone else still holds the table, which would
    // otherwise call back into this layer.
    if (const Ref<ArcTableView> table = std::exchange(m_table, nullptr)) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
        table->removeFromParent();
    }
}

bool ArcTableViewLayer::isBusy() const
{
    return m_table && (m_table->isAnimated() || m_table->isScrollingByItself());
}

bool ArcTableViewLayer::addArcTableView(int index)
{
    debugLog("addArcTableView:%d", index);
    if (!m_table) {
        // The first cell needs no gap, so the index is not used and nothing glides.
        m_count = 1;
        createArcTableView();
        return true;
    }
    if (m_table->isAnimated())
        return refuse("addArcTableView false:isAnimated");
    if (m_table->isDragging())
        return refuse("addArcTableView false:isDragging");
    if (m_table->isScrollingByItself())
        return refuse("addArcTableView false:isScrolled");
    ++m_count;
    m_table->reloadForInsert(index);
    return true;
}

bool ArcTableViewLayer::removeArcTableView(int index)
{
    debugLog("removeArcTableView:%d", index);
    if (!m_table)
        return false;
    if (m_table->isAnimated())
        return refuse("removeArcTableView false:isAnimated");
    if (m_table->isScrollingByItself())
        return refuse("removeArcTableView false:isScrolled");
    if (m_count == 1) {
        m_count = 0;
        dropTable();
        return true;
    }
    // Comes before the count drops, because the glide is worked out from the old count. For a cell
    // out of view no glide starts, but the count still drops and the table reloads.
    m_table->removeCellAtIndex(index);
    --m_count;
    m_table->reloadForRemove();
    return true;
}

Size ArcTableViewLayer::cellSizeForTable(TableCore&)
{
    return shapeOf(m_type).cell;
}

TableCell* ArcTableViewLayer::tableCellAtIndex(TableCore& table, int)
{
    TableCell* cell = table.dequeueCell();
    return cell ? cell : create<ArcTableViewCell>();
}

} // namespace wuxia
