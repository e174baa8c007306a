#pragma once

#include "base/Goods.h"
#include "engine/graph/Node.h"

namespace wuxia {

class CColorLabel;
class Label;
class Sprite;
struct EquipConfigData;

/// A popup that describes an item or, for goods id 0, a currency. It hangs below and to the right of its origin.
class CItemTipEx : public Node {
public:
    CItemTipEx();

    /// `level` is a piece of equipment's. False, and a failed check, when a table lacks the row.
    bool setItemTip(int goodsId, int level, PureNumType kind);
    /// Opens from the point towards where the screen has room.
    void showItemTip(int goodsId, int level, Point point, PureNumType kind);
    void hideItemTip() { setVisible(false); }

private:
    enum class AttributeMode { Flat, Rate };

    void describe(std::string_view name, int quality, std::string_view description);
    bool describeEquipment(int goodsId, int level);
    bool showProfession(const EquipConfigData& equipment);
    /// Adds a row unless the value is 0.
    void CheckAttribute(int value, AttributeMode mode, std::string_view textKey, int& rows);
    Point GetAtrPos(int row) const;
    void setFrameHeight(float height);

    Node* m_frame;
    Label* m_name;
    Label* m_kind;
    CColorLabel* m_description;
    Node* m_attributes;
    Sprite* m_profession;
};

} // namespace wuxia
