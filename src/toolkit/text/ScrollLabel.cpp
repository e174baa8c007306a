/*
 * Puts a text into a vertical scroll view and shows it from its top after each change. The classes
 * differ in the label they use and in whether setString appends or replaces, but each one changes
 * its label first and then calls updateScroll, which reads the label's new height.
 */
#include "toolkit/text/ScrollLabel.h"

#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/LineSpacingLabel.h"
#include "toolkit/views/ScrollView.h"

#include <cmath>

namespace wuxia {
namespace {

// Anchored at the top left, because updateScroll positions a text by its top edge.
Label* addPlainText(ScrollCore& view, float fontSize, Color color, HAlign align)
{
    return view.getContainer()->add(boxLabel("", fontSize, color, {view.getViewSize().width, 0}, align),
                                    {.anchor = kTopLeft});
}

} // namespace

ScrollingText::ScrollingText(ScrollCore* view) : Node(view->getViewSize()), m_view(add(view))
{
    m_view->setDirection(ScrollDirection::Vertical);
    // Opacity has to pass through every node between this one and the text, or fading the whole
    // would leave the text as it is.
    for (Node* node : {static_cast<Node*>(this), static_cast<Node*>(m_view), m_view->getContainer()})
        node->setCascadeOpacityEnabled(true);
}

float ScrollingText::getScrollPercentage() const
{
    const float range = m_textHeight - getHeight();
    // The offset runs from -range at the top to 0 at the bottom. A text 300 high in a box of 100
    // has a range of 200, so an offset of -50 gives 0.75. A text that fits gives 0.
    return range > 0 ? std::clamp((range + m_view->getContentOffset().y) / range, 0.f, 1.f) : 0;
}

void ScrollingText::updateScroll(Node* text)
{
    m_textHeight = text->getHeight();
    // The content is at least as high as the box, so a short text hangs from the box's top edge:
    // one 40 high in a box of 100 is placed at 100, with an offset of 0.
    const float height = std::max(m_textHeight, getHeight());
    text->setPosition(0, height);
    m_view->stopScrolling();
    m_view->setContentSize({getWidth(), height});
    m_view->setContentOffset({0, getHeight() - height});
}

ScrollLabel::ScrollLabel(std::string_view text, float fontSize, Color color, HAlign align, Size viewSize)
    : ScrollingText(create<ScrollCore>(viewSize)), m_label(addPlainText(*getScrollView(), fontSize, color, align))
{
    setString(text, color);
}

void ScrollLabel::setString(std::string_view text, Color color)
{
    // m_text holds what has been added since the last resetString, and the label is given all of
    // it again.
    m_text += text;
    m_label->setText(m_text);
    m_label->setColor(color);
    updateScroll(m_label);
}

ScrollLabel2::ScrollLabel2(std::string_view text, float fontSize, Color color, HAlign align, Size viewSize)
    : ScrollingText(create<ScrollView>(viewSize)), m_label(addPlainText(*getScrollView(), fontSize, color, align))
{
    setString(text);
}

void ScrollLabel2::setString(std::string_view text)
{
    m_label->setText(text);
    updateScroll(m_label);
}

void ScrollLabel2::setString(std::string_view text, Color color)
{
    m_label->setColor(color);
    setString(text);
}

ScrollLabelEx::ScrollLabelEx(std::string_view text, float fontSize, Color color, float lineDistance, Size viewSize)
    : ScrollingText(create<ScrollViewEx>(viewSize)),
      m_label(create<LineSpacingLabel>("", fontSize, lineDistance, color, viewSize.width))
{
    getScrollView()->getContainer()->add(m_label);
    setString(text);
}

void ScrollLabelEx::setString(std::string_view text)
{
    m_text += text;
    m_label->setString(m_text);
    updateScroll(m_label);
}

ScrollColorLabel::ScrollColorLabel(Segments segments, float fontSize, Size viewSize)
    : ScrollingText(create<ScrollView>(viewSize)),
      // The runs are set in whole points.
      m_label(
          getScrollView()->getContainer()->add(richLabel(std::move(segments), std::trunc(fontSize), viewSize.width)))
{
    updateScroll(m_label);
}

void ScrollColorLabel::setString(Segments segments)
{
    m_label->setVecSegment(std::move(segments));
    updateScroll(m_label);
}

} // namespace wuxia
