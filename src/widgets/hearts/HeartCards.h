#pragma once

#include "toolkit/buttons/MenuItemScale.h"

namespace wuxia {

class ColorMultiLabel;

/// A card with a held heart's icon, name, attribute and wearer, placed by its bottom-left corner.
class HeartInfoNode : public Node {
public:
    explicit HeartInfoNode(bool withoutMarks = false) : m_withoutMarks(withoutMarks) {}

    /// The marks tell whether the hero could wear the heart in place of `replacedUid` (0 for none).
    void setHeartUniId(int uid, int replacedUid = 0, int heroId = 0);
    /// Writes the level and the attribute anew.
    void updateData();
    void showCircleEffect();

private:
    bool m_withoutMarks;
    int m_uid = 0;
    Label* m_level = nullptr;
    ColorMultiLabel* m_attribute = nullptr;
};

/// A held heart in a list from which the player picks.
class HeartChooseIcon : public ScaleMenuItem {
public:
    /// With a hero, the icon is marked when that hero could not wear it in place of `replacedUid`.
    explicit HeartChooseIcon(int uid, int heroId = 0, int replacedUid = 0);

    bool getIsChoose() const { return m_chosen; }
    void setChoose(bool chosen);
    int getHeartUniId() const { return m_uid; }
    int getHeartId() const { return m_heartId; }

    /// The choice's tick over the icon and the disc that dims it.
    static constexpr int kTickTag = 2;
    static constexpr int kShadeTag = 3;

private:
    int m_uid;
    int m_heartId = 0;
    bool m_chosen = false;
    Node* m_tick;
    Node* m_shade;
};

/// A board with a heart's name, level, experience and attribute, placed by its bottom-left corner.
class HeartInfoBoard : public Node {
public:
    HeartInfoBoard();

    void setXinfaBagUniID(int uid);
    void setHeartID(int heartId, int level, int exp);

private:
    Label* addField(Point at, Color color, std::string_view text = {});

    Label* m_name;
    Label* m_level;
    Label* m_exp;
    Label* m_attribute;
    Label* m_value;
};

} // namespace wuxia
