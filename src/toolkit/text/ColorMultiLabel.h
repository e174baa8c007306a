#pragma once

#include "engine/scene/Layer.h"
#include "toolkit/text/RunLayout.h"

namespace wuxia {

class Label;

/// Coloured runs, wrapped to a width. The text hangs below and to the right of the position, whatever the anchor:
///
///     add(richLabel({{text("huafei"), kPlainText}, {price, kValueText}}, 20, 300), {.at = {20, 180}});
class ColorMultiLabel : public Layer {
public:
    using TapCallback = std::function<void(int clickKind, int clickValue)>;

    /// A width of 0 never wraps; a line height of 0 is the font's.
    ColorMultiLabel(Segments segments, float fontSize, float width = 0, float lineHeight = 0);

    const Segments& getVecSegment() const { return m_segments; }
    /// Setting the same runs again costs nothing. With none the label is empty but keeps its size.
    void setVecSegment(Segments segments);
    void setFontName(std::string_view font);
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    /// Only the width counts.
    void setDimensions(Size dimensions);
    /// Underlines the runs that have a click kind.
    void setIsDrawUnderline(bool underlines);
    /// With a callback the label swallows the touches on it, and reports taps on runs that have both click values.
    void setCallback(TapCallback callback);
    /// The area of the last line in the label's own space, whose origin is the top-left corner of the text; empty
    /// without runs.
    Rect getLastLine() const { return m_segments.empty() ? Rect{} : m_lines.back(); }

    /// Uncovers the text like a typewriter, and then calls back once.
    void showContentGradually(std::function<void()> onShown = {});
    void showAllContent();
    /// Whether the text is still being uncovered.
    bool getIsUsingScissor() const { return m_revealed.has_value(); }

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// Lays nothing out: the subclass's constructor calls updateContent().
    ColorMultiLabel(WrapRule rule, Segments segments, float fontSize, float width);

    void updateContent();
    /// Adds the pieces of a text that has runs, and gives the area of each line.
    virtual std::vector<Rect> placeRuns();
    virtual void onContentChanged() {}

    RunLayoutOptions layoutOptions() const;
    /// The areas of lines of these heights. Lines wrapped by cells count as full, but for the last.
    std::vector<Rect> stackLines(const RunLayout& layout, std::span<const float> heights) const;
    Label* makeLabel(std::string_view text) const;
    /// Adds a piece of text with its bottom edge `lift` above that of its line.
    void placeText(const RunLayout::Piece& piece, const Rect& line, float lift = 0);
    /// Adds a node that lasts until the next layout.
    void addPiece(Node* node, const Placement& placement);

    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Link {
        Rect area;
        int clickKind;
        int clickValue;
    };

    Segments m_segments;
    WrapRule m_rule;
    std::string m_font;
    float m_fontSize;
    float m_width;
    float m_lineHeight = 0;
    bool m_underlines = false;

    std::vector<Node*> m_pieces;
    std::vector<Rect> m_lines;
    std::vector<Link> m_links;
    TapCallback m_onTap;
    /// Points uncovered so far, along the lines.
    std::optional<float> m_revealed;
    std::function<void()> m_onShown;
};

/// Wraps by cells, and is as wide as its wrapping width once it has two lines.
class ColorMultiLabel2 : public ColorMultiLabel {
public:
    ColorMultiLabel2(Segments segments, float fontSize, float width = 0);
};

ColorMultiLabel* richLabel(Segments segments, float fontSize, float width = 0, float lineHeight = 0);

} // namespace wuxia
