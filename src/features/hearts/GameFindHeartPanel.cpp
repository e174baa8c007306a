/*
 * Runs the heart-hunting screen: it sends hunt requests and plays the answers as hearts flying
 * from the fairy to the scroll or the exchange button. A tap passes local checks, then sendAndLock
 * sends the message; the answer comes back through the observers set up in the constructor, whose
 * callbacks build timed action sequences. A scroll slot is filled at the end of such a sequence,
 * not when the answer arrives. Price boards, button looks and the red dot are instead polled in
 * update while the panel is visible.
 */
#include "features/hearts/GameFindHeartPanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "base/Random.h"
#include "config/GuideTables.h"
#include "config/PlayerTables.h"
#include "config/XinfaTables.h"
#include "data/ResourceData.h"
#include "data/SettingInfo.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/heroes/PackManager.h"
#include "features/hearts/FindHeartParts.h"
#include "features/hearts/HeartRules.h"
#include "features/hearts/HeartShopLayer.h"
#include "features/hearts/HeartsGuideSteps.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroRightPanelHeart.h"
#include "protocol/messages/Hearts.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/dialogs/GameTipPanel.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/controls/TouchControl.h"
#include "toolkit/effects/ShowMoneyBoard.h"
#include "toolkit/resources/utilZelo.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollBar.h"
#include "widgets/CGameTopInfo.h"
#include "widgets/hearts/HeartBook.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/hearts/HeartTexts.h"

