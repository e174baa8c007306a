/*
 * Runs the guides: it shows the steps, marks their buttons and reports finished guides to the
 * server. Screens, scene switches and level changes call in. Their calls lead to
 * showNewbieGuidePanel, which makes a step current, or to finishId, which passes a guide and takes
 * up its successor. A step and its button may arrive in either order, since m_shown remembers the
 * steps on show while m_buttons and m_fingers remember the nodes. registerGuide has to run before
 * level changes and scene switches can reach the helper.
 */
#include "shell/guide/NewbieGuideHelper.h"

#include "base/Log.h"
#include "config/CityTables.h"
#include "config/GuideTables.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/heroes/PackManager.h"
#include "engine/director/Director.h"
#include "protocol/messages/Guide.h"
#include "shell/guide/GuideMarks.h"
#include "shell/guide/GuidePlacements.h"
#include "shell/guide/GuideRules.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuidePanel.h"
#include "shell/net/Messages.h"
#include "shell/net/Network.h"
#include "shell/scene/Scenes.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

/// Shows a step once a window has become visible.
class WaitToShowGuideNode : public Node {
public:
    // Looks for the window on each update, as a child of the scene it was added to; if that scene
    // goes first, the step is not shown.
    WaitToShowGuideNode(GuideStep at, EWindowShowId window) : m_at(at), m_window(window) { scheduleUpdate(); }

    void update(float) override
    {
        const Node* window = windows().getWindowNodeById(m_window);
        if (!window || !window->isVisible())
            return;
        guide().showNewbieGuidePanel(m_at);
        removeFromParent();
    }

private:
    GuideStep m_at;
    EWindowShowId m_window;
};

// GetNextStep yields the id of a guide, despite its name, and None marks the end of a chain.
GuideId successorOf(GuideId id)
{
    return GuideId{NewStepConfig::instance()->GetNextStep(static_cast<int>(id))};
}

void OnSUB_S_REP_PLAYER_GUIDE(const msg::FinishGuideReply& reply)
{
    if (reply.result != msg::kSuccess)
        return;
    constexpr std::string_view tag = "SUB_S_REP_PLAYER_GUIDE";
    // Copper goes to coin 2 and ingots to coin 1.
    user().setCoin2(reply.copper, tag);
    user().setCoin1(reply.ingots, tag);
    user().setLumber(reply.lumber, tag);
    user().setStone(reply.stone, tag);
    user().setThew(reply.stamina, tag);
    GoodsManager::handleItemGoods(reply.items);
}

} // namespace

void registerGuide()
{
    NewbieGuideHelper& helper = guide();
    helper.m_subscriptions.clear();
    helper.m_subscriptions.push_back(installStateObserver(helper));
    helper.m_subscriptions.push_back(observe(kLeavingScene, [&helper] { helper.onLeavingScene(); }));
    onMessage(OnSUB_S_REP_PLAYER_GUIDE);
}

bool NewbieGuideHelper::getIsIdPassed(GuideId id) const
{
    return std::ranges::count(user().passedGuides, static_cast<int>(id)) > 0;
}

// A press that comes while the guide stands elsewhere does nothing, so a handler can call this
// without asking first. With a window to wait for, m_current stays at `from` until that window is
// visible.
bool NewbieGuideHelper::advance(GuideStep from, EWindowShowId wait)
{
    if (!isAt(from))
        return false;
    showNewbieGuidePanel(from.next(), wait);
    return true;
}

bool NewbieGuideHelper::finishAt(GuideStep at, bool showNext)
{
    if (!isAt(at))
        return false;
    finishId(at.id, true, showNext);
    return true;
}

bool NewbieGuideHelper::registerButton(GuideStep at, Node* node, Point offset)
{
    if (getIsIdPassed(at.id))
        return false;
    m_buttons[at] = {node, offset};
    if (m_shown.contains(at))
        activateButton(at);
    return true;
}

bool NewbieGuideHelper::registerFinger(GuideStep at, Node* node, Point from, Point to)
{
    if (getIsIdPassed(at.id))
        return false;
    m_fingers[at] = {node, from, to};
    if (m_shown.contains(at))
        activateButton(at);
    return true;
}

