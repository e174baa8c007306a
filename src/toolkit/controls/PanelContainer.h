#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

/// Wraps a panel, above a clear mark that shows while the panel does.
class PanelContainer : public Layer {
public:
    explicit PanelContainer(Node* panel);

    Node* GetPanel() const { return m_panel; }
    void SetMarkVisible(bool visible) { m_mark->setVisible(visible); }

private:
    Node* m_mark;
    Node* m_panel;
};

/// The mark of the container that wraps `panel`, if one does.
void setContainerMarkVisible(Node& panel, bool visible);

} // namespace wuxia
