/*
 * Keeps the ids of open windows in a stack and derives from it which nodes are visible, which one
 * carries the dim mask and whether several touches are allowed. A WindowBinding enters a node in
 * the map that ids are resolved through, and show and hide then change the stack and switch those
 * nodes by the flags in the property table. The nodes are held weakly, so a window may die while
 * its id is still known. The first two stack entries count as the scene's base, which relies on
 * the scene showing them before its panels.
 */
#include "shell/window/WindowsShowManager.h"

#include "base/Check.h"
#include "base/Log.h"
#include "engine/graph/TouchDispatcher.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"

#include <ranges>

namespace wuxia {
namespace {

using enum EWindowShowId;

/// A full-screen window hides those below it; a masked one stands on the dim mask.
constexpr int kPlain = 0, kFullScreen = 1, kMasked = 2;

struct SWindowProperty {
    EWindowShowId id;
    int flags;
};

// clang-format off
constexpr SWindowProperty s_windowsProperty[] = {
    {CityMap, kFullScreen},
    {MainUi, kPlain},
    {Market, kPlain},
    {Settings, kMasked},
    {About, kMasked},
    {BugReport, kMasked},
    {Questions, kMasked},
    {Chat, kPlain},
    {DailyTasks, kMasked},
    {FindHeart, kFullScreen | kMasked},
    {Friends, kMasked},
    {Help, kFullScreen | kMasked},
    {Inn, kFullScreen | kMasked},
    {Mail, kMasked},
    {Overview, kFullScreen | kMasked},
    {EWindowShowId{15}, kFullScreen | kMasked},
    {Skills, kFullScreen | kMasked},
    {Equipment, kFullScreen | kMasked},
    {Poem, kFullScreen | kMasked},
    {Invest, kMasked},
    {Spirits, kFullScreen | kMasked},
    {Methods, kFullScreen | kMasked},
    {Storage, kFullScreen | kMasked},
    {Tasks, kMasked},
    {User, kFullScreen | kMasked},
    {Formation, kFullScreen | kMasked},
    {MajorCity, kFullScreen | kMasked},
    {Wall, kFullScreen | kMasked},
    {Shop, kFullScreen | kMasked},
    {Rewards, kMasked},
    {Activities, kPlain},
    {EWindowShowId{31}, kFullScreen | kMasked},
    {SkillSettings, kFullScreen | kMasked},
    {Entrances, kMasked},
    {Melee, kFullScreen | kMasked},
    {SignIn, kPlain},
    {WorldFlowers, kFullScreen | kMasked},
    {FriendFlowers, kFullScreen | kMasked},
    {HillTechnique, kMasked},
    {AllHeroes, kFullScreen | kMasked},
    {Build, kFullScreen | kMasked},
    {BuildUpgrade, kFullScreen | kMasked},
    {BuildQuickUpgrade, kFullScreen | kMasked},
    {BuildInfo, kFullScreen | kMasked},
    {CampaignMap, kFullScreen},
    {CampaignUi, kPlain},
    {GateSelection, kFullScreen},
    {Arena, kFullScreen},
    {Tower, kFullScreen},
    {HeroParty, kFullScreen | kMasked},
    {PassExp, kFullScreen | kMasked},
    {Guild, kFullScreen | kMasked},
    {OpponentHeroes, kFullScreen | kMasked},
    {EquipChange, kFullScreen | kMasked},
    {Bag, kMasked},
    {EquipStrengthen, kMasked},
    {EquipCombine, kMasked},
    {Hero, kFullScreen | kMasked},
    {HeroList, kFullScreen | kMasked},
};
// clang-format on

constexpr int kMaskZ = -10;

const SWindowProperty* findProperty(EWindowShowId id)
{
    const auto found = std::ranges::find(s_windowsProperty, id, &SWindowProperty::id);
    return found != std::end(s_windowsProperty) ? found : nullptr;
}

bool _isFullScreen(EWindowShowId id)
{
    const SWindowProperty* property = findProperty(id);
    // An id without a table row fails the check and counts as not full-screen, so a walk down the
    // stack goes on past it.
    return check(property, "WindowsShowManager::_isFullScreen  err") && property->flags & kFullScreen;
}

bool isMasked(EWindowShowId id)
{
    const SWindowProperty* property = findProperty(id);
    return property && property->flags & kMasked;
}

bool isBuiltOnLookup(EWindowShowId id)
{
    // Compares enum values, so it depends on the declaration order: whatever lies between Market
    // and Questions is built on lookup.
    return id >= Market && id <= Questions;
}

} // namespace

void WindowsShowManager::show(EWindowShowId id)
{
    if (!m_stack.empty() && m_stack.back() == id)
        return;
    // Reopening a window moves it to the top, so an id is in the stack at most once.
    std::erase(m_stack, id);
    // Must run before the push, while the top is still the window to be covered. With CityMap,
    // MainUi and Bag in the stack, showing Hero hides Bag, MainUi and CityMap; with Arena on top,
    // it would hide Arena alone, as what lies below is hidden already.
    if (_isFullScreen(id))
        setTopScreenVisible(false);
    if (Node* node = getWindowNodeById(id))
        node->setVisible(true);
    m_stack.push_back(id);
    afterChange();
}

void WindowsShowManager::hide(EWindowShowId id)
{
    // Done before the stack is consulted, so a window that is not in it gets hidden too.
    setVisible(id, false);
    if (std::erase(m_stack, id) == 0)
        return debugLog("window id is not in stack : %d", id);
    // The id is gone from the stack by now, so the walk cannot show it again. After Hero leaves
    // CityMap, MainUi, Hero, both base windows reappear; if a window under a full-screen one is
    // hidden, the walk stops at the full-screen one and nothing below it is uncovered.
    setTopScreenVisible(true);
    afterChange();
    playSound(sound::kWindowClosed);
}

void WindowsShowManager::clean(EWindowShowId id)
{
    // A window can die along with its scene, so the ones below are shown again only while a scene
    // is running.
    if (std::erase(m_stack, id) != 0 && runningScene())
        setTopScreenVisible(true);
}

void WindowsShowManager::cleanAll()
{
    // The stack is emptied before the loop, which walks the old copy.
    for (const EWindowShowId id : std::exchange(m_stack, {}))
        setVisible(id, false);
}

Node* WindowsShowManager::getWindowNodeById(EWindowShowId id)
{
    if (!check(findProperty(id), "WindowsShowManager::getWindowNodeById err"))
        return nullptr;
    // Building a panel binds its node to the id, so the second lookup can find it. It can still be
    // null, for instance when no panel layer exists to build in.
    if (!findWindow(id) && isBuiltOnLookup(id))
        buildPanel(id);
    return findWindow(id);
}

Node* WindowsShowManager::findWindow(EWindowShowId id) const
{
    const auto found = m_nodes.find(id);
    // An entry outlives its node: the weak reference then yields null, just as a missing entry
    // does.
    return found != m_nodes.end() ? found->second.get() : nullptr;
}

bool WindowsShowManager::isVisible(EWindowShowId id) const
{
    const Node* node = findWindow(id);
    return node && node->isVisible();
}

bool WindowsShowManager::isFullScreenPanelOpen() const
{
    // The base entries are skipped because CityMap and CampaignMap are full-screen themselves and
    // would make this true with no panel open.
    return std::ranges::any_of(m_stack | std::views::drop(kBaseEntries), _isFullScreen);
}

bool WindowsShowManager::isToShowTaskPanel() const
{
    // Also true for an empty stack.
    return std::ranges::all_of(m_stack, [](EWindowShowId id) { return id == CityMap || id == MainUi || id == Tasks; });
}

std::vector<Node*> WindowsShowManager::getBaseWindowNodes() const
{
    std::vector<Node*> nodes;
    for (const EWindowShowId id : m_stack | std::views::take(kBaseEntries))
        if (Node* node = findWindow(id))
            nodes.push_back(node);
    return nodes;
}

void WindowsShowManager::reShowMask()
{
    if (m_mask)
        m_mask->setVisible(true);
}

void WindowsShowManager::hideMask()
{
    if (m_mask)
        m_mask->setVisible(false);
}

void WindowsShowManager::setVisible(EWindowShowId id, bool visible) const
{
    if (Node* node = findWindow(id))
        node->setVisible(visible);
}

void WindowsShowManager::setTopScreenVisible(bool visible) const
{
    // The full-screen window that ends the walk is switched as well, and the entries below it keep
    // their state.
    for (const EWindowShowId id : m_stack | std::views::reverse) {
        setVisible(id, visible);
        if (_isFullScreen(id))
            break;
    }
}

void WindowsShowManager::afterChange()
{
    placeMask();
    // isPanelOpen counts entries beyond the two base ones, so this has to follow the change to the
    // stack. With fewer entries the count is negative, which also means no panel.
    touchDispatcher().setCanMoutitouch(GetCurSceneState() == sceneState::City && !isPanelOpen());
}

void WindowsShowManager::placeMask()
{
    // The local reference keeps the old mask alive through its removal, and m_mask is already null
    // if no window takes a new one.
    if (const Ref<Node> old = std::exchange(m_mask, nullptr).get())
        old->removeFromParent();
    // Searches from the top and passes over unmasked windows: with Bag below Chat, the mask goes
    // into Bag. It becomes a child of that window's node, so it is hidden and destroyed together
    // with it.
    for (const EWindowShowId id : m_stack | std::views::drop(kBaseEntries) | std::views::reverse) {
        if (Node* node = findWindow(id); node && isMasked(id)) {
            m_mask = node->add(dimmer(), {.z = kMaskZ});
            break;
        }
    }
}

WindowBinding::WindowBinding(EWindowShowId id, Node* node) : m_id(id)
{
    // A later binding of the same id replaces the earlier node, so lookups find the newest one.
    if (id != None)
        windows().m_nodes[id] = node;
}

WindowBinding::~WindowBinding()
{
    // The dying node is not found any more; one that is found is its successor in the next scene.
    if (auto* manager = WindowsShowManager::existing(); manager && !manager->findWindow(m_id))
        manager->clean(m_id);
}

void sceneShowScreenshot(bool byLoader)
{
    if (SceneBase* scene = currentScene()) {
        // The mask is hidden only while the still is taken, which keeps its dimming out of the
        // picture.
        windows().hideMask();
        scene->showScreenshot(byLoader, windows().getBaseWindowNodes());
        windows().reShowMask();
    }
}

void sceneHideScreenshot()
{
    if (SceneBase* scene = currentScene())
        scene->hideScreenshot();
}

} // namespace wuxia
