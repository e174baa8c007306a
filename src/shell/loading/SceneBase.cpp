/*
 * Leads the game from scene to scene and lets still pictures stand in for parts of a scene.
 * InitSceneTo() and TempSceneTo() store the destination in sceneRequests() and send the running
 * scene to an intermediate one, which reads the destination as it is constructed. A change runs
 * straight through or waits for the exit curtain, and both ways end in ReplaceScene(). Stills form
 * a stack with the newest on top; they hold the nodes they cover weakly, and those nodes' covered
 * marks are worked out again whenever the stack changes.
 */
#include "shell/loading/SceneBase.h"

#include "base/Check.h"
#include "data/TraceEventData.h"
#include "engine/director/Director.h"
#include "shell/loading/InitLayer.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

SceneBase* asSceneBase(Scene* scene)
{
    auto* base = dynamic_cast<SceneBase*>(scene);
    // Null passes through without a failed check; a scene of another class fails it and comes back
    // as null.
    check(base || !scene, "a registered scene is no SceneBase");
    return base;
}

std::vector<WeakRef<Node>>& drawnOverStills()
{
    static std::vector<WeakRef<Node>> nodes;
    // Dead nodes are dropped at each call, so a caller that goes through the list at once may use
    // the pointers without a null test.
    std::erase_if(nodes, [](const WeakRef<Node>& node) { return !node.get(); });
    return nodes;
}

bool holds(const Node& ancestor, const Node* node)
{
    // The climb starts at the node itself, so a node counts as holding itself. A null node is held
    // by nothing.
    for (; node; node = node->getParent())
        if (node == &ancestor)
            return true;
    return false;
}

/// The node, or where it holds what stays drawn over stills, those of its children that do not.
void addCovers(Node* node, std::vector<Node*>& covers)
{
    const auto inside = [node](const WeakRef<Node>& kept) { return holds(*node, kept.get()); };
    // Covering a parent would take the kept node off the screen with it. For a map that holds a
    // ground and a kept bar, the ground is added and the map is not.
    if (std::ranges::none_of(drawnOverStills(), inside))
        return covers.push_back(node);
    for (const Ref<Node>& child : node->getChildren())
        if (std::ranges::none_of(drawnOverStills(),
                                 [&](const WeakRef<Node>& kept) { return kept.get() == child.get(); }))
            addCovers(child.get(), covers);
}

} // namespace

SceneBase::SceneBase(sceneState state) : m_system(add(create<CGameSystem>(this), {.z = layer::kSystem}))
{
    setTag(static_cast<int>(state));
}

SceneBase::~SceneBase()
{
    // A map or main UI that outlives its scene must not stay undrawn in the next one.
    coverWithNewestStill(false);
}

void SceneBase::ChangeScene(sceneState state, bool withEffect, std::function<void()> callback)
{
    // Set before either path starts, because ReplaceScene() reads it, with a curtain only after
    // the closing effect.
    m_target = state;
    if (withEffect) {
        m_onCurtainClosed = std::move(callback);
        return PlayExit();
    }
    onExitAniStart();
    onExitAniFinish();
    // After this step only the parameter is used and no member of the scene, which has just been
    // replaced.
    ReplaceScene();
    if (callback)
        callback();
}

void SceneBase::PlayExit()
{
    onExitAniStart();
    add(create<InitLayer>())->showCloseEffect([this] { SceneBaseOnExitAniFinish(); });
}

void SceneBase::SceneBaseOnExitAniFinish()
{
    // The member is emptied before the call, so the callback runs once, and it may store another
    // without losing it.
    if (const auto callback = std::exchange(m_onCurtainClosed, nullptr))
        callback();
    onExitAniFinish();
    ReplaceScene();
}

void SceneBase::ReplaceScene()
{
    SceneBase* next = asSceneBase(createScene(m_target));
    if (!next)
        return;
    director().replaceScene(next);
    // The transition scene gets no entrance at all, the loading scene gets its hooks without a
    // curtain, and other scenes open with one.
    if (m_target != sceneState::Transition)
        next->Enter(m_target != sceneState::Loading);
}

void SceneBase::Enter(bool withEffect)
{
    if (withEffect)
        return PlayEnter();
    run(act::sequence(act::call([this] { onEnterAniStart(); }), act::call([this] { onEnterAniFinish(); })));
}

void SceneBase::PlayEnter()
{
    run(act::call([this] { onEnterAniStart(); }));
    add(create<InitLayer>())->showOpenEffect([this] { onEnterAniFinish(); });
}

