#pragma once

#include "engine/ui/MenuItem.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/controls/ModalLayer.h"

#include <array>
#include <functional>
#include <map>

namespace wuxia {

class CColorLabel;
class CItemNumNode;
class Menu;
class ProgressTimer;
class ScrollView;

/// One goods of the bag or one hero to be eaten, with its count. Held down for more than a second it takes as many as
/// the bar can hold, every frame that it stays down.
class AptitudeFragmentItem : public MenuItem {
public:
    static constexpr Size kSize{81, 81};

    AptitudeFragmentItem(bool isHero, int id, std::function<void(AptitudeFragmentItem&, bool useAll)> pick);

    bool getIsHero() const { return m_isHero; }
    int getId() const { return m_id; }
    int getNowNum() const { return m_left; }
    /// The experience of one unit.
    int unitWorth() const { return m_worth; }
    void minusOne() { setLeft(m_left - 1); }
    void useAll(int remaining);
    void setToMaxNum() { setLeft(m_count); }
    /// A copy of its picture.
    Node* makePicture() const;

    void activate() override;
    void update(float dt) override;

private:
    void setLeft(int left);

    bool m_isHero;
    int m_id;
    int m_count = 1;
    int m_left = 1;
    int m_worth = 0;
    int m_pictureId = 0;
    float m_held = 0;
    CItemNumNode* m_badge = nullptr;
    std::function<void(AptitudeFragmentItem&, bool)> m_pick;
};

/// The bar of the level's experience: what the hero has, and over it, paler, what the picks would bring.
class AptitudeExpProgress : public Node {
public:
    explicit AptitudeExpProgress(int max);

    void setNowExp(int now);
    void setNewExp(int next);
    /// Fills to the new value at one bar a second, then calls back once the bar is full.
    void actionToNewExp();
    bool getIsRunningAction() const { return m_running; }
    void setFinishCallback(std::function<void()> onFull) { m_onFull = std::move(onFull); }

private:
    int m_max, m_now = 0, m_new = 0;
    bool m_running = false;
    ProgressTimer* m_bar;
    ProgressTimer* m_preview;
    std::function<void()> m_onFull;
};

/// Feeds aptitude experience to one hero with pieces, pills and other heroes; a full bar raises the aptitude on the
/// hero screen.
class UpAptitudeExpPanel : public ModalLayer {
public:
    explicit UpAptitudeExpPanel(int heroId);

    int getNewExp() const { return m_new; }
    int getMaxExp() const { return m_max; }
    int getHeroId() const { return m_heroId; }
    int getToEatHeroXinfaCount() const;

    void _updateExp();
    void _updateScrollview();
    void _sortItems();
    void _iconCallback(AptitudeFragmentItem& item, bool useAll);
    void _upExpCallback();
    bool onTouchBegan(const Touch& touch) override;
    void update(float dt) override;

private:
    void buildHeader();
    void buildStars();
    void itemTouched(AptitudeFragmentItem& item, bool useAll);
    bool mayEatHero(int heroId) const;
    void clearPicks();
    void _menu_ok();
    void _menu_cancel();
    void _menu_exit();

    int m_heroId;
    int m_max = 0, m_now = 0, m_new = 0;
    std::vector<int> m_pickedHeroes;
    std::map<int, int> m_pickedGoods;
    std::vector<AptitudeFragmentItem*> m_items;
    std::array<ProgressTimer*, 5> m_firstTier{};
    std::array<ProgressTimer*, 5> m_secondTier{};
    ScrollView* m_list;
    Node* m_content;
    Menu* m_itemMenu = nullptr;
    CColorLabel* m_expLabel;
    AptitudeExpProgress* m_bar;
    MenuItem* m_blocker;
};

} // namespace wuxia
