#pragma once

#include "engine/scene/Layer.h"
#include "features/growth/passing/PassExpRules.h"
#include "shell/Singleton.h"

namespace wuxia {

class HeroModelNode;
class Label;
class MenuItemScale;

/// A hero's card in the passing: name, level, rank and figure on a stand.
class PassExpHero : public Node {
public:
    explicit PassExpHero(int heroId);

    void setHeroId(int heroId);
    void setHeroVisible(bool visible);

private:
    Label* m_name;
    Label* m_level;
    Node* m_rank = nullptr;
    HeroModelNode* m_figure;
};

/// The two heroes of a passing side by side, what the receiver will have afterwards, and the start button.
class PassExpPanel : public Layer, public Singleton<PassExpPanel> {
public:
    PassExpPanel(int senderId, int receiverId, int itemUid);

    /// On the running scene's system layer.
    static PassExpPanel* create(int senderId, int receiverId, int itemUid);

    const ReceiverAddInfo& getReceiverAddInfo() const { return m_added; }
    void setReceiverAddInfo(const ReceiverAddInfo& added) { m_added = added; }
    void setReceiverHeroId(int heroId);
    static std::int64_t getTotalExp(int heroId);
    void setCellHeroVisible(bool visible);
    bool isDone() const { return m_done; }
    Node* exitButton() const { return m_exit; }
    MenuItemScale* startButton() const { return m_start; }

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
    void _menu_pass();
    void _menu_sender();
    void _menu_receiver();
    void _menu_exit() { removeFromParent(); }
    void _menu_change() {}
    void passExpCallback();
    void _runSendExpEffect();

private:
    void buildPreview();
    void reopenChoice(bool atReceiver);

    ReceiverAddInfo m_added;
    int m_senderId;
    int m_receiverId;
    int m_itemUid;
    MenuItemScale* m_start;
    Node* m_exit;
    PassExpHero* m_sender;
    PassExpHero* m_receiver;
    bool m_done = false;
};

} // namespace wuxia