namespace wuxia {
namespace {

constexpr const char* kHeartEffect = "texiao/ui/xf_heart/xf_heart.ani";
constexpr int kHelpText = 10000;
// Above the panel's menu at 7 and its effects at 8, so that what opens here covers both.
constexpr int kOverPanelZ = 9;
constexpr int kFoundHeartDialogZ = 8;

// Sounds of the hunt.
constexpr int kHuntSound = 5051, kHeartSound = 5066, kAfterHeartSound = 5067, kRubbishSound = 5068, kOneKeySound = 5069,
              kAfterOneKeySound = 5070;

// The price depends on the player's level as well as the place. Without a matching row it is 0:
// the price board shows 0 and the copper test in beginFindXinfa does not hold the request back.
int huntPrice(int place)
{
    const XinfaPlaceOpenData* row = XinfaPlaceOpen::instance()->GetXinfaPlaceOpenData(user().level, place);
    return row ? row->NeedCopper : 0;
}

// The VIP row's allowance less the free calls already used: 3 allowed and 1 used leave 2. Without
// a row the allowance counts as 0, so the result can be negative.
int freeSummonsLeft()
{
    const VipConfigData* vip = VipConfig::instance()->GetVipConfigData(user().vipLevel);
    return (vip ? vip->LuoshenTimes : 0) - hearts().getXinfafindInfo().freeHunts;
}

int summonTokens()
{
    return pack().GetPackItemNum(msg::kSummonTokenId);
}

// Both images change together, or the button would switch its look while pressed; a missing image
// is skipped.
void setButtonGrey(MenuItemScale* button, bool grey)
{
    for (Node* image : {button->getNormalImage(), button->getSelectedImage()})
        if (image) {
            if (grey)
                utilUi::setOneNodeGrayScale(image);
            else
                utilUi::resetOneNodeShader(image);
        }
}

} // namespace

GameFindHeartPanel::GameFindHeartPanel()
{
    loadAtlas("wuliangshan_panel.plist");
    add(utilZelo::createSprite("img/wuliangshan_bg.jpg"), {.at = screenCenter(), .z = -2});
    add(create<CGameTopInfo>(GameTopInfoType::FindHeart), {.z = 2});
    m_place = add(create<FindHeartPlace>(), {.at = fromTopLeft(276, 317), .z = 3, .tag = 12});
    add(sprite("wulianshan_di02.png"), {.at = fromTopLeft(192, 481), .anchor = kTopLeft, .z = 2});
    buildBoards();
    buildButtons();
    m_progress = add(create<GameFindHeartPanelProgress>(), {.z = 3, .tag = 16});
    add(create<GameFindHeartPanelReplyer>(), {.z = 0});
    m_screenLock = add(create<TouchControl>(Rect{{}, getContentSize()}), {.z = 0, .tag = 7, .visible = false});
    m_screenLock->setPriority(findHeartPriority::kScreenLock);
    // Writes to the price board, the fairy and the chain, so it has to follow their creation.
    setPlaceId(hearts().getHighestPlaceId());
    scheduleUpdate();

    // The observers come last, when the widgets that their callbacks use already exist.
    observe(kRubbishFound, [this](const RubbishFound& found) { findRubbishCallback(found.place, found.copper); });
    observe(kFragmentFound, [this](int place) { findFragmentCallback(place); });
    observe(kHeartFound, [this](const HeartFound& found) { findXinfaCallback(found); });
    observe(kHeartsAutoFound, [this](const HeartsAutoFound& found) { autoFindXinfaCallback(found); });
    observe(kHuntPlacesChanged, [this] { updatePlaces(); });
    observe(kXiangruiCalled, [this](int place) { setCashModeCallback(place); });
    observe(kHeartBought, [this](int uid) { scrollViewAddItem(uid); });
}

void GameFindHeartPanel::buildBoards()
{
    m_price =
        add(create<ShowMoneyBoard>(MoneyType::Copper, "", false), {.at = fromTopLeft(210, 514), .z = 3, .tag = 11});

    // The free count, the token and the ingot price share this one frame; update shows the one
    // that fits the current way to pay.
    const Point frame = fromTopLeft(367, 497);
    constexpr Size kFrame{197, 80};
    add(nineSlice("wuliangshan_kuang_01.png", kFrame), {.at = frame, .anchor = kTopLeft, .z = 1});
    m_priceNode = add(group(), {.at = frame, .z = 2, .tag = 13});
    m_tokenNode = add(group(), {.at = frame, .z = 2, .tag = 14});
    m_freeLabel =
        add(strokeLabel("", 18), {.at = frame + Point{kFrame.width / 2, -kFrame.height / 2}, .z = 2, .tag = 15});
    m_priceNode->add(strokeLabel(std::to_string(kXiangruiIngots), 18), {.at = {87, -38}});
    m_priceNode->add(sprite(smallIconWithPureNumType(PureNumType::Ingots)), {.at = {123, -38}});
    m_tokenNode->add(sprite("daoju_luoshenling_02.png"), {.at = {85, -25}});
    m_tokenNode->add(strokeLabel(text("chenghao") + "1", 18), {.at = {111, -25}});
    m_tokenCount = m_tokenNode->add(label("", 20, kGoldText), {.at = {101, -53}, .tag = 9});
    for (Node* price : {static_cast<Node*>(m_freeLabel), m_priceNode, m_tokenNode})
        keepClearOfGuideWords(price);

    auto* bar = add(create<ScrollBar>(fromTopLeft(571, 131), 426.f), {.z = 3});
    m_scroll = add(create<FindHeartScroll>(), {.at = fromTopLeft(579, 557), .z = 3, .tag = 6});
    // The link goes both ways: the scroll reports its movement to the bar, and the bar is told
    // which view to follow.
    m_scroll->setBar(bar);
    bar->follow(m_scroll);
    add(nineSlice("wuliangshan_kuang_01.png", {379, 450}), {.at = fromTopLeft(560, 121), .anchor = kTopLeft, .z = 1});
}

// Buttons that guide steps point at are registered here under the same constants that the handlers
// later test or advance.
void GameFindHeartPanel::buildButtons()
{
    Menu* buttons = add(menu(findHeartPriority::kMenu), {.z = 7, .tag = 3});
    buttons->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = fromTopLeft(878, 2), .anchor = kTopLeft});
    m_xiangrui = buttons->add(button("wuliangshan_anniu_05.png", [this] { _xiangrui(); }),
                              {.at = fromTopLeft(469, 453), .tag = 2});
    keepClearOfGuideWords(m_xiangrui);
    m_oneKey = buttons->add(button("wuliangshan_anniu_04.png", [this] { _oneButtonFindHeart(); }),
                            {.at = fromTopLeft(72, 453), .tag = 5});
    guide().registerButton(kOneKeyHuntButton, m_oneKey);
    auto* find =
        buttons->add(button("wuliangshan_anniu_06.png", [this] { _zhaohuan(); }), {.at = fromTopLeft(258, 535)});
    guide().registerButton(kHuntFindButton, find);
    buttons->add(button("xinfa_shuoming_01.png", [this] { _help(); }), {.at = fromTopLeft(3, 0), .anchor = kTopLeft});
    auto* toHearts =
        buttons->add(button("wuliangshan_anniu_03.png", [this] { _goToHeartPanel(); }), {.at = fromTopLeft(745, 89)});
    guide().registerButton(kHuntToHeroesButton, toHearts);
    m_exchange = buttons->add(button("wuliangshan_anniu_02.png", [this] { _duihuan(); }),
                              {.at = fromTopLeft(617, 89), .tag = 4});
    m_redDot = m_exchange->add(sprite("zhujiemian_hongdian_001.png"), {.at = {70, 62}, .z = 5, .visible = false});
}

