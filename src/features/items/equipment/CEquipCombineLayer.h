#pragma once

#include "engine/Notification.h"
#include "engine/ui/MenuItem.h"
#include "shell/Singleton.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

struct CombinedEquip;

/// A trace from the combine popup leads away: the bag and the hero screen that stood below it close.
inline constexpr Notification<> kHidePackForTrace{"CGamePackPanel::hidePackPanel"};
inline constexpr Notification<> kHideHeroForTrace{"GameHeroPanel::HideHeroPanel"};

/// One place of a recipe: the goods, what the bag holds of what it needs, and where a tap leads to find more.
class CEquipCombineItem : public MenuItem {
public:
    /// A recipe id below 1 leads nowhere.
    CEquipCombineItem(int goodsId, int have, int need, int recipeId);

    void activate() override;
    void callbackTraceItem();
    /// Above 0 a campaign copy, below 0 the trial tower, 0 nowhere.
    int traceTarget() const { return m_target; }

private:
    int m_target = 0;
};

/// Combines a piece, a scroll and up to three more materials into a better piece, over whatever screen opened it.
/// The hero screen and the bag open it by its window id with the piece's unique id.
class CEquipCombineLayer : public ModalLayer, public Singleton<CEquipCombineLayer> {
public:
    /// Null, after telling the player, while the player's level has not reached the feature.
    static CEquipCombineLayer* create(int uid);

    explicit CEquipCombineLayer(int uid);

    void UpdateCombineLayer(int uid);
    bool CheckCombine(int uid, bool tellPlayer) const;
    void SendCombineMsg(int uid) const;
    void menu_CombineItem();
    void menu_Combine_Certain();
    void menu_CloseItem();
    void ShowCombineSuccess(const CombinedEquip& combined);
    void RemovePanel();

    int uid() const { return m_uid; }

private:
    Node* m_frame;
    Node* m_content;
    int m_uid = 0;
    WindowBinding m_window;
};

} // namespace wuxia
