#pragma once

#include "features/growth/passing/PassExpRules.h"
#include "shell/window/Panel.h"
#include "toolkit/views/CTableViewLayer.h"

#include <array>
#include <vector>

namespace wuxia {

class HeroModelNode;
class Label;
class MenuItemScale;

/// A page of the window's tables: one hero with name, level, rank and figure.
class ExpHeroCell : public CTableViewCell {
public:
    void onCreateViewCell(int index) override;
    void onUpdateViewCell(int index) override;
    void setHeroVisible(bool visible);

protected:
    /// The heroes that the cell's table pages through.
    virtual std::vector<int> heroIds() const = 0;

private:
    Label* m_name = nullptr;
    Label* m_level = nullptr;
    Node* m_rank = nullptr;
    HeroModelNode* m_figure = nullptr;
};

class ExpSenderCell : public ExpHeroCell {
    std::vector<int> heroIds() const override;
};

class ExpReceiverCell : public ExpHeroCell {
    std::vector<int> heroIds() const override;
};

/// The paged tables of the possible senders and of the current sender's receivers.
class ExpSenderTable : public CTableViewLayer {
public:
    explicit ExpSenderTable(int count);
};

class ExpReceiverTable : public CTableViewLayer {
public:
    explicit ExpReceiverTable(int count);
};

/// The passing as a window: page through the senders and their receivers, and pass in one of three modes, the
/// normal one free and the others for ingots.
class GamePassExpPanel : public Panel<GamePassExpPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::PassExp, RecordId::PassExp, priority::kPassExpWindow};
    static constexpr int kSenderTableTag = 1;
    static constexpr int kReceiverTableTag = 2;

    GamePassExpPanel();
    ~GamePassExpPanel() override;

    /// Opens on the page of that hero among the senders.
    void ShowPassExpPanel(int heroId);
    void HidePassExpPanel();
    void _exit() { HidePassExpPanel(); }

    int getCurrentSenderId() const { return m_senderId; }
    int getCurrentReceiverId() const { return m_receiverId; }
    static std::int64_t getTotalExp(int heroId);
    bool _getCanSend_1(int sender, int receiver) const { return canSendIn(1, sender, receiver); }
    bool _getCanSend_2(int sender, int receiver) const { return canSendIn(2, sender, receiver); }
    bool _getCanSend_3(int sender, int receiver) const { return canSendIn(3, sender, receiver); }
    static void _setMitGray(MenuItemScale* item, bool gray);
    void update(float dt) override;
    void setCellHeroVisible(bool visible);
    void refreshSenderHeros();
    void setDirty() { m_dirty = true; }
    void _pass_1() { pass(1); }
    void _pass_2() { pass(2); }
    void _pass_3() { pass(3); }
    void _runSendExpEffect();
    void sendExpCallback() { _runSendExpEffect(); }
    const ReceiverAddInfo& getReceiverAddInfo() const { return m_added; }
    void setReceiverAddInfo(const ReceiverAddInfo& added) { m_added = added; }

    /// The page counters, "1/3" or "0/0".
    std::string senderCounter() const;
    std::string receiverCounter() const;
    MenuItemScale* modeButton(int mode) const { return m_modes[static_cast<std::size_t>(mode - 1)]; }

private:
    bool canSendIn(int mode, int sender, int receiver) const;
    void pass(int mode);
    void showSides(Node* placeholder, Node* arrows, bool any) const;
    void removeTables();

    ReceiverAddInfo m_added;
    int m_senderId = 0;
    int m_receiverId = 0;
    bool m_dirty = true;
    std::array<MenuItemScale*, 3> m_modes{};
    bool m_cardsVisible = true;
    int m_receiverLevel = 0;
    ExpSenderTable* m_senders = nullptr;
    ExpReceiverTable* m_receivers = nullptr;
    Node* m_senderPlaceholder;
    Node* m_senderArrows;
    Node* m_receiverPlaceholder;
    Node* m_receiverArrows;
    Label* m_senderCounter;
    Label* m_receiverCounter;
};

} // namespace wuxia
