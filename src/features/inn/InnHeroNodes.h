#pragma once

#include "data/heroes/InnManager.h"
#include "engine/graph/Node.h"
#include "features/inn/InnRules.h"
#include "protocol/messages/Inn.h"

namespace wuxia {

class Label;
class Menu;
class MenuItemScale;
struct HeroGetConfigData;

/// One of the inn's two places: a person behind the counter, one draw and ten. It re-reads its place's record on
/// resetParams and shows the rest every frame.
class InnPlaceNode : public Node {
public:
    void resetParams();
    void update(float dt) override;

    void _menu_one();
    void _menu_ten();
    void _menu_person();
    /// Tells the panel to re-read both places.
    static void _updateInnPanel();

    bool hasFreeDraw() const { return m_look.freeDraw; }
    MenuItemScale* oneDrawButton() const { return m_oneDraw; }
    MenuItemScale* tenDrawButton() const { return m_tenDraw; }

protected:
    InnPlaceNode(msg::InnPlace place, int menuPriority);

    /// What a place shows of its record and the seconds left.
    virtual InnPlaceLook lookAt(std::int64_t rest) const = 0;
    virtual std::int64_t nextFreeTime() const = 0;
    virtual void readRecord() = 0;
    virtual void showLook(const InnPlaceLook& look) = 0;
    virtual void afterOneDraw() = 0;

    std::int64_t coins() const;
    const HeroGetConfigData& row() const { return *m_row; }
    Node* infoBox() const { return m_infoBox; }
    Menu* buttons() const { return m_menu; }
    MenuItemScale* oneDraw() const { return m_oneDraw; }
    Label* countdown() const { return m_countdown; }
    Node* countdownGroup() const { return m_countdownGroup; }
    Node* priceGroup() const { return m_priceGroup; }

private:
    void draw(int count);

    msg::InnPlace m_place;
    const HeroGetConfigData* m_row;
    Menu* m_menu;
    Node* m_infoBox;
    Node* m_countdownGroup;
    Label* m_countdown;
    Node* m_priceGroup;
    Label* m_onePrice;
    Label* m_tenPrice;
    Label* m_oneCaption;
    MenuItemScale* m_oneDraw;
    MenuItemScale* m_tenDraw;
    InnPlaceLook m_look;
};

/// The place that takes copper, with a stock of free draws that the server refills.
class InnNormalHeroNode : public InnPlaceNode {
public:
    explicit InnNormalHeroNode(int menuPriority);

private:
    InnPlaceLook lookAt(std::int64_t rest) const override;
    std::int64_t nextFreeTime() const override { return m_params.nextFreeTime; }
    void readRecord() override { m_params = inn().getPlace_1(); }
    void showLook(const InnPlaceLook& look) override;
    void afterOneDraw() override;

    NormalPlaceParams m_params;
    Label* m_freeCount;
    Label* m_noneLeft;
};

/// The place that takes ingots, with one free draw whenever its waiting time is over.
class InnSupperHeroNode : public InnPlaceNode {
public:
    explicit InnSupperHeroNode(int menuPriority);

private:
    InnPlaceLook lookAt(std::int64_t rest) const override;
    std::int64_t nextFreeTime() const override { return m_params.nextFreeTime; }
    void readRecord() override { m_params = inn().getPlace_2(); }
    void showLook(const InnPlaceLook& look) override;
    void afterOneDraw() override;

    SpecialPlaceParams m_params;
    Label* m_freeCount;
    Label* m_firstPaidDraw;
};

} // namespace wuxia