// The button comes first and a dead one falls through to the finger, so a step that has both is
// marked at its button while that lives.
Node* NewbieGuideHelper::getButtonWithIdStep(GuideStep at) const
{
    if (const auto button = m_buttons.find(at); button != m_buttons.end() && button->second.node)
        return button->second.node;
    const auto finger = m_fingers.find(at);
    return finger == m_fingers.end() ? nullptr : finger->second.node.get();
}

void NewbieGuideHelper::showNewbieGuidePanel(GuideStep at, EWindowShowId wait)
{
    // Returning here leaves m_current and the old overlay as they were, so the guide does not move
    // on without a scene or a connection.
    Scene* scene = runningScene();
    if (!scene || !network().getIsSocketConnected())
        return;
    notify(kStopUpgradeReminders);
    if (wait != EWindowShowId::None) {
        scene->add(create<WaitToShowGuideNode>(at, wait));
        return;
    }

    auto* overlay = create<NewbieGuidePanel>(at);
    debugLog("NewbieGuidePanel id:%d,step:%d", static_cast<int>(at.id), at.step);
    placeGuideStep(*overlay, at);
    // Has to come before m_overlay receives the new overlay, since it removes whatever m_overlay
    // holds.
    removeCurrentPanel();
    m_overlay = scene->add(overlay, {.z = layer::kGuide});
    m_current = at;
    m_shown.insert(at);

    // In this order, because two steps in a row may use the same button.
    if (at.step >= 2)
        deactivateButton(at.previous());
    activateButton(at);
}

// The result tells what is due, not what was started: while another guide is current, the due id
// comes back and nothing is shown. None also comes back while the connection is down, the bag is
// open or an Entrances event runs.
GuideId NewbieGuideHelper::showGuidePanelWithLevel(bool show, bool skipSome, bool allowStory)
{
    if (!network().getIsSocketConnected() || windows().isVisible(EWindowShowId::Bag) ||
        traceEvents().isEventRunning(eTraceEventType::Entrances))
        return GuideId::None;

    const GuideFacts facts = currentGuideFacts();
    const GuideId id = dueGuide(facts, skipSome);
    if (!show || id == GuideId::None || !isAt(GuideId::None))
        return id;

    if (facts.inCity && windows().isVisible(EWindowShowId::Mail))
        notify(kHideMailPanel);
    // When a story takes over, m_current is left alone and the guide is not passed here, so a
    // later call can still find it due.
    if (allowStory && startStory(id, StoryStage::Before))
        return GuideId::None;
    start(id, facts.inCity);
    return id;
}

void NewbieGuideHelper::start(GuideId id, bool inCity)
{
    if (const auto feature = announcedFeature(id))
        return showOpenUiButtonLayer(*feature);

    showNewbieGuidePanel({id, firstStepOf(id, inCity, hooks.isRightRowUnfolded && hooks.isRightRowUnfolded())});
    if (id == GuideId::Equip || id == GuideId::Promote)
        user().guideOrdering = true;
    // The server's reply brings the goods that these use up on the way.
    if (id == GuideId::Hearts || id == GuideId::Combine || id == GuideId::Poem)
        sendFinishMessage(id);
}

bool NewbieGuideHelper::startStory(GuideId id, StoryStage stage) const
{
    return hooks.startStory && hooks.startStory(id, stage);
}

// Counts from m_current as it stands and reports nothing. Once finishId has moved m_current to the
// successor, a call to this goes one guide further.
void NewbieGuideHelper::showNextId()
{
    if (const GuideId next = successorOf(m_current.id); next != GuideId::None)
        showNewbieGuidePanel({next, 1});
}

void NewbieGuideHelper::showOpenUiButtonLayer(OpenNewButtonType feature) const
{
    if (hooks.showFlyIn)
        hooks.showFlyIn(feature);
}