Sprite* SceneBase::takeStill(Point at)
{
    auto* still = sprite(director().captureTexture());
    still->setAnchor(kBottomLeft);
    still->setPosition(at);
    // One below the map's layer: the picture comes into view where the nodes above it are left
    // undrawn, which is what the covers are for.
    still->setZ(layer::kMap - 1);
    return still;
}

void SceneBase::showScreenshot(bool byLoader, const std::vector<Node*>& covers)
{
    // A panel's own call claims a still that a loader took for it.
    if (!byLoader && m_loaderStills > 0) {
        // With one loader still waiting, the count goes from 1 to 0 and no second picture is
        // taken, so a single hideScreenshot() clears it.
        --m_loaderStills;
        return;
    }
    if (byLoader)
        ++m_loaderStills;
    std::vector<Node*> covered;
    for (Node* node : covers)
        if (node->isShown())
            addCovers(node, covered);
    // Kept nodes are hidden during the capture, or they would appear both in the picture and live
    // above it. Just those that were visible are noted, so that the restoring loop does not reveal
    // one that was hidden before.
    std::vector<Node*> leftOut;
    for (const WeakRef<Node>& kept : drawnOverStills())
        if (Node* node = kept.get();
            node->isVisible() && std::ranges::any_of(covers, [&](Node* cover) { return holds(*cover, node); })) {
            node->setVisible(false);
            leftOut.push_back(node);
        }
    notify(kTakingScreenshot, true);
    Sprite* still = takeStill();
    notify(kTakingScreenshot, false);
    for (Node* node : leftOut)
        node->setVisible(true);

    Still taken{add(still), {}};
    for (Node* node : covered)
        taken.covers.emplace_back(node);
    if (!m_stills.empty())
        m_stills.back().sprite->setVisible(false);
    m_stills.push_back(std::move(taken));
    coverWithNewestStill(true);
}

void SceneBase::hideScreenshot()
{
    if (m_stills.empty())
        return;
    // Must come before the pop: the still's list is the way to its covered nodes, and without it
    // they would stay undrawn.
    coverWithNewestStill(false);
    m_stills.back().sprite->removeFromParent();
    m_stills.pop_back();
    if (!m_stills.empty())
        m_stills.back().sprite->setVisible(true);
    coverWithNewestStill(true);
}

void SceneBase::dropUnclaimedScreenshot()
{
    // A count of 0 means that a panel has claimed the loader's still, which then stays until that
    // panel hides it.
    if (m_loaderStills > 0) {
        --m_loaderStills;
        hideScreenshot();
    }
}

void SceneBase::coverWithNewestStill(bool newestCovers)
{
    // All lists are uncovered before the newest covers its own. A node may stand in several lists,
    // and an older one must not undo the newest one's mark.
    for (const Still& still : m_stills)
        for (const WeakRef<Node>& node : still.covers)
            if (Node* alive = node.get())
                alive->setCovered(false);
    if (newestCovers && !m_stills.empty())
        for (const WeakRef<Node>& node : m_stills.back().covers)
            if (Node* alive = node.get())
                alive->setCovered(true);
}

void drawOverStills(Node* node)
{
    drawnOverStills().emplace_back(node);
}

SceneBase* currentScene()
{
    return dynamic_cast<SceneBase*>(runningScene());
}

void InitSceneTo(SceneInitType type, bool waitWhenFinish, std::function<void()> onCurtainClosed)
{
    SceneBase* scene = currentScene();
    // The final destination is checked, not the loading scene. On failure the stored requests and
    // the running scene stay as they were.
    if (!scene || !checkRegistered(targetOf(type)))
        return;
    sceneRequests().sceneInitType = type;
    sceneRequests().waitWhenFinish = waitWhenFinish;
    scene->ChangeScene(sceneState::Loading, true, std::move(onCurtainClosed));
    notify(kLeavingScene);
}

void TempSceneTo(sceneState state)
{
    SceneBase* scene = currentScene();
    if (!scene || !checkRegistered(state))
        return;
    sceneRequests().sm_nextScene = state;
    scene->ChangeScene(sceneState::Transition, false);
    // By now the replacement has been carried out, as no curtain is used; in InitSceneTo() the
    // same notice follows the start of the exit curtain.
    notify(kLeavingScene);
}

void ExitQunYingFightPlayback()
{
    traceEvents().registerEvent(eTraceEventType::Entrances);
    InitSceneTo(SceneInitType::City);
}

} // namespace wuxia