// --- showing

void GameFindHeartPanel::ShowFindHeartPanel()
{
    // Paired with resumeMusic in HideFindHeartPanel; closing the panel without that method would
    // leave the music paused.
    musicPlayer().pauseMusic();
    // Opening rebuilds the slots and reads the place again, so changes made to the bag while the
    // panel was closed show up.
    open([this] {
        m_scroll->setTouchEnabled(true);
        updateScrollView();
        updatePlaces();
    });
    // Completes the step before the find button, so that the guide shown next can move on to that
    // button.
    guide().advance(kHuntFindButton.previous());
    guide().showGuidePanelWithLevel(true, false, true);
}

void GameFindHeartPanel::HideFindHeartPanel()
{
    musicPlayer().resumeMusic();
    m_scroll->setTouchEnabled(false);
    close();
}

void GameFindHeartPanel::updateScrollView()
{
    m_scroll->resetItems();
}

void GameFindHeartPanel::scrollViewAdaptToRightPos()
{
    m_scroll->adaptToRightPos();
}

void GameFindHeartPanel::scrollViewAddItem(int uid)
{
    m_scroll->addItem(uid);
}

// --- places

void GameFindHeartPanel::setPlaceId(int place)
{
    // The find button and the one-key flights use m_placeId, while a tap on the fairy uses her own
    // copy, so both are set here together.
    m_placeId = place;
    m_price->setNum(std::to_string(huntPrice(place)));
    m_place->setPlaceId(place);
    m_progress->setProgress(place);
}

void GameFindHeartPanel::updatePlaces()
{
    const int place = hearts().getHighestPlaceId();
    m_place->setPlaceId(place);
    setPlaceId(place);
}

// --- hunting

void GameFindHeartPanel::beginFindXinfa(int place)
{
    // The fairy's tap and the find button both end here. Copper equal to the price is enough: at a
    // price of 500, 500 sends the hunt and 499 shows the message.
    if (user().copper < huntPrice(place))
        return showMessage("tongbibuzu");
    if (hearts().getIsXinfaBagFull())
        return showMessage("xinfabeibaoyiman");
    sendAndLock(msg::FindHeart{place});
    // The guide moves on after a request has gone out; a hunt refused above leaves its step open.
    guide().advance(kHuntFindButton);
}

void GameFindHeartPanel::_zhaohuan()
{
    playSound(kHuntSound);
    // The sound plays even during a rare place's entrance, but the press is then dropped.
    if (m_place->getCanTouch())
        beginFindXinfa(m_placeId);
}

Point GameFindHeartPanel::_getShowSpritePos(int /*place*/) const
{
    // Every flight starts at the place node, whatever the place.
    return m_place->getPosition();
}

Point GameFindHeartPanel::_getFragmentTargetPos() const
{
    return m_exchange->getPosition();
}

