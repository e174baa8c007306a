#pragma once

#include "config/PoemTables.h"
#include "engine/ui/MenuItem.h"
#include "shell/window/Panel.h"

#include <array>

namespace wuxia {

class Label;
class MenuItemScale;
class Sprite;

/// One character tile of the poem contest.
class CPoemCharItem : public MenuItem {
public:
    /// 0 free below, 1 used or an empty place, 2 in a line.
    enum class PoemCharStauts { Free, Used, InLine };

    explicit CPoemCharItem(std::function<void(CPoemCharItem*)> onTap);

    void selected() override;
    /// `given` draws a character of the given line in the poem's own look.
    void setStatus(PoemCharStauts status, bool given = false);
    void setItemChar(const sPoemChar& character);

    PoemCharStauts status() const { return m_status; }
    int charId() const { return m_charId; }
    const std::string& charText() const { return m_text; }
    bool isMoving() const { return runningActionCount() > 0; }

private:
    std::function<void(CPoemCharItem*)> m_onTap;
    Sprite* m_back;
    Label* m_label;
    std::string m_text;
    int m_charId = 0;
    PoemCharStauts m_status = PoemCharStauts::Used;
};

/// One rung of the poem rewards.
class CPoemRewardItem : public Node {
public:
    CPoemRewardItem();

    void SetRewardItem(const RewardItem& goods, int score);
    void setClaimed(bool claimed, bool justNow);

private:
    Node* m_icon = nullptr;
    Label* m_name;
    Label* m_score;
    Node* m_claimed;
};

/// The ladder of rewards that the poem score earns.
class CPoemRewardPanel : public ModalLayer {
public:
    CPoemRewardPanel();

    void ShowRewardPanel();
    void UpdateRewardItem(bool vipView, int justClaimed = -1);
    /// Whether the next rung can be claimed; with `report`, says why not.
    static bool CheckAwardItem(bool report);

private:
    void menu_VipItem();
    void menu_AwardItem();
    void close();

    std::array<CPoemRewardItem*, 10> m_items{};
    Label* m_scoreLabel;
    MenuItemScale* m_claim;
    MenuItemScale* m_switch;
    Node* m_vipPrompt;
    Node* m_refreshPrompt;
    bool m_vipView = false;
};

/// The poem pavilion: the first line of a couplet is given and the player puts the shuffled characters of the second
/// in order before the time runs out, or pays for the answer.
class CGamePoemPanel : public Panel<CGamePoemPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Poem, RecordId::Poem, priority::kPoem};

    CGamePoemPanel();

    void ShowPoemPanel();
    void HidePoemPanel();
    void ShowPoemQuesTion(int questionId);
    void UpdateUserPoemInfo();
    void ShowPoemQueWin();
    void UpdateRewardItem(int justClaimed);
    void PoemCharMove(CPoemCharItem* tile);
    void update(float dt) override;

    /// The question under way or answered last; 0 before the first.
    int questionId() const { return m_visit.questionId; }
    /// For the tests: the lower tile of a place of the couplet, from 1.
    CPoemCharItem* lowerTileOf(int charId) const;

private:
    static constexpr int kMenuPriority = kTraits.touchPriority - 1;

    void buildStartView();
    void buildQuestionView();
    void showStartView();
    void MovePoemToUp(CPoemCharItem* tile);
    void MovePoemToDown(CPoemCharItem* tile);
    bool CheckPoemResult() const;
    std::vector<std::string> shownLines() const;
    void PoemFinish(bool send, bool paid, bool quiet);
    void ShowRightPoem();
    void CountTime();
    void menu_StartItem();
    void menu_AnswerItem();
    void menu_NextItem();
    void menu_CloseItem();
    void menu_AwardItem();

    Node* m_startView;
    Node* m_questionView;
    MenuItemScale* m_start;
    Node* m_finished;
    Label* m_startTip;
    Label* m_scoreInfo;
    Label* m_countInfo;
    Label* m_countdown;
    MenuItemScale* m_answer;
    std::array<Node*, 2> m_redDots{};
    std::array<CPoemCharItem*, 14> m_upper{};
    std::array<CPoemCharItem*, 14> m_lower{};
    std::array<CPoemCharItem*, 14> m_used{};
    std::array<Node*, 14> m_places{};
    CPoemRewardPanel* m_rewards = nullptr;

    /// The question under way.
    struct Visit {
        int questionId = 0;
        bool underWay = false;
        std::int64_t deadline = 0;
        int n = 5;
        /// The couplet in place order, both lines.
        std::vector<std::string> couplet;
    };
    Visit m_visit;
};

} // namespace wuxia
