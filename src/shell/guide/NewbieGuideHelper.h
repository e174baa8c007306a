#pragma once

#include "base/Service.h"
#include "data/Outlets.h"
#include "engine/graph/Node.h"
#include "shell/guide/GuideHooks.h"
#include "shell/window/WindowIds.h"

#include <map>
#include <set>

namespace wuxia {

/// Leads a new player through the game, one guide at a time. A screen that hosts a step registers the button when it
/// builds it, and moves the guide on when it is pressed:
///
///     constexpr GuideStep kInnDrawButton{GuideId::Inn, 2};    // in the feature's table of steps
///
///     guide().registerButton(kInnDrawButton, m_drawButton);
///     guide().advance(kInnDrawButton);                         // shows step 3, if the guide stands at step 2
///     guide().advance(kInnDrawButton, EWindowShowId::Inn);     // the same, once that window is visible
///     guide().finishAt(kInnLastStep);
///
/// A check that asks where the guide stands never moves it on: the caller does.
/// Registered nodes are only watched, and may die at any time.
class NewbieGuideHelper final : public Service<NewbieGuideHelper>, private StateObserver {
public:
    /// The tag of the ring or finger on a registered node.
    static constexpr int kMarkTag = 68888;

    GuideHooks hooks;

    GuideId getCurrentId() const { return m_current.id; }
    int getCurrentStep() const { return m_current.step; }
    GuideId getLastFinishedId() const { return m_lastFinished; }
    bool getIsIdPassed(GuideId id) const;
    bool isAt(GuideId id) const { return m_current.id == id; }
    bool isAt(GuideStep at) const { return m_current == at; }

    /// These two act only when the guide stands at that step, and say whether it did. `advance` shows the next step.
    bool advance(GuideStep from, EWindowShowId wait = EWindowShowId::None);
    bool finishAt(GuideStep at, bool showNext = false);

    /// The step's ring goes on the node's centre plus the offset, at once if the step is being shown.
    /// False, and ignored, when the guide has been passed.
    bool registerButton(GuideStep at, Node* node, Point offset = {});
    /// The same for a finger that slides between two points of the node.
    bool registerFinger(GuideStep at, Node* node, Point from, Point to);
    /// Null when the step has no living node.
    Node* getButtonWithIdStep(GuideStep at) const;

    /// Makes the step current and shows it; with `wait`, only once that window is visible.
    void showNewbieGuidePanel(GuideStep at, EWindowShowId wait = EWindowShowId::None);
    /// Chooses the guide that is due and, with `show`, starts it unless one is current. `skipSome` leaves out the
    /// announcements of the bag and of friends. Gives None when it has started the guide's story instead.
    GuideId showGuidePanelWithLevel(bool show = true, bool skipSome = false, bool allowStory = true);
    void showNextId();
    void showOpenUiButtonLayer(OpenNewButtonType feature) const;

    /// Reports the guide, once, and ends it if it is current. Its successor in the table becomes current: shown with
    /// `showNext`, and otherwise waiting at step 0.
    void finishId(GuideId id, bool removeOverlay = true, bool showNext = false);
    /// Ends the current guide but leaves its overlay and rings.
    void finishIdNotRemovePanel(GuideId id);
    /// Only tells the server.
    void sendFinishMessage(GuideId id);

    /// A guide is current or due.
    bool isRunningNewbieGuide();
    /// The current step leads to another scene, so leaving this one does not finish the guide.
    bool getIsGuideChangeScene() const;
    /// The campaign screens show their way back to the city while this holds.
    bool getIsGuideBackCity();

    /// What the two scenes do for the guide when their curtain has opened. The campaign's opening story comes first.
    void continueInCity(bool storyIsRunning);
    void continueInCampaign();

    void removeCurrentPanel();
    void resetCurrentPanelNull() { m_overlay.reset(); }
    /// Steps that are being shown stay so: the next scene's buttons get their rings.
    void clearButtons();
    void resetAllStates();

    /// A ring with a tapping finger. A list that puts one into a reused cell restarts it with circleRunAction.
    static Node* createCircle(GuideStep at);
    static void circleRunAction(Node* circle);
    static Node* createFinger(Point from, Point to);
    /// Whether a point of the city map lies left of the building.
    static bool _isFairyFaceRight_sceneMove(Point onMap, int buildingId);

    void activateButton(GuideStep at);
    void deactivateButton(GuideStep at);
    /// Every step of the guide.
    void deactivateButton(GuideId id);
    /// Forgets the step's ring without removing it.
    void removeCircleInMap(GuideStep at) { m_marks.erase(at); }

private:
    friend void registerGuide();

    struct Button {
        WeakRef<Node> node;
        Point offset;
    };
    struct Finger {
        WeakRef<Node> node;
        Point from;
        Point to;
    };
    struct Raised {
        WeakRef<Node> node;
        int z = 0;
    };

    /// False when it had been passed already.
    bool pass(GuideId id);
    bool startStory(GuideId id, StoryStage stage) const;
    void start(GuideId id, bool inCity);
    void onLeavingScene();
    void onStateReset() override { resetAllStates(); }
    void onLevelChanged(int level) override;
    /// Takes the step's ring or finger away and lowers its node again.
    void unmark(GuideStep at);
    void removeMark(GuideStep at);
    /// Gives the raised node its own z-order back.
    void lower(GuideStep at);
    /// Step 0 stands for every step of the guide.
    void deactivate(GuideStep at);

    GuideStep m_current;
    GuideId m_lastFinished = GuideId::None;
    WeakRef<Node> m_overlay;
    std::set<GuideStep> m_shown;
    std::map<GuideStep, Button> m_buttons;
    std::map<GuideStep, Finger> m_fingers;
    std::map<GuideStep, WeakRef<Node>> m_marks;
    std::map<GuideStep, Raised> m_raised;
    std::vector<Subscription> m_subscriptions;
};

inline NewbieGuideHelper& guide()
{
    return *NewbieGuideHelper::instance();
}

/// Ties the guide to the player's state, the scene switches and the server's reply.
void registerGuide();

} // namespace wuxia
