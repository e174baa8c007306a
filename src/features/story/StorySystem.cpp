/*
 * Runs a single story, kept in g_storySystemData, from its script to its report. A start function
 * takes the script for the player's sex, stops the story before it and plays step 0 on a
 * StoryLayer, whose presence in the scene is what counts as a running story. The layer calls
 * NextStep as its steps end, and after the last one endStory reports the progress, goes on to what
 * follows and removes the layer. A dialogue with a sister text hides the layer until
 * StorySystemDataNextStep is called.
 */
#include "features/story/StorySystem.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/StoryTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "engine/director/Director.h"
#include "features/story/StoryLayer.h"
#include "protocol/messages/Guide.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/window/Panels.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

constexpr int kBeforeTheBeginning = -1;
constexpr int kBeginningCopy = StoryConfig::kOpening;
constexpr int kOpeningVideo = 2;
/// A dialogue that opens with one of these texts is followed by the battle stage's scripted event.
constexpr int kSisterTexts[] = {31, 2031};

StoryLayer* runningLayer()
{
    // Looked up by tag each time and not stored, so no pointer outlives a change of scene.
    const Scene* scene = runningScene();
    return scene ? scene->findChild<StoryLayer>(StoryLayer::kTag) : nullptr;
}

/// The story being told.
struct StorySystemData {
    enum class Kind { Copy, Gate, Guide };

    StoryScript steps;
    std::size_t index = 0;
    Kind kind = Kind::Copy;
    StoryStage stage = StoryStage::Before;

    // Adding to the index avoids size() - 1, which would wrap for an empty script. With three
    // steps, index 2 is the last.
    bool IsLastStep() const { return index + 1 >= steps.size(); }
    void PlayStep(std::size_t step);
    void NextStep();
};

StorySystemData g_storySystemData;

void StorySystemData::PlayStep(std::size_t step)
{
    // The step must exist: start rules out an empty script, and both callers of the member
    // NextStep rule out the last step.
    index = step;
    StoryLayer* layer = runningLayer();
    // The first step creates the layer and later steps find it again.
    if (!layer)
        layer = runningScene()->add(create<StoryLayer>(), {.z = layer::kGuide});

    using enum StoryContentData::Kind;
    const auto [stepKind, id] = steps[index];
    if (stepKind == Video)
        layer->PlayVedio(id);
    else if (stepKind == Dialogue)
        layer->PlayDialogue(id);
    else
        layer->PlayAni(id);
}

void StorySystemData::NextStep()
{
    // This looks at the step being left: the music resumes and the mark is sent after the opening
    // video, before the next step begins.
    if (steps[index] == StoryContentData{StoryContentData::Kind::Video, kOpeningVideo}) {
        musicPlayer().resumeMusic();
        send(msg::StoryMark{.mark = msg::StoryMark::kVideoOver});
    }
    PlayStep(index + 1);
}

/// The part for the player's sex; empty without a row.
StoryScript scriptOf(const auto* row, StoryStage stage)
{
    return row ? row->GetContent(user().sex, static_cast<int>(stage)) : StoryScript{};
}

StoryScript copyScript(int copyId, StoryStage stage)
{
    return scriptOf(StoryConfig::instance()->GetStoryConfigData(copyId), stage);
}

StoryScript gateScript(int copyId, int gateNumber, StoryStage stage)
{
    const CopyConfigData* copy = CopyConfig::instance()->GetCopyConfigData(copyId);
    // Gate numbers count from 1, so number 3 reads gates[2]. Number 0, or one past the end, gives
    // an empty script, which the callers take as no story.
    if (!check(copy, "GetColorConfigData failed") || gateNumber < 1 || gateNumber > std::ssize(copy->gates))
        return {};
    const int gateId = copy->gates[static_cast<std::size_t>(gateNumber - 1)];
    return scriptOf(StoryGateConfig::instance()->GetStoryGateConfigData(gateId), stage);
}

StoryScript guideScript(GuideId id, StoryStage stage)
{
    return scriptOf(StoryNewGuidConfig::instance()->GetStoryNewGuidConfigData(static_cast<int>(id)), stage);
}

void CheckNewbieGuideHelper()
{
    // A player who has come back to the city has been led from there to the campaign map, and hears the opening
    // story before the guide goes on.
    if (guide().advance(kFirstGateCampaignBuilding))
        return;
    // The panel is asked for only while the first gate's guide is neither finished nor under way,
    // so that it does not start twice.
    if (!guide().getIsIdPassed(GuideId::FirstGate) && !guide().isAt(GuideId::FirstGate))
        guide().showNewbieGuidePanel(kFirstGateFirstCopy);
}

void CheckFBXuanGuan(int copyId, StoryStage told)
{
    // Only a story told before a copy later than the opening one leads to the gate selection, and
    // only on the campaign map.
    if (told == StoryStage::Before && copyId > kBeginningCopy && GetCurSceneState() == sceneState::Campaign)
        openWindow(EWindowShowId::GateSelection, copyId);
}

void CheckFBFight(StoryStage told)
{
    notify(told == StoryStage::Before ? kEndStoryToFight : kEndStoryToBalance);
}

bool CheckFBStroy(const StorySystemData& story)
{
    const auto [kind, id] = story.steps[story.index];
    if (kind != StoryContentData::Kind::Dialogue)
        return false;
    const std::vector<int>& texts = DialogueConfig::instance()->GetDialogueConfigData(id).content;
    // Only the first text counts: a content of {31, 5} matches, {5, 31} does not.
    return !texts.empty() && std::ranges::count(kSisterTexts, texts.front()) > 0;
}

