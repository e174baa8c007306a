/*
 * Builds the fixed controls over the chapter maps and keeps them current. The constructor creates
 * the nodes; after that, showMap matches the title, arrows and mode buttons to the map that
 * CFBScene reports, while UpdateFBUi polls for what can change without a new map. A trace runs on
 * a timer: TraceFB points the arrow for a moment, then callbackTraceFB opens the gate of the event
 * that is running by then. The timer itself is the state that isTracing reads.
 */
#include "features/campaign/map/CFBUi.h"

#include "base/Check.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "features/campaign/CampaignGuideSteps.h"
#include "features/campaign/map/CFBScene.h"
#include "features/campaign/map/MapHooks.h"
#include "features/mainui/MainUiHooks.h"
#include "shell/dialogs/GameBuyThew.h"
#include "shell/guide/GuideMarks.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/effects/GuideArrows.h"
#include "toolkit/resources/utilZelo.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/CGameTopInfo.h"

namespace wuxia {
namespace {

constexpr int kRedPointLevel = 5;
constexpr float kTraceSeconds = 0.8f;
constexpr float kFireSeconds = 0.5f;

constexpr GuideStep kLeaveSteps[] = {kFirstTaskLeaveCampaign, kAfterSecondCopyLeaveCampaign, kMarketLeaveCampaign,
                                     kAfterCombineLeaveCampaign};
constexpr GuideStep kHeroSteps[] = {kEquipCampaignHeroes, kPromoteCampaignHeroes, kAfterFourthCopyCampaignHeroes};

/// A point of the part of the map that is shown; a negative `right` counts from its right edge.
Point fromTop(float right, float down)
{
    // Both edges are those of the shown map, not of the screen. With a width of 1136 and a margin
    // of 88, a `right` of -50 gives 1136 - 88 - 50 = 998, and a `right` of 68 gives 156.
    const Point margin = mapMargin();
    return {right < 0 ? visibleSize().width - margin.x + right : margin.x + right,
            visibleSize().height - margin.y - down};
}

Node* addGlow(Node* button)
{
    // Starts invisible at half size, swells to 0.7 while fading in and to 0.85 while fading out.
    // The last step takes no time and shrinks it while it cannot be seen, so the loop shows no
    // jump.
    auto* glow = button->add(sprite("fb_lianyutx.png"), {.at = centerOf(button), .scale = 0.5f});
    glow->setOpacity(0);
    glow->run(
        act::forever(act::sequence(act::spawn(act::scaleTo(0.3f, 0.7f), act::fadeIn(0.3f)),
                                   act::spawn(act::scaleTo(0.3f, 0.85f), act::fadeOut(0.3f)), act::scaleTo(0, 0.5f))));
    return glow;
}

} // namespace

CFBUi::CFBUi(CFBScene& maps) : m_maps(maps)
{
    loadAtlases({"fbScene_ui.plist", "commonResource.plist"});
    buildHardModeEffects();
    for (const float x : {65, 130, 195})
        add(sprite("t_fb_heiseditu.png"), {.at = fromTop(x, 32), .scale = 0.8f});
    m_title = add(group());
    buildArrows();
    buildButtons();
    add(create<CGameTopInfo>(GameTopInfoType::CampaignMap), {.z = 2});
    m_traceArrow = add(create<BigArrowControl>(), {.visible = false});

    // A delay of 0 puts the trace off until the constructor has returned, so it runs on a finished
    // layer.
    if (traceEvents().isEventRunning(eTraceEventType::Gate))
        scheduleOnce("selectorTraceFB", 0, [this] { selectorTraceFB(); });
    // The clouds drift over the buttons and the chapter's title, under the top bar and the chat.
    buildClouds();
    buildChatPrompt();
    // Needs the title group, the arrows and the mode buttons from above, as it reaches them
    // through their pointers.
    showMap();
    scheduleUpdate();
}

void CFBUi::buildHardModeEffects()
{
    const auto [width, height] = visibleSize();
    m_redRise = add(create<ColorLayer>(kRed, 80, visibleSize()),
                    {.at = {width / 2, 0}, .anchor = kBottom, .z = -1, .visible = false});
    // With the anchor honoured, the bottom middle of the layer stands at its position. The
    // vertical scaling in ShowFireEffect then lets the red climb from the lower edge of the
    // screen.
    m_redRise->setIgnoresAnchorForPosition(false);

    m_hardOverlay = add(sprite("tx_lianyu.png"), {.at = screenCenter(), .z = -1, .visible = false});
    m_hardOverlay->setScale(shownMapSize().width / m_hardOverlay->getWidth(),
                            shownMapSize().height / m_hardOverlay->getHeight());

    // The flames have no picture yet; the animation in ShowFireEffect brings it. The second stands
    // at the right edge and is flipped to mirror the first.
    m_flames = {add(sprite(), {.anchor = kLeft, .visible = false}),
                add(sprite(), {.at = {width, 0}, .anchor = kRight, .visible = false})};
    m_flames[1]->setFlipX(true);
    for (Sprite* flame : m_flames)
        flame->setScaleX(width / kDesignSize.width);
}

void CFBUi::buildClouds()
{
    struct Cloud {
        Point start;
        std::uint8_t opacity;
    };
    constexpr Cloud kClouds[] = {{{240, 0}, 100}, {{-50, 255}, 200}, {{520, 340}, 100}, {{625, 600}, 100}};

    auto* sky = add(create<ScrollView>(shownMapSize()), {.at = mapMargin()});
    // The view covers the whole shown map, so with touch on it could take swipes and taps meant
    // for what lies below.
    sky->setTouchEnabled(false);
    for (const auto& [start, opacity] : kClouds) {
        auto* cloud = sky->getContainer()->add(sprite("gradation03_2.png"), {.at = start, .scale = 1.8f});
        cloud->setOpacity(0);
        // The steps last 2 + 5 + 3 = 10 seconds, as long as the drift of 450 beside them. The
        // cloud is thus invisible when the drift ends, and after 4 seconds of rest it is put back
        // at its start unseen.
        const Action comeAndGo = act::sequence(act::fadeTo(2, opacity), act::delay(5), act::fadeTo(3, 0));
        cloud->run(act::forever(
            act::sequence(act::place(start), act::spawn(act::moveBy(10, {450, 0}), comeAndGo), act::delay(4))));
    }
}

void CFBUi::buildArrows()
{
    const auto [width, height] = visibleSize();
    // Two moves of 10 to the right and one of 20 to the left cancel out, so an arrow does not
    // wander off as it loops. The left arrow starts with the right swing and the right arrow with
    // the left one, so both move towards the middle first.
    const Action swingRight = act::sequence(act::moveBy(0.2f, {10, 0}), act::moveBy(0.16f, {10, 0}));
    const Action swingLeft = act::moveBy(0.32f, {-20, 0});
    m_leftArrow = add(sprite("t_jiantou_006.png"), {.at = {20, height / 2}});
    m_leftArrow->run(act::forever(act::sequence(swingRight, swingLeft)));
    m_rightArrow = add(mirroredSprite("t_jiantou_006.png"), {.at = {width - 20, height / 2}});
    m_rightArrow->run(act::forever(act::sequence(swingLeft, swingRight)));
}

void CFBUi::buildButtons()
{
    add(sprite("zhujiemian_sanjiaodikuang_001.png"), {.at = fromTop(-50, 50)});
    auto* buttons = add(menu(CFBScene::kHudPriority));

    m_leave = buttons->add(button("button_goback_002.png", [this] { menu_Leave(); }), {.at = fromTop(68, 100)});
    m_finger = m_leave->add(createCircleAndFinger(), {.at = centerOf(m_leave), .visible = false});
    for (const GuideStep& at : kLeaveSteps)
        guide().registerButton(at, m_leave);

    // Both mode buttons share this corner, which is measured from the bottom of the map.
    // UpdateMenuItem shows at most one of them, since the current map has a single type.
    const Point modeCorner{visibleSize().width - mapMargin().x - 80, mapMargin().y + 60};
    m_toHard = buttons->add(button("ico_lianyumoshi_001.png", [this] { menu_Normal(); }), {.at = modeCorner});
    m_toHardGlow = addGlow(m_toHard);
    // Glows until the player has pressed the button once, which menu_Normal records.
    m_toHardGlow->setVisible(!uiButtons().getIsUiButtonOpened(OpenNewButtonType::Lianyu));
    m_toNormal = buttons->add(button("ico_putongmoshi_001.png", [this] { menu_Difficult(); }), {.at = modeCorner});

    // Stays hidden until UpdateFBUi finds an award waiting for the current chapter.
    m_award = buttons->add(button("fuben_tongguanjiangli_001.png", [this] { menu_MapAward(); }),
                           {.at = fromTop(211, 100), .visible = false});
    m_award->add(mirroredSprite("t_fb_heiseditu.png"), {.at = {30, -5}, .scale = 0.75f});
    m_award->add(sprite("t_fb_heiseditu.png"), {.at = {54, -5}, .scale = 0.75f});
    m_award->add(sprite("fuben_wenzi_tongguanjiangli.png"), {.at = {45, -5}});
    addGlow(m_award);

    m_hero = buttons->add(button("zhujiemian_ico_011.png", menu_Hero), {.at = fromTop(-50, 50)});
    for (const GuideStep& at : kHeroSteps)
        guide().registerButton(at, m_hero);
}

void CFBUi::buildChatPrompt()
{
    // Without the hook the map has no chat prompt, and m_chatButton keeps its null.
    if (const auto& makeChatPrompt = mainUiHooks().makeChatPrompt) {
        const auto chat = makeChatPrompt(sceneState::Campaign);
        add(chat.prompt, {.at = {0, mapMargin().y}, .z = 3});
        m_chatButton = chat.button;
    }
}

Node* CFBUi::createCircleAndFinger()
{
    // The guide's own mark, though it belongs to no step: it points the way back to the city.
    return create<NodeCircle>(GuideStep{});
}

Point CFBUi::getLeaveItemMidPosition() const
{
    return m_leave->toWorld(centerOf(m_leave));
}

void CFBUi::showMap()
{
    UpdateMenuItem();
    UpdateFBArrow();
    UpdateMapIndex();
}

void CFBUi::UpdateMenuItem()
{
    const auto [index, type] = m_maps.currentMap();
    // A mode button shows if the other mode is current and the same chapter is open in the mode it
    // leads to. If that map is closed, neither button shows.
    m_toHard->setVisible(type == kNormalCopy && CheckOpenMap({index, kEliteCopy}));
    m_toNormal->setVisible(type == kEliteCopy && CheckOpenMap({index, kNormalCopy}));
}

void CFBUi::UpdateFBArrow()
{
    m_leftArrow->setVisible(CheckOpenMap(m_maps.currentMap().neighbour(-1)));
    m_rightArrow->setVisible(CheckOpenMap(m_maps.currentMap().neighbour(1)));
}

void CFBUi::UpdateMapIndex()
{
    // Maps count from 0 and chapters from 1, so index 2 gives chapter 3, both for the numeral and
    // for the table row.
    const int chapter = m_maps.currentMap().index + 1;
    m_title->removeAllChildren();
    // Returns where the part ends, so that the next one can follow a numeral of any width.
    const auto addPart = [this](Node* part, float x) {
        m_title->add(part, {.at = fromTop(x, 30), .anchor = kLeft, .scale = 0.8f});
        return x + part->getBounds().size().width;
    };
    addPart(sprite("fuben_wenzi_di.png"), 28);
    // The numeral lies on its backing, 10 in from the left edge, so the end of the backing is not
    // used. The last two parts are both placed from the numeral's end, the icon 30 further on.
    const float x = addPart(digitLabel(chapterNumeral(chapter), "fuben_wenzi_fenzhangshuzi.png", {36, 34}, '1'), 38);
    addPart(sprite("fuben_wenzi_zhang.png"), x);
    // A chapter without a row fails the check and gets no icon, but keeps the rest of its title.
    if (const auto* row = TwelfthConf::instance()->GetTwelfthConfData(chapter); check(row, "GetTwelfthConfData failed"))
        addPart(sprite("icon_copy/" + row->CopyIcon), x + 30);
}

void CFBUi::update(float)
{
    if (isShown())
        UpdateFBUi();
}

void CFBUi::UpdateFBUi()
{
    const bool glows = m_maps.currentMap().type == kEliteCopy && !m_maps.isBusy();
    // Acts just on a change. Restarting the pulse each frame would hold it at its first step, and
    // without stopAllActions an old pulse could run beside the new one.
    if (glows != m_hardOverlay->isVisible()) {
        m_hardOverlay->setVisible(glows);
        m_hardOverlay->stopAllActions();
        if (glows)
            m_hardOverlay->run(act::forever(act::sequence(act::fadeTo(0.5f, 150), act::fadeTo(0.5f, 255))));
    }
    m_award->setVisible(isChapterAwardWaiting(m_maps.currentMap().index));
    m_finger->setVisible(guide().getIsGuideBackCity());
    // Below this level the red point is left as it is.
    if (user().level >= kRedPointLevel)
        m_hero->SetRedPointSpr(heroes().getIsShowRedPoint());
}

void CFBUi::ShowFireEffect()
{
    // On a screen 640 high, the flames move by 840, from -100 to 740: from below the lower edge to
    // beyond the upper one.
    for (Sprite* flame : m_flames) {
        flame->setVisible(true);
        flame->setY(-100);
        flame->run(act::forever(utilZelo::createAnimation("texiao/ui/tx_choose/tx_choose.ani")));
        flame->run(act::moveBy(kFireSeconds, {0, visibleSize().height + 200}));
    }
    m_redRise->setVisible(true);
    // Grows to full height in the same half second in which the flames climb. The scene is told
    // that an effect runs until callback_ShowFire ends it.
    m_redRise->setScaleY(0);
    m_redRise->run(act::scaleTo(kFireSeconds, 1));
    m_maps.setEffectRunning(true);
    scheduleOnce("callback_ShowFire", kFireSeconds, [this] { callback_ShowFire(); });
}

void CFBUi::callback_ShowFire()
{
    for (Sprite* flame : m_flames) {
        // The animation loops forever, so without this the next ShowFireEffect would add a second
        // one on top of it.
        flame->stopAllActions();
        flame->setVisible(false);
    }
    m_redRise->setVisible(false);
    m_maps.setEffectRunning(false);
}

void CFBUi::selectorTraceFB()
{
    // Fetched anew, as the event may have ended since the constructor looked.
    if (const TraceEvent* trace = traceEvents().getEvent(eTraceEventType::Gate))
        TraceFB(trace->id);
}

void CFBUi::TraceFB(int copyId)
{
    // The id decides where the arrow points, while callbackTraceFB takes the gate from the running
    // event. An unknown copy shows no arrow and starts no timer. While the timer runs, menu_Leave
    // does nothing.
    if (const CopyConfigData* copy = copyRow(copyId)) {
        m_traceArrow->setPosition(fromMapCorner(copy->BuildCenterPos));
        m_traceArrow->setVisible(true);
        scheduleOnce(kTraceTimer, kTraceSeconds, [this] { callbackTraceFB(); });
    }
}

void CFBUi::callbackTraceFB()
{
    const TraceEvent* running = traceEvents().getEvent(eTraceEventType::Gate);
    if (!running || !CheckOpenFB(running->id))
        return;
    // A copy, because unregistering may destroy the event behind the pointer and its ids are still
    // needed below. An event with `keep` set stays registered.
    const TraceEvent trace = *running;
    if (!trace.keep)
        traceEvents().unregisterEvent(eTraceEventType::Gate);
    CancelTraceFB();
    showGates(trace.id, trace.gateId);
}

void CFBUi::CancelTraceFB()
{
    // Leaves the event registered, unlike dropTrace, so a later TraceFB can still open its gate.
    unschedule(kTraceTimer);
    m_traceArrow->setVisible(false);
}

void CFBUi::dropTrace()
{
    traceEvents().unregisterEvent(eTraceEventType::Gate);
    CancelTraceFB();
}

void CFBUi::menu_Leave()
{
    if (isTracing())
        return;
    // Ends the event even if its `keep` is set, so that the next visit to the map does not trace
    // it again.
    dropTrace();
    playSound(sound::kWindowClosed);
    TempSceneTo(sceneState::City);

    guide().advance(kMarketLeaveCampaign);
    // The level panel follows this step if it was finished here; the other two steps move on
    // without it.
    if (guide().finishAt(kAfterSecondCopyLeaveCampaign))
        guide().showGuidePanelWithLevel();
    guide().finishAt(kAfterCombineLeaveCampaign);
}

void CFBUi::menu_Hero()
{
    showPanel(RecordId::Hero, 1);

    guide().advance(kEquipCampaignHeroes, EWindowShowId::Hero);
    guide().advance(kPromoteCampaignHeroes);
    if (guide().finishAt(kAfterFourthCopyCampaignHeroes))
        guide().showGuidePanelWithLevel();
}

void CFBUi::menu_MapAward()
{
    notify(kShowChapterAward, m_maps.currentMap().index + 1);
}

void CFBUi::menu_Normal()
{
    // No slide, since the chapter stays and just its mode changes.
    m_maps.CreateFBMap({m_maps.currentMap().index, kEliteCopy}, EM_FBMAP_SCROLLTYPE::None);
    // buildButtons reads the same mark to decide whether the glow starts visible.
    uiButtons().setUiButtonOpened(OpenNewButtonType::Lianyu);
    m_toHardGlow->setVisible(false);
}

void CFBUi::menu_Difficult()
{
    m_maps.CreateFBMap({m_maps.currentMap().index, kNormalCopy}, EM_FBMAP_SCROLLTYPE::None);
}

void CFBUi::menu_PlusItem()
{
    GameBuyThew::show();
}

} // namespace wuxia
