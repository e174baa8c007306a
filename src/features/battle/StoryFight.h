#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

class FightScene;

/// Plays the recorded fight of "fightdata.ini" like a film, which can be skipped after a while.
/// A missing or damaged file is a failed check and leaves the layer empty.
class StoryFight : public Layer {
public:
    StoryFight();

private:
    void addSkipButton();
    void addBlackBars();
    void skip();

    FightScene* m_screen = nullptr;
};

} // namespace wuxia
