#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace wuxia {

class Label;
class Menu;

/// The screen that shows the bar. It settles the touch priority, the bar's height and whether stamina is shown.
enum class GameTopInfoType {
    City = 1,
    FindHeart,
    InnMode3,
    InnMode4,
    InnMode5,
    InnMode6,
    InnMode8,
    Shop,
    User,
    CampaignMap,
    GateSelection,
    Tower,
    TowerGate,
    TreasureBox,
    Formation,
};

enum class EM_GAMETOPINFO { Ingots, Copper, Stamina };

/// The strip with the player's ingots, copper and stamina, each a button that offers more. It follows the player's
/// record by itself. Add it at the origin of the screen.
class CGameTopInfo : public Layer {
public:
    explicit CGameTopInfo(GameTopInfoType type);

    /// With `animate`, a changed number pulses.
    void SetTopInfo(EM_GAMETOPINFO slot, std::int64_t value, bool animate);
    void SetIngotScore(std::int64_t value) { SetTopInfo(EM_GAMETOPINFO::Ingots, value, true); }
    void SetCopperScore(std::int64_t value) { SetTopInfo(EM_GAMETOPINFO::Copper, value, true); }
    void SetThewScore(std::int64_t value) { SetTopInfo(EM_GAMETOPINFO::Stamina, value, true); }

    void UpdateTopInfo();
    /// An effect that rolls a number switches the following off meanwhile.
    void SetUpdateTopInfo(bool follows) { m_follows = follows; }
    void RollTopInfoNumber(EM_GAMETOPINFO slot, std::int64_t target, float seconds);
    /// Floats "+amount" off the slot.
    void FadeOutNumber(EM_GAMETOPINFO slot, std::int64_t amount);

    void update(float) override { UpdateTopInfo(); }

private:
    struct Number {
        Label* label = nullptr;
        std::int64_t shown = 0;
    };

    void buildSlot(EM_GAMETOPINFO slot, Menu* buttons, float top, bool visible);
    void showPlayerAmounts(bool animate);
    Number* findNumber(EM_GAMETOPINFO slot);
    static void RollNumberFinish(Node* roller) { roller->removeFromParent(); }
    static void menu_InfoPlusItem(EM_GAMETOPINFO slot);

    std::array<Number, 3> m_numbers;
    bool m_follows = true;
};

/// Offers stamina for ingots, in any scene.
void BuyThew();

} // namespace wuxia