// Starts a heart on a 0.5 s arc to `end`, a point in world coordinates. It neither removes the
// heart nor reports its arrival: callers run a second action on the same sprite that waits the
// same 0.5 s, then acts and removes it, so the two times must change together.
Sprite* GameFindHeartPanel::flight(int place, Point end, bool grey)
{
    Sprite* heart =
        add(sprite(utilZelo::getAnimationSpriteFrameByIndex(kHeartEffect, 1)), {.at = _getShowSpritePos(place)});
    if (grey)
        utilUi::setNodeGrayScale(heart);
    const Point corner = fromTopLeft(0, 0);
    // Both control points lie between 200 and 400 below the top edge, so the arcs vary; a random
    // value of 0.5 gives 300.
    const float height = corner.y - (200 + 200 * static_cast<float>(utilRandom::unit()));
    heart->run(act::bezierTo(0.5f, {corner.x + 397, height}, {corner.x + 551, height}, toLocal(end)));
    return heart;
}

// Type 1 is the double-sized arrival of a one-key hunt, 2 goes to the exchange button and 3 is
// grey with the rubbish sound. Except for type 2 the effect plays at the slot that is the first
// empty one at the time of the call, so it has to come before a heart is added there.
void GameFindHeartPanel::_runHeartEffect(int type)
{
    const Point at = type == 2 ? _getFragmentTargetPos() : toLocal(m_scroll->getFirstEmptyWorldPos());
    Sprite* effect = add(playOnce(kHeartEffect), {.at = at, .z = 8});
    if (type == 1)
        effect->setScale(2);
    if (type == 3) {
        utilUi::setNodeGrayScale(effect);
        playSound(kRubbishSound);
    }
}

void GameFindHeartPanel::findRubbishCallback(int place, int copper)
{
    Sprite* heart = flight(place, m_scroll->getFirstEmptyWorldPos(), true);
    heart->setZ(5);
    // Runs beside the flight's own action. removeSelf stands last because the sequence lives on
    // this sprite and ends with it.
    heart->run(act::sequence(act::delay(0.5f), act::call([this] { _runHeartEffect(3); }),
                             act::call([this, copper] { _findRubbishFlyFinish(copper); }), act::removeSelf()));
}

void GameFindHeartPanel::_findRubbishFlyFinish(int copper)
{
    const Point at = toLocal(m_scroll->getFirstEmptyWorldPos()) + Point{-50, 45};
    add(label(Strprintf("+%s%s", std::to_string(copper), text("tongbi")), 20, kGainText),
        {.at = at, .anchor = kLeft, .z = 5})
        ->run(act::sequence(act::spawn(act::moveBy(1, {0, 10}), act::fadeTo(1, 127)), act::removeSelf()));
}

void GameFindHeartPanel::findFragmentCallback(int place)
{
    Sprite* heart = flight(place, m_exchange->getWorldPosition(), false);
    // Above the menu at 7, because this heart lands on one of its buttons; hearts bound for the
    // scroll fly at 5.
    heart->setZ(8);
    heart->run(act::sequence(act::delay(0.5f), act::call([this] { _runHeartEffect(2); }), act::removeSelf()));
}

void GameFindHeartPanel::findXinfaCallback(const HeartFound& found)
{
    playSound(kHeartSound);
    _runFlyHeartEffect(found.place, found.uid);
    // The wait equals the flight time, so this second sound comes as the heart lands.
    run(act::after(0.5f, [] { playMusicEffect(); }));
}

void GameFindHeartPanel::_runFlyHeartEffect(int place, int uid)
{
    // The target is fixed at launch, but addItem picks the slot on landing: two flights started
    // together aim at one slot and still fill two.
    Sprite* heart = flight(place, m_scroll->getFirstEmptyWorldPos(), false);
    heart->setZ(5);
    heart->run(act::sequence(act::delay(0.5f), act::call([this, uid] { scrollViewAddItem(uid); }), act::removeSelf()));
}

void GameFindHeartPanel::playMusicEffect()
{
    playSound(kAfterHeartSound);
}

void GameFindHeartPanel::playMusicEffect20()
{
    playSound(kAfterOneKeySound);
}

