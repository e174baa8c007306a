#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace wuxia {

/// A pair of doors in place of the black curtain. It swallows every touch, calls back and removes itself.
class CutDoor2 : public Layer {
public:
    CutDoor2();

    void showCloseDoorEffect(std::function<void()> onClosed);
    void showOpenDoorEffect(std::function<void()> onOpen);

private:
    struct Wing {
        /// -1 for the left door, 1 for the right one.
        float side;
        Node* door;
        Node* ornament;
        /// Runs along the seam: up from the left door, down from the right one.
        Node* line;
    };

    Wing buildWing(float side);
    /// Black bars where the screen is taller than the doors.
    void addBars(const Action& action);
    void finishAfter(float seconds, std::function<void()> callback);

    std::array<Wing, 2> m_wings;
};

} // namespace wuxia
