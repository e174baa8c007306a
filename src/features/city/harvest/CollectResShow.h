#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"

namespace wuxia {

class DigitLabel;

/// A signed amount in the digits that rise from buildings.
DigitLabel* gainLabel(int amount);

/// Floats the wood and stone of the last ten seconds over the storage. Its origin belongs at the centre of the
/// storage's layer.
class CollectResShow : public Layer, public Singleton<CollectResShow> {
public:
    CollectResShow();

    /// For ResourceInfo::kLumber or kStone. Stone waits until the wood has gone.
    void showAddResEffect(int kind);

private:
    struct Gain {
        Node* node = nullptr;
        DigitLabel* number = nullptr;
    };

    Gain addGain(std::string_view icon);

    Gain m_lumber;
    Gain m_stone;
};

} // namespace wuxia
