/*
 * Lets the player choose how many of a stack to sell and shows what that number brings.
 * setSaleItem fills the dialog from the pack and the goods table, and a move of the slider runs
 * valueChanged, which keeps the count and the total in step. saleItem then hands the stack's uid
 * and the count to the bag's panel. setSaleItem has to come first, since a uid of zero means that
 * no stack is on offer.
 */
#include "features/items/bag/SaleItemDialog.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/GoodsTables.h"
#include "data/ResourceData.h"
#include "data/heroes/PackManager.h"
#include "engine/ui/Slider.h"
#include "features/items/bag/GamePackPanel.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"

#include <cmath>

namespace wuxia {

namespace {
constexpr Color kDialogText = kStoneText;
} // namespace

Slider* bagSlider()
{
    auto* slider = create<Slider>(sprite("chongzhi_chongzhitiao_001.png"), sprite("chongzhi_chongzhitiao_002.png"),
                                  sprite("wup_fuzhong_01.png"));
    slider->setTouchPriority(priority::kSmallDialog - 1);
    return slider;
}

SaleItemDialog::SaleItemDialog() : Dialog(priority::kSmallDialog)
{
    loadAtlas("commonResource.plist");
    m_frame = addBoard(nineSlice("t_zhutikuang_011.png", {531, 461}));
    popIn();
    const float middle = m_frame->getWidth() / 2;
    m_frame->add(nineSlice("t_zhutikuang_012.png", {447, 307}), {.at = {270, 269}});
    m_frame->add(label(text("saleItem_1"), 25, kDialogText), {.at = {middle, 373}});
    m_minimum = m_frame->add(label("", 22, kGoldText), {.at = {81, 250}});
    m_maximum = m_frame->add(label("", 22, kGoldText), {.at = {444, 250}});
    const Point box{middle, 200};
    m_frame->add(nineSlice("t_xinxikuang_001.png", {66, 43}), {.at = box});
    m_countLabel = m_frame->add(label("", 22, kGoldText), {.at = box, .z = 1});
    m_frame->add(label(text("saleItem_2"), 22, kDialogText), {.at = box + Point{-45, 0}, .anchor = kRight});
    m_frame->add(label(text("saleItem_3"), 22, kDialogText), {.at = box + Point{45, 0}, .anchor = kLeft});
    m_name = m_frame->add(label("", 22), {.at = box + Point{70, 0}, .anchor = kLeft});
    m_frame->add(sprite("ico_tongbi_003.png"), {.at = {middle, 150}, .anchor = kRight});
    m_total = m_frame->add(label("", 18, kDialogText), {.at = {middle, 150}, .anchor = kLeft});

    auto* buttons = m_frame->add(menu(priority::kSmallDialog - 1));
    buttons->add(captionButton("t_anniu_054.png", {.key = "saleItem_5", .size = 25, .color = kIvoryText},
                               [this] { saleItem(); }),
                 {.at = {middle, 65}});
    buttons->add(button("t_anniu_055.png", [this] { menu_exit(); }), {.at = {521, 443}});

    m_slider = m_frame->add(bagSlider(), {.at = {259, 250}});
    m_slider->setOnValueChanged([this](double) { valueChanged(); });
}

void SaleItemDialog::setSaleItem(int uniqueId)
{
    const PackItemInfo* item = pack().GetPackItemInfo(uniqueId);
    const GoodConfigData* goods = item ? GoodConfig::instance()->GetGoodConfigData(item->itemId) : nullptr;
    // A missing pack item leaves goods null as well, so this one check covers both lookups. On
    // failure the dialog's fields stay as they were.
    if (!check(goods, "GetPackItemInfo failed"))
        return;
    // The uid and the price are set before the slider is touched, so a change it reports from
    // setRange or setValue is already counted at this stack's price.
    m_uniqueId = uniqueId;
    m_price = goods->salePrice;
    m_minimum->setText("1");
    m_maximum->setText(std::to_string(item->count));
    m_slider->setRange(1, item->count);
    m_slider->setValue(item->count);
    m_name->setText(goods->name);
    m_name->setColor(ResourceData::GetColorByQua(goods->quality));
    // Called directly, so the labels are filled even when setting the slider reports no change.
    valueChanged();
}

void SaleItemDialog::valueChanged()
{
    if (m_uniqueId == 0)
        return;
    // The fraction is cut off, not rounded: a slider at 3.9 sells 3.
    m_count = static_cast<int>(std::trunc(m_slider->getValue()));
    m_countLabel->setText(std::to_string(m_count));
    // Widened before the multiplication: 300 pieces at 10000000 make 3000000000, which a 32-bit
    // int can't hold.
    m_total->setText(std::to_string(static_cast<std::int64_t>(m_count) * m_price));
}

void SaleItemDialog::saleItem()
{
    // Without a bag panel, a stack or a count nothing is sent, but the dialog closes all the same.
    if (CGamePackPanel* bag = CGamePackPanel::getSingletonPtr(); bag && m_uniqueId != 0 && m_count > 0)
        bag->SendSaleItem(m_uniqueId, m_count);
    menu_exit();
}

void SaleItemDialog::menu_exit()
{
    popOut([this] { hidePanel(); });
}

} // namespace wuxia
