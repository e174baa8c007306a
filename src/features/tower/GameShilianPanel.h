#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"
#include "shell/Singleton.h"

#include <array>

namespace wuxia {

class DigitLabel;
class Label;
class Menu;
class ProgressTimer;
class ScrollView;
class Sprite;

/// A level button of the level-by-level tower: it shows the neighbouring level's caption.
class ShilianLevelMit : public MenuItem {
public:
    explicit ShilianLevelMit(Callback callback);
    void setCurrentLevel(int level);

private:
    Label* m_caption;
};

/// One entrance of the carousel: a fight of the shown level on its pedestal.
class ShilianEntranceLayer : public Layer {
public:
    explicit ShilianEntranceLayer(int index);

    int index() const { return m_index; }
    int fightId() const { return m_fightId; }
    float angle() const { return m_angle; }
    void setFightId(int fightId) { m_fightId = fightId; }
    void setAngle(float degrees);
    void updateContent();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void _startAttack();

    int m_index;
    int m_fightId = 0;
    float m_angle = 0;
    float m_touchTime = 0;
    bool m_done = false;
    bool m_stillTouch = false;
    Node* m_content;
    Sprite* m_link;
    Node* m_dropHolder;
    Sprite* m_stamp;
};

/// The rules and the history of the passed fights.
class ShilianInfoLayer : public Layer {
public:
    ShilianInfoLayer();
    void refresh();

    bool onTouchBegan(const Touch& touch) override;

private:
    Node* m_board;
    ScrollView* m_history;
};

/// The help window of the level-by-level tower.
class ShilianHelp : public Layer {
public:
    ShilianHelp();
};

/// A second, level-by-level screen of the tower, kept beside the live one: the fights of one level on a carousel of
/// four entrances, the strongest hero, the vigour bar, two fragment counters and the passed fights.
class GameShilianPanel : public Layer, public Singleton<GameShilianPanel> {
public:
    GameShilianPanel();
    ~GameShilianPanel() override;

    void ShowShilianPanel();
    void HideShilianPanel();
    int currentLevel() const { return m_level; }
    const std::array<ShilianEntranceLayer*, 4>& entrances() const { return m_entrances; }

    void sendUpdateEntranceData(int level);
    void updateEntrance();
    /// A drag of the carousel, as a fraction of a step.
    void _updateEntranceWithPercentage(float fraction);
    void _startAutoAdapt();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void update(float) override;

private:
    static float _getAngleWithIndex(int index);
    void _leftLevel() { _moveToPrevLevel(); }
    void _rightLevel() { _moveToNextLevel(); }
    void _moveToPrevLevel();
    void _moveToNextLevel();
    void _updateLevel();
    void autoAdapt();
    void autoAdaptScheduler(float dt);
    void _recover();
    void _confirmBuyYuanqi();
    void _buzhen();
    void _exit();
    void _toggleIntroduction();
    void updateHeroModel();

    int m_level = 1;
    int m_highest = 0;
    float m_drag = 0;
    float m_target = 0;
    bool m_introShown = false;
    std::array<ShilianEntranceLayer*, 4> m_entrances{};
    ShilianLevelMit* m_left;
    ShilianLevelMit* m_right;
    Label* m_caption;
    Label* m_books;
    Label* m_stones;
    Node* m_hero;
    MenuItem* m_showIntro;
    MenuItem* m_hideIntro;
    ShilianInfoLayer* m_info;
    ProgressTimer* m_vigour;
    Label* m_vigourNumbers;
};

} // namespace wuxia
