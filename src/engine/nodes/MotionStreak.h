#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/graph/Node.h"

namespace wuxia {

/// A fading ribbon along the path of its own position. The picture's width runs across it, its top at the tail.
class MotionStreak : public Node {
public:
    /// A point of the path lasts `fadeSeconds`; a new one is laid once the node is `minSegment` away from the last.
    MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color, Picture picture);

    using Node::setPosition;
    /// The path begins at the first position that is set.
    void setPosition(Point position) override;
    void reset() { m_path.clear(); }

    void update(float dt) override;
    std::string_view shownPicture() const override { return m_picture.name(); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct PathPoint {
        Point position;
        float life = 1;
    };

    Picture m_picture;
    float m_fadeSeconds;
    float m_minSegment;
    float m_strokeWidth;
    bool m_placed = false;
    std::vector<PathPoint> m_path;
};

} // namespace wuxia
