#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

class Label;

/// The guide fairy tells one queued text after another at the bottom of the screen. Its queue outlives the scene.
class GameConfirmMessage : public Layer {
public:
    GameConfirmMessage();

    /// With no seconds the text stays until a tap. A text that repeats the last waiting one is dropped.
    void showMessage(std::string_view text, float seconds);

    void update(float dt) override;

private:
    void build();
    void next();

    Label* m_label = nullptr;
    bool m_showing = false;
};

} // namespace wuxia
