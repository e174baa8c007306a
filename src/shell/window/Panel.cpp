/*
 * Opens and closes a panel as its traits demand: a still of the scene, visibility together with
 * touch, and word to the window manager.
 */
#include "shell/window/Panel.h"

namespace wuxia {

PanelBase::PanelBase(const PanelTraits& traits)
    : ModalLayer(traits.touchPriority), m_traits(traits), m_window(traits.window, this)
{
    setVisible(false);
}

PanelBase::~PanelBase()
{
    // The manager is not created just for this: without an existing one nothing is saved.
    if (auto* records = ResPerInitManager::existing(); records && m_traits.record != RecordId::None)
        records->SaveRecord(static_cast<int>(m_traits.record));
}

void PanelBase::open(const std::function<void()>& refresh)
{
    if (m_traits.takesScreenshot) {
        sceneShowScreenshot(false);
        // Opened again while it is open: it keeps its first still, since one close() will drop only one.
        if (std::exchange(m_holdsScreenshot, true))
            sceneHideScreenshot();
    }
    setShown(true);
    if (refresh) {
        // Lives to the end of this block, so that recording covers refresh() and nothing after it.
        const RecordingScope recording(m_traits.record);
        refresh();
    }
    if (m_traits.window != EWindowShowId::None)
        windows().show(m_traits.window);
}

void PanelBase::close()
{
    // Clearing the flag makes a second close() in a row drop no further still.
    if (std::exchange(m_holdsScreenshot, false))
        sceneHideScreenshot();
    setShown(false);
    if (m_traits.window != EWindowShowId::None)
        windows().hide(m_traits.window);
}

void PanelBase::setShown(bool shown)
{
    setVisible(shown);
    setTouchEnabled(shown);
    setContainerMarkVisible(*this, shown);
}

} // namespace wuxia
