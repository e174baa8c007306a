#pragma once

#include "features/city/storage/StorageRules.h"
#include "shell/window/Panel.h"

namespace wuxia {

class CTimeSlider;
class Label;
class Menu;
class Sprite;

/// Raises the gathering techniques of the two hills. It lies in the scene's dialog layer, over the storage.
class CGameHilltecPanel : public Panel<CGameHilltecPanel> {
public:
    static constexpr PanelTraits kTraits{
        .window = EWindowShowId::HillTechnique, .touchPriority = priority::kHillTechniques, .takesScreenshot = false};

    static CGameHilltecPanel* getSingletonPtr(bool build = false);
    /// It has no resource record to load: open it by its window id.
    static void showPanelPerUiLoading() {}

    CGameHilltecPanel();

    void ShowHilltecPanel();
    void HideHilltecPanel();

    /// Asks for the next level, or tells the player what stands in its way.
    static void SendLevelUp(int kind);
    /// Buys off a running upgrade, without a question and without a look at the purse.
    static void SendCoolTime(int kind);

    void update(float dt) override;

private:
    struct Column {
        const Hill* hill = nullptr;
        Label* title = nullptr;
        Label* outputNow = nullptr;
        Label* outputNext = nullptr;
        Label* stoneCost = nullptr;
        Label* lumberCost = nullptr;
        Node* upgrade = nullptr;
        Node* buyOff = nullptr;
        CTimeSlider* timeBar = nullptr;
        Sprite* worker = nullptr;
    };

    void buildColumn(Column& column, float left, Menu* buttons);
    Label* addOutputRow(const Hill& hill, float left, float down, Color color);
    static void updateColumn(Column& column, const ResourceInfo& record);

    std::array<Column, kHills.size()> m_columns;
};

} // namespace wuxia
