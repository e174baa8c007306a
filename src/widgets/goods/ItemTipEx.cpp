/*
 * Fills one reusable popup from the config tables and opens it at a point. Showing first runs the
 * filling step, which resets the node, writes name and description and, for equipment, adds a
 * picture and attribute rows. The description's measured height drives the layout below it: both
 * the rows' positions and the frame's height are derived from it. If filling fails, the popup is
 * hidden instead of opened.
 */
#include "widgets/goods/ItemTipEx.h"

#include "base/Check.h"
#include "config/ConfigTables.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/goods/Currency.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CColorLabel.h"

namespace wuxia {
namespace {

constexpr float kPlainHeight = 288;
constexpr float kRowHeight = 36;
constexpr int kWeaponSlot = 1;

// Pairs a caption's text key with a member pointer, so the same struct can read a field from the
// flat values or from the rates.
struct AttributeRow {
    int EquipAttributeData::*value;
    std::string_view textKey;
};
constexpr AttributeRow kFlatRows[] = {
    {&EquipAttributeData::blood, "qixue"},   {&EquipAttributeData::phyAttack, "wugong"},
    {&EquipAttributeData::phyDF, "wufang"},  {&EquipAttributeData::uniAttack, "juegong"},
    {&EquipAttributeData::uniDF, "juefang"},
};
// The order here is the order on screen. It differs from the flat rows: juegong comes before
// wufang.
constexpr AttributeRow kRateRows[] = {
    {&EquipAttributeData::blood, "qixuejiacheng"},       {&EquipAttributeData::phyAttack, "wugongjiacheng"},
    {&EquipAttributeData::uniAttack, "juegongjiacheng"}, {&EquipAttributeData::phyDF, "wufangjiacheng"},
    {&EquipAttributeData::uniDF, "juefangjiacheng"},
};

/// Of the slots after the weapon's.
constexpr std::array kSlotIcons{"icon_zhiye/ico_zhiye_fangju.png", "icon_zhiye/ico_hufu.png",
                                "icon_zhiye/ico_mapi.png"};

std::string_view currencyDescriptionKey(PureNumType kind)
{
    if (kind == PureNumType::BookFragments || kind == PureNumType::StoneFragments)
        return "lingshisuipian_desc";
    if (kind == PureNumType::Copper || kind == PureNumType::HeroCoins)
        return "const_desc";
    // The empty key tells setItemTip that this currency has no tip, and it then returns false.
    return {};
}

std::string kindName(GoodsType type)
{
    switch (type) {
    case GoodsType::Scroll: return text("juanzhuo");
    case GoodsType::Material: return text("cailiao");
    case GoodsType::GiftBag: return text("libao");
    default: return {};
    }
}

} // namespace

CItemTipEx::CItemTipEx()
    : m_frame(add(nineSlice("t_tubiaoxiangxixinxi_002.png"), {.anchor = kTopLeft})),
      m_name(add(label("", 20, kPlainText), {.at = {135, -30}})),
      m_kind(add(label("", 18, kPlainText), {.at = {220, -54}})),
      m_description(add(create<CColorLabel>("", 18.f, 250.f, 25.f), {.at = {15, -92}})), m_attributes(add(group())),
      m_profession(add(sprite(), {.at = {220, -54}}))
{
    setFrameHeight(kPlainHeight);
}

bool CItemTipEx::setItemTip(int goodsId, int level, PureNumType kind)
{
    // The node is reused, so rows, picture, kind and height of the previous goods are cleared
    // before any early return. Name and description are overwritten by describe on the paths that
    // succeed.
    m_attributes->removeAllChildren();
    m_profession->setPicture({});
    m_kind->setText("");
    setFrameHeight(kPlainHeight);

    if (goodsId == 0) {
        const std::string_view key = currencyDescriptionKey(kind);
        if (!key.empty())
            describe(nameWithPureNumType(kind), 1, text(key));
        return !key.empty();
    }

    const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(goodsId);
    if (!check(goods, "GetGoodConfigData failed"))
        return false;
    // The description must be set before describeEquipment runs, because the attribute rows are
    // placed by the label's height.
    describe(goods->name, goods->quality, goods->description);
    m_kind->setText(kindName(goods->type));
    return goods->type != GoodsType::Equipment || describeEquipment(goodsId, level);
}

void CItemTipEx::describe(std::string_view name, int quality, std::string_view description)
{
    m_name->setText(name);
    m_name->setColor(ResourceData::GetColorByQua(quality));
    m_description->setString(description);
}

bool CItemTipEx::describeEquipment(int goodsId, int level)
{
    const EquipConfigData* equipment = EquipConfig::instance()->GetEquipConfigData(goodsId);
    if (!check(equipment, "GetEquipConfigData failed") || !showProfession(*equipment))
        return false;

    // Counts the rows really added, across both loops, so the rates continue directly below the
    // flat values.
    int rows = 0;
    const EquipAttributeData flat = EquipConfig::instance()->GetEquipAttributeData(goodsId, level);
    for (const auto& [value, textKey] : kFlatRows)
        CheckAttribute(flat.*value, AttributeMode::Flat, textKey, rows);
    for (const auto& [value, textKey] : kRateRows)
        CheckAttribute(equipment->rates.*value, AttributeMode::Rate, textKey, rows);
    // With a description 50 high and 3 rows this gives 50 + 138 + 108 = 296. The last row is then
    // at y -242, 54 above the frame's lower edge.
    setFrameHeight(m_description->getLabelSize().height + 138 + kRowHeight * rows);
    return true;
}

bool CItemTipEx::showProfession(const EquipConfigData& equipment)
{
    // A weapon's picture depends on its profession, whose row must exist. The positions 2 to 4 map
    // to the indices 0 to 2 of kSlotIcons; other positions show no picture, which is no failure.
    if (equipment.Pos == kWeaponSlot) {
        const auto* profession = ProfessInfoConfig::instance()->GetProfessInfoConfigData(equipment.Profess);
        if (!check(profession, "GetProfessInfoConfigData failed"))
            return false;
        m_profession->setPicture("icon_zhiye/" + profession->Icon);
    } else if (const int index = equipment.Pos - kWeaponSlot - 1; index >= 0 && index < std::ssize(kSlotIcons)) {
        m_profession->setPicture(kSlotIcons[index]);
    }
    return true;
}

void CItemTipEx::CheckAttribute(int value, AttributeMode mode, std::string_view textKey, int& rows)
{
    if (value == 0)
        return;
    // The row number advances past the zero test, so a zero attribute leaves no gap.
    const Point at = GetAtrPos(rows++);
    // Rates are stored in hundredths of a percent: 1250 becomes "+12.5%" and 500 becomes "+5%", as
    // %g drops trailing zeros.
    const std::string amount =
        mode == AttributeMode::Flat ? Strprintf("+%d", value) : Strprintf("+%g%s", value / 100.0, "%");
    m_attributes->add(label(Strprintf("%s:", text(textKey)), 18), {.at = at, .anchor = kRight});
    m_attributes->add(label(amount, 18, kGainText), {.at = at, .anchor = kLeft});
}

Point CItemTipEx::GetAtrPos(int row) const
{
    // y is negative because the frame hangs down from the node's origin.
    return {135, -(m_description->getLabelSize().height + 120 + kRowHeight * row)};
}

void CItemTipEx::setFrameHeight(float height)
{
    m_frame->setContentSize({270, height});
    // The node takes the frame's size, since showItemTip measures the node itself to find room on
    // the screen.
    setContentSize(m_frame->getContentSize());
}

void CItemTipEx::showItemTip(int goodsId, int level, Point point, PureNumType kind)
{
    if (!setItemTip(goodsId, level, kind))
        return hideItemTip();

    Point anchor;
    // Without room below, anchor y -1 lifts the tip so that its lower edge is on the point. The
    // point is then lowered if the top would leave the screen: a tip 500 high at y 200 on a screen
    // of 640 moves to 140.
    if (point.y < getHeight()) {
        anchor.y = -1;
        point.y = std::min(point.y, visibleSize().height - getHeight());
    }
    // Anchor x 1 puts the right edge on the point, so the tip opens to the left.
    if (point.x + getWidth() > visibleSize().width)
        anchor.x = 1;
    setAnchor(anchor);
    setPosition(point);
    setVisible(true);
    // The tip grows from nothing. Stopping earlier actions keeps an unfinished opening from
    // competing with the new one for the scale.
    setScale(0);
    stopAllActions();
    run(act::scaleTo(0.2f, 1));
}

} // namespace wuxia
