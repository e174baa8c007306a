#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

class ColorMultiLabel;

/// The band at the bottom of the screen in which someone speaks, letter by letter.
class StoryDialogueLayer : public Layer {
public:
    StoryDialogueLayer();

    void PlayDialogue(int dialogueId);
    bool HasShowAll() const { return m_allShown; }
    void ShowAll();

private:
    ColorMultiLabel* m_words = nullptr;
    bool m_allShown = false;
};

} // namespace wuxia
