/*
 * Keeps the list of registered panel openers and looks them up by record or window id. openPanel
 * hands the opener to a PerUiLoading node in the running scene, showPanel skips that detour when
 * the window's node already exists, and openWindow calls the opener directly. Lookups read the
 * list as it stands, so a panel has to be registered before its id is used.
 */
#include "shell/window/Panels.h"

#include "base/Check.h"
#include "engine/director/Director.h"
#include "shell/window/PerUiLoading.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {
namespace {

struct PanelRegistry : Service<PanelRegistry> {
    std::vector<PanelOpener> openers;
};

template <class Id>
const PanelOpener* findOpener(Id PanelOpener::*key, Id id)
{
    const auto found = std::ranges::find(panelOpeners(), id, key);
    // An opener may leave either id at None, so a search for None could match one by accident and
    // is refused. The pointer leads into the vector, so it must not be kept across a later
    // registration.
    return id != Id::None && found != panelOpeners().end() ? &*found : nullptr;
}

} // namespace

void openPanel(RecordId record, int argument)
{
    const PanelOpener* opener = findOpener(&PanelOpener::record, record);
    check(opener, "no panel is registered for record %d", record);
    // Without a panel the record's files are still loaded, and the ring goes away with nothing opened.
    if (runningScene())
        runningScene()->add(
            create<PerUiLoading>(record, opener ? std::bind_front(opener->open, argument) : std::function<void()>{}));
}

void showPanel(RecordId record, int argument)
{
    const PanelOpener* opener = findOpener(&PanelOpener::record, record);
    if (opener && windows().findWindow(opener->window))
        opener->open(argument);
    else
        openPanel(record, argument);
}

void openWindow(EWindowShowId window, int argument)
{
    const PanelOpener* opener = findOpener(&PanelOpener::window, window);
    if (check(opener, "no panel is registered for window %d", window))
        opener->open(argument);
}

void registerPanelOpener(PanelOpener opener)
{
    PanelRegistry::instance()->openers.push_back(std::move(opener));
}

const std::vector<PanelOpener>& panelOpeners()
{
    return PanelRegistry::instance()->openers;
}

void buildPanel(EWindowShowId window)
{
    if (const PanelOpener* opener = findOpener(&PanelOpener::window, window); opener && opener->build)
        opener->build();
}

} // namespace wuxia
