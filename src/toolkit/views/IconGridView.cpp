/*
 * Lays icons out in rows inside a vertical scroll view and turns taps on them into a selection.
 * setIcons builds a fresh content node and keeps the entries in m_icons, whose order gives the
 * index used by getGoodsIconShow, setHightLight and the callback. A touch is taken only if it
 * begins on an icon; TouchGesture then tells a tap from other gestures, and a tap moves the frame
 * before the callback hears of it.
 */
#include "toolkit/views/IconGridView.h"

#include "toolkit/Layout.h"

namespace wuxia {

namespace {

constexpr float kUsualColumnGap = 40;
constexpr float kUsualRowGap = 35;
constexpr float kSideMargin = 15;

} // namespace

IconGridView::IconGridView(int columns, Size viewSize, float columnGap, float rowGap)
    : m_view(addChild(create<ScrollView>(viewSize, ScrollDirection::Vertical))), m_columns(std::max(1, columns)),
      m_columnGap(columnGap != 0 ? columnGap : kUsualColumnGap), m_rowGap(rowGap != 0 ? rowGap : kUsualRowGap)
{
    setContentSize(viewSize);
}

void IconGridView::setIcons(std::vector<SGoodsIConShow> icons)
{
    m_icons = std::move(icons);
    const int count = static_cast<int>(m_icons.size());
    const Size icon = count > 0 ? m_icons.front().icon->getContentSize() : Size{};
    // The first icon sets the pitch for the whole grid, so an icon of another size would still be
    // spaced by it.
    const Size pitch{icon.width + m_columnGap, icon.height + m_rowGap};
    // Rounds up: 7 icons in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + m_columns - 1) / m_columns;

    Node* content = group({m_columns * pitch.width - m_columnGap + 2 * kSideMargin, rows * pitch.height});
    for (int index = 0; index < count; ++index) {
        const SGoodsIConShow& entry = m_icons[index];
        // With 3 columns, index 5 lands in column 2, row 1. The row is negated because y grows
        // upwards and the grid fills from the top.
        const Point corner =
            Point{kSideMargin, content->getHeight()} + pitch.at({index % m_columns, -(index / m_columns)});
        content->add(entry.icon, {.at = corner, .anchor = kTopLeft});
        if (entry.name) {
            entry.name->setFontSize(15);
            content->add(entry.name, {.at = corner + Point{icon.width / 2, -icon.height - 12}, .anchor = kCenter});
        }
    }
    m_view->stopScrolling();
    m_view->setContainer(content);
    m_view->scrollToStart();
}

const SGoodsIConShow* IconGridView::getGoodsIconShow(int index) const
{
    return index >= 0 && index < std::ssize(m_icons) ? &m_icons[index] : nullptr;
}

namespace {

constexpr int kSelectionFrameTag = 109;

} // namespace

void IconGridView::setHightLight(int index)
{
    // The old frame goes first, so an index out of range simply clears the selection.
    if (m_selectionFrame)
        m_selectionFrame->removeFromParent();
    if (const SGoodsIConShow* entry = getGoodsIconShow(index))
        m_selectionFrame =
            entry->icon->add(sprite(entry->bigFrame ? "t_xuanzekuang_002.png" : "t_tubiaoxuanze_001.png"),
                             {.at = centerOf(entry->icon), .z = 1, .tag = kSelectionFrameTag});
}

void IconGridView::setSelectedCallback(std::function<void(int)> callback)
{
    m_onSelected = std::move(callback);
    setTouchEnabled(true);
}

IconGridView::ViewState IconGridView::getViewState() const
{
    // Mapped name by name because the two enums number their states differently: AtEnd is 1,
    // AtBottom is 0.
    switch (ScrollView::getVScrollViewState(m_view)) {
    case ScrollState::Fits: return ViewState::Fits;
    case ScrollState::AtEnd: return ViewState::AtBottom;
    case ScrollState::AtStart: return ViewState::AtTop;
    default: return ViewState::Between;
    }
}

std::optional<int> IconGridView::iconAt(Point world) const
{
    for (int index = 0; index < std::ssize(m_icons); ++index)
        if (m_icons[index].icon->containsWorldPoint(world))
            return index;
    return std::nullopt;
}

bool IconGridView::onTouchBegan(const Touch& touch)
{
    if (!isShown() || !containsWorldPoint(touch.location) || !iconAt(touch.location))
        return false;
    m_gesture.touchBegan(touch.location);
    return true;
}

void IconGridView::onTouchMoved(const Touch& touch)
{
    m_gesture.touchMove(touch.location);
}

void IconGridView::onTouchEnded(const Touch& touch)
{
    const std::optional<int> index = iconAt(touch.location);
    // touchEnded runs before the index is tested, so a release off the icons closes the gesture
    // too.
    if (m_gesture.touchEnded(touch.location) != EGestureType::Tap || !index)
        return;
    setHightLight(*index);
    if (m_onSelected)
        m_onSelected(*index);
}

} // namespace wuxia