void PlayFBStory(StoryLayer& layer)
{
    // A hidden layer means that the scripted event is already under way, so a second call must not
    // announce it again.
    if (!layer.isVisible())
        return;
    layer.setVisible(false);
    notify(kPlaySisterStory);
}

void endStory()
{
    const StoryStage told = g_storySystemData.stage;
    switch (g_storySystemData.kind) {
    case StorySystemData::Kind::Copy: {
        StoryProgress& progress = user().copyStory;
        // The step holds the stage just told. Raised by one, it makes isUntold fail for that
        // stage: after stage 1 the step is 2, and 1 >= 2 is false.
        send(msg::SetStoryProgress{.copyId = progress.copyId, .stage = ++progress.step});
        CheckNewbieGuideHelper();
        CheckFBXuanGuan(progress.copyId, told);
        break;
    }
    case StorySystemData::Kind::Gate: {
        StoryProgress& progress = user().gateStory;
        send(msg::SetGateStoryProgress{
            .copyId = progress.copyId, .gateNumber = progress.gateId, .stage = ++progress.step});
        CheckFBFight(told);
        break;
    }
    // Guide stories keep no progress and send no report.
    case StorySystemData::Kind::Guide:
        if (told == StoryStage::Before)
            guide().showGuidePanelWithLevel(true, false, false);
    }
    StorySystem::StopStory();
}

void start(StorySystemData::Kind kind, StoryScript steps, StoryStage stage)
{
    // The old layer goes before the data it was playing is replaced. The interrupted story is not
    // reported.
    StorySystem::StopStory();
    g_storySystemData = {.steps = std::move(steps), .kind = kind, .stage = stage};
    // With no steps or no scene the story ends through endStory all the same, so its progress is
    // reported and the player is led on.
    if (check(!g_storySystemData.steps.empty(), "the story has no steps") && runningScene())
        g_storySystemData.PlayStep(0);
    else
        endStory();
}

} // namespace

bool isUntold(const StoryProgress& told, int copyId, int gateNumber, StoryStage stage)
{
    // An equal place counts as untold, because the step names the next stage to tell. With copy 3,
    // gate 2, step 1 stored, (3, 2, 0) has been told, while (3, 2, 1) and (4, 1, 0) have not.
    return std::tuple(copyId, gateNumber, static_cast<int>(stage)) >= std::tuple(told.copyId, told.gateId, told.step);
}

namespace StorySystem {

bool IsNeedToStartBeginningStory()
{
    return user().copyStory.copyId == kBeforeTheBeginning;
}

bool IsNeedToStartFBStory(int copyId, StoryStage stage)
{
    // A copy that the game data already knows gets no story before it, whatever the stored
    // progress says.
    if (stage == StoryStage::Before && gameData().GetCopyInfo(copyId))
        return false;
    return isUntold(user().copyStory, copyId, 0, stage) && !copyScript(copyId, stage).empty();
}

bool IsNeedToStartGateStory(int copyId, int gateNumber, StoryStage stage)
{
    return !gateScript(copyId, gateNumber, stage).empty() && isUntold(user().gateStory, copyId, gateNumber, stage);
}

bool IsNeedToStartNewGuidStory(GuideId id, StoryStage stage)
{
    // No progress is compared here, so the answer stays true after the story has been told; the
    // caller decides whether to repeat it.
    return !guideScript(id, stage).empty();
}

bool IsStorySystemRunning()
{
    return runningLayer() != nullptr;
}

void StartBeginningStory()
{
    // Without it the new player goes on all the same, and hears why the story was skipped.
    StoryConfig::instance()->openingToTell();
    StartFBStory(kBeginningCopy, StoryStage::Before);
}

void StartFBStory(int copyId, StoryStage stage)
{
    // Set before start, because a story without steps reaches endStory at once, and that reads the
    // progress.
    user().copyStory = {.copyId = copyId, .step = static_cast<int>(stage)};
    start(StorySystemData::Kind::Copy, copyScript(copyId, stage), stage);
}

void StartGateStory(int copyId, int gateNumber, StoryStage stage)
{
    user().gateStory = {.copyId = copyId, .gateId = gateNumber, .step = static_cast<int>(stage)};
    start(StorySystemData::Kind::Gate, gateScript(copyId, gateNumber, stage), stage);
}

void StartNewGuidStory(GuideId id, StoryStage stage)
{
    start(StorySystemData::Kind::Guide, guideScript(id, stage), stage);
}

void NextStep()
{
    StoryLayer* layer = runningLayer();
    if (!layer)
        return;
    // The last step is tested first, so a sister text there ends the story and does not call for
    // the scripted event.
    if (g_storySystemData.IsLastStep())
        endStory();
    else if (CheckFBStroy(g_storySystemData))
        PlayFBStory(*layer);
    else
        g_storySystemData.NextStep();
}

void StorySystemDataNextStep()
{
    StoryLayer* layer = runningLayer();
    // Unlike NextStep, this neither ends the story nor looks for a sister text. The present step
    // still has that text, and testing it again would hide the layer instead of going on.
    if (!layer || g_storySystemData.IsLastStep())
        return;
    layer->setVisible(true);
    g_storySystemData.NextStep();
}

void StopStory()
{
    if (StoryLayer* layer = runningLayer()) {
        // Once stopped, the layer ignores touches and the end of a video, even if it lives on for
        // a moment after its removal.
        layer->Stop();
        layer->removeFromParent();
    }
}

} // namespace StorySystem
} // namespace wuxia
