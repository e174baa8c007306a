/*
 * Shows a held heart as a small node and turns a touch on it into a drag on the enclosing shelf.
 * Setting a heart rebuilds the children from its data: a worn heart gets a level badge, one in the
 * bag gets attribute, level and progress lines. The touch handler draws no drag itself; it hides
 * its own icon and tells the shelf which book, heart and slot are meant. The static functions
 * format attribute texts and need no book.
 */
#include "widgets/hearts/HeartBook.h"

#include "config/ConfigTables.h"
#include "config/XinfaTables.h"
#include "engine/nodes/ProgressTimer.h"
#include "toolkit/Layout.h"
#include "widgets/CItemNumNode.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/hearts/HeartTexts.h"

namespace wuxia {
namespace {

constexpr int kTouchPriority = priority::kHeartBook;

} // namespace

std::string HeartBook::getAddxxxString(int heartId, int level, bool withoutPlus, bool growth)
{
    const XinFaConfigData& heart = heartRow(heartId);
    // The growth data is read by the same function as the attributes of a level, so with `growth`
    // the level has no effect.
    const int value = heartAttributeValue(
        heart.XinfaType, growth ? heart.growth : XinFaConfig::instance()->GetXinfaAttributeData(heartId, level));
    return heartAttributeName(heart.XinfaType) + (withoutPlus ? "" : "+") + heartValueText(heart.XinfaType, value);
}

std::string HeartBook::getLevelUpAddxxxString(int heartId, int fromLevel, int toLevel)
{
    const XinFaConfigData& heart = heartRow(heartId);
    // From level 3 to 8 with a growth of 12, the gain is 5 * 12 = 60.
    const int gain = (toLevel - fromLevel) * heartAttributeValue(heart.XinfaType, heart.growth);
    return "(+" + heartValueText(heart.XinfaType, gain) + ")";
}

HeartBook::HeartBook() : Node({80, 80})
{
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void HeartBook::setXinfaBagItem(const XinfaBagItem& heart, bool equipped)
{
    m_heart = heart;
    m_equipped = equipped;
    hideHighLight();
    removeAllChildren();

    m_icon = add(create<HeartIcon>(m_heart.xinfaId), {.tag = 1});
    // The chain is created for unlocked hearts too, just invisible, so showChain can reveal it
    // later without a rebuild.
    m_chain = add(sprite("xinfa_suolian_001.png"), {.z = 5, .tag = 4, .visible = m_heart.locked});
    const float nameY = equipped ? -48 : -55;
    addStripe(nameY);
    add(label(heartRow(m_heart.xinfaId).XinfaName, 15, heartColor(m_heart.xinfaId)),
        {.at = {0, nameY}, .z = 1, .tag = 3});

    if (!equipped)
        return addBagDetails();
    auto* badge = add(create<CItemNumNode>(), {.z = 2, .tag = 2});
    badge->setNum(true, m_heart.level);
    // The badge is placed after setNum, because its x is half the width it has by then.
    badge->setPosition(badge->getWidth() / 2, -41);
}

void HeartBook::addStripe(float y)
{
    add(sprite("t_shuzhiditu_001.png"), {.at = {5, y}, .scale = 0.6f});
}

void HeartBook::addBagDetails()
{
    addStripe(-80);
    add(label(getAddxxxString(m_heart.xinfaId, m_heart.level), 15, kPlainText), {.at = {0, -80}, .z = 1, .tag = 5});

    addStripe(-105);
    add(label(Strprintf("lv%d", m_heart.level), 15, kPlainText), {.at = {-20, -105}, .z = 2, .tag = 2});
    Sprite* trough = add(sprite("under_cd_02.png"), {.at = {20, -105}, .z = 1, .scale = 0.5f});
    trough->add(create<ProgressTimer>("under_cd_01.png"), {.at = centerOf(trough), .z = 2, .tag = 6})
        ->setPercentage(heartProgress(heartRow(m_heart.xinfaId).XinfaQua, m_heart.level, m_heart.exp).percent());
}

void HeartBook::showHighLight()
{
    // Removing the old highlight first keeps repeated calls from stacking several.
    hideHighLight();
    m_highlight = add(sprite("t_xuanzekuang_002.png"), {.z = -3, .tag = 7});
}

void HeartBook::hideHighLight()
{
    if (m_highlight)
        m_highlight->removeFromParent();
    m_highlight.reset();
}

void HeartBook::showIcon(bool visible)
{
    if (m_icon)
        m_icon->setVisible(visible);
    // An unlocked heart's chain is left alone, or showing the icon would reveal it.
    if (m_heart.locked)
        setChainVisible(visible);
}

void HeartBook::setChainVisible(bool visible)
{
    if (m_chain)
        m_chain->setVisible(visible);
}

bool HeartBook::onTouchBegan(const Touch& touch)
{
    auto* shelf = findAncestor<HeartShelf>();
    if (!shelf || m_heart.xinfaId == 0 || !isShown())
        return false;
    // A bag position of 0 marks a worn heart. The touch must hit the matching view as well as the
    // book, since a book scrolled out of view still has a rectangle in world space.
    const Rect area = m_heart.bagPos == 0 ? shelf->getTableViewRect() : shelf->getScrollViewRect();
    if (!area.contains(touch.location) || !getRect().contains(touch.location))
        return false;

    setIconInvisible();
    // The previous book loses its highlight before it is replaced, while the shelf can still name
    // it.
    if (HeartBook* current = shelf->getCurrentHeartBook())
        current->hideHighLight();
    shelf->setCurrentHeartBook(this);
    shelf->dragHeartBook(m_heart.uid, getWorldPosition());
    shelf->setDragingEquipPos(m_heart.slot);
    return false;
}

} // namespace wuxia
