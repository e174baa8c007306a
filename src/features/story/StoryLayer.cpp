/*
 * Shows the steps that StorySystem hands over and asks it for the next one. Each step records its
 * kind in m_state, and that state decides which event may move the story on: the end of a video,
 * or a touch during a dialogue.
 */
#include "features/story/StoryLayer.h"

#include "features/story/StoryBackgroundLayer.h"
#include "features/story/StoryDialogueLayer.h"
#include "features/story/StorySystem.h"
#include "shell/host/Cooperation.h"
#include "toolkit/Style.h"

namespace wuxia {
namespace {

constexpr float kPauseAfterVideo = 1.5f;

} // namespace

StoryLayer::StoryLayer()
    : m_background(add(create<StoryBackgroundLayer>())), m_dialogue(add(create<StoryDialogueLayer>(), {.z = 1}))
{
    setTag(kTag);
    setTouchPriority(priority::kStory);
    setTouchEnabled(true);
    observe(kVideoFinished, [this] { onVideoFinished(); });
}

void StoryLayer::PlayDialogue(int dialogueId)
{
    // During the pause the state stays AfterVideo, so touches cannot skip the dialogue that is
    // about to appear.
    if (m_state == State::AfterVideo)
        scheduleOnce("dialogue", kPauseAfterVideo, [this, dialogueId] { showDialogue(dialogueId); });
    else
        showDialogue(dialogueId);
}

void StoryLayer::showDialogue(int dialogueId)
{
    m_state = State::Dialogue;
    m_dialogue->setVisible(true);
    m_dialogue->PlayDialogue(dialogueId);
}

void StoryLayer::PlayAni(int kind)
{
    m_state = State::Animation;
    m_background->PlayAnimation(kind);
}

void StoryLayer::PlayVedio(int videoId)
{
    m_state = State::Video;
    m_dialogue->setVisible(false);
    m_background->ClearBack();
    PlayVedio::playTitleVideo(videoId);
}

void StoryLayer::onVideoFinished()
{
    // A video that ends after Stop, or during another kind of step, must not move the story on.
    if (m_state != State::Video)
        return;
    // Set before NextStep, because PlayDialogue reads it to decide on the pause.
    m_state = State::AfterVideo;
    StorySystem::NextStep();
}

bool StoryLayer::onTouchBegan(const Touch&)
{
    // The first touch completes the words and the next one goes on. NextStep may take this layer
    // off the scene, so nothing after it uses the members.
    if (m_state == State::Dialogue)
        m_dialogue->HasShowAll() ? StorySystem::NextStep() : m_dialogue->ShowAll();
    return true;
}

} // namespace wuxia
