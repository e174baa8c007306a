#pragma once

#include "toolkit/views/CTableViewLayer.h"

namespace wuxia {

class CGameMetaPanel;
class CMetaBottleEx;
class Label;

/// One kind of spirit: its bottle, level and cool-down, or in grey the level that opens it.
class CMetaStoreCell : public CTableViewCell {
public:
    explicit CMetaStoreCell(CGameMetaPanel& panel);

    int kind() const { return m_kind; }
    bool isOwned() const;
    CMetaBottleEx* bottle() const { return m_bottle; }

    void updateMetaCount(bool animated);
    void updateMetaLv();
    void updateMetaSlider();

    void onUpdateViewCell(int index) override;
    void onSelectViewCell() override;

private:
    CGameMetaPanel& m_panel;
    int m_kind = 0;
    Label* m_name;
    CMetaBottleEx* m_bottle;
    Node* m_hourglass;
};

/// The row of all kinds. A drag that begins on a bottle carries the bottle in place of scrolling.
class CMetaStoreView : public CTableViewLayer {
public:
    CMetaStoreView(CGameMetaPanel& panel, int count, int touchPriority);

    void scrollViewDidScroll(ScrollCore& view) override;

protected:
    CTableViewControl* createTable(Size viewSize) override;

private:
    CGameMetaPanel& m_panel;
};

} // namespace wuxia
