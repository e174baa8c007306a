/*
 * Builds the nodes that show a gate, its awards and the warning about a stronger enemy. Each one
 * first adds a frame picture, which gives the node its size, and then places the rest by that
 * size. A gate item reads openness and stars once, when it is built, while its attempts can be
 * refreshed later through updateByCream.
 */
#include "features/campaign/GateItems.h"

#include "base/Strings.h"
#include "data/Lookup.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {
namespace {

struct ResourceLook {
    std::string_view icon;
    std::string_view nameKey;
};
/// By FBAwardType.
constexpr ResourceLook kResourceLooks[] = {{"ico_tongbi_002.png", "tongbi"},
                                           {"ico_fubenjingyanjiangli.png", "jingyan"},
                                           {"ico_fubenweiwangjiangli.png", "weiwang"}};

/// Makes the node the face of the parent, which takes its size.
template <class T>
T* addFace(Node* parent, T* face)
{
    // The size is set first because centerOf reads it on the next line.
    parent->setContentSize(face->getContentSize());
    return parent->add(face, {.at = centerOf(parent), .anchor = kCenter});
}

} // namespace

GatePortrait::GatePortrait(const GateConfigData& gate, int stars, GateRows rows)
{
    setAnchor(kCenter);
    addFace(this, sprite("under_tubiao_02.png"));
    const float middle = getWidth() / 2;
    // The rows are offsets from this height, so one set of numbers serves both views: from the
    // bottom a name at 5 stands at 5, and from the middle of a frame 100 high it stands at 55.
    const float base = rows.fromMiddle ? getHeight() / 2 : 0;
    m_picture = add(sprite(gate.headPicture), {.at = centerOf(this) + Point{0, 12}});
    add(nineSlice("t_shuzhiditu_001.png", {144, 28}), {.at = {middle, base + rows.name}});
    // The three stars stand at -22, 0 and 22 from the middle; with 2 stars won, the first two are
    // bright.
    for (int star = 0; star < kAllStars; ++star)
        add(sprite(star < stars ? "ico_star_big_01_1.png" : "ico_star_big_02_1.png"),
            {.at = {middle + 22 * (star - 1), base + rows.stars}, .scale = 0.4f});
    add(label(gate.name, 20, kIvoryText), {.at = {middle, base + rows.name}});
}

CGateItem::CGateItem(const CopyConfigData& copy, int number, int menuPriority, Callbacks callbacks)
    : MenuItem(std::move(callbacks.onSelect)), m_copy(copy), m_number(number), m_gateId(copy.gates[number - 1])
{
    const GateConfigData* gate = gateRow(m_gateId);
    // A locked gate, or one without a table row, stops here. Its portrait, stamp, attempts and
    // button stay null, which is why updateByCream tests the portrait before it touches them.
    if (!gate || !CheckOpenGate(copy.CopyID, number)) {
        addFace(this, sprite("under_tubiao_03.png"));
        setEnabled(false);
        return;
    }
    const int stars = starsOf(copy.CopyID, number);
    m_portrait = addFace(this, create<GatePortrait>(*gate, stars));
    const float middle = getWidth() / 2;
    m_stamp = add(sprite("judian_wenzi_yitiaozhan.png"), {.at = centerOf(this), .visible = false});
    m_attempts = add(label("", 18, kValueText), {.at = {middle, 150}});
    if (canBeSwept(copy.CopyID, number))
        m_sweep = add(menu(menuPriority))
                      ->add(captionButton("t_anniu_047.png", {"saodang", 18}, std::move(callbacks.onAttack)),
                            {.at = {middle, -30}});
    updateByCream();
}

void CGateItem::updateByCream()
{
    if (!m_portrait || m_copy.CopyType != kEliteCopy)
        return;
    const bool exhausted = isGateExhausted(m_copy.CopyID, m_number);
    m_attempts->setText(Strprintf("%s%d/%d", text("fubenjingyingtiaozhan"), attemptsToday(m_copy.CopyID, m_number),
                                  gameLimits().CreamNum));
    setEnabled(!exhausted);
    m_portrait->setGray(exhausted);
    m_stamp->setVisible(exhausted);
    // This changes the caption alone. The button keeps its one callback, and the panel decides at
    // the tap whether to sweep or to reset.
    if (m_sweep)
        CControlTools::SetLabelButtonString(m_sweep, exhausted ? "fbchongzhi" : "saodang");
}

CAwardItem::CAwardItem(GateAward award)
{
    if (award.type == FBAwardType::Item)
        buildItem(award.value);
    else
        buildResource(award);
}

void CAwardItem::buildItem(int itemId)
{
    addFace(this, ResourceData::GetGoodItemSprite(itemId));
    const SGoods item = SGoods::item(itemId, 1);
    add(label(GoodsInfo::getGoodsShowName(item, false), 18, GoodsInfo::getGoodsNameColor(item)),
        {.at = {getWidth() / 2, -10}});
    // The position is read at the tap, so the tip appears where the item stands by then.
    setCallback([this, itemId] { GetGameSystemPtr()->ShowItemTip(itemId, getWorldPosition()); });
}

void CAwardItem::buildResource(GateAward award)
{
    // Item is -1 and has no entry in this table, so the constructor must send items to buildItem.
    const ResourceLook& look = kResourceLooks[static_cast<int>(award.type)];
    addFace(this, sprite("t_tubiaodi_001.png"));
    add(sprite(Strprintf("itemIcon/%s", look.icon)), {.at = centerOf(this)});
    add(label(Strprintf("%s%s", text(look.nameKey), utilString::awardnumTostring(award.value)), 18, kPaleText),
        {.at = {getWidth() / 2, -10}});
}

CGateItemTip::CGateItemTip()
{
    setAnchor(kTop);
    addFace(this, sprite("t_guanka_duibi.png"));
    add(label(text("difangzhanli"), 16, kPlainText), {.at = {42, 75}});
    add(label(text("wofangzhanli"), 16, kPlainText), {.at = {42, 50}});
    m_enemy = add(label("", 18, kValueText), {.at = {85, 75}, .anchor = kLeft});
    m_own = add(label("", 18), {.at = {85, 50}, .anchor = kLeft});
}

// Equal strength is not outmatched: 500 against 500 shows the gain colour, 499 against 500 the
// lack colour. The text can be refreshed without showing the bubble, as visibility is left to the
// caller.
void CGateItemTip::setFightNum(int enemy, int own)
{
    m_outmatched = own < enemy;
    m_enemy->setText(std::to_string(enemy));
    m_own->setText(std::to_string(own));
    m_own->setColor(m_outmatched ? kLackText : kGainText);
}

} // namespace wuxia
