/*
 * Pairs a panel with a mark below it and lets the mark be switched through the panel.
 */
#include "toolkit/controls/PanelContainer.h"

#include "base/Check.h"
#include "toolkit/Layout.h"

namespace wuxia {

PanelContainer::PanelContainer(Node* panel) : m_mark(add(dimmer(0), {.visible = false})), m_panel(panel)
{
    // Without a panel the container still stands, empty.
    if (!check(panel, ""))
        return;
    setZ(panel->getZ());
    add(panel, {.z = 1});
}

void setContainerMarkVisible(Node& panel, bool visible)
{
    // The cast gives null for another kind of parent or none, and then nothing happens.
    if (auto* container = dynamic_cast<PanelContainer*>(panel.getParent()))
        container->SetMarkVisible(visible);
}

} // namespace wuxia
