/*
 * Builds the marks that show the player where to tap or slide, out of sprites with endlessly
 * repeated actions. The ring with the finger and the sliding finger also hide themselves while a
 * still is taken, through leaveOutOfStills.
 */
#include "shell/guide/GuideMarks.h"

#include "engine/action/Animate.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

namespace wuxia {
namespace {

constexpr std::string_view kRing = "zhiyin_xuanzekuang_001.png";
constexpr std::string_view kFinger = "zhujiemian_shouzhi_001.png";
constexpr float kSlidePointsPerSecond = 200;
constexpr float kPromptFadeSeconds = 0.8f;

Action ringPulse()
{
    return act::pulse(0.5f, 1.05f);
}

} // namespace

void leaveOutOfStills(Node& node)
{
    // A still stands in for the screen under a window long after the step that it showed: it shows no guide.
    node.observe(kTakingScreenshot, [&node, shown = std::make_shared<bool>(false)](bool taking) {
        // The shared flag carries the state from the start of a still to its end. A node that was
        // hidden beforehand stays hidden afterwards, and exchange clears the flag for the next
        // still.
        if (taking) {
            *shown = node.isVisible();
            node.setVisible(false);
        } else if (std::exchange(*shown, false)) {
            node.setVisible(true);
        }
    });
}

NodeCircle::NodeCircle(GuideStep at)
    : m_at(at), m_ring(add(sprite(kRing), {.tag = 1})),
      m_finger(add(sprite(kFinger), {.at = {80, -50}, .anchor = kBottomRight, .tag = 2}))
{
    animate();
    leaveOutOfStills(*this);
}

void NodeCircle::animate()
{
    // An action is started only on a part that has none running, so repeated calls do not stack
    // pulses or swings.
    if (m_ring->runningActionCount() == 0)
        m_ring->run(ringPulse());
    // One swing takes 1.4 seconds. rotateTo turns to fixed angles, so a finger that was stopped
    // halfway does not stay askew after a restart.
    if (m_finger->runningActionCount() == 0)
        m_finger->run(act::forever(act::sequence(act::rotateTo(0.2f, -20), act::delay(1), act::rotateTo(0.2f, 0))));
}

Node* slidingFinger(Point from, Point to)
{
    Node* mark = group();
    mark->add(sprite(kFinger), {.at = from, .anchor = kTopLeft, .z = 2})
        ->run(
            act::forever(act::sequence(act::fadeIn(0.2f), act::moveTo((to - from).length() / kSlidePointsPerSecond, to),
                                       act::fadeOut(0.2f), act::place(from))));
    mark->add(sprite(kRing), {.at = to})->run(ringPulse());
    leaveOutOfStills(*mark);
    return mark;
}

Node* tapToGoOnPrompt()
{
    // The node stands at the origin and its parts along the bottom of the screen, about its middle.
    const float middle = screenCenter().x;
    Node* prompt = group();
    prompt->add(sprite("t_wenzi_dianjijingxingxiayibu.png"), {.at = {middle, 88}});
    // The two turns cancel out, so the finger does not drift however often the loop runs.
    prompt->add(sprite("t_shouzhi_001.png"), {.at = {middle + 153, 92}, .anchor = {0.2f, 0.5f}})
        ->run(act::forever(act::sequence(act::rotateBy(0.2f, -15), act::rotateBy(0.2f, 15), act::delay(0.5f))));
    // The first 0.2 seconds of waiting match the finger's first turn, so the effect appears as
    // that turn ends.
    prompt->add(sprite(), {.at = {middle + 143, 118}, .visible = false})
        ->run(act::forever(act::sequence(act::delay(0.2f), act::show(),
                                         act::animate("texiao/ui/dianjitexiao_1_tx/dianjitexiao_1_tx.ani"), act::hide(),
                                         act::delay(0.036f))));
    // Each part fades in beside the loop that it already runs. The tap effect is included, though
    // it stays invisible until its own loop shows it.
    for (Node* part : prompt->getChildren()) {
        part->setOpacity(0);
        part->run(act::fadeIn(kPromptFadeSeconds));
    }
    return prompt;
}

} // namespace wuxia