void NewbieGuideHelper::finishId(GuideId id, bool removeOverlay, bool showNext)
{
    if (pass(id))
        startStory(id, StoryStage::After);
    if (!isAt(id))
        return;

    deactivateButton(id);
    if (removeOverlay)
        removeCurrentPanel();
    // A successor left at step 0 is current with nothing shown. While it waits,
    // showGuidePanelWithLevel starts no other guide, because that needs a current id of None.
    m_current = {successorOf(id), 0};
    if (showNext && m_current.id != GuideId::None)
        showNewbieGuidePanel({m_current.id, 1});
}

// Unlike finishId, this starts no story and takes up no successor. With m_current empty the next
// selection may start another due guide, and showing that one removes the overlay left here.
void NewbieGuideHelper::finishIdNotRemovePanel(GuideId id)
{
    if (!isAt(id))
        return;
    pass(id);
    m_current = {};
}

bool NewbieGuideHelper::pass(GuideId id)
{
    if (id == GuideId::None || getIsIdPassed(id))
        return false;
    sendFinishMessage(id);
    // Entered without waiting for the server's reply, so the guide stops being due at once and a
    // later pass does not report it again.
    user().passedGuides.push_back(static_cast<int>(id));
    return true;
}

void NewbieGuideHelper::sendFinishMessage(GuideId id)
{
    send(msg::FinishGuide{.guideId = static_cast<int>(id)});
    // Also set when `start` reports Hearts, Combine or Poem early, so getLastFinishedId can name a
    // guide that is still being played and is not yet in passedGuides.
    m_lastFinished = id;
}

bool NewbieGuideHelper::isRunningNewbieGuide()
{
    const GuideId due = showGuidePanelWithLevel(false);
    debugLog("getCurrentId %d", static_cast<int>(m_current.id));
    debugLog("showGuidePanelWithLevel %d", static_cast<int>(due));
    return m_current.id != GuideId::None || due != GuideId::None;
}

bool NewbieGuideHelper::getIsGuideChangeScene() const
{
    return leadsToAnotherScene(m_current);
}

bool NewbieGuideHelper::getIsGuideBackCity()
{
    // The facts are gathered last, once the two cheaper tests have let the call through.
    return !playsInCampaign(m_current.id) && !user().newRole && showGuidePanelWithLevel(false, true) != GuideId::None;
}

void NewbieGuideHelper::continueInCity(bool storyIsRunning)
{
    if (!storyIsRunning) {
        resetCurrentPanelNull();
        if (!advance(kFirstTaskLeaveCampaign))
            showGuidePanelWithLevel();
    }

    // The player has come home from a step on the campaign map: point the way out again.
    constexpr GuideStep kStepsAbroad[] = {kSecondGateFirstCopy, kMailOnCampaignMap, kAfterPromoteOnCampaignMap,
                                          kAfterCombineLeaveCampaign};
    // Checked during a story as well. Mail at step 10, for example, goes back to step 9, the
    // campaign building.
    if (std::ranges::count(kStepsAbroad, m_current) > 0)
        showNewbieGuidePanel(m_current.previous());
}

void NewbieGuideHelper::continueInCampaign()
{
    showGuidePanelWithLevel();
    for (const GuideStep at : {kFirstGateCampaignBuilding, kSecondGateCampaignBuilding})
        if (isAt(at)) {
            // An overlay that the selection has just shown for the city's step stays behind, hidden.
            resetCurrentPanelNull();
            return showNewbieGuidePanel(at.next());
        }
    // The selection is asked again because its answer can change here: AfterMail requires Mail to
    // be passed.
    if (finishAt(kMailCampaignBuilding))
        showGuidePanelWithLevel();
}

void NewbieGuideHelper::onLeavingScene()
{
    clearButtons();
    resetCurrentPanelNull();
    // Leaving the scene in the middle of a guide that did not plan it finishes the guide.
    if (!isAt(GuideId::None) && !getIsGuideChangeScene())
        finishId(m_current.id, false, false);
}

// The level passed in is not used, since currentGuideFacts reads it from user().
void NewbieGuideHelper::onLevelChanged(int)
{
    // Elsewhere a level waits for the next scene's entry or a closing panel, which ask for what is due.
    if (GetCurSceneState() == sceneState::City)
        showGuidePanelWithLevel(true, false, true);
}

