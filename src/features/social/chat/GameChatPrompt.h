#pragma once

#include "data/social/ChatManager.h"
#include "engine/graph/Node.h"
#include "shell/Singleton.h"
#include "shell/scene/Scenes.h"
#include "toolkit/text/RunLayout.h"

namespace wuxia {

class MenuItemScale;
class ScrollView;

/// The strip that shows the newest world lines for a while, two lines high.
class GameChatPrompt_2 : public Node, public Singleton<GameChatPrompt_2> {
public:
    static constexpr float kShowSeconds = 25;

    GameChatPrompt_2();

    void addMessage(const Segments& runs, bool show, std::string_view name);
    /// The lines in the strip, oldest first.
    std::vector<Node*> lines() const;

private:
    void _removeInvisibleLabel();

    ScrollView* m_view;
};

/// The chat button of a head-up display, with the ticker of the newest world lines beside it.
class GameChatPrompt : public Node, public Singleton<GameChatPrompt> {
public:
    explicit GameChatPrompt(sceneState scene);

    void showchatPrompt(bool show, bool flag);
    Node* getChatButton() const;
    void addMessage(const Segments& runs, bool show, std::string_view name);
    void syncMessage(const std::vector<Segments>& runLists, const std::vector<std::string>& names);
    GameChatPrompt_2* strip() const { return m_strip; }

private:
    void _chatButtonCallback();

    MenuItemScale* m_button;
    GameChatPrompt_2* m_strip;
};

/// Fills the head-up displays' hook.
void registerChatPrompt();

} // namespace wuxia
