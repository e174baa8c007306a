#pragma once

#include "features/items/overview/HeroInfoBaseCell.h"
#include "features/items/overview/OverviewPanel.h"
#include "shell/Singleton.h"
#include "widgets/hearts/HeartBook.h"

#include <array>
#include <map>
#include <vector>

namespace wuxia {

class HeartInfoBoard;
class HeartPositionSprite;
class ScrollView;

/// A page of the hearts tab: the hero with his eight heart slots.
class HeartOverviewCell : public HeroInfoBaseCell {
public:
    void onCreateViewCell(int index) override;
    void onUpdateViewCell(int index) override;

    const std::array<HeartPositionSprite*, 8>& slots() const { return m_slots; }
    const std::array<HeartBook*, 8>& books() const { return m_books; }

private:
    std::array<HeartPositionSprite*, 8> m_slots{};
    std::array<HeartBook*, 8> m_books{};
};

class HeartOverviewTable : public OverviewBaseTable {
public:
    HeartOverviewTable();
};

/// The hearts tab of the overview window: the heroes' heart slots page by page on the left, the eighty places of the
/// heart bag on the right. Hearts move by dragging; a double tap puts one on or takes it off, a tap locks a bag heart.
class HeartOverview : public OverviewBaseLayer, public Singleton<HeartOverview>, public HeartShelf {
public:
    static constexpr int kBagPlaces = 80;

    HeartOverview();
    ~HeartOverview() override;

    void updateBag();
    void updateEquipPos();
    void setDictEquipPosItem(int pageIndex, std::vector<HeartPositionSprite*> slots);

    Rect getTableViewRect() const override;
    Rect getScrollViewRect() const override;
    HeartBook* getCurrentHeartBook() const override { return m_currentBook.get(); }
    void setCurrentHeartBook(HeartBook* book) override { m_currentBook = book; }
    void dragHeartBook(int uid, Point world) override;
    void setDragingEquipPos(int slot) override { m_dragingEquipPos = slot; }
    int getDragingEquipPos() const { return m_dragingEquipPos; }
    Node* getSprDragingHeartBook() const { return m_dragIcon.get(); }
    void setSprDragingHeartBook(Node* icon) { m_dragIcon = icon; }
    const std::map<int, std::vector<HeartPositionSprite*>>& getDictEquipPos() const { return m_dictEquipPos; }
    void setDictEquipPos(std::map<int, std::vector<HeartPositionSprite*>> slots) { m_dictEquipPos = std::move(slots); }

    const std::vector<HeartPositionSprite*>& bagSlots() const { return m_bagSlots; }
    ScrollView* bag() const { return m_bag; }
    /// The drop point of a hero's heart slot, from 1, on the screen.
    Point dropPoint(int slot) const;

    void showPanel() override;
    void hidePanel() override;
    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void _allCombine();
    void _goFindImmortal();
    void _settle();
    void _heartShop(Node* sender);

private:
    void _createHeartBook();
    bool dropOnBag(const Rect& around);
    bool dropOnHero(const Rect& around);
    void doubleTap(const XinfaBagItem& heart);
    void singleTap(const XinfaBagItem& heart, HeartBook& book);
    void _sendLockData(int uid) const;
    void _sendUnlockData(int uid) const;
    void _firstClickTimesUp() { m_firstClick = false; }
    void _doubleClickTimesUp() { m_doubleClick = false; }
    void endDrag();
    int currentHero() const { return table()->getCurrentHeroID(); }

    WeakRef<Node> m_dragIcon;
    WeakRef<HeartBook> m_currentBook;
    std::map<int, std::vector<HeartPositionSprite*>> m_dictEquipPos;
    int m_dragingEquipPos = 0;
    std::vector<HeartPositionSprite*> m_bagSlots;
    int m_dragingHeart = 0;
    int m_dragingUid = 0;
    Point m_touchStart;
    bool m_movedOut = false;
    Point m_lastTouch;
    bool m_firstClick = false;
    bool m_doubleClick = false;
    int m_lastClickUid = 0;
    bool m_moveSent = false;

    ScrollView* m_bag = nullptr;
    Node* m_thumb = nullptr;
    Label* m_count = nullptr;
    MenuItem* m_goFind = nullptr;
    HeartInfoBoard* m_infoBoard = nullptr;
};

} // namespace wuxia
