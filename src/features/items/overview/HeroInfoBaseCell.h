#pragma once

#include "toolkit/views/CTableViewCell.h"

#include <vector>

namespace wuxia {

class HeroModelNode;
class Label;
class Menu;
class MenuItem;
class PartyLabel;
class ProgressTimer;
class Sprite;
struct HeroInfo;

/// A page of a hero table of the overview window: one hero with its figure, name, role, level, experience, fight
/// number and sect badge. In the dismissed-heroes mode it reads the dismissed heroes and shows no figure.
class HeroInfoBaseCell : public CTableViewCell {
public:
    void setIsFiredHeros(bool fired) { m_isFiredHeros = fired; }
    int heroId() const { return m_heroId; }

    void onCreateViewCell(int index) override;
    void onUpdateViewCell(int index) override;
    void setHeroModelPriority(int priority);

protected:
    /// The middle of the page, and its top-left corner.
    Point middle() const;
    Point corner() const;
    std::vector<HeroInfo*> heroesOfMode() const;
    /// Whether a node of the cell lies in the part of the table that shows.
    bool isInTableView(const Node* node) const;
    PartyLabel* partyBadge() const { return m_party; }

private:
    void _showMetaInfo();

    bool m_isFiredHeros = false;
    int m_heroId = 0;
    Label* m_name = nullptr;
    Sprite* m_role = nullptr;
    Node* m_nameRow = nullptr;
    Label* m_level = nullptr;
    ProgressTimer* m_expBar = nullptr;
    Label* m_exp = nullptr;
    HeroModelNode* m_model = nullptr;
    MenuItem* m_metaButton = nullptr;
    Menu* m_metaMenu = nullptr;
    Label* m_fightNum = nullptr;
    PartyLabel* m_party = nullptr;
};

} // namespace wuxia
