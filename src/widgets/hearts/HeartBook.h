#pragma once

#include "data/heroes/XinfaManager.h"
#include "engine/graph/Node.h"

#include <string>

namespace wuxia {

class HeartBook;

/// The screen on which hearts are dragged about. A book looks for it among its ancestors.
class HeartShelf {
public:
    /// Where worn hearts, and those of the bag, can be touched; in world space.
    virtual Rect getTableViewRect() const = 0;
    virtual Rect getScrollViewRect() const = 0;
    /// May be null.
    virtual HeartBook* getCurrentHeartBook() const = 0;
    virtual void setCurrentHeartBook(HeartBook* book) = 0;
    virtual void dragHeartBook(int uid, Point world) = 0;
    virtual void setDragingEquipPos(int slot) = 0;

protected:
    ~HeartShelf() = default;
};

/// A held heart in a slot, centred on its position. A touch on it starts a drag on its shelf, and is never claimed.
class HeartBook : public Node {
public:
    /// The attribute and its value at a level, "blood+120"; with `growth`, its gain per level.
    static std::string getAddxxxString(int heartId, int level, bool withoutPlus = false, bool growth = false);
    /// The gain between two levels, "(+60)".
    static std::string getLevelUpAddxxxString(int heartId, int fromLevel, int toLevel);

    HeartBook();

    const XinfaBagItem& getXinfaBagItem() const { return m_heart; }
    void setXinfaBagItem(const XinfaBagItem& heart, bool equipped);
    bool getIsEquip() const { return m_equipped; }
    /// In world space.
    Rect getRect() const { return {getWorldPosition() - getContentSize().center(), getContentSize()}; }

    void showHighLight();
    void hideHighLight();
    /// A locked heart's chain comes and goes with its icon.
    void setIconVisible() { showIcon(true); }
    void setIconInvisible() { showIcon(false); }
    void showChain() { setChainVisible(true); }
    void hideChain() { setChainVisible(false); }

    bool onTouchBegan(const Touch& touch) override;

private:
    void addStripe(float y);
    void addBagDetails();
    void showIcon(bool visible);
    void setChainVisible(bool visible);

    XinfaBagItem m_heart;
    bool m_equipped = false;
    Node* m_icon = nullptr;
    Node* m_chain = nullptr;
    WeakRef<Node> m_highlight;
};

} // namespace wuxia
