/*
 * Builds the portrait effect from two half pictures per circle and a sliding portrait.
 */
#include "widgets/Magic.h"

#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr std::string_view kCircles[][2] = {
    {"under_magic_01.png", "under_magic_02.png"},
    {"under_magic_03.png", "under_magic_04.png"},
    {"under_magic_05.png", "under_magic_06.png"},
};

/// The picture is the circle's left half.
void addCircle(Node& parent, std::string_view half, Point position, float degreesPerTenth)
{
    Node* circle = parent.add(group(), {.at = position, .scale = 0.5f});
    circle->add(sprite(half), {.anchor = kRight});
    circle->add(mirroredSprite(half), {.anchor = kLeft});
    // At 2 degrees per tenth of a second a full turn takes 18 seconds; the second circle, at -2.5,
    // turns the other way in 14.4.
    circle->run(act::forever(act::rotateBy(0.1f, degreesPerTenth)));
    circle->run(act::scaleTo(0.2f, 1.1f));
}

} // namespace

void Magic::runMagic(Point position, int type)
{
    // A type other than 1 or 2 falls back to the first row, which keeps the index within the
    // table.
    const auto& circles = kCircles[type == 1 || type == 2 ? type : 0];
    addCircle(*this, circles[0], position, 2);
    addCircle(*this, circles[1], position, -2.5f);

    const Point anchor = ResourceData::GetUserFaceAnchorPoint(user().sex != 0, user().face);
    // The portrait starts at x = 0, already at its final height, so it moves only sideways.
    add(sprite(user().GetUserFace()), {.at = {0, position.y}, .anchor = anchor})->run(act::moveTo(0.35f, position));
}

} // namespace wuxia
