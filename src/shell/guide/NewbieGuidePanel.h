#pragma once

#include "base/SegmentAndColor.h"
#include "engine/scene/Layer.h"
#include "shell/guide/GuideIds.h"
#include "shell/guide/SpeechLayout.h"

#include <array>
#include <optional>

namespace wuxia {

class ColorMultiLabel;
class Sprite;

struct GuideDialogParams {
    bool show = false;
    Point at;
    std::vector<SegmentAndColor> runs;
};

struct GuideCircleParams {
    bool show = false;
    Point at;
};

/// The fairy and her speech box for one guide step. It never keeps a touch from the game, and is visible only while
/// the step's button is.
class NewbieGuidePanel : public Layer {
public:
    enum class TouchType { Area = 1, Anywhere };

    /// What a step may show besides its text; they appear with the content.
    struct Extras {
        std::optional<Point> bigArrow;
        std::optional<Point> smallArrow;
        std::optional<std::vector<SegmentAndColor>> storyBoard;
        bool rect = false;
        bool finger = false;
    };

    explicit NewbieGuidePanel(GuideStep at);

    /// Where a fairy would hover beside the target, and which way she would look.
    static Point getFairyPosWithTarget(Point target);
    static bool getIsFairyFaceRightWithTarget(Point target);

    void setTargetPos(Point target) { m_target = target; }
    void setTouchRect(const Rect& rect) { m_touchRect = rect; }
    void setTouchType(TouchType type) { m_touchType = type; }
    /// Called when a tap ends in the touch rectangle after the text has been typed.
    void setTouchCallback(std::function<void()> callback) { m_onTouch = std::move(callback); }
    void setCircleParams(const GuideCircleParams& circle) { m_circle = circle; }
    void setExtras(Extras extras) { m_extras = std::move(extras); }
    /// Outlines the touch rectangle.
    void setIsDrawRect(bool draws);
    bool isExistSomething() const;

    /// Starts the step's text now, and its extras after the delay.
    void showAllThing(float delay);
    /// The guide's goods fly from the fairy to these points.
    void showFlyItems(const std::array<Point, 4>& destinations);
    void showTouchScreenPrompt();
    /// The length of a moving fairy's way.
    float showFairy() const { return (m_fairyEnd - m_fairyStart).length(); }

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    /// Where the fairy stands, and whether she stands at the left, looking right.
    struct SpeechSpot {
        Point at;
        bool atLeft = false;
    };

    void showDialog();
    /// Her own place on that side.
    Point partSpeechPosition(bool atLeft) const;
    static Point speechBoxOffset(bool atLeft);
    /// Where she and her words may stand, in the order of preference: her own place first.
    std::vector<SpeechSpot> speechSpots() const;
    /// The first of them that covers neither what the step points at nor what the screen keeps in view.
    SpeechSpot chooseSpeechSpot() const;
    /// Her figure and her box, there.
    SpeechPlace speechPlace(const SpeechSpot& spot) const;
    bool speechCovers(const SpeechSpot& spot) const;
    /// What the step points at: its button, or the square around the target while no screen hosts it.
    std::vector<Rect> speechAims() const;
    /// What the screens keep in view, with room around it.
    std::vector<Rect> keptInView() const;
    void layOutSpeech(bool atLeft);
    void placeSpeech(const SpeechSpot& spot);
    /// What the step's button draws, its ring among it, in world space; empty while no screen hosts the step.
    std::optional<Rect> buttonBounds() const;
    void showThingWithoutDialog();
    void showBigArrow(Point target);
    void showSmallArrow(Point target);
    void showStoryBoard(const std::vector<SegmentAndColor>& runs);
    void setCanTouch() { m_canTouch = true; }
    bool isFairyAtLeft() const { return getIsFairyFaceRightWithTarget(m_target); }
    Rect _getRealRect() const { return toWorldTransform().bounds(m_touchRect); }
    void _pass();

    GuideStep m_at;
    bool m_canTouch = false;
    bool m_contentShown = false;
    /// The ring was hidden while a story was told.
    bool m_ringHeldByStory = false;
    Rect m_touchRect;
    TouchType m_touchType = TouchType::Anywhere;
    std::function<void()> m_onTouch;
    Point m_target;
    Point m_fairyStart;
    Point m_fairyEnd;
    GuideDialogParams m_dialog;
    GuideCircleParams m_circle;
    Extras m_extras;
    ColorMultiLabel* m_dialogLabel = nullptr;
    Sprite* m_fairy = nullptr;
    Sprite* m_box = nullptr;
    ColorMultiLabel* m_storyLabel = nullptr;
    WeakRef<Node> m_outline;
    WeakRef<Node> m_speech;
    /// Her figure and her box with her words about her own point, at the right and at the left.
    std::array<SpeechPlace, 2> m_speechShape{};
    SpeechSpot m_speechSpot;
    /// Of the button that her words were placed beside.
    std::optional<Rect> m_button;
};

} // namespace wuxia
