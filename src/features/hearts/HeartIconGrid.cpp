/*
 * Places heart icons row by row in a scroll list whose y axis points up.
 */
#include "features/hearts/HeartIconGrid.h"

#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/hearts/HeartCards.h"

#include <algorithm>

namespace wuxia {

ScrollMenu* HeartIconGrid::layOut(ScrollView& list, Size view, int menuPriority,
                                  const std::vector<HeartChooseIcon*>& icons)
{
    // Rounds up: 8 icons give 14 / 7 = 2 rows, and none give 0.
    const int rows = (static_cast<int>(icons.size()) + kPerRow - 1) / kPerRow;
    auto* menu = list.getContainer()->add(create<ScrollMenu>(menuPriority));
    menu->setContentSize({view.width, rows * kRowHeight});
    for (std::size_t i = 0; i < icons.size(); ++i) {
        HeartChooseIcon* icon = icons[i];
        const Size size = icon->getContentSize();
        const int column = static_cast<int>(i) % kPerRow, row = static_cast<int>(i) / kPerRow;
        // Icons sit by their centres. With two rows, the first gets y offset 135 and the second 0.
        menu->add(icon, {.at = Point{size.width / 2, size.height / 2} +
                               Point{column * kColumn + 2, static_cast<float>(rows - row - 1) * kRowHeight}});
    }
    list.setContentSize({view.width, std::max(rows * kRowHeight, view.height)});
    // Lifts a short menu to the top: one row in a view of 276 starts at 141, three rows at 0.
    menu->setPosition({0, std::max(0.f, view.height - rows * kRowHeight)});
    list.scrollToStart();
    return menu;
}

} // namespace wuxia
