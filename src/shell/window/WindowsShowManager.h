#pragma once

#include "base/Service.h"
#include "engine/Ref.h"
#include "shell/window/WindowIds.h"

#include <map>
#include <vector>

namespace wuxia {

class Node;

/// The stack of open windows. It only switches their visibility, keeps one dim mask under the topmost masked one, and
/// allows several fingers only on the bare city map. A scene's map and main UI are its two lowest entries.
class WindowsShowManager : public Service<WindowsShowManager> {
public:
    /// Puts the window on top; a full-screen one hides those below it, down to the last full-screen one.
    void show(EWindowShowId id);
    /// Hides the window and shows again what it covered.
    void hide(EWindowShowId id);
    /// Forgets the window without hiding it.
    void clean(EWindowShowId id);
    /// Hides and forgets them all.
    void cleanAll();

    /// Null when the window does not exist; the market and the four settings windows are built if need be.
    Node* getWindowNodeById(EWindowShowId id);
    /// These never build anything. They are how a feature asks after the window of a later one.
    Node* findWindow(EWindowShowId id) const;
    bool isVisible(EWindowShowId id) const;

    int getPanelNum() const { return static_cast<int>(m_stack.size()) - kBaseEntries; }
    bool isPanelOpen() const { return getPanelNum() > 0; }
    bool isOnlyOnePanel() const { return getPanelNum() == 1; }
    bool isFullScreenPanelOpen() const;
    /// Nothing but the task panel covers the city.
    bool isToShowTaskPanel() const;
    /// The scene's map and main UI, those of them that exist.
    std::vector<Node*> getBaseWindowNodes() const;

    void reShowMask();
    void hideMask();

private:
    friend class WindowBinding;
    static constexpr int kBaseEntries = 2;

    void setVisible(EWindowShowId id, bool visible) const;
    /// From the top of the stack down to its first full-screen window.
    void setTopScreenVisible(bool visible) const;
    void afterChange();
    void placeMask();

    std::vector<EWindowShowId> m_stack;
    std::map<EWindowShowId, WeakRef<Node>> m_nodes;
    WeakRef<Node> m_mask;
};

inline WindowsShowManager& windows()
{
    return *WindowsShowManager::instance();
}

/// As a member, makes its node the window of that id, and takes the id off the stack when the node dies.
/// Panels have one already.
class WindowBinding {
public:
    WindowBinding(EWindowShowId id, Node* node);
    WindowBinding(const WindowBinding&) = delete;
    WindowBinding& operator=(const WindowBinding&) = delete;
    ~WindowBinding();

private:
    EWindowShowId m_id;
};

/// A panel that hides the scene below it stands on a still of that scene, which covers the base windows. When the
/// panel loader takes the still (`byLoader`), the panel's own call that follows takes no second one.
void sceneShowScreenshot(bool byLoader);
void sceneHideScreenshot();

} // namespace wuxia
