#pragma once

#include "base/Service.h"
#include "shell/scene/Scenes.h"

namespace wuxia {

/// The chat ticker of a scene, and its button that opens the chat panel.
struct ChatStrip {
    Node* prompt = nullptr;
    Node* button = nullptr;
};

/// What the bars ask of later features. Each fills its own in its registration function; any may stay empty.
struct MainUiHooks : Service<MainUiHooks> {
    /// A GameChatPrompt that shows its prompt.
    std::function<ChatStrip(sceneState)> makeChatPrompt;
    /// A TempBagDialog, which calls CGameUiButton::closeTempBag when it closes.
    std::function<Node*()> makeTempBagDialog;
    /// A FirstRechageGift.
    std::function<Node*()> makeFirstRechargeGift;
    /// Stamina was bought: repeats the fight if a gate's result panel is visible, and says whether it did.
    std::function<bool()> againCopy;
};

inline MainUiHooks& mainUiHooks()
{
    return *MainUiHooks::instance();
}

/// Opens the online reward of that box id.
inline constexpr Notification<int> kShowAwardDialog{"AwardDialog::create"};

} // namespace wuxia
