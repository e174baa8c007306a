#pragma once

#include "features/items/overview/HeroInfoBaseCell.h"
#include "features/items/overview/OverviewPanel.h"
#include "shell/Singleton.h"

namespace wuxia {

/// A dismissed hero's head; a tap shows the hero's details.
class HeroHeadClickLayer : public Layer {
public:
    HeroHeadClickLayer();

    void setHeroId(int heroId);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Sprite* m_head;
    int m_heroId = 0;
    bool m_isTap = false;
};

/// A page of a dismissed hero, with its head and the button that invites it back.
class InviteBackOverviewCell : public HeroInfoBaseCell {
public:
    InviteBackOverviewCell() { setIsFiredHeros(true); }

    void onCreateViewCell(int index) override;
    void onUpdateViewCell(int index) override;

private:
    void _inviteBack();

    MenuItem* m_button = nullptr;
    HeroHeadClickLayer* m_head = nullptr;
};

/// The dismissed heroes side by side; it never shows fewer than three frames.
class InviteBackOverviewTable : public CTableViewLayer {
public:
    static constexpr Size kView{922, 487};
    static constexpr Size kCell{365, 487};
    static constexpr int kLeastFrames = 3;

    InviteBackOverviewTable();

    void update(float dt) override;

private:
    void keepFrames();
};

/// The overview page that brings dismissed heroes back into the team.
class InviteBackOverview : public OverviewBaseLayer, public Singleton<InviteBackOverview> {
public:
    InviteBackOverview();

    void runStarEffect();
    Point getTempEffectStartPos() const { return m_starStart; }
    void setTempEffectStartPos(Point point) { m_starStart = point; }

    void showPanel() override;
    void hidePanel() override;
    void update(float dt) override;

private:
    Point m_starStart;
    InviteBackOverviewTable* m_list;
};

} // namespace wuxia