void NewbieGuideHelper::removeCurrentPanel()
{
    if (Node* overlay = std::exchange(m_overlay, {}))
        overlay->removeFromParent();
}

void NewbieGuideHelper::clearButtons()
{
    m_buttons.clear();
    m_fingers.clear();
    m_marks.clear();
}

// Goes further than clearButtons: with m_shown emptied too, a button registered later gets no ring
// on account of a step shown before the reset.
void NewbieGuideHelper::resetAllStates()
{
    clearButtons();
    resetCurrentPanelNull();
    m_current = {};
    m_lastFinished = GuideId::None;
    m_shown.clear();
    m_raised.clear();
}

Node* NewbieGuideHelper::createCircle(GuideStep at)
{
    return create<NodeCircle>(at);
}

void NewbieGuideHelper::circleRunAction(Node* circle)
{
    if (auto* ring = dynamic_cast<NodeCircle*>(circle))
        ring->animate();
}

Node* NewbieGuideHelper::createFinger(Point from, Point to)
{
    return slidingFinger(from, to);
}

// For a building at x 500, a point at x 300 gives true and one at x 500 gives false. A building
// without a row gives false too.
bool NewbieGuideHelper::_isFairyFaceRight_sceneMove(Point onMap, int buildingId)
{
    const BuildConfigData* row = BuildConfig::instance()->GetBuildConfigData(buildingId);
    return row && onMap.x < row->position.x;
}

void NewbieGuideHelper::activateButton(GuideStep at)
{
    Node* node = getButtonWithIdStep(at);
    if (!node || node->findChild(kMarkTag))
        return;

    // The step may still have a mark on an earlier node, if another node has since been registered
    // for it.
    unmark(at);
    const auto button = m_buttons.find(at);
    const bool isButton = button != m_buttons.end() && button->second.node.get() == node;
    Node* mark = isButton ? createCircle(at) : createFinger(m_fingers[at].from, m_fingers[at].to);
    if (isButton)
        mark->setPosition(centerOf(node) + button->second.offset);
    m_marks[at] = node->add(mark, {.z = kTopmostZ, .tag = kMarkTag});
    // Saved before the node is raised: one that stood at 3 gets 3 back from `lower`, whereas
    // saving afterwards would record kTopmostZ.
    m_raised[at] = {node, node->getZ()};
    node->setZ(kTopmostZ);
}

void NewbieGuideHelper::unmark(GuideStep at)
{
    removeMark(at);
    lower(at);
}

void NewbieGuideHelper::removeMark(GuideStep at)
{
    if (const auto mark = m_marks.extract(at); mark && mark.mapped())
        mark.mapped()->removeFromParent();
}

void NewbieGuideHelper::lower(GuideStep at)
{
    // The entry is taken out as it is used, so a second call finds nothing and cannot apply an
    // outdated z-order.
    if (const auto raised = m_raised.extract(at); raised && raised.mapped().node)
        raised.mapped().node->setZ(raised.mapped().z);
}

void NewbieGuideHelper::deactivateButton(GuideStep at)
{
    deactivate(at);
}

void NewbieGuideHelper::deactivateButton(GuideId id)
{
    deactivate({id, 0});
}

void NewbieGuideHelper::deactivate(GuideStep which)
{
    // For example, {Strengthen, 0} matches steps 8 and 9 alike, while {Strengthen, 8} matches step
    // 8 alone.
    const auto matches = [&](GuideStep at) { return at.id == which.id && (which.step == 0 || at.step == which.step); };
    const auto hasMatchingKey = [&](const auto& entry) { return matches(entry.first); };

    // Walks a copy, because removeMark takes entries out of m_marks and would invalidate the
    // iterator of a loop over the map itself.
    for (const auto& entry : std::map(m_marks))
        if (hasMatchingKey(entry))
            removeMark(entry.first);
    std::erase_if(m_shown, matches);
    // A finger keeps its registration, and its node stays raised.
    for (const auto& entry : m_buttons)
        if (hasMatchingKey(entry))
            lower(entry.first);
    std::erase_if(m_buttons, hasMatchingKey);
}

} // namespace wuxia