bool GameFindHeartPanel::getIsShowTouchEffect(Point world) const
{
    // A tap on the fairy draws a stamp of its own, so the general touch effect is left out there.
    return !m_place->getPosInTouchArea(world);
}

void GameFindHeartPanel::_runXuanwoEffect()
{
    add(playOnce("texiao/ui/tx_xuanwo_01/tx_xuanwo_01.ani"), {.at = fromTopLeft(301, 385), .z = 6});
}

void GameFindHeartPanel::_xinfaBagFullCallfunc()
{
    if (hearts().getIsXinfaBagFull())
        showMessage("xinfabeibaoyiman");
}

void GameFindHeartPanel::_findXinfaListCallfunc()
{
    // Plays one stored find per call, in order, with a kind other than 0 shown as a fragment. Past
    // the end the check fails and the index stays where it is.
    if (!check(m_replayIndex < m_replay.size(), "the replay of the one-key finds has ended"))
        return;
    const AutoFindItem item = m_replay[m_replayIndex++];
    if (item.kind != 0)
        findFragmentCallback(m_placeId);
    else
        _runFlyHeartEffect(m_placeId, item.uid);
}

void GameFindHeartPanel::_oneButtonFindHeart()
{
    playSound(kHuntSound);
    scrollViewAdaptToRightPos();
    if (hearts().getIsXinfaBagFull())
        return showMessage("xinfabeibaoyiman");
    // The last argument tells the rule whether the guide is pointing at this button.
    if (!oneKeyQualifies(user().vipLevel, user().level, guide().isAt(kOneKeyHuntButton)))
        return showText(Strprintf("%sVIP%d%s%s%d%s", text("xuyao"), kOneKeyVip, text("ji"), text("huochengzhu"),
                                  kOneKeyLevel, text("ji")));
    if (higherPlacesBusy(hearts().getXinfafindInfo()))
        return showMessage("shouzhichupengxiannv");
    // Copper is not tested before sending; the answer's stopReason tells when it has run out.
    sendAndLock(msg::AutoFindHearts{});
}

void GameFindHeartPanel::autoFindXinfaCallback(const HeartsAutoFound& found)
{
    m_replay = found.items;
    _resetCounter();
    if (!found.items.empty()) {
        _screenLockOpen();
        // One double-sized heart stands for the whole batch, however many finds it holds.
        Sprite* heart = flight(m_placeId, m_scroll->getFirstEmptyWorldPos(), false);
        heart->setScale(2);
        heart->setZ(5);
        // These steps run on the flying heart: 0.5 s of flight, the burst, 1 s of pause, the new
        // slots, 0.5 s more, then the unlock, about 2 s in all. The heart is hidden after its
        // flight, not removed, because removal would end the sequence and leave the screen locked.
        std::vector<Action> steps{act::delay(0.5f), act::hide(), act::call([this] { _runHeartEffect(1); }),
                                  act::delay(1)};
        // The uid is copied into the step, because `found` is a reference and the steps run after
        // this callback has returned.
        for (const AutoFindItem& item : found.items)
            steps.push_back(act::call([this, uid = item.uid] { scrollViewAddItem(uid); }));
        steps.push_back(act::delay(0.5f));
        steps.push_back(act::call([this] {
            _screenLockClose();
            newguide();
        }));
        steps.push_back(act::removeSelf());
        heart->run(act::sequence(std::move(steps)));
        if (found.fragmentFound)
            findFragmentCallback(m_placeId);
        playSound(kOneKeySound);
        // 0.5 s of flight plus 1 s of pause: the sound comes as the slots fill.
        run(act::after(1.5f, [] { playMusicEffect20(); }));
    }
    // The stop reason is reported for an empty list too. If the bag fills up after 12 finds, the
    // text carries the number 12.
    if (found.stopReason == msg::kAutoFindBagFull)
        showText(Strprintf("%s%d%s", text("auto_find_full"), static_cast<int>(found.items.size()), text("ci")));
    else if (found.stopReason == msg::kAutoFindCopperSpent)
        showMessage("tongbibuzu");
}

