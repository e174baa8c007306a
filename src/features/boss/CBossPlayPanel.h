#pragma once

#include "engine/scene/Layer.h"
#include "features/boss/BossMessages.h"
#include "features/boss/BossRules.h"
#include "shell/Singleton.h"
#include "shell/loading/SceneBase.h"

#include <array>
#include <deque>
#include <map>

namespace wuxia {

class CColorLabel;
class CStatusSlider;
class DigitLabel;
class Label;
class MenuItem;
class ProgressTimer;
class ScrollView;
class Sprite;

/// The world boss: the boss with its shared blood, the countdown, the list of everybody's attacks, the ranking, and
/// the buttons to attack (also by itself), inspire, clear the cool-down, lay out the formation and leave.
class CBossPlayPanel : public Layer, public Singleton<CBossPlayPanel> {
public:
    CBossPlayPanel();

    void ShowBossPanel(bool reset);
    void HideBossPanel(bool sendExit);
    bool IsAutoAttackBoss() const;
    static void SendExitBossMsg();

    void InitBossInfo(int bossLevel);
    void UpdateAngerLabel();
    void UpdateBossHpSlider(std::int64_t current, std::int64_t maximum);
    void UpdateHurtRank();
    void ClearHurtRank();
    void AddToHurtList(const std::string& name, int damage, bool refresh, bool animate);
    void UpdateHurtList(bool animate);
    void ClearHurtList();
    void ShowHurtNumber(int damage);
    void UpdateActivityTip();

    const std::map<std::string, HurtRankInfo>& ranking() const { return m_visit.ranking; }
    const std::deque<HurtListInfo>& hurtList() const { return m_hurtList; }
    bool attackPending() const { return m_visit.attackPending; }
    /// The text of a ranking row's name, from 0.
    std::string_view rankName(int row) const;

    void update(float) override;

private:
    struct Visit {
        std::map<std::string, HurtRankInfo> ranking;
        bool attackPending = false;
    };
    struct HurtLabels {
        Label* name = nullptr;
        CColorLabel* line = nullptr;
    };

    void UpdateCountDown();
    void SendEnterBossMsg();
    void SendAttackBossMsg();
    void menu_FightItem();
    void menu_AngerItem();
    void menu_AngerItemCertain();
    void menu_CountDownItem();
    void menu_AutoItem();
    void menu_CloseItem();
    void PlayerBossAction(bool light);
    void callbackBossAction();
    void cancelConfirmDialog();

    Visit m_visit;
    std::deque<HurtListInfo> m_hurtList;
    std::deque<HurtLabels> m_hurtLabels;
    BossState m_lastTipState = BossState::Unset;
    std::int64_t m_fullBlood = 0;
    float m_newestHeight = 0;

    Sprite* m_boss;
    std::string m_bossIdle;
    std::string m_bossLight;
    std::string m_bossHeavy;
    CStatusSlider* m_blood;
    CColorLabel* m_angerLine;
    Label* m_angerPrice;
    ScrollView* m_hurtView;
    Sprite* m_hurtArrow;
    std::array<Label*, bossRules::kRankRows> m_rankNumbers{};
    std::array<Label*, bossRules::kRankRows> m_rankNames{};
    std::array<Label*, bossRules::kRankRows> m_rankShares{};
    std::array<Sprite*, 3> m_medals{};
    DigitLabel* m_countDown;
    Sprite* m_countDownBack;
    MenuItem* m_coolDownItem;
    MenuItem* m_fight;
    Node* m_fightEffect;
    MenuItem* m_autoOff;
    MenuItem* m_autoOn;
    ProgressTimer* m_tip;
    Label* m_tipText;
};

/// The boss scene's layer for panels: the boss screen and the formation over it.
class CBossPanel : public Layer, public Singleton<CBossPanel> {
public:
    CBossPanel();
};

/// The world boss's scene.
class SceneBoss : public SceneBase, public Singleton<SceneBoss> {
public:
    SceneBoss();

private:
    void onEnterAniFinish() override;
};

} // namespace wuxia
