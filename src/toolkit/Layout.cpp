/*
 * Gives screens short helpers for placing and making nodes. The point functions work from the
 * centre of the visible area, so a layout drawn for the design size stays centred on a larger or
 * smaller window; the bar functions instead follow the window's real top edge. The factories each
 * return a new node that has no parent yet, and addRow attaches such nodes side by side.
 */
#include "toolkit/Layout.h"

#include "engine/assets/FrameCache.h"

namespace wuxia {

Point screenCenter()
{
    return visibleSize().center();
}

Point fromCenter(float right, float up)
{
    return screenCenter() + Point{right, up};
}

Point fromTopLeft(float right, float down)
{
    // Only y is turned over here; the shift into the visible area happens in fromBottomLeft.
    return fromBottomLeft(right, kDesignSize.height - down);
}

Point fromBottomLeft(float right, float up)
{
    // Half the difference between visible and design size is added on each axis. In a window 100
    // wider than the design, x = 0 becomes 50.
    return fromCenter(right, up) - kDesignSize.center();
}

float barMargin()
{
    constexpr float kBarsHeight = 640;
    // A height of 768 gives a margin of 64. Below 640 the result would be negative, which the
    // lower bound of 0 prevents.
    return std::max(0.f, (visibleSize().height - kBarsHeight) / 2);
}

Point fromBarTop(float right, float down)
{
    // At a height of 768, 10 down from the bars is y = 768 - 64 - 10 = 694.
    return {right, visibleSize().height - barMargin() - down};
}

Point centerOf(const Node* node)
{
    return node->getContentSize().center();
}

void loadAtlas(std::string_view file)
{
    FrameCache::instance()->loadAtlas(file);
}

void loadAtlases(std::initializer_list<std::string_view> files)
{
    for (const auto file : files)
        loadAtlas(file);
}

Sprite* sprite(Picture picture)
{
    return create<Sprite>(std::move(picture));
}

Sprite* mirroredSprite(Picture picture)
{
    auto* node = sprite(std::move(picture));
    node->setFlipX(true);
    return node;
}

NineSlice* nineSlice(Picture picture, Size size, const Rect& insets)
{
    return create<NineSlice>(std::move(picture), size, insets);
}

Label* label(std::string_view text, float size, Color color)
{
    return boxLabel(text, size, color, {});
}

Label* boxLabel(std::string_view text, float size, Color color, Size box, HAlign align, VAlign verticalAlign)
{
    auto* node =
        create<Label>(text, TextStyle{.size = size, .box = box, .align = align, .verticalAlign = verticalAlign});
    node->setColor(color);
    return node;
}

DigitLabel* digitLabel(std::string_view text, Picture strip, Size cell, char firstCharacter)
{
    return create<DigitLabel>(text, std::move(strip), cell, firstCharacter);
}

Node* group(Size size)
{
    return create<Node>(size);
}

ColorLayer* dimmer(std::uint8_t opacity)
{
    return create<ColorLayer>(kBlack, opacity);
}

Menu* menu(int touchPriority)
{
    return create<Menu>(touchPriority);
}

MenuItemScale* button(const ButtonFace& face, MenuItem::Callback callback, Press press)
{
    return CControlTools::GetButton2(face, std::move(callback), press);
}

MenuItemScale* captionButton(const ButtonFace& face, const Caption& caption, MenuItem::Callback callback, Press press)
{
    return CControlTools::GetLabelButton2(face, caption, std::move(callback), press);
}

MenuItem* tapArea(Size size, MenuItem::Callback callback)
{
    auto* item = create<MenuItem>(std::move(callback));
    item->setContentSize(size);
    return item;
}

float addRow(Node* parent, Point start, std::initializer_list<Node*> nodes, float gap)
{
    // The end is kept apart from the next start so that the last gap is not counted. Widths 30 and
    // 20 from x = 10 with a gap of 5 end at 40 and 65, and 65 is returned. An empty list returns
    // the start.
    float end = start.x;
    for (Node* node : nodes) {
        parent->add(node, {.at = start, .anchor = kLeft});
        end = start.x + node->getBounds().width;
        start.x = end + gap;
    }
    return end;
}

bool isDrag(const Touch& touch)
{
    constexpr float kTapRadius = 10;
    // Only the landing point and the present one are compared, so a finger that wanders off and
    // comes back is a tap again. A distance of exactly 10 still counts as a tap.
    return distance(touch.start, touch.location) > kTapRadius;
}

} // namespace wuxia
