#pragma once

#include "shell/Singleton.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// The rewards of one arena rank, laid out from its origin to the right.
class PvpRewardNode : public Node {
public:
    explicit PvpRewardNode(int rank);
};

/// How the ranking works, and what each rank earns: the player's rank and best rank, and ranks 1 to 10.
class PvpHelpLayer : public Dialog, public Singleton<PvpHelpLayer> {
public:
    /// On the game system layer.
    static void show();

    PvpHelpLayer();

    void _menu_exit();
};

} // namespace wuxia
