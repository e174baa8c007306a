/*
 * Builds the gate selection's nodes once, in the constructor, and animates them afterwards. The
 * gates, drops and fight button hang under one gate layer, so ChangeLayer can slide them away as a
 * whole and bring in the sweep view, while the backdrop and the close button belong to the panel
 * and stay. Several nodes are built without a place; InitXuanGuanPanel gives them one as it plays
 * the entrance, so the gates and drops of the visit must exist before it runs. The visibility of
 * the two layers doubles as the state that tells which view is up.
 */
#include "data/GameData.h"
#include "features/battle/BattleGuideSteps.h"
#include "features/campaign/CampaignGuideSteps.h"
#include "features/campaign/CampaignMessages.h"
#include "features/campaign/GateItems.h"
#include "features/campaign/gates/CFBXuanGuan.h"
#include "features/campaign/map/CFBUi.h"
#include "features/campaign/sweep/RaidLayer.h"
#include "features/formation/CFBBuZhen.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/resources/utilZelo.h"
#include "widgets/CGameTopInfo.h"
#include "widgets/spirits/MethodItem.h"

namespace wuxia {
namespace {

// buildButtons registers the fight button for each of these steps. kNextGateLastFight is left out
// because it depends on where the guide stands at that moment.
constexpr GuideStep kFightSteps[] = {kFirstGateFightButton,  kSecondGateFightButton, kSecondSkillFightButton,
                                     kStrengthenFightButton, kNextGateFirstFight,    kNextGateSecondFight};

/// The strips that close in from the top and the bottom end this far from the middle of the screen.
constexpr float kTopBandEdge = 187, kBottomBandEdge = -229;

/// `lineY` is where its edge line lies, from its own bottom.
Node* band(float height, float lineY)
{
    const float width = visibleSize().width;
    auto* strip = create<ColorLayer>(kBlack, 200, Size{width, height});
    strip->add(create<ColorLayer>(kBlack, 200, Size{width, 6}), {.at = {0, lineY}});
    return strip;
}

Node* turningCircle(const char* picture)
{
    auto* circle = sprite(picture);
    circle->run(act::forever(act::rotateBy(4, 360)));
    return circle;
}

struct Stop {
    float seconds;
    float x;
};

/// Waits at `startX` and then moves along the line `down` of the design frame.
void slideIn(Node* node, float startX, float down, float delay, std::initializer_list<Stop> stops)
{
    std::vector<Action> steps{act::delay(delay)};
    for (const auto& [seconds, x] : stops)
        steps.push_back(act::moveTo(seconds, fromTopLeft(x, down)));
    // Moves left over from an earlier opening are dropped first, or two of them would pull at the
    // node at once. `startX` is a plain screen coordinate, while the x of each stop goes through
    // fromTopLeft.
    node->stopAllActions();
    node->setPosition(startX, fromTopLeft(0, down).y);
    node->run(act::sequence(std::move(steps)));
}

/// The items of a row come in one after the other, and overshoot a little.
void flyIn(Node* item, int place, Point rest)
{
    // The start is the same for each item, so the growing delay is what spaces them. Place 0 rests
    // after 0.2 + 0.15 + 0.1 = 0.45 s and place 2 after 0.65 s; the first move ends 12 units too
    // far left.
    item->setPosition(fromTopLeft(1040, 0).x, rest.y);
    item->run(act::sequence(act::delay(0.2f + 0.1f * place), act::moveTo(0.15f, rest - Point{12, 0}),
                            act::moveTo(0.1f, rest)));
}

void moveIn(Node* node, Point from, Point to, float seconds)
{
    node->stopAllActions();
    node->setPosition(from);
    node->run(act::moveTo(seconds, to));
}

} // namespace

CFBXuanGuan::CFBXuanGuan()
{
    loadAtlases({"xuanguan_panel.plist", "buzhen_panel.plist"});
    // The order counts: buildButtons and buildTaskTarget add to the gate layer, which
    // buildGateLayer has to create first.
    buildBackdrop();
    buildGateLayer();
    m_raidLayer = add(create<RaidLayer>(kMenuPriority, [this] { menu_BackItem(); }), {.visible = false});
    buildButtons();
    buildTaskTarget();
    add(create<CGameTopInfo>(GameTopInfoType::GateSelection), {.z = 2});
    observe(kFormationClosed, [this] { UpdateGateItemTip(); });
    // Wraps a method without arguments so that its message is dropped while the panel is hidden.
    // The two sweep messages carry a value, so they make the same test themselves.
    const auto whileVisible = [this](void (CFBXuanGuan::*method)()) {
        return [this, method] {
            if (isVisible())
                (this->*method)();
        };
    };
    observe(kResetsChanged, whileVisible(&CFBXuanGuan::UpdateResetInfo));
    observe(kEliteAttemptsChanged, whileVisible(&CFBXuanGuan::UpdateGateItemByCream));
    observe(kSelectAfterReset, whileVisible(&CFBXuanGuan::SelectGateItemByReset));
    observe(kSweepRound, [this](const sFBRaidInfo& round) {
        if (isVisible())
            m_raidLayer->AddToRaidScroll(round);
    });
    observe(kSweepWaiting, [this](bool waiting) {
        if (isVisible())
            m_raidLayer->SetWaitForRespon(waiting);
    });
    scheduleUpdate();
}

Point CFBXuanGuan::placeOfGate(int gateNumber)
{
    // Gate numbers start at 1: gate 1 lies at 132, gate 3 at 132 + 168 * 2 = 468.
    return fromTopLeft(132 + 168 * (gateNumber - 1), 230);
}

Point CFBXuanGuan::placeOfDrop(int place)
{
    // Places start at 0, unlike gate numbers: 142, then 272, then 402.
    return fromTopLeft(142 + 130 * place, 430);
}

void CFBXuanGuan::buildBackdrop()
{
    add(dimmer(255));
    m_background = add(sprite(), {.anchor = kLeft, .scale = 1.25f});
    add(dimmer(127));
    const float half = visibleSize().height / 2;
    // On a screen 640 high, half is 320, so the top strip is 320 - 187 = 133 high and the bottom
    // one 320 - 229 = 91. Both edge lines keep a gap of 4 to their strip: the upper one spans -10
    // to -4, the lower one starts at 95.
    m_topBand = add(band(half - kTopBandEdge, -10));
    m_bottomBand = add(band(half + kBottomBandEdge, half + kBottomBandEdge + 4));
}

void CFBXuanGuan::buildGateLayer()
{
    m_gateLayer = add(create<Layer>());
    m_gateFrame = m_gateLayer->add(nineSlice("under_xuanguan_kuang_01.png", {950, 240}));
    m_dropFrame = m_gateLayer->add(nineSlice("under_xuanguan_kuang_01.png", {950, 132}));
    m_copyName = m_gateLayer->add(label("", 25, kGainText), {.anchor = kLeft});
    m_dropTitle = m_gateLayer->add(boxLabel("", 20, kValueText, {30, 200}, HAlign::Center, VAlign::Center));
    m_resetsLeft = m_gateLayer->add(label("", 18, kPlainText), {.at = fromTopLeft(25, 70), .anchor = kLeft});

    m_greenCircle = m_gateLayer->add(turningCircle("texiao_fuben_green_05.png"));
    m_redCircle = m_gateLayer->add(turningCircle("texiao_fuben_red_05.png"));
    m_gateMenu = m_gateLayer->add(menu(kMenuPriority));
    m_dropMenu = m_gateLayer->add(menu(kMenuPriority));
    m_tip = m_gateLayer->add(create<CGateItemTip>(), {.z = 1});
    // What the gates give, and the open gates (showCopy): the fairy's words find room over the locked ones.
    for (Node* shown : {static_cast<Node*>(m_dropTitle), static_cast<Node*>(m_dropMenu)})
        keepClearOfGuideWords(shown);
}

void CFBXuanGuan::buildButtons()
{
    auto* buttons = m_gateLayer->add(menu(kMenuPriority));
    m_formation = buttons->add(create<MethodItem>(menu_MethodItem), {.at = fromTopLeft(688, 445), .scale = 1.1f});
    m_fight = buttons->add(CControlTools::GetButton3("button_zhandou.png", [this] { menu_FightItem(); }),
                           {.at = fromTopLeft(880, 440)});
    // The effect copies the button's position, so the button has to exist by now. It is a sibling
    // and not a child, so the scaling of the button's entrance does not reach it.
    m_fightEffect =
        m_gateLayer->add(playLooped("texiao/ui/zhandouli_tx01/zhandouli_tx01.ani"), {.at = m_fight->getPosition()});
    for (const GuideStep& at : kFightSteps)
        guide().registerButton(at, m_fight);
    // Tested once, while the panel is built: the button is registered for the last fight if the
    // guide already stands at the second.
    if (guide().isAt(kNextGateSecondFight))
        guide().registerButton(kNextGateLastFight, m_fight);

    // Its menu hangs on the panel instead of the gate layer, so the button stays put while the
    // layers slide.
    m_close = add(menu(kMenuPriority))->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }));
    m_finger = m_close->add(CFBUi::createCircleAndFinger(), {.at = centerOf(m_close), .visible = false});
}

