#pragma once

#include "data/Outlets.h"
#include "data/contests/MeleeFightInfo.h"
#include "shell/window/Panel.h"
#include "toolkit/views/ScrollView.h"

#include <array>

namespace wuxia {

class DigitLabel;
class Label;
class ScrollViewSlider;
class MenuItemScale;
class Sprite;

/// Holds the user id of the player whose heroes its button shows.
class PlayerInfoBtn : public Node {
public:
    PlayerInfoBtn(int touchPriority, std::function<void(int userId)> onTap);

    int userId() const { return m_userId; }
    void setUserId(int userId) { m_userId = userId; }

private:
    int m_userId = 0;
};

/// The rewards of a place of the streak board, beside it; any touch puts them away.
class MeleeRewardTips : public Node {
public:
    /// Asked for touches before the panel's menus, it puts itself away at any touch and lets the touch go on.
    explicit MeleeRewardTips(int touchPriority);

    void showTips(int place);
    bool onTouchBegan(const Touch& touch) override;

private:
    void _buildShow(int place);
    void _setPosition(int place);

    Node* m_back;
    Node* m_content;
    float m_y = 0;
};

/// A row of the melee list: the rules and the registration at the top, one match in each row after it.
class MeleeFightViewCell : public Node {
public:
    explicit MeleeFightViewCell(Size size) { setContentSize(size); }
};

/// The list of the player's matches under the rules.
class MeleeFightView : public ScrollView {
public:
    MeleeFightView(Size viewSize, int touchPriority);

    /// Lines the rows up from the top, row 0 first.
    void setRows(const std::vector<MeleeFightViewCell*>& rows);
    const std::vector<MeleeFightViewCell*>& rows() const { return m_rows; }

private:
    std::vector<MeleeFightViewCell*> m_rows;
};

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
    const std::vector<MeleeFightViewCell*>& rows() const { return m_list->rows(); }

private:
    struct Slot {
        Sprite* portrait = nullptr;
        Label* name = nullptr;
        DigitLabel* streak = nullptr;
        Node* mark = nullptr;
        PlayerInfoBtn* playerButton = nullptr;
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
    MeleeFightViewCell* buildHeader();
    MeleeFightViewCell* buildResultRow(int n);
    /// 0 registration open, 1 registered, 2 registration closed.
    void setRegBtnState(MeleeFightViewCell* header, int state);
    void backUpViewOffset();
    void resumeViewOffset();
    void scheduleCheckFightDetialAble();
    void menu_playerDetail(int userId);
    void showFightDetail(const SFightDetailData& detail);
    void menu_close();
    void menu_fightRegister();
    /// The greyed register button: why it cannot be pressed now.
    static void menu_closedRegister();
    void menu_fightDetail(int n);
    void menu_reward(int place);

    std::array<Slot, 3> m_slots{};
    MeleeFightView* m_list = nullptr;
    ScrollViewSlider* m_slider = nullptr;
    Label* m_countdown = nullptr;
    MeleeRewardTips* m_tips = nullptr;
    int m_replayRow = 0;
    bool m_detailAble = false;
    Subscription m_asListener;
    Subscription m_asObserver;
};

} // namespace wuxia
