#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>

namespace wuxia {

class Label;
class NineSlice;

/// How a floating notice passes: it fades in while it rises into place, stays for `seconds`, and rises on as it fades.
Action floatingNoticePass(float seconds);

/// One waiting entry of the strip: a text, or the task-complete effect (whose text is empty and whose time is unused).
struct SystemMessageInfo {
    enum Kind : std::int32_t { Normal = 1, TaskComplete = 2 };
    Kind kind = Normal;
    std::string text;
    float seconds = 0;
};

/// The strip of floating messages, which also plays the task-complete effect once no text is waiting.
/// Its queue outlives the scene.
class CGameSystemMessage : public Layer {
public:
    CGameSystemMessage();

    /// A text that repeats the entry before it, or the text shown while none waits, is dropped.
    void ShowSystemMessage(std::string_view text, float seconds);
    /// At most one effect waits.
    void ShowTaskComplete();
    bool isHaveTaskComplete() const;
    /// The first waiting entry of each kind, or null.
    static const SystemMessageInfo* GetFirstNormal();
    static const SystemMessageInfo* GetFirstTask();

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
