#pragma once

#include "toolkit/views/CTableViewCell.h"
#include "toolkit/views/CTableViewLayer.h"

#include <array>

namespace wuxia {

class BaseCellNode;

class BuildingTableViewCell : public CTableViewCell {
public:
    static constexpr int kCount = 5;
    /// Both by the cell's index.
    static const std::array<int, kCount> buildID;
    static const std::array<float, kCount> buildScale;

    BaseCellNode* node() const { return m_node; }

    void onCreateViewCell(int index) override;
    void onUpdateViewCell(int index) override;

private:
    void showBuilding(int index);

    BaseCellNode* m_node = nullptr;
};

/// The major city's row of buildings. A tap on an open one opens its panel.
class BuildingTableView : public CTableViewLayer {
public:
    explicit BuildingTableView(int touchPriority);

    void tableCellTouched(TableCore& table, TableCell& cell) override;
};

} // namespace wuxia
