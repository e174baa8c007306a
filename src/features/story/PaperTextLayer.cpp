/*
 * Fills the screen with a dimmer and one centred text at the guide's depth, taking touches so that
 * a tap removes it.
 */
#include "features/story/PaperTextLayer.h"

#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"

namespace wuxia {

PaperTextLayer::PaperTextLayer() : ModalLayer(priority::kStory - 1)
{
    setTouchEnabled(true);
    add(dimmer(255));
    add(boxLabel(text("juqing_jiewei"), 28, kIvoryText, {720, 0}, HAlign::Center), {.at = screenCenter()});
}

void PaperTextLayer::showLast()
{
    runningScene()->add(create<PaperTextLayer>(), {.z = layer::kGuide});
}

} // namespace wuxia
