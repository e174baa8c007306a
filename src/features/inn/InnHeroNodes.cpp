/*
 * Runs the inn's two draw places, one paid in copper and the other in ingots. InnPlaceNode builds
 * the common picture, keeps the countdown and prices current and sends the draws, while the two
 * derived nodes decide through lookAt, showLook and afterOneDraw what is free, which notes appear
 * and how the guide goes on. While a place is visible, each update works out its look afresh from
 * the time left and the record's values. The reply to a draw is not handled here; resetParams
 * re-reads the record when the panel asks for it.
 */
#include "features/inn/InnHeroNodes.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/HeroTables.h"
#include "data/GameData.h"
#include "data/goods/Currency.h"
#include "data/heroes/PackManager.h"
#include "features/inn/GameInnPanel.h"
#include "features/inn/InnGuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"

namespace wuxia {
namespace {

constexpr Color kCountdownText = kValueText;
constexpr Color kTenDescText{38, 255, 176};
constexpr Point kInfoBox{146, 210};

/// Both rows are required by the loading, so a missing one is a damaged table; the place then shows zeros.
const HeroGetConfigData& rowOf(msg::InnPlace place)
{
    // Static, because the node keeps the address of the returned row for as long as it lives.
    static const HeroGetConfigData none;
    const HeroGetConfigData* row = HeroGetConfig::instance()->GetHeroGetConfigData(static_cast<int>(place));
    return check(row, "GetHeroGetConfigData failed") ? *row : none;
}

// The icon, the coin count and the message for too few coins all follow this split, so a place is
// priced in one currency throughout.
PureNumType currencyOf(msg::InnPlace place)
{
    return place == msg::InnPlace::Normal ? PureNumType::Copper : PureNumType::Ingots;
}

struct PlaceLooks {
    std::string_view person;
    std::string_view plate;
    std::string_view banner;
    std::string_view tenDesc;
    Point tenDescAt;
    GuideStep oneDrawStep;
};

// Both sets are static, so the returned reference stays valid, and their string views point at
// literals.
const PlaceLooks& looksOf(msg::InnPlace place)
{
    static const PlaceLooks normal{"kezhan_dianyuan_01.png",
                                   "kezhan_lvse_01.png",
                                   "kezhan_lvse_02.png",
                                   "inn_normal_10_desc",
                                   {160, 83},
                                   kInnNormalDraw};
    static const PlaceLooks special{
        "kezhan_dianyuan_02.png", "kezhan_dlanse_01.png", "kezhan_dlanse_02.png", "inn_special_10_desc", {175, 83},
        kInnSpecialDraw};
    return place == msg::InnPlace::Normal ? normal : special;
}

} // namespace

// Does not call resetParams itself: that leads to lookAt and showLook, which belong to the derived
// classes and use labels not yet made at this point. Each derived constructor calls it as its last
// step.
InnPlaceNode::InnPlaceNode(msg::InnPlace place, int menuPriority) : m_place(place), m_row(&rowOf(place))
{
    const PlaceLooks& looks = looksOf(place);
    setContentSize({438, 496});
    m_menu = add(menu(menuPriority), {.at = {0, 0}, .z = 6});
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {438, 496}), {.at = {0, 0}, .anchor = kBottomLeft});
    m_menu->add(button(looks.person, [this] { _menu_person(); }), {.at = {286, 381}});
    add(nineSlice("t_fengexian_007.png", {413, 4}), {.at = {14, 263}, .anchor = kBottomLeft, .z = 2});
    m_infoBox = add(nineSlice("xiakecaoz_xinfa_03.png", {250, 39}), {.at = kInfoBox, .z = 1});

    // The time and the words after it sit in one group, so a single visibility switch shows or
    // hides both; the price group works the same way.
    m_countdownGroup = add(group(), {.z = 1, .tag = 1, .visible = false});
    m_countdown = m_countdownGroup->add(label("", 22, kCountdownText), {.at = kInfoBox + Point{-53, 0}});
    m_countdownGroup->add(label(text("houmianfei"), 22), {.at = kInfoBox + Point{45, 0}});

    const std::string currency = smallIconWithPureNumType(currencyOf(place));
    m_priceGroup = add(group(), {.z = 1, .tag = place == msg::InnPlace::Normal ? 4 : 3});
    m_priceGroup->add(sprite(currency), {.at = {73, 175}});
    m_onePrice = m_priceGroup->add(label(utilString::resourcenumTostring(row().RefreshCost), 20),
                                   {.at = {94, 175}, .anchor = kLeft});

    add(nineSlice(looks.plate, {416, 127}), {.at = {12, 14}, .anchor = kBottomLeft, .z = 1});
    // The banner is one picture and its mirror image. The left half ends at 176 and the right half
    // starts at 174, so they overlap by 2 units and leave no gap.
    add(sprite(looks.banner), {.at = {176, 83}, .anchor = kRight, .z = 2});
    add(mirroredSprite(looks.banner), {.at = {174, 83}, .anchor = kLeft, .z = 2});
    add(strokeLabel(text(looks.tenDesc), 22, kTenDescText, 1, kBlack), {.at = looks.tenDescAt, .z = 3});
    add(sprite(currency), {.at = {73, 43}, .z = 3});
    m_tenPrice = add(label(utilString::resourcenumTostring(row().TenRefreshCost), 20),
                     {.at = {94, 43}, .anchor = kLeft, .z = 3});

    m_oneDraw = m_menu->add(button("t_anniu_054.png", [this] { _menu_one(); }), {.at = {347, 206}});
    m_oneCaption = m_oneDraw->add(label(text("datingyici"), 25, kIvoryText), {.at = centerOf(m_oneDraw)});
    guide().registerButton(looks.oneDrawStep, m_oneDraw);
    m_tenDraw = m_menu->add(captionButton(ButtonFace("kezhan_xuanzhong_01.png", {151, 80}),
                                          Caption{"datingshici", 25, kIvoryText, {6, 0}}, [this] { _menu_ten(); }),
                            {.at = {342, 86}});
    m_tenDraw->add(sprite("kezhan_9zhe.png"), {.at = {130, 61}, .rotation = 45});
    // The draws and their prices stay in view while the guide sends the player to one of them.
    for (Node* kept : std::initializer_list<Node*>{m_oneDraw, m_tenDraw, m_priceGroup, m_tenPrice})
        keepClearOfGuideWords(kept);
    scheduleUpdate();
}

