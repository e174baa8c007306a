/*
 * Places arrows beside a target so that they point at it and stay on the screen's inner side. Both
 * controls override setPosition to take the target and derive their own offsets from it, so the
 * target has to be set again after the type changes.
 */
#include "toolkit/effects/GuideArrows.h"

#include "toolkit/Layout.h"

namespace wuxia {
namespace {

struct Pose {
    Point offset;
    float rotation;
};

/// For the left corner, the middle and the right corner of an edge.
using EdgePoses = std::array<Pose, 3>;
constexpr EdgePoses kAtTop{{{{24.8, -24.8}, -135}, {{0, -35}, -90}, {{-24.8, -24.8}, -45}}};
constexpr EdgePoses kAtBottom{{{{24.8, 24.8}, 135}, {{0, 35}, 90}, {{-24.8, 24.8}, 45}}};

Pose poseFromInside(Point target, Size screen)
{
    // A fifth of the height serves on both axes: on a 960 by 640 screen it is 128, so x 100 falls
    // in the left column and x 832 in the right.
    const float margin = screen.height / 5;
    const std::size_t column = target.x < margin ? 0 : target.x < screen.width - margin ? 1 : 2;
    if (target.y > screen.height - margin)
        return kAtTop[column];
    if (target.y <= margin)
        return kAtBottom[column];
    return target.x < screen.width / 2 ? Pose{{35, 0}, 180} : Pose{{-35, 0}, 0};
}

} // namespace

BigArrowControl::BigArrowControl()
{
    loadAtlas("commonResource.plist");
    setPicture("t_zhiyinjiantou_001.png");
    setAnchor(kRight);
    run(act::forever(act::sequence(act::scaleTo(0.5f, 0.7f, 1), act::scaleTo(0.5f, 1, 1))));
}

void BigArrowControl::setPosition(Point target)
{
    // Plain keeps this starting pose, so it adds no offset and leaves the rotation as it was.
    Pose pose{{}, getRotation()};
    if (m_type == BigArrowType::FromInside)
        pose = poseFromInside(target, visibleSize());
    else if (m_type == BigArrowType::FromAbove)
        pose = {{0, 50}, 90};
    // The qualified call reaches the base version; an unqualified one would call this override
    // again without end.
    Sprite::setPosition(target + pose.offset);
    setRotation(pose.rotation);
}

SmallArrowControl::SmallArrowControl()
    : m_hint(add(sprite("t_dianzheli_001.png"))), m_arrow(add(sprite("t_jiantou_001.png")))
{}

void SmallArrowControl::setPosition(Point target)
{
    Node::setPosition(target);
    // A target above the centre gets -1, which hangs arrow and hint below it; one exactly at the
    // centre has them above.
    const float up = target.y > screenCenter().y ? -1 : 1;
    const float right = target.x < screenCenter().x ? 1 : -1;
    m_arrow->setFlipY(up > 0);
    m_arrow->setPosition(0, 68 * up);
    m_hint->setPosition(36 * right, 97 * up);
}

} // namespace wuxia
