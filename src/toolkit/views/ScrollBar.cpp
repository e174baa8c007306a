/*
 * Turns a scroll view's offset into the place of a thumb, in two styles. ScrollBar hooks itself to
 * a view through follow, then resizes, moves and fades its thumb as the view scrolls.
 * ScrollViewSlider keeps a thumb of fixed size between two arrows and moves it only when
 * updateSlider or movPercent is called. Both rely on a vertical view standing at its lowest,
 * negative offset when the top shows and at 0 when the bottom does.
 */
#include "toolkit/views/ScrollBar.h"

#include "engine/ui/ScrollCore.h"
#include "toolkit/Layout.h"

namespace wuxia {

namespace {

constexpr float kTrackWidth = 5;
constexpr float kLingerSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;

Sprite* upArrow()
{
    Sprite* arrow = sprite("t_huadongjiantou_002.png");
    arrow->setFlipY(true);
    return arrow;
}

Sprite* sliderTrack(float height)
{
    Sprite* track = sprite("t_huadongtiaodi_002.png");
    if (track->getHeight() > 0)
        track->setScaleY(height / track->getHeight());
    return track;
}

} // namespace

ScrollBar::ScrollBar(Point start, float length, bool horizontal)
    : m_start(start), m_length(length), m_horizontal(horizontal), m_thumb(nineSlice("huakuai_wulianshan_02.png"))
{
    // One upright piece serves both directions. A horizontal bar turns it by -90, so the thumb's
    // height is its length along the track in either case.
    const float rotation = horizontal ? -90 : 0;
    const Point trackShift = horizontal ? Point{-2, 1 - kTrackWidth} : Point{-1, 2};
    const Point thumbShift = horizontal ? Point{0, -m_thumb->getWidth()} : Point{};
    add(nineSlice("huakuai_wulianshan_01.png", {kTrackWidth, length + 3}),
        {.at = start + trackShift, .anchor = kTopLeft, .z = 2, .rotation = rotation});
    add(m_thumb, {.at = start + thumbShift, .anchor = kTopLeft, .z = 3, .tag = 1, .rotation = rotation});
}

void ScrollBar::follow(ScrollCore* view)
{
    // The callback belongs to the view, which may outlive the bar, hence the weak reference.
    view->setOnScroll([bar = WeakRef(this), view] {
        if (bar)
            bar->scrollViewDidScroll(*view);
    });
    scrollViewDidScroll(*view);
}

void ScrollBar::scrollViewDidScroll(const ScrollCore& view)
{
    m_thumb->stopAllActions();
    m_thumb->setOpacity(255);
    scheduleOnce("fade", kLingerSeconds, [this] { m_thumb->run(act::fadeOut(kFadeSeconds)); });

    const float window = m_horizontal ? view.getViewSize().width : view.getViewSize().height;
    const float content = m_horizontal ? view.getWidth() : view.getHeight();
    // Negative when there is something to scroll; the return below also keeps resting / lowest
    // from dividing by zero.
    const float lowest = window - content;
    m_thumb->setVisible(lowest < 0);
    if (lowest >= 0)
        return;

    const float offset = m_horizontal ? view.getContentOffset().x : view.getContentOffset().y;
    const float resting = std::clamp(offset, lowest, 0.f);
    // Pulling past an end shortens the thumb. With window 400, content 1000 and length 400 it is
    // 160 long; pulled 100 too far, 300 / 1000 * 400 = 120.
    const float thumbLength = std::max(0.f, window - std::abs(offset - resting)) / content * m_length;
    m_thumb->setContentSize({m_thumb->getWidth(), thumbLength});

    // 0 at the top and 1 at the bottom: offset -150 of -600 gives 0.75. A horizontal view starts
    // at offset 0 instead, so its branch turns the fraction round.
    const float fraction = 1 - resting / lowest;
    const float travel = m_length - thumbLength;
    if (m_horizontal)
        m_thumb->setX(m_start.x + (1 - fraction) * travel);
    else
        m_thumb->setY(m_start.y - fraction * travel);
}

ScrollViewSlider::ScrollViewSlider(float height)
    : ScrollViewSlider(upArrow(), sprite("t_huadongjiantou_002.png"), sliderTrack(height), sprite("t_huakuai_002.png"))
{}

ScrollViewSlider::ScrollViewSlider(Node* up, Node* down, Node* track, Node* thumb) : m_thumb(thumb)
{
    for (Node* part : {up, down, track, thumb})
        part->setIgnoresAnchorForPosition(false);
    const Size size{track->getWidth(), track->getHeight() * track->getScaleY()};
    m_thumbStart = {size.width / 2, size.height - up->getHeight()};
    // With a track of 300, arrows of 20 and a thumb of 40, the thumb's top runs from 280 down by
    // 220 to 60, where its lower edge meets the down arrow.
    m_travel = m_thumbStart.y - down->getHeight() - thumb->getHeight();

    add(track, {.anchor = kTopLeft});
    Node* frame = add(group(size), {.anchor = kTopLeft});
    frame->add(up, {.at = size.at(kTop), .anchor = kTop});
    frame->add(down, {.at = size.at(kBottom), .anchor = kBottom});
    frame->add(thumb, {.at = m_thumbStart, .anchor = kTop});
}

void ScrollViewSlider::updateSlider(const ScrollCore* view)
{
    const float excess = view->getHeight() - view->getViewSize().height;
    movPercent(excess > 0 ? (excess + view->getContentOffset().y) / excess : 0);
}

void ScrollViewSlider::movPercent(float fraction)
{
    // The clamp keeps the thumb between the arrows while the view is pulled past an end.
    m_thumb->setPosition(m_thumbStart - Point{0, m_travel * std::clamp(fraction, 0.f, 1.f)});
}

} // namespace wuxia
