/*
 * Lets the player pick with a slider how many bag cells to buy, showing the price for that number
 * as it moves. The dialog sends nothing itself: confirming calls the bag panel, which reads the
 * count back from the dialog, checks it and sends the order. When the cells have been opened, a
 * notification refreshes the figures while the dialog stays up. The count shown and the count
 * ordered both come from m_num, so a change to the slider has to pass through showCount.
 */
#include "features/items/bag/OpenBagGrad.h"

#include "base/Format.h"
#include "data/heroes/PackManager.h"
#include "engine/ui/Slider.h"
#include "features/items/ItemMessages.h"
#include "features/items/bag/BagRules.h"
#include "features/items/bag/GamePackPanel.h"
#include "features/items/bag/SaleItemDialog.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"

#include <algorithm>
#include <cmath>

namespace wuxia {
namespace {

constexpr Color kDialogText = kStoneText;
constexpr float kRowY = 154;

// Gives -1 when there is no bag panel, the same value the panel uses for a count without a price.
std::int64_t costOf(int count)
{
    const CGamePackPanel* bag = CGamePackPanel::getSingletonPtr();
    return bag ? bag->GetOpenGameBagGradCostIngot(count) : -1;
}

std::string cellsText()
{
    return Strprintf("%d/%d", pack().GetUsePackNum(), pack().GetPackTotalGridNum());
}

} // namespace

int OpenBagGrad::remaining()
{
    return cellsLeftToBuy(pack().GetPackTotalGridNum());
}

bool OpenBagGrad::isFull()
{
    return remaining() == 0;
}

OpenBagGrad::OpenBagGrad() : Dialog(priority::kSmallDialog)
{
    dim()->setZ(-1);
    loadAtlas("commonResource.plist");
    m_frame = addBoard(nineSlice("t_zhutikuang_011.png", {531, 461}));
    popIn();
    m_frame->add(nineSlice("t_zhutikuang_012.png", {447, 307}), {.at = {270, 269}});

    auto* buttons = m_frame->add(menu(priority::kSmallDialog - 1));
    buttons->add(captionButton("t_anniu_054.png", {.key = "querenxuanze", .size = 25, .color = kIvoryText},
                               [this] { buyFuZhong(); }),
                 {.at = {274, 65}});
    buttons->add(button("t_anniu_055.png", [this] { menu_exit(); }), {.at = {521, 443}});

    m_frame->add(label(text("beibaofuzhong"), 22, kDialogText), {.at = {87, 373}, .anchor = kLeft});
    m_frame->add(label(text("dangqianfuzhong"), 22, kDialogText), {.at = {87, 336}, .anchor = kLeft});
    m_frame->add(label(text("xuyaozengjiaduoshaofuzhong"), 22, kDialogText), {.at = {87, 297}, .anchor = kLeft});
    m_cells = m_frame->add(label(cellsText(), 22, kGoldText), {.at = {182, 336}, .anchor = kLeft});
    m_frame->add(label("1", 22, kGoldText), {.at = {81, 209}});
    m_frame->add(label(std::to_string(kMostCellsAtOnce), 22, kGoldText), {.at = {444, 209}});

    // With no cell left to buy, the row for count and cost is still built but hidden, and a
    // message takes its place. The members therefore point to real labels in both cases.
    const bool full = isFull();
    const auto row = [&](Node* node, float x) { m_frame->add(node, {.at = {x, kRowY}, .visible = !full}); };
    row(label(text("zengjia"), 22, kDialogText), 106);
    row(nineSlice("t_xinxikuang_001.png", {66, 43}), 170);
    m_countLabel = label("1", 22, kGoldText);
    m_frame->add(m_countLabel, {.at = {170, kRowY}, .z = 1, .tag = 10, .visible = !full});
    row(label(text("fuzhong"), 22, kDialogText), 234);
    row(label(text("xuyao"), 22, kDialogText), 298);
    row(nineSlice("t_xinxikuang_001.png", {66, 43}), 360);
    m_cost = label(Strprintf("%d", costOf(1)), 22, kGoldText);
    m_frame->add(m_cost, {.at = {360, kRowY}, .z = 1, .tag = 13, .visible = !full});
    row(label(text("icon1"), 22, kDialogText), 424);
    if (full)
        m_frame->add(label(text("pack_string_10"), 22, kDialogText), {.at = {271, kRowY}});

    m_slider = m_frame->add(bagSlider(), {.at = {259, 209}, .tag = 14});
    m_slider->setRange(1, kMostCellsAtOnce);
    m_slider->setValue(1);
    // Attached after the range and the first value are set, so building the dialog does not run
    // valueChanged. The labels already show 1 and its cost.
    m_slider->setOnValueChanged([this](double) { valueChanged(); });

    observe(kBagCellsOpened, [this] { UpdatePackPanel(); });
}

// Holds the slider to the cells that remain once these are fewer than its range. With 3 left and
// the slider at 7 it is set to 3, and the nested call then finds nothing to correct and shows the
// count. The lower bound of 1 keeps the slider in range when none remain.
void OpenBagGrad::valueChanged()
{
    const int left = remaining();
    if (left <= kMostCellsAtOnce - 1) {
        m_largestAllowed = left;
        m_reclamp = false;
        if (m_slider->getValue() > std::max(1, left))
            return m_slider->setValue(std::max(1, left)); // which calls back here
    }
    showCount();
}

void OpenBagGrad::showCount()
{
    // The slider gives fractions, which are cut off: 3.9 counts as 3.
    m_num = static_cast<int>(std::trunc(m_slider->getValue()));
    m_countLabel->setText(std::to_string(m_num));
    if (!isFull())
        m_cost->setText(Strprintf("%d", costOf(m_num)));
}

void OpenBagGrad::buyFuZhong()
{
    const int left = remaining();
    if (!isFull() && left <= kMostCellsAtOnce - 1 && m_reclamp) {
        // After a purchase, the next confirm buys all the cells that remain.
        m_largestAllowed = left;
        m_slider->setValue(left);
        // Called directly so that m_num is up to date before the bag reads it, whether or not
        // setValue reported a change. If 5 of 8 cells were just bought, the slider still stands at
        // 5, and the bag would refuse that with 3 left.
        showCount();
    }
    if (CGamePackPanel* bag = CGamePackPanel::getSingletonPtr())
        bag->menu_OpenGameBagGrad();
    // Set after the call to the bag and cleared in valueChanged, so moving the slider while few
    // cells remain puts the player's own choice back in force.
    m_reclamp = true;
}

void OpenBagGrad::menu_exit()
{
    // hidePanel is handed over as a callback, so the closing animation can play before the dialog
    // goes.
    popOut([this] { hidePanel(); });
}

void OpenBagGrad::UpdatePackPanel()
{
    m_cells->setText(cellsText());
    // Stops a pulse still running from an earlier purchase. The new one ends at scale 1, so the
    // label returns to its normal size even if it was interrupted halfway.
    m_cells->stopAllActions();
    m_cells->run(act::sequence(act::scaleTo(0.2f, 1.3f), act::scaleTo(0.2f, 1)));
    // The next cells cost what the cells after the new ones cost, whatever remains.
    if (!isFull())
        m_cost->setText(Strprintf("%d", costOf(m_num)));
    showMessage("zengjialefuzhong");
}

} // namespace wuxia
