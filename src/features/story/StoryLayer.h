#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

class StoryBackgroundLayer;
class StoryDialogueLayer;

/// Shows the steps of a story, and takes every touch for as long as it exists.
class StoryLayer : public Layer {
public:
    static constexpr int kTag = 1000;

    StoryLayer();

    void PlayDialogue(int dialogueId);
    void PlayAni(int kind);
    void PlayVedio(int videoId);
    void Stop() { m_state = State::Stopped; }

    bool onTouchBegan(const Touch& touch) override;

private:
    enum class State { Stopped, Video, AfterVideo, Dialogue, Animation };

    void showDialogue(int dialogueId);
    void onVideoFinished();

    StoryBackgroundLayer* m_background;
    StoryDialogueLayer* m_dialogue;
    State m_state = State::Stopped;
};

} // namespace wuxia
