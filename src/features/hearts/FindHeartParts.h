#pragma once

#include "engine/scene/Layer.h"
#include "toolkit/views/ScrollView.h"

#include <array>
#include <vector>

namespace wuxia {

class ScrollBar;
class Sprite;

/// The fairy of the current hunting place. A tap on her hunts there; the two rare places make an entrance first,
/// during which she ignores taps.
class FindHeartPlace : public Layer {
public:
    static constexpr Size kTouchArea{200, 380};

    FindHeartPlace();

    /// Redraws only when the place changes.
    void setPlaceId(int place);
    int getPlaceId() const { return m_placeId; }
    bool getCanTouch() const { return m_canTouch; }
    bool getPosInTouchArea(Point world) const;
    void setTouchEnabled(bool enabled) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void showEffect();
    void _showFairy(bool animated);
    void _showFairyAction() { _showFairy(true); }
    void _showName(bool animated);
    void _showNameAction() { _showName(true); }
    void _showXiong();
    void _setCanTouch() { setTouchEnabled(true); }

    int m_placeId = 0;
    Point m_touchStart;
    bool m_pressed = false;
    bool m_canTouch = false;
};

/// One slot of the found-heart scroll, empty or holding a heart of the bag.
class FindHeartScrollItem : public Layer {
public:
    enum Kind { kUnset = 0, kEmpty = 1, kFilled = 2 };

    FindHeartScrollItem();

    /// A uid that the heart bag lacks leaves the slot empty.
    void setXinfaBagUniId(int uid);
    int getUid() const { return m_uid; }
    int getType() const { return m_kind; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    int m_uid = 0;
    Point m_touchStart;
    bool m_pressed = false;
    int m_kind = kUnset;
};

/// The eighty slots of the heart bag, three a row, filled in bag order; hunts fill its first empty slot.
class FindHeartScroll : public ScrollView {
public:
    static constexpr int kSlots = 80;
    static constexpr int kSlotsPerRow = 3;
    static constexpr Size kView{345, 428};
    static constexpr float kRow = 128;

    FindHeartScroll();

    void resetItems();
    void adaptToRightPos();
    void addItem(int uid);
    /// (0, 0) when every slot is filled.
    Point getFirstEmptyWorldPos() const;
    /// The slot filled last; the last slot when all are filled.
    FindHeartScrollItem* getLastXinfa() const;
    int filledCount() const;
    const std::vector<FindHeartScrollItem*>& items() const { return m_items; }
    void setBar(ScrollBar* bar) { m_bar = bar; }

private:
    std::vector<FindHeartScrollItem*> m_items;
    ScrollBar* m_bar = nullptr;
};

/// The chain of the five place names on the left of the hunting panel, lit up to the current place.
class GameFindHeartPanelProgress : public Node {
public:
    GameFindHeartPanelProgress();

    void setProgress(int progress);

private:
    std::array<Sprite*, 5> m_names{};
    std::array<Sprite*, 5> m_lines{};
};

/// Hides the hunting panel's heart board at any touch, and lets the touch go on.
class GameFindHeartPanelReplyer : public Layer {
public:
    GameFindHeartPanelReplyer();

    bool onTouchBegan(const Touch& touch) override;
};

} // namespace wuxia
