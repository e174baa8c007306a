#pragma once

#include "engine/draw/Renderer.h"
#include "engine/graph/Node.h"

namespace wuxia {

/// Shows its children only where the stencil draws, be that ever so transparent. The stencil is placed in this node's
/// space and runs its actions; it may be some node's child as well. An upright rectangle costs no draw call.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr);
    ~ClippingNode() override;

    /// With no stencil, or a hidden one, nothing shows (everything, when inverted).
    Node* getStencil() const { return m_stencil; }

    void setInverted(bool inverted) { m_rule.inverted = inverted; }
    /// Below 1, only the stencil's texels of a greater alpha let the children through.
    void setAlphaThreshold(float threshold) { m_rule.alphaThreshold = threshold; }

protected:
    void onEnter() override { stageStencil(true); }
    void onExit() override { stageStencil(false); }
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    void stageStencil(bool onStage);

    Ref<Node> m_stencil;
    StencilRule m_rule;
};

} // namespace wuxia
