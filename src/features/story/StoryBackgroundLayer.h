#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

/// The stage of a story's animation steps. Each of them moves the story on by itself.
class StoryBackgroundLayer : public Layer {
public:
    StoryBackgroundLayer();

    void PlayAnimation(int kind);
    void ClearBack();

    /// Loads the city's pictures, for a story that ends there.
    static void PerLoadFullCityTexture();
    void nextStepAfterShowPaperText();

private:
    void zoomIn();
    void strikeThrice();
    void NextStep();
};

} // namespace wuxia
