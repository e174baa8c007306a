#pragma once

#include "data/Outlets.h"
#include "data/contests/MeleeFightInfo.h"
#include "shell/window/Panel.h"

#include <array>

namespace wuxia {

class DigitLabel;
class Label;
class MenuItemScale;
class ScrollView;
class Sprite;

/// The melee contest: registration, the player's matches with their streaks, coins and replays, the countdown to the
/// next match, and the three longest streaks with the rewards of their places.
class MeleeFightPanel : public Panel<MeleeFightPanel>, private IMeleeFightInfoListener, private StateObserver {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Melee, RecordId::Melee, priority::kMelee};

    MeleeFightPanel();

    void ShowMeleeFightPanel();
    void HideMeleeFightPanel();
    /// The record asked for last has come.
    void goOnShowDetail();
    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;

    /// For the tests: the rows of the list, the rules first.
    const std::vector<Node*>& rows() const { return m_rows; }

private:
    struct Slot {
        Sprite* portrait = nullptr;
        Label* name = nullptr;
        DigitLabel* streak = nullptr;
        Node* mark = nullptr;
        Node* playerButton = nullptr;
        int userId = 0;
    };

    void onUpdateMeleeFightInfo() override;
    void onUpdateMeleeResultData() override;
    void onUpdateMeleeState() override;
    void onFightDetailReady(eDetailType type, std::int64_t detailId) override;

    int menuPriority() const;
    void buildBoard();
    void updateResultData();
    void updateRankData();
    void updateMeleeState();
    Node* buildHeader();
    Node* buildResultRow(int n);
    void showFightDetail(const SFightDetailData& detail);
    void menu_close();
    void menu_fightRegister();
    void menu_fightDetail(int n);
    void menu_reward(int place);
    void showRewardTips(int place);

    std::array<Slot, 3> m_slots{};
    ScrollView* m_list = nullptr;
    std::vector<Node*> m_rows;
    Label* m_countdown = nullptr;
    Node* m_tips = nullptr;
    int m_replayRow = 0;
    bool m_detailAble = false;
    Subscription m_asListener;
    Subscription m_asObserver;
};

} // namespace wuxia
