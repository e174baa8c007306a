/*
 * Draws a heart in three forms: a card with its wearer, a pickable icon in a list, and a board of
 * figures. All three look a held heart up by its unique id through the same helper, whose failed
 * check leaves a reduced display rather than a crash. Card and list icon share the helpers for
 * level, name and marks, which place their parts relative to the icon's centre. The card can be
 * refreshed in place after it has been set; the board can also show a heart that is not held, from
 * id, level and experience.
 */
#include "widgets/hearts/HeartCards.h"

#include "base/Check.h"
#include "config/ConfigTables.h"
#include "config/HeroTables.h"
#include "config/XinfaTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/StrokeLabel.h"
#include "widgets/hearts/HeartBook.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/hearts/HeartTexts.h"

namespace wuxia {
namespace {

// Levels and marks are offset from these centres: a card's level lands at (25, 17), a list icon's
// at (74, 40).
constexpr Point kCardIcon{-5, 43};
constexpr Point kListIcon{44, 66};

const XinfaBagItem* heldHeart(int uid)
{
    const XinfaBagItem* heart = hearts().getXinfaBagItem(uid);
    check(heart, "no heart has the unique id %d", uid);
    return heart;
}

/// Whether the hero wears a heart of the same type, other than the one that is being replaced.
bool conflicts(const XinfaBagItem& heart, int heroId, int replacedUid)
{
    // If the heart to be replaced has the same type, it makes way for the new one. This is settled
    // first, because getConflictXinfaId is not told about the replacement.
    const XinfaBagItem* replaced = hearts().getXinfaBagItem(replacedUid);
    if (replaced && heartRow(replaced->xinfaId).XinfaType == heartRow(heart.xinfaId).XinfaType)
        return false;
    // Hero id 0 means that no hero is being fitted out, so there is no conflict to report.
    return heroId != 0 && hearts().getConflictXinfaId(heroId, heart.xinfaId) != 0;
}

void addMark(Node& parent, Point icon, const XinfaBagItem& heart, int heroId, int replacedUid)
{
    // There is room for one mark, and the conflict takes precedence over the sign that some hero
    // wears the heart.
    const bool duplicate = conflicts(heart, heroId, replacedUid);
    if (duplicate || heart.heroId != 0)
        parent.add(sprite(duplicate ? "xkcz_chongfu_01.png" : "xinfa_xuanze_01.png"),
                   {.at = icon + Point{-28, 34}, .z = 3});
}

Label* addLevel(Node& parent, Point icon, int level, int tag = kNoTag)
{
    return parent.add(strokeLabel(Strprintf("lv%d", level), 18), {.at = icon + Point{30, -26}, .z = 4, .tag = tag});
}

Label* nameLabel(int heartId)
{
    return label(heartRow(heartId).XinfaName, 20, heartColor(heartId));
}

} // namespace

void HeartInfoNode::setHeartUniId(int uid, int replacedUid, int heroId)
{
    const XinfaBagItem* heart = heldHeart(uid);
    // A failed lookup stores 0, which makes updateData return early. That matters because
    // removeAllChildren takes away the labels that m_level and m_attribute still point to.
    m_uid = heart ? uid : 0;
    removeAllChildren();
    add(nineSlice("t_xinxikuang_001.png", {294, 88}), {.anchor = kBottomLeft});
    add(sprite("richang_yuandi_001.png"), {.at = kCardIcon, .z = 1});
    if (!heart)
        return;

    add(create<HeartIcon>(heart->xinfaId), {.at = kCardIcon, .z = 2});
    m_level = addLevel(*this, kCardIcon, heart->level, 1);
    add(nameLabel(heart->xinfaId), {.at = {55, 61}, .anchor = kLeft, .z = 1});
    m_attribute = add(richLabel({}, 20), {.at = {55, 39}, .tag = 2});
    if (const auto* wearer = heart->heroId != 0 ? HeroConfig::instance()->GetHeroConfig(heart->heroId) : nullptr) {
        // The wearer's name takes the colour of the quality that the hero has risen to.
        const HeroInfo* owned = heroes().GetHeroByID(heart->heroId);
        // If the wearer is not found among the player's heroes, the quality in its config row is
        // used.
        add(label(wearer->Hero_Name, 20, ResourceData::GetColorByQua(owned ? owned->quality : wearer->Hero_Qua)),
            {.at = {198, 61}, .anchor = kLeft});
    }
    if (!m_withoutMarks)
        addMark(*this, kCardIcon, *heart, heroId, replacedUid);
    // The attribute label was created empty and gets its text here, so this call must follow the
    // creation of both labels.
    updateData();
}

void HeartInfoNode::updateData()
{
    // The heart is looked up again on each call, so the card shows its present level. Before a
    // heart has been set the id is 0 and nothing happens.
    const XinfaBagItem* heart = m_uid != 0 ? hearts().getXinfaBagItem(m_uid) : nullptr;
    if (!heart)
        return;
    m_level->setText(Strprintf("lv%d", heart->level));
    m_attribute->setVecSegment({{Strprintf("%s: ", text("shuxing")), kGoldText},
                                {HeartBook::getAddxxxString(heart->xinfaId, heart->level), kWhite}});
}

void HeartInfoNode::showCircleEffect()
{
    Sprite* glow = add(sprite("zhandou_guangquan_001.png"), {.at = kCardIcon, .scale = 0.9f});
    glow->setOpacity(204);
    // The glow makes one turn in 3 seconds and then removes itself, so no pointer to it is kept.
    glow->run(act::sequence(act::rotateBy(3, 360), act::removeSelf()));
}

// Tick and shade are created before the heart is looked up, so setChoose works even if the lookup
// fails and the heart id stays 0.
HeartChooseIcon::HeartChooseIcon(int uid, int heroId, int replacedUid)
    : m_uid(uid), m_tick(add(sprite("t_duigou_001.png"), {.at = kListIcon, .z = 3, .tag = kTickTag, .visible = false})),
      m_shade(add(sprite("stencil/stencil_big.png"), {.at = kListIcon, .z = 2, .tag = kShadeTag, .visible = false}))
{
    setContentSize({88, 115});
    // Scales the shade to a width of 83: a picture 166 wide gets 0.5. The lower bound of 1
    // prevents a division by zero for a picture without width.
    m_shade->setScale(83 / std::max(1.f, m_shade->getWidth()));
    m_shade->setOpacity(127);

    const XinfaBagItem* heart = heldHeart(uid);
    if (!heart)
        return;
    m_heartId = heart->xinfaId;
    add(create<HeartIcon>(m_heartId), {.at = kListIcon, .tag = 1});
    addLevel(*this, kListIcon, heart->level);
    addMark(*this, kListIcon, *heart, heroId, replacedUid);
    add(nameLabel(m_heartId), {.at = kListIcon + Point{0, -54}, .z = 1});
}

void HeartChooseIcon::setChoose(bool chosen)
{
    m_chosen = chosen;
    m_tick->setVisible(chosen);
    m_shade->setVisible(chosen);
}

// The changing fields are created in the initialiser list, in the order of the members. The two
// fixed captions need no member, as their text is not written again.
HeartInfoBoard::HeartInfoBoard()
    : m_name(add(label("", 20, kNameText), {.at = {112, 88}, .tag = 1})), m_level(addField({101, 59}, kValueText)),
      m_exp(addField({101, 38}, kValueText)), m_attribute(addField({20, 17}, kPlainText)),
      m_value(addField({101, 17}, kValueText))
{
    add(sprite("t_tubiaoxiangxixinxi_001.png"), {.anchor = kBottomLeft, .z = -1});
    addField({20, 59}, kPlainText, text("dengji"));
    addField({20, 38}, kPlainText, text("jingyan"));
    m_level->setTag(2);
    m_exp->setTag(3);
    m_attribute->setTag(4);
    m_value->setTag(5);
}

Label* HeartInfoBoard::addField(Point at, Color color, std::string_view text)
{
    return add(label(text, 15, color), {.at = at, .anchor = kLeft});
}

void HeartInfoBoard::setXinfaBagUniID(int uid)
{
    // An unknown id leaves the board's previous text in place.
    if (const XinfaBagItem* heart = heldHeart(uid))
        setHeartID(heart->xinfaId, heart->level, heart->exp);
}

void HeartInfoBoard::setHeartID(int heartId, int level, int exp)
{
    const XinFaConfigData& heart = heartRow(heartId);
    // Experience is shown as progress and need for this quality and level, as returned by
    // heartProgress, not as the raw total passed in.
    const HeartProgress progress = heartProgress(heart.XinfaQua, level, exp);
    const XinfaAttributeData attributes = XinFaConfig::instance()->GetXinfaAttributeData(heartId, level);
    m_name->setText(heart.XinfaName);
    m_level->setText(Strprintf("lv%d", level));
    m_exp->setText(Strprintf("%d/%d", progress.exp, progress.needed));
    m_attribute->setText(text("zengjia") + heartAttributeName(heart.XinfaType));
    m_value->setText(heartValueText(heart.XinfaType, heartAttributeValue(heart.XinfaType, attributes)));
}

} // namespace wuxia
