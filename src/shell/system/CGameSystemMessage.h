#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace wuxia {

class Label;
class NineSlice;

/// How a floating notice passes: it fades in while it rises into place, stays for `seconds`, and rises on as it fades.
Action floatingNoticePass(float seconds);

/// The strip of floating messages, which also plays the task-complete effect once no text is waiting.
/// Its queue outlives the scene.
class CGameSystemMessage : public Layer {
public:
    CGameSystemMessage();

    /// A text that repeats the one before it is dropped.
    void ShowSystemMessage(std::string_view text, float seconds);
    /// At most one effect waits.
    void ShowTaskComplete();
    bool isHaveTaskComplete() const;

    /// Whether the next entry may start.
    bool enableSystemMessage() const { return m_enabled; }
    void setEnableSystemMessage(bool enabled) { m_enabled = enabled; }

    void update(float dt) override;

private:
    void _showSystemMsg(std::string_view text, float seconds);
    void _showTaskComplete();

    NineSlice* m_strip;
    Label* m_label;
    bool m_enabled = true;
};

} // namespace wuxia
