#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"
#include "toolkit/views/CTableViewLayer.h"

#include <vector>

namespace wuxia {

class HeroModelNode;
class Label;
class ScrollBar;

/// One hero of the choice: name, level, figure, and a mark when chosen.
class PassExpChooseCell : public CTableViewCell {
public:
    void onCreateViewCell(int index) override;
    void onUpdateViewCell(int index) override;
    void onSelectViewCell() override;

private:
    int m_heroId = 0;
    Label* m_name = nullptr;
    Label* m_level = nullptr;
    HeroModelNode* m_figure = nullptr;
    Node* m_mark = nullptr;
};

/// The horizontal list of the heroes that the choice's stage offers.
class PassExpChooseTable : public CTableViewLayer {
public:
    PassExpChooseTable();
};

/// Picks who passes experience, then who receives it, for one experience cauldron; over every panel.
class PassExpChoosePanel : public Layer, public Singleton<PassExpChoosePanel> {
public:
    explicit PassExpChoosePanel(int itemUid);

    /// On the running scene's system layer.
    static PassExpChoosePanel* create(int itemUid);

    /// Fixes the sender and offers its receivers.
    void chooseSender(int heroId);
    int getSenderId() const { return m_senderId; }
    int getReceiverId() const { return m_receiverId; }
    void setSenderId(int heroId) { m_senderId = heroId; }
    void setReceiverId(int heroId) { m_receiverId = heroId; }
    bool getChosenSender() const { return m_senderFixed; }
    PassExpChooseTable* getTable() const { return m_table; }
    ScrollBar* getScrollBar() const { return m_scrollBar; }
    /// The heroes of the present stage, in their order.
    const std::vector<int>& heroIds() const { return m_heroIds; }

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
    void _menu_ok();
    void _menu_exit() { removeFromParent(); }

private:
    int m_itemUid;
    int m_senderId = 0;
    int m_receiverId = 0;
    bool m_senderFixed = false;
    std::vector<int> m_heroIds;
    ScrollBar* m_scrollBar;
    PassExpChooseTable* m_table;
    Label* m_prompt;
};

} // namespace wuxia