std::int64_t InnPlaceNode::coins() const
{
    return getPureNumTypeCount(currencyOf(m_place));
}

// Refreshes at once instead of waiting for the next frame. While the place is not visible only the
// record is re-read, and the first visible frame updates the labels.
void InnPlaceNode::resetParams()
{
    readRecord();
    update(0);
}

void InnPlaceNode::update(float /*dt*/)
{
    if (!utilUi::getIsReallyVisible(this))
        return;
    // A free time already past gives a negative rest, which is held at 0 so that the countdown and
    // lookAt get no negative value.
    const std::int64_t rest = std::max<std::int64_t>(gameData().GetRestTime(nextFreeTime()), 0);
    m_look = lookAt(rest);
    m_countdown->setText(utilString::timeTostring4(rest));
    m_countdownGroup->setVisible(m_look.countdown);
    m_priceGroup->setVisible(m_look.price);
    showLook(m_look);
    m_oneCaption->setText(text(m_look.freeDraw ? "mianfeidating" : "datingyici"));
    // Having exactly the price is enough: with a cost of 100, 100 coins keep it white and 99 turn
    // it to the lack colour.
    m_onePrice->setColor(coins() < row().RefreshCost ? kLackText : kWhite);
    m_tenPrice->setColor(coins() < row().TenRefreshCost ? kLackText : kWhite);
}

void InnPlaceNode::draw(int count)
{
    const bool one = count == 1;
    // The look is worked out anew instead of taken from m_look, which dates from the last visible
    // frame. A draw of ten is never free, whatever the timer says.
    const bool freeDraw = one && lookAt(std::max<std::int64_t>(gameData().GetRestTime(nextFreeTime()), 0)).freeDraw;
    const std::int64_t price = one ? row().RefreshCost : row().TenRefreshCost;
    // Coins are checked before the bag, so a player short of both sees only the message about
    // coins.
    const std::optional<DrawRefusal> refusal = drawRefusal(freeDraw, coins(), price, false);
    if (refusal == DrawRefusal::Coins)
        return showMessage(m_place == msg::InnPlace::Normal ? "tongbibuzu" : "yuanbaobuzu");
    // Shows its own message when the bag is full; a free draw needs room as well.
    if (pack().IsPackFull(true))
        return;
    // Neither coins nor free draws are changed here; the labels follow once the record has
    // changed.
    sendAndLock(msg::InnDraw{m_place, count});
    // Only a single draw moves the guide, as its steps are registered on the single draw buttons.
    if (one)
        afterOneDraw();
}

