/*
 * Lists the rounds as table rows and marks the chosen one. The choice lives in CFBRaidView, and a
 * cell compares its row with it when filled, so a new choice has to update the cells.
 */
#include "features/campaign/sweep/CFBRaidView.h"

#include "base/Format.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr Size kCellSize{168, 48};
/// From this many rounds on, the list opens at its end.
constexpr int kLongList = 10;

class CFBRaidCell : public CTableViewCell {
public:
    explicit CFBRaidCell(const CFBRaidView& list)
        : m_list(list), m_highlight(add(sprite("t_tubiaoxuanzhong_001.png"), {.at = kCellSize.center()})),
          m_rounds(add(label("", 22, kIvoryText), {.at = kCellSize.center()}))
    {}

    void onUpdateViewCell(int index) override
    {
        // Rows count from 0 and rounds from 1, so row 4 stands for round 5.
        m_rounds->setText(Strprintf("%d%s", index + 1, text("ci")));
        m_highlight->setVisible(index + 1 == m_list.selectedRounds());
    }

private:
    const CFBRaidView& m_list;
    Node* m_highlight;
    Label* m_rounds;
};

} // namespace

CFBRaidView::CFBRaidView(int touchPriority)
{
    init({.view = {168, 288},
          .cell = kCellSize,
          .priority = touchPriority,
          .makeCell = [this] { return create<CFBRaidCell>(*this); },
          .onTap = [this](int index) { SetSelectRaidNum(index + 1); }});
}

void CFBRaidView::setLimit(int limit)
{
    // Set before the refresh, so that cells filled there already mark the new choice.
    m_selected = limit;
    refresh(limit, false);
    CTableViewControl* table = getTableView();
    // The view holds 288 / 48 = 6 rows, so a list of ten must open at its end to show the selected
    // last row.
    table->setContentOffset(limit < kLongList ? table->minContainerOffset() : table->maxContainerOffset());
}

void CFBRaidView::SetSelectRaidNum(int rounds)
{
    m_selected = rounds;
    UpdateCellUsed();
}

} // namespace wuxia
