/*
 * Draws the children between a pushed and a popped stencil rule, and takes a parentless stencil on
 * and off stage along with the node.
 */
#include "engine/nodes/ClippingNode.h"

namespace wuxia {

ClippingNode::ClippingNode(Node* stencil) : m_stencil(stencil) {}

ClippingNode::~ClippingNode()
{
    stageStencil(false);
}

void ClippingNode::stageStencil(bool onStage)
{
    // A stencil that has a parent is left alone.
    if (m_stencil && !m_stencil->getParent() && m_stencil->isOnStage() != onStage)
        setOnStage(*m_stencil, onStage);
}

void ClippingNode::drawTree(Renderer& renderer, const Affine& toWorld)
{
    const auto drawStencil = [&] {
        if (m_stencil)
            m_stencil->visit(renderer, toWorld);
    };
    renderer.pushStencil(m_rule, std::cref(drawStencil));
    Node::drawTree(renderer, toWorld);
    renderer.popStencil();
}

} // namespace wuxia
