/*
 * Fills a reusable list cell, choosing between building and refilling by whether it has shown an
 * index before.
 */
#include "toolkit/views/CTableViewCell.h"

#include "toolkit/Layout.h"

namespace wuxia {

namespace {

constexpr int kNumberTag = 114;

} // namespace

void CTableViewCell::showIndex(int index)
{
    // The index is stored before either hook runs, so getIndex() is already right inside them.
    if (std::exchange(m_index, index) < 0)
        onCreateViewCell(index);
    else
        onUpdateViewCell(index);
}

void CTableViewCell::onUpdateViewCell(int index)
{
    auto* number = findChild<Label>(kNumberTag);
    if (!number)
        number = add(create<Label>("", TextStyle{.size = 30, .font = "Helvetica"}),
                     {.at = getContentSize().center(), .tag = kNumberTag});
    number->setText(std::to_string(index));
}

} // namespace wuxia