void GameFindHeartPanel::newguide()
{
    if (!guide().isAt(kOneKeyHuntButton))
        return;
    // The heart that the next guide points at must stand in view.
    scrollViewAdaptToRightPos();
    // The slot is registered before the guide is shown again, so the next step has its target;
    // openFoundHeart then advances that step.
    if (Node* last = m_scroll->getLastXinfa())
        guide().registerButton(kFoundHeartSlot, last);
    guide().finishId(GuideId::Market, true, false);
    guide().showGuidePanelWithLevel(true, false, true);
}

// --- the auspicious call

void GameFindHeartPanel::_xiangrui()
{
    playSound(kHuntSound);
    if (higherPlacesBusy(hearts().getXinfafindInfo()))
        return showMessage("shouzhichupengxiannv");
    // Free calls and tokens are used without a question; paying with ingots is what can open the
    // dialog.
    if (summonWay(freeSummonsLeft(), summonTokens()) != SummonWay::Ingots) {
        sendAndLock(msg::CallXiangrui{});
        return;
    }
    // The dialog is skipped when its setting is off and the ingots suffice; with too few ingots it
    // opens whatever the setting.
    if (!settingInfo().isShowFindheartPrompt() && user().checkResouceEnough(false, kXiangruiIngots))
        return _confirmXiangrui();
    Question question{.text = {{text("refresh_kezhan_1"), kPlainText},
                               {std::to_string(kXiangruiIngots), kValueText},
                               {text("yuanbaozhaohuanluoshen"), kPlainText}},
                      .onConfirm = [this] { _confirmXiangrui(); },
                      .cost = kXiangruiIngots,
                      .onRemind = [](bool remind) { settingInfo().setShowFindheartPrompt(remind); }};
    add(create<GameCommonDialog>(std::move(question)), {.z = kOverPanelZ});
}

void GameFindHeartPanel::_confirmXiangrui()
{
    // Tested here because the dialog's confirm button also leads to this method, and the ingots
    // may be too few by then.
    if (user().ingots < kXiangruiIngots)
        return showMessage("yuanbaobuzu");
    sendAndLock(msg::CallXiangrui{});
}

void GameFindHeartPanel::setCashModeCallback(int /*place*/)
{
    // The handler has opened the place already; the panel shows it.
    xiangruiEffectFinish();
}

// --- other buttons

void GameFindHeartPanel::_help()
{
    const std::string* help = Text::instance()->GetTextData(kHelpText);
    if (CGameSystem* system = GetGameSystemPtr())
        system->add(create<GameTipPanel>(help ? *help : ""));
}

void GameFindHeartPanel::_duihuan()
{
    add(create<HeartShopLayer>(), {.z = kOverPanelZ});
}

void GameFindHeartPanel::_goToHeartPanel()
{
    // Hiding the hunt also resumes the music. The guide advances last, after the hero screen has
    // been called up.
    HideFindHeartPanel();
    GameHeroPanel::createAndShowPanel(static_cast<int>(OpenHeroPanelType::OHPT_HEART));
    guide().advance(kHuntToHeroesButton);
}

void GameFindHeartPanel::openFoundHeart(int uid, Point world)
{
    // The heart's dialog of the hero screen, with its upgrade alone: the upgrade then opens over the hunt.
    add(create<HeroRightPanelHeartDialog>(uid, world, true), {.z = kFoundHeartDialogZ});
    guide().advance(kFoundHeartSlot);
}

