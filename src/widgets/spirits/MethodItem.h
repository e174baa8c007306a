#pragma once

#include "toolkit/buttons/MenuItemScale.h"

namespace wuxia {

class Menu;

/// A little figure that says that spirits are short. On a MethodItem, a tap on it tops up the whole formation.
class MetaTipNode : public Node {
public:
    MetaTipNode();

    void show();
    void hide();
    void setTouch(int priority);
    /// False when nobody lacks any spirits, and nothing was sent.
    bool FillHeroMeta();

private:
    void menu_TipItem();
    void menu_FillMeta_Certain() { FillHeroMeta(); }
    void setShown(bool shown);

    Menu* m_menu;
    MenuItem* m_tapArea;
    Sprite* m_ground;
    Sprite* m_figure;
    Label* m_message;
    bool m_shown = false;
};

/// The button that leads to the formation screen. It wears the red point while the formation has room for another
/// hero, and the tip while a full one lacks spirits.
class MethodItem : public MenuItemScale {
public:
    explicit MethodItem(Callback callback);

    void SetIsShowMetaTip(bool on);
    void UpdateMethodItem();
    void ShowFillMetaEffect();

    void update(float dt) override;

protected:
    void onEnter() override;

private:
    MetaTipNode* m_tip;
    bool m_showsTip = true;
};

} // namespace wuxia
