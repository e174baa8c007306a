#pragma once

#include "base/Goods.h"
#include "shell/window/Panel.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/views/CTableViewLayer.h"

namespace wuxia {

class GameSkillPanel;
class HeroModelNode;
class Label;
class MenuItem;
class Sprite;

/// One active hero's page: figure, name, level, and its ultimate skill with a button that plays it.
class GameSkillCell : public CTableViewCell {
public:
    explicit GameSkillCell(GameSkillPanel& panel);

    void onUpdateViewCell(int index) override;

private:
    void _skill();

    GameSkillPanel& m_panel;
    int m_index = -1;
    Node* m_nameRow;
    Label* m_name;
    Sprite* m_role;
    Label* m_level;
    HeroModelNode* m_figure;
    Sprite* m_skillTitle;
    Label* m_anger;
    Label* m_skillLevel;
    Node* m_stars;
    MenuItem* m_play;
};

/// The pages of the active heroes, one view wide each.
class GameSkillTable : public CTableViewLayer {
public:
    GameSkillTable(GameSkillPanel& panel, int count);

    /// The offset's page, truncated.
    int getPageIndex() const;
    /// One page back or on, only from rest on a page.
    void moveLeft();
    void moveRight();
    int getCurrentHeroID() const;

private:
    GameSkillPanel& m_panel;
};

/// The range, attack, stun and effect lines of a skill at a level.
class SkillAttributeNode : public Node {
public:
    SkillAttributeNode(int skillId, int level);
};

/// The goods a learning or a level costs, with what the bag holds of each.
class SkillItemsNode : public Node {
public:
    explicit SkillItemsNode(const std::vector<RewardItem>& goods);
};

/// The next ultimate skill of a hero whose skill is at its top level, and its learning.
class LearnSkillNode : public Node {
public:
    LearnSkillNode(GameSkillPanel& panel, int skillId);
};

/// The ultimate skill at its level, and while below the top its upgrade.
class UpgradeSkillNode : public Node {
public:
    UpgradeSkillNode(GameSkillPanel& panel, int skillId, int level);
};

/// The skill library: one page for each active hero, and beside it the upgrade of that hero's ultimate skill or,
/// at its top level, the learning of the next one.
class GameSkillPanel : public Panel<GameSkillPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Skills, RecordId::Skills, priority::kSkillLibrary};

    GameSkillPanel();

    void ShowSkillPanel();
    void HideSkillPanel();
    void updateContent();
    /// 0 without active heroes.
    int getCurrentHeroId() const;
    int getPageIndex() const;
    void moveLeft();
    void moveRight();
    void runLearnEffect();
    void runUpgradeEffect();
    void runStarEffect();

    GameSkillTable* getTable() const { return m_table; }
    void setCurrentStarNum(int stars) { m_starNum = stars; }
    bool getIsRunningStarEffect() const { return m_starEffect; }
    const std::vector<int>& heroIds() const { return m_visit.heroIds; }

    void update(float dt) override;

private:
    friend class LearnSkillNode;
    friend class UpgradeSkillNode;

    void buildBoard();
    void _learn(int skillId);
    void _upgrade(int skillId, int level);
    bool goodsAtHand(const std::vector<RewardItem>& goods) const;

    struct Visit {
        std::vector<int> heroIds;
        int lastPage = -1;
    };

    Visit m_visit;
    GameSkillTable* m_table = nullptr;
    Node* m_right = nullptr;
    Label* m_pageLabel;
    Node* m_leftArrow;
    Node* m_rightArrow;
    int m_starNum = 0;
    bool m_starEffect = false;
};

} // namespace wuxia
