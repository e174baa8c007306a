#pragma once

#include "base/Text.h"
#include "engine/action/Actions.h"
#include "engine/assets/Animation.h"
#include "engine/director/Director.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "toolkit/Style.h"
#include "toolkit/buttons/CControlTools.h"

#include <initializer_list>

/// The words that screens are written in. Each makes one node, for Node::add to place:
///
///     auto* board = add(nineSlice("t_zhutikuang_011.png", {638, 435}), {.at = screenCenter()});
///     board->add(label(text("yinyue"), 30, kGoldText), {.at = {80, 133}, .anchor = kLeft});
///     board->add(menu(kTraits.touchPriority - 1))->add(button("t_anniu_055.png", [this] { close(); }), {.at = {630,
///     425}});
namespace wuxia {

Point screenCenter();
Point fromCenter(float right, float up);

/// Points of the design frame, which is centred on the visible area. Mind which way y runs.
Point fromTopLeft(float right, float down);
/// The same for a point of a layout table, whose y counts down from the top.
inline Point fromTopLeft(Point point)
{
    return fromTopLeft(point.x, point.y);
}
Point fromBottomLeft(float right, float up);

/// How far the bars stand in from the top and the bottom of the window: half of what its height exceeds 640.
float barMargin();
/// A point measured from the left of the window, and downwards from the top of the bars.
Point fromBarTop(float right, float down);

/// The middle of a node, in its own space.
Point centerOf(const Node* node);

/// Makes the frames of atlases available by name.
void loadAtlas(std::string_view file);
void loadAtlases(std::initializer_list<std::string_view> files);

/// A picture is a frame of a loaded atlas or an image file.
Sprite* sprite(Picture picture = {});
Sprite* mirroredSprite(Picture picture);
NineSlice* nineSlice(Picture picture, Size size = {}, const Rect& insets = {});

Label* label(std::string_view text, float size, Color color = kWhite);
/// Wraps at the box's width; a height of 0 lets it grow.
Label* boxLabel(std::string_view text, float size, Color color, Size box, HAlign align = HAlign::Left,
                VAlign verticalAlign = VAlign::Top);
DigitLabel* digitLabel(std::string_view text, Picture strip, Size cell, char firstCharacter = '0');

/// An empty node to group others.
Node* group(Size size = {});
/// A black layer over the visible area.
ColorLayer* dimmer(std::uint8_t opacity = kDeepDim);

/// Buttons take touches only as children of a menu.
Menu* menu(int touchPriority = kMenuTouchPriority);
/// The two everyday buttons, CControlTools::GetButton2 and GetLabelButton2. Both darken while pressed, and stretch
/// a face that has a size.
MenuItemScale* button(const ButtonFace& face, MenuItem::Callback callback, Press press = Press::Shrinks);
MenuItemScale* captionButton(const ButtonFace& face, const Caption& caption, MenuItem::Callback callback,
                             Press press = Press::Shrinks);
/// An unseen area to tap.
MenuItem* tapArea(Size size, MenuItem::Callback callback);

/// Adds the nodes from left to right, `gap` apart, with the left edge's middle of the first at `start`.
/// Returns the x at which the row ends.
float addRow(Node* parent, Point start, std::initializer_list<Node*> nodes, float gap = 0);

/// Whether a finger has strayed too far from where it landed to count as a tap.
bool isDrag(const Touch& touch);

} // namespace wuxia