void CFBXuanGuan::buildTaskTarget()
{
    m_taskTarget = m_gateLayer->add(sprite("t_renwumubiao_001.png"), {.z = 1});
    struct Pulse {
        float before;
        std::uint8_t opacity;
    };
    // Both loops last 1.8 s, 0.3 + 0.6 + 0.9 and 0 + 0.6 + 1.2, so the strong echo keeps following
    // the faint one by 0.3 s. With unequal sums they would drift apart.
    for (const auto& [before, opacity] : {Pulse{0.3f, 255}, Pulse{0, 125}}) {
        auto* echo = m_taskTarget->add(sprite("t_renwumubiao_001.png"), {.at = centerOf(m_taskTarget)});
        // The scale and fade of zero length undo the last round's growth and fading before the
        // echo shows again.
        echo->run(act::forever(act::sequence(
            act::hide(), act::delay(before), act::scaleTo(0, 1), act::fadeTo(0, opacity), act::show(),
            act::spawn(act::fadeTo(0.6f, 0), act::scaleTo(0.6f, 1.5f)), act::hide(), act::delay(1.2f - before))));
    }
}

void CFBXuanGuan::showBackground(const GateConfigData& gate)
{
    // The old name is held until the sprite has its new picture, since a texture still on show is
    // not unused. It is empty on the first call and equal to the new name when two gates share a
    // background; neither case releases anything.
    const std::string previous = std::exchange(m_backgroundFile, "fightScene/" + gate.background);
    m_background->setPicture(m_backgroundFile);
    m_background->setPosition(gameData().posOffsetX(static_cast<float>(-gate.backgroundOffset)), screenCenter().y);
    if (!previous.empty() && previous != m_backgroundFile)
        utilZelo::removeUnusedTextureForKey(previous);
}