void InnPlaceNode::_menu_one()
{
    draw(1);
}

void InnPlaceNode::_menu_ten()
{
    draw(10);
}

void InnPlaceNode::_menu_person()
{
    // Looks the panel up without building one, so a tap does nothing if there is none. The numbers
    // 1 and 2 are the positions personSpeak expects.
    if (GameInnPanel* panel = GameInnPanel::getSingletonPtr())
        panel->personSpeak(m_place == msg::InnPlace::Normal ? 1 : 2, true);
}

void InnPlaceNode::_updateInnPanel()
{
    if (GameInnPanel* panel = GameInnPanel::getSingletonPtr())
        panel->updatePanel();
}

// The free count and the used-up note share the place of the countdown; both start hidden, and
// showLook switches them by the look. They must exist before resetParams, which may reach showLook
// at once.
InnNormalHeroNode::InnNormalHeroNode(int menuPriority) : InnPlaceNode(msg::InnPlace::Normal, menuPriority)
{
    m_freeCount = add(label("", 22), {.at = kInfoBox, .z = 1, .tag = 2, .visible = false});
    m_noneLeft =
        add(label(text("jinridemianfeicishuyiyongwan"), 22), {.at = kInfoBox, .z = 1, .tag = 3, .visible = false});
    resetParams();
}

InnPlaceLook InnNormalHeroNode::lookAt(std::int64_t rest) const
{
    return normalPlaceLook(m_params.freeDraws, rest);
}

void InnNormalHeroNode::showLook(const InnPlaceLook& look)
{
    m_freeCount->setVisible(look.freeCount);
    m_noneLeft->setVisible(look.noneLeft);
    // Written only when shown, as free draws left over the row's total; 3 left of 5 reads 3/5.
    if (look.freeCount)
        m_freeCount->setText(Strprintf("%s %d/%d", text("mianfeicishu"), m_params.freeDraws, row().FreeTimes));
}

void InnNormalHeroNode::afterOneDraw()
{
    // A draw at the expected step advances the guide. If the guide stands at some other step of
    // the inn, the player has left its path and it is ended.
    if (!guide().advance(kInnNormalDraw) && guide().isAt(GuideId::Inn))
        guide().finishId(GuideId::Inn, false, false);
}

InnSupperHeroNode::InnSupperHeroNode(int menuPriority) : InnPlaceNode(msg::InnPlace::Special, menuPriority)
{
    // The number is always 1 here, so the text is made once and showLook only switches its
    // visibility.
    m_freeCount = add(label(Strprintf("%s %d%s", text("mianfeicishu"), 1, text("ci")), 22),
                      {.at = kInfoBox, .z = 1, .tag = 2, .visible = false});
    m_firstPaidDraw =
        add(label(text("shoucifufeibidexiake"), 20, kCountdownText), {.at = {182, 247}, .z = 3, .tag = 4});
    resetParams();
}

InnPlaceLook InnSupperHeroNode::lookAt(std::int64_t rest) const
{
    return specialPlaceLook(rest, m_params.firstPaidDrawDone);
}

void InnSupperHeroNode::showLook(const InnPlaceLook& look)
{
    m_freeCount->setVisible(look.freeCount);
    m_firstPaidDraw->setVisible(look.firstPaidDraw);
}

void InnSupperHeroNode::afterOneDraw()
{
    // A draw here also serves a guide still waiting for the normal draw: it jumps from step 2
    // straight to step 5, the OK of the second result. At any other step of the inn the guide is
    // ended.
    if (guide().isAt(kInnNormalDraw) || guide().isAt(kInnSpecialDraw))
        guide().showNewbieGuidePanel(kInnSecondResultOk);
    else if (guide().isAt(GuideId::Inn))
        guide().finishId(GuideId::Inn, false, false);
}

} // namespace wuxia
