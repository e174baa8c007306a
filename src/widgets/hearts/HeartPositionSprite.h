#pragma once

#include "engine/nodes/Sprite.h"

namespace wuxia {

class Label;

/// A place for a heart, on a hero or in the bag.
class HeartPositionSprite : public Sprite {
public:
    explicit HeartPositionSprite(bool isEquipSlot);

    bool isEquipSlot() const { return m_isEquipSlot; }
    bool getIslocked() const { return m_lock->isVisible(); }
    /// A locked slot says at which hero level the slot of that number, from 1, opens.
    void setLocked(bool locked, int slotNumber = 0);

    int getHeartID() const { return m_heartId; }
    void setHeartID(int heartId) { m_heartId = heartId; }
    void setEmpty() { m_heartId = 0; }
    int getPos() const { return m_pos; }
    void setPos(int pos) { m_pos = pos; }

private:
    bool m_isEquipSlot;
    int m_heartId = 0;
    int m_pos = 0;
    Node* m_lock;
    Label* m_opensAt;
};

} // namespace wuxia