// The parts overlap by fixed delays: the strips arrive after 0.1 s, the frames rest at 0.4 s, the
// name and the drop title at 0.5 s, and the fight button at 0.8 s.
void CFBXuanGuan::InitXuanGuanPanel()
{
    const auto [width, height] = visibleSize();
    // The extra 10 hides the edge lines as well: the upper one then starts exactly at the top of
    // the screen, and the lower one ends exactly at 0.
    moveIn(m_topBand, {0, height + 10}, {0, height / 2 + kTopBandEdge}, 0.1f);
    moveIn(m_bottomBand, {0, -m_bottomBand->getHeight() - 10}, {}, 0.1f);
    moveIn(m_close, fromTopLeft(905, -90), fromTopLeft(905, 55), 0.2f);

    // The frames swing around their rest at 479: first 20 too far left, then 38 too far right,
    // then home.
    for (const auto& [frame, down] : {std::pair{m_gateFrame, 233}, std::pair{m_dropFrame, 438}})
        slideIn(frame, width + frame->getWidth() / 2, down, 0.1f, {{0.1f, 459}, {0.1f, 517}, {0.1f, 479}});
    slideIn(m_copyName, -195, 32, 0.2f, {{0.1f, 45}, {0.1f, 15}, {0.1f, 25}});
    slideIn(m_dropTitle, -195, 436, 0.2f, {{0.1f, 80}, {0.1f, 50}, {0.1f, 60}});

    for (CGateItem* gate : m_visit.gates)
        flyIn(gate, gate->getNumber() - 1, placeOfGate(gate->getNumber()));
    for (int place = 0; Node * drop : m_dropMenu->getChildren()) {
        flyIn(drop, place, placeOfDrop(place));
        ++place;
    }

    // An earlier entrance may have been cut short, so the button is stopped and set back before it
    // shrinks in from double size.
    m_fight->stopAllActions();
    m_fight->setVisible(false);
    m_fight->setScale(2);
    m_fight->run(act::sequence(act::delay(0.4f), act::show(), act::spawn(act::scaleTo(0.2f, 1), act::fadeIn(0.2f)),
                               act::scaleTo(0.05f, 1.25f), act::scaleTo(0.05f, 0.95f), act::scaleTo(0.1f, 1),
                               act::call([this] { callbackRunFightItemEffect(); })));
    scheduleOnce("callbackShowUiItem", 0.5f, [this] { callbackShowUiItem(); });
}

void CFBXuanGuan::ChangeLayer()
{
    // Both layers are visible while a slide runs, until the leaving one hides after 0.2 s. A call
    // in that time is ignored.
    if (m_gateLayer->isVisible() && m_raidLayer->isVisible())
        return;
    const bool toGates = m_raidLayer->isVisible();
    Node* leaving = toGates ? m_raidLayer : m_gateLayer;
    Node* coming = toGates ? m_gateLayer : m_raidLayer;
    // The layers move side by side: with a width of 960 the gates leave to 960 while the sweep
    // view comes in from -960. The way back runs in the other direction.
    const Point way{toGates ? -visibleSize().width : visibleSize().width, 0};
    leaving->run(act::sequence(act::moveTo(0.2f, way), act::hide()));
    coming->setVisible(true);
    moveIn(coming, -way, {}, 0.2f);

    // The selected gate may have no attempts left on return from the sweep view; 0 then clears the
    // selection.
    if (toGates && m_visit.selected && isGateExhausted(m_visit.copy->CopyID, m_visit.selected->getNumber()))
        SelectGateItem(0);
}

} // namespace wuxia
