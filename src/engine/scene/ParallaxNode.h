#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// Moves each of its layers at a fraction of its own speed. It refuses plain children.
class ParallaxNode : public Node {
public:
    /// In the parent's space the layer lies at this node's position * ratio + offset.
    void addLayer(Node* layer, int z, Point ratio, Point offset);

    using Node::setPosition;
    void setPosition(Point position) override;

protected:
    void attachChild(Node* child, int z, int tag) override;
    void onChildRemoved(Node& child) override;

private:
    struct Depth {
        Node* layer;
        Point ratio;
        Point offset;
    };

    void placeLayers();

    std::vector<Depth> m_depths;
};

} // namespace wuxia
