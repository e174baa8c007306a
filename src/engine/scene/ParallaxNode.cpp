/*
 * Repositions its layers whenever one is added or the node moves.
 */
#include "engine/scene/ParallaxNode.h"

#include "base/Check.h"

namespace wuxia {

void ParallaxNode::addLayer(Node* layer, int z, Point ratio, Point offset)
{
    if (!check(layer, "a null parallax layer was added"))
        return;
    m_depths.push_back({layer, ratio, offset});
    placeLayers();
    // Goes to the base class, since the override refuses children.
    Node::attachChild(layer, z, layer->getTag());
}

void ParallaxNode::setPosition(Point position)
{
    Node::setPosition(position);
    placeLayers();
}

void ParallaxNode::attachChild(Node*, int, int)
{
    failCheck("a parallax node takes only layers with a ratio and an offset");
}

void ParallaxNode::onChildRemoved(Node& child)
{
    // m_depths holds bare pointers, so the entry must leave with the child.
    std::erase_if(m_depths, [&](const Depth& depth) { return depth.layer == &child; });
}

void ParallaxNode::placeLayers()
{
    const Point own = getPosition();
    // The own position is subtracted because layers are children: at x 100, ratio 0.5 and offset
    // 10 give -40, seen at 60.
    for (const auto& [layer, ratio, offset] : m_depths)
        layer->setPosition(Point{own.x * ratio.x, own.y * ratio.y} + offset - own);
}

} // namespace wuxia
