/*
 * Shows the fairy, her words and the extras of one guide step, and keeps them off what the player
 * needs. showAllThing starts the text and, after a delay, the extras; the target decides her
 * preferred side, so it must be set before that call. showDialog measures her figure and box in
 * both mirrored layouts, and those shapes are then tried against a list of candidate spots. From
 * then on update looks up the step's button every frame, sets the panel's visibility from it and
 * moves the words when they get in the way. Taps first complete the typed text and only later
 * reach the callback.
 */
#include "shell/guide/NewbieGuidePanel.h"

#include "base/Strings.h"
#include "config/GuideTables.h"
#include "engine/nodes/DrawNode.h"
#include "shell/guide/GuideMarks.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "toolkit/Layout.h"
#include "toolkit/effects/GuideArrows.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/utilUi.h"

namespace wuxia {
namespace {

constexpr float kShortestDelay = 0.1f;
constexpr int kShortestWrappedText = 12;
constexpr float kOneLine = 1000;
/// The step by which her words rise when her own place would cover what the player needs.
constexpr float kSpeechRise = 10;
/// The step by which they move towards the middle when no height at either side leaves it clear.
constexpr float kSpeechShift = 20;
/// The room that she leaves around it.
constexpr float kSpeechMargin = 6;

// Grows the rectangle on all four sides: 100 by 40 at (50, 50) becomes 112 by 52 at (44, 44).
Rect withMargin(const Rect& bounds)
{
    return {bounds.origin() - Point{kSpeechMargin, kSpeechMargin},
            Size{bounds.width + 2 * kSpeechMargin, bounds.height + 2 * kSpeechMargin}};
}
/// How far a button reaches from the middle that a step aims at.
constexpr float kTargetReach = 45;

/// A long text wraps at about half its length, a short one stays on one line.
float speechWidth(const std::vector<SegmentAndColor>& runs)
{
    std::string words;
    for (const SegmentAndColor& run : runs)
        words += run.text;
    // Counts the split pieces of the joined runs, not bytes, so multi-byte text is not taken for
    // long: 11 pieces stay on one line, 12 wrap.
    if (std::ssize(utilString::Utf8StringSplit(words)) < kShortestWrappedText)
        return kOneLine;
    return utilUi::getLabelTTFLength(words, 18) / 2 + 40;
}

} // namespace

NewbieGuidePanel::NewbieGuidePanel(GuideStep at) : m_at(at)
{
    loadAtlas("gameSystem.plist");
    add(menu(priority::kGuide - 1), {.z = 9})
        ->add(button("t_anniu_001.png", [this] { _pass(); }), {.at = {50, 50}, .visible = false});

    // Hidden until update has found the step's button visible, so the panel cannot show before its
    // first check.
    setVisible(false);
    leaveOutOfStills(*this);
    scheduleUpdate();
    setTouchPriority(priority::kGuide);
    // onTouchBegan claims nearly every touch, so swallowing them would cut off the game beneath.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

// The screen is split into bands, tested from the top: near the top edge she goes below the
// target, near the bottom above it, and in between 130 to the side nearer the middle. On an 800 by
// 480 screen a target at (50, 450) gives (141.9, 358.1).
Point NewbieGuidePanel::getFairyPosWithTarget(Point target)
{
    const auto [width, height] = visibleSize();
    const auto byColumn = [&](Point atLeft, Point between, Point atRight) {
        return target + (target.x < 100 ? atLeft : target.x < width - 100 ? between : atRight);
    };
    if (target.y > height - 100)
        return byColumn({91.9f, -91.9f}, {0, -130}, {-111.9f, -91.9f});
    if (target.y > 100)
        return target + Point{target.x < width / 2 ? 130 : -130, 0};
    return byColumn({91.9f, 91.9f}, {0, 180}, {-91.9f, 91.9f});
}

// The exact middle counts as the right half: at width 800, x 400 gives true and 399 false.
// isFairyAtLeft uses the same answer, so a target on the right puts her on the left.
bool NewbieGuidePanel::getIsFairyFaceRightWithTarget(Point target)
{
    return target.x >= visibleSize().width / 2;
}

void NewbieGuidePanel::setIsDrawRect(bool draws)
{
    // Any earlier outline goes first, so repeated calls do not stack. The new one copies the touch
    // rectangle as it is now and does not follow a later setTouchRect.
    if (m_outline)
        m_outline->removeFromParent();
    if (!draws)
        return;
    auto* outline = add(create<DrawNode>());
    const Point low = m_touchRect.origin();
    const Point high = low + Point{m_touchRect.width, m_touchRect.height};
    // Each of the two remaining corners gives two sides, one from low and one to high, which
    // closes the rectangle.
    for (const Point corner : {Point{low.x, high.y}, Point{high.x, low.y}}) {
        outline->drawSegment(low, corner, 0.5f, kWhite);
        outline->drawSegment(corner, high, 0.5f, kWhite);
    }
    m_outline = outline;
}

// Looks only at the ring and the extras; a step that has nothing but text gives false.
bool NewbieGuidePanel::isExistSomething() const
{
    return m_circle.show || m_extras.bigArrow || m_extras.smallArrow || m_extras.storyBoard || m_extras.rect ||
           m_extras.finger;
}

void NewbieGuidePanel::showAllThing(float delay)
{
    if (delay == 0)
        delay = kShortestDelay;

    const NewStepTextConfig* texts = NewStepTextConfig::instance();
    const int id = static_cast<int>(m_at.id);
    // Without text no label will report the end of its typing, so the same delay unlocks the taps
    // instead.
    if (texts->getStepText(id, m_at.step).empty()) {
        run(act::after(delay, [this] { setCanTouch(); }));
    } else {
        m_dialog = {.show = true, .runs = texts->getVecSegment(id, m_at.step)};
        showDialog();
    }
    run(act::after(delay, [this] { showThingWithoutDialog(); }));
}

Point NewbieGuidePanel::partSpeechPosition(bool atLeft) const
{
    // Only a target at exactly the centre's height lifts her to the middle of the left edge;
    // otherwise she stands near the bottom, 150 in from her side.
    if (atLeft && m_target.y == screenCenter().y)
        return {130, screenCenter().y};
    return {atLeft ? 150 : visibleSize().width - 150, barMargin() + 100};
}

Point NewbieGuidePanel::speechBoxOffset(bool atLeft)
{
    return {atLeft ? 220.f : -220.f, -44};
}

// The square for a missing button is 90 wide and gets no extra margin: a target at (400, 240)
// covers 355 to 445 across and 195 to 285 up.
std::vector<Rect> NewbieGuidePanel::speechAims() const
{
    if (m_button)
        return {withMargin(*m_button)};
    return {Rect(m_target - Point{kTargetReach, kTargetReach}, Size{2 * kTargetReach, 2 * kTargetReach})};
}

std::vector<Rect> NewbieGuidePanel::keptInView() const
{
    std::vector<Rect> kept = guideWordsKeptInView(guideWordsScope(guide().getButtonWithIdStep(m_at)));
    for (Rect& bounds : kept)
        bounds = withMargin(bounds);
    return kept;
}

std::vector<NewbieGuidePanel::SpeechSpot> NewbieGuidePanel::speechSpots() const
{
    // Her own place first, then the same height on the other side; then both sides, higher and higher; then, where a
    // screen is full along both edges, towards its middle from either side at every height.
    const bool atLeft = isFairyAtLeft();
    const Size visible = visibleSize();
    std::vector<SpeechSpot> spots{{partSpeechPosition(atLeft), atLeft}, {partSpeechPosition(!atLeft), !atLeft}};
    // The braces copy both starting spots, so the loop's references stay valid when push_back
    // reallocates the vector. At a height of 480 this adds 47 rises on two sides, 94 spots.
    for (float rise = kSpeechRise; rise < visible.height; rise += kSpeechRise)
        for (const SpeechSpot& low : {spots[0], spots[1]})
            spots.push_back({low.at + Point{0, rise}, low.atLeft});
    // Rise starts at 0 here because the shifted spots at her own height have not been listed yet.
    // Spots may run off the screen; chooseSpeechPlace passes over those.
    for (float rise = 0; rise < visible.height; rise += kSpeechRise)
        for (float shift = kSpeechShift; shift < visible.width; shift += kSpeechShift)
            for (const SpeechSpot& low : {spots[0], spots[1]})
                spots.push_back({low.at + Point{low.atLeft ? shift : -shift, rise}, low.atLeft});
    return spots;
}

NewbieGuidePanel::SpeechSpot NewbieGuidePanel::chooseSpeechSpot() const
{
    const std::vector<SpeechSpot> spots = speechSpots();
    std::vector<SpeechPlace> places;
    for (const SpeechSpot& spot : spots)
        places.push_back(speechPlace(spot));
    const Size visible = visibleSize();
    // Places and spots share their indices, so the chosen index fits both. When nothing fits the
    // screen it is 0, her own place.
    return spots[chooseSpeechPlace(places, speechAims(), keptInView(), Rect({}, visible))];
}

SpeechPlace NewbieGuidePanel::speechPlace(const SpeechSpot& spot) const
{
    // The shapes are relative to the speech group's own point, so adding the spot is enough: a
    // part at (-50, -80) with the spot (150, 100) lands at (100, 20). showDialog must have filled
    // them before.
    SpeechPlace place = m_speechShape[spot.atLeft ? 1 : 0];
    for (Rect& part : place)
        part = {part.origin() + spot.at, part.size()};
    return place;
}

bool NewbieGuidePanel::speechCovers(const SpeechSpot& spot) const
{
    const SpeechPlace place = speechPlace(spot);
    const auto touches = [&](std::span<const Rect> others) {
        return std::ranges::any_of(place, [&](const Rect& part) {
            return std::ranges::any_of(others, [&](const Rect& other) { return !part.intersection(other).empty(); });
        });
    };
    return touches(speechAims()) || touches(keptInView());
}

void NewbieGuidePanel::layOutSpeech(bool atLeft)
{
    m_fairy->setFlipX(atLeft);
    m_box->setFlipX(atLeft);
    m_box->setPosition(speechBoxOffset(atLeft));
    // The label's current width mirrors it: 240 wide, it sits at x 90 when she is at the left and
    // at -330 when she is at the right.
    m_dialogLabel->setPosition({atLeft ? 90 : -90 - m_dialogLabel->getWidth(), -15});
}

void NewbieGuidePanel::placeSpeech(const SpeechSpot& spot)
{
    layOutSpeech(spot.atLeft);
    m_speech->setPosition(spot.at);
    // Remembered so that update can test the present spot before it searches for a better one.
    m_speechSpot = spot;
}

std::optional<Rect> NewbieGuidePanel::buttonBounds() const
{
    const Node* button = guide().getButtonWithIdStep(m_at);
    if (!button)
        return std::nullopt;
    const Rect bounds = drawnBounds(*button);
    // A button that draws nothing still yields its centre, with no size. The margin in speechAims
    // turns that into a 12 by 12 square, so the words avoid it all the same.
    return bounds.empty() ? std::optional(Rect(button->toWorld(centerOf(button)), {})) : std::optional(bounds);
}

void NewbieGuidePanel::showDialog()
{
    // Must come before the spot is chosen, since speechAims reads it.
    m_button = buttonBounds();
    Node* speech = add(group(), {.z = 2});
    m_speech = speech;
    m_fairy = speech->add(sprite("zhiyin_xianv_002.png"), {.z = 2});
    m_fairy->run(act::fadeIn(0.2f));
    m_box = speech->add(sprite("zhiyin_di_001.png"), {.z = 1, .scale = 1.5f});

    m_dialogLabel = speech->add(richLabel(m_dialog.runs, 20, speechWidth(m_dialog.runs)), {.z = 2});
    m_dialogLabel->showContentGradually([this] { setCanTouch(); });

    // What she covers, and what her box with her words does, on either side of her.
    for (const bool atLeft : {false, true}) {
        // Both layouts are applied in turn just to be measured, and the last one stays on the
        // nodes, so placeSpeech has to lay them out again for the chosen side. Box and words are
        // joined because the text may reach past the box.
        layOutSpeech(atLeft);
        const Rect box = m_box->getBounds(), words = m_dialogLabel->getBounds();
        const Point low{std::min(box.x, words.x), std::min(box.y, words.y)};
        const Point high{std::max(box.maxX(), words.maxX()), std::max(box.maxY(), words.maxY())};
        m_speechShape[atLeft ? 1 : 0] = {m_fairy->getBounds(), Rect(low, Size{high.x - low.x, high.y - low.y})};
    }
    placeSpeech(chooseSpeechSpot());
}

void NewbieGuidePanel::showFlyItems(const std::array<Point, 4>& destinations)
{
    const NewStepConfigData* row = NewStepConfig::instance()->GetNewStepConfigData(static_cast<int>(m_at.id));
    const auto& makeIcon = guide().hooks.makeGoodsIcon;
    if (!row || !makeIcon)
        return;

    const Point start{isFairyAtLeft() ? 130 : visibleSize().width - 130, barMargin() + 100};
    for (std::size_t index = 0; index < destinations.size(); ++index) {
        // An empty slot is skipped but keeps its turn: the third item still starts after 0.4
        // seconds when the second is missing.
        const auto [itemId, count] = row->goods[index];
        if (itemId <= 0)
            continue;
        Node* icon = add(makeIcon(itemId, count), {.at = start, .z = 3, .scale = 0.5f});
        // Lets the icon's children fade with it.
        utilUi::setAllCascadeOpacityEnabled(icon);
        icon->setOpacity(127);
        icon->run(act::sequence(
            act::delay(0.2f * static_cast<float>(index)),
            act::spawn(act::fadeTo(0.5f, 255), act::scaleTo(0.5f, 1), act::moveTo(0.5f, destinations[index])),
            act::scaleTo(0.5f, 0.5f), act::removeSelf()));
    }
}

void NewbieGuidePanel::showThingWithoutDialog()
{
    // The ring and the finger are the engine's, on the button itself, and the rectangle has no look.
    if (m_extras.bigArrow)
        showBigArrow(*m_extras.bigArrow);
    if (m_extras.smallArrow)
        showSmallArrow(*m_extras.smallArrow);
    if (m_extras.storyBoard)
        showStoryBoard(*m_extras.storyBoard);
    // From here on onTouchBegan leaves touches on an Area step's rectangle alone.
    m_contentShown = true;
}

void NewbieGuidePanel::showBigArrow(Point target)
{
    add(create<BigArrowControl>(), {.at = target, .z = 1});
}

void NewbieGuidePanel::showSmallArrow(Point target)
{
    add(create<SmallArrowControl>(), {.at = target, .z = 1});
}

void NewbieGuidePanel::showStoryBoard(const std::vector<SegmentAndColor>& runs)
{
    add(sprite("juqing_duihuakuang_001.png"), {.at = fromTopLeft(192, 65), .anchor = kTopLeft});
    add(label(text("zhiyinjingling") + " :", 20, kValueText), {.at = fromTopLeft(451, 238), .anchor = kRight, .z = 1});
    m_storyLabel = add(richLabel(runs, 18, 396), {.at = fromTopLeft(380, 255), .z = 1});
    // This text is not typed out, so there is nothing to wait for.
    setCanTouch();
}

void NewbieGuidePanel::showTouchScreenPrompt()
{
    add(tapToGoOnPrompt(), {.z = 0});
}

void NewbieGuidePanel::update(float)
{
    // While a story is told, the fairy and the ring wait beside it, hidden, for its end.
    const auto& telling = guide().hooks.isStoryTelling;
    const bool storyTold = telling && telling();
    Node* host = guide().getButtonWithIdStep(m_at);
    // The ring is touched only during a story and once after it, when it is shown again; at other
    // times its visibility is left to others.
    if (Node* ring = host ? host->findChild(NewbieGuideHelper::kMarkTag) : nullptr;
        ring && (storyTold || m_ringHeldByStory)) {
        ring->setVisible(!storyTold);
        m_ringHeldByStory = storyTold;
    }
    // This has to run while the panel is hidden too, as it is what brings the panel back.
    setVisible(!storyTold && utilUi::getIsReallyVisible(host));
    if (!m_speech || !isVisible())
        return;
    // Two screens may host one step in turn, and what she must leave in view may come after her: her words make way.
    const std::optional<Rect> button = buttonBounds();
    // Compares centres only. A button that merely grows does not count as moved, but speechCovers
    // notices when it reaches the words.
    const bool moved = button && (!m_button || button->center() != m_button->center());
    if (button)
        m_button = button;
    // Spares a search through thousands of spots in every frame in which nothing is in the way.
    if (!moved && !speechCovers(m_speechSpot))
        return;
    if (const SpeechSpot best = chooseSpeechSpot(); best.at != m_speechSpot.at || best.atLeft != m_speechSpot.atLeft)
        placeSpeech(best);
}

bool NewbieGuidePanel::onTouchBegan(const Touch& touch)
{
    const bool onTarget = m_contentShown && m_touchType == TouchType::Area && _getRealRect().contains(touch.location);
    return isVisible() && !onTarget;
}

void NewbieGuidePanel::onTouchEnded(const Touch& touch)
{
    // A tap during typing only completes the texts; it never reaches the callback.
    if (!m_canTouch) {
        for (ColorMultiLabel* typing : {m_dialogLabel, m_storyLabel})
            if (typing)
                typing->showAllContent();
    } else if (m_onTouch && _getRealRect().contains(touch.location)) {
        m_onTouch();
    }
}

void NewbieGuidePanel::_pass()
{
    // Finishes the id that the guide holds as current, not the panel's own, and reads it before
    // the states are reset.
    guide().finishId(guide().getCurrentId());
    guide().resetAllStates();
}

} // namespace wuxia
