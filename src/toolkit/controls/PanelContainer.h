#pragma once

#include "engine/Ref.h"
#include "engine/scene/Layer.h"

namespace wuxia {

/// Wraps a panel, above a clear mark that shows while the panel does.
class PanelContainer : public Layer {
public:
    explicit PanelContainer(Node* panel);

    /// Null once the panel is gone: a panel may destroy itself and leave its container standing, empty.
    Node* GetPanel() const { return m_panel.get(); }
    void SetMarkVisible(bool visible) { m_mark->setVisible(visible); }

private:
    Node* m_mark;
    WeakRef<Node> m_panel;
};

/// The mark of the container that wraps `panel`, if one does.
void setContainerMarkVisible(Node& panel, bool visible);

} // namespace wuxia
