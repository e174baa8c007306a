#pragma once

#include "engine/text/TextStyle.h"
#include "toolkit/text/RunLayout.h"
#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {

class ColorMultiLabel;
class Label;
class LineSpacingLabel;

/// A text in a box, placed by its bottom-left corner, that can be dragged when it is taller than the box.
/// Every new text shows from its top.
class ScrollingText : public Node {
public:
    /// The scroll view's.
    void setTouchPriority(int priority) override { m_view->setTouchPriority(priority); }
    ScrollCore* getScrollView() const { return m_view; }

    float getLabelTextureHeight() const { return m_textHeight; }
    bool getIsNeedToShowScrollBar() const { return m_textHeight > getHeight(); }
    /// 0 at the top, 1 at the bottom.
    float getScrollPercentage() const;

protected:
    explicit ScrollingText(ScrollCore* view);

    /// Fits the view to a text that hangs from its position.
    void updateScroll(Node* text);

private:
    ScrollCore* m_view;
    float m_textHeight = 0;
};

/// A plain text that grows at its end.
class ScrollLabel : public ScrollingText {
public:
    ScrollLabel(std::string_view text, float fontSize, Color color, HAlign align, Size viewSize);

    /// Appends, and shows the whole text in the colour.
    void setString(std::string_view text, Color color);
    /// The next setString starts afresh; until then the old text shows.
    void resetString() { m_text.clear(); }

private:
    Label* m_label;
    std::string m_text;
};

/// A plain text that is replaced.
class ScrollLabel2 : public ScrollingText {
public:
    ScrollLabel2(std::string_view text, float fontSize, Color color, HAlign align, Size viewSize);

    void setString(std::string_view text);
    void setString(std::string_view text, Color color);
    void resetString() { setString(""); }

private:
    Label* m_label;
};

/// A ScrollLabel with a fixed distance between its lines.
class ScrollLabelEx : public ScrollingText {
public:
    ScrollLabelEx(std::string_view text, float fontSize, Color color, float lineDistance, Size viewSize);

    /// Appends.
    void setString(std::string_view text);
    void resetString() { m_text.clear(); }

private:
    LineSpacingLabel* m_label;
    std::string m_text;
};

/// Coloured runs that are replaced.
class ScrollColorLabel : public ScrollingText {
public:
    ScrollColorLabel(Segments segments, float fontSize, Size viewSize);

    void setString(Segments segments);
    void resetString() { setString({}); }

private:
    ColorMultiLabel* m_label;
};

} // namespace wuxia