void GameFindHeartPanel::showXinfaInfoBoard(int uid, Point at)
{
    // Keeps at most one board open; a uid that the bag lacks still closes the old one.
    hideXinfaInfoBoard();
    const XinfaBagItem* heart = hearts().getXinfaBagItem(uid);
    if (!heart)
        return;
    // For a point at (600, 300) the board covers x 300 to 562 and y 247 to 373, so it stays to the
    // left of that point.
    Node* board = add(group(), {.at = at + Point{-300, -53}, .z = 8, .tag = 10});
    board->add(nineSlice("wuliangshan_kuang_01.png", {262, 126}), {.anchor = kBottomLeft});
    board->add(create<HeartIcon>(heart->xinfaId), {.at = {66, 68}});
    board->add(label(Strprintf("lv%d", heart->level), 15, ResourceData::GetColorByQua(1)), {.at = {66, 20}});
    board->add(label(heartRow(heart->xinfaId).XinfaName, 20, heartColor(heart->xinfaId)), {.at = {166, 84}});
    Sprite* line = board->add(sprite("t_fengexian_002.png"), {.at = {166, 70}, .rotation = 90});
    if (const float width = line->getContentSize().width; width > 0)
        line->setScaleX(127 / width);
    board->add(label(HeartBook::getAddxxxString(heart->xinfaId, heart->level), 18, ResourceData::GetColorByQua(1)),
               {.at = {166, 48}});
    m_infoBoard = board;
}

void GameFindHeartPanel::hideXinfaInfoBoard()
{
    // The touch catcher calls this at its touches whether or not a board is open, so finding none
    // is a normal case.
    if (Node* board = m_infoBoard.get())
        board->removeFromParent();
    m_infoBoard = nullptr;
}

void GameFindHeartPanel::_screenLockOpen()
{
    // Needs a matching _screenLockClose, which the one-key replay calls near the end of its
    // sequence.
    m_screenLock->setVisible(true);
    m_screenLock->setTouchEnabled(true);
}

void GameFindHeartPanel::_screenLockClose()
{
    m_screenLock->setVisible(false);
    m_screenLock->setTouchEnabled(false);
}

// --- every frame

void GameFindHeartPanel::update(float)
{
    if (!isVisible())
        return;
    // Both counts are read once per frame, so the board that is chosen and the number written on
    // it agree.
    const int free = freeSummonsLeft();
    const int tokens = summonTokens();
    const SummonWay way = summonWay(free, tokens);
    m_freeLabel->setVisible(way == SummonWay::Free);
    m_tokenNode->setVisible(way == SummonWay::Token);
    m_priceNode->setVisible(way == SummonWay::Ingots);
    if (way == SummonWay::Free)
        m_freeLabel->setText(Strprintf("%s:%d", text("mianfeicishu"), free));
    if (way == SummonWay::Token)
        m_tokenCount->setText(Strprintf("(%s:%d)", text("yongyou"), tokens));
    applyButtonLooks();
    // Reaching the shop's minimum exactly is enough: with a minimum of 20, the dot appears at 20
    // fragments.
    m_redDot->setVisible(hearts().getXinfafindInfo().fragments >= XinfaShop::instance()->getMinFragment());
}

void GameFindHeartPanel::applyButtonLooks()
{
    const bool busy = higherPlacesBusy(hearts().getXinfafindInfo());
    const bool guided = guide().isAt(kOneKeyHuntButton);
    // The guide's step lights the button whatever the other conditions say, so the rule itself is
    // asked with false. Grey does not block a tap: the handler tests the conditions again and
    // shows the reason for a refusal.
    const bool oneKey =
        guided || (oneKeyQualifies(user().vipLevel, user().level, false) && !busy && !hearts().getIsXinfaBagFull());
    _setOneFindHeartButtonEnabled(oneKey);
    _setXiangruiButtonEnabled(!busy);
}

namespace {

/// Greys a button only when its state changes, or at the first refresh; it stays tappable.
void applyLook(auto& look, MenuItemScale* button, bool enabled)
{
    // This runs every frame while the panel is visible, so the early return spares needless
    // changes to the images. `first` lets the initial call through even if the stored state
    // happens to match.
    if (!look.first && look.enabled == enabled)
        return;
    look.first = false;
    look.enabled = enabled;
    setButtonGrey(button, !enabled);
}

} // namespace

void GameFindHeartPanel::_setOneFindHeartButtonEnabled(bool enabled)
{
    applyLook(m_oneKeyLook, m_oneKey, enabled);
}

void GameFindHeartPanel::_setXiangruiButtonEnabled(bool enabled)
{
    applyLook(m_xiangruiLook, m_xiangrui, enabled);
}

} // namespace wuxia
