/*
 * Builds the frame of a heart's place with a lock and an opening level that start hidden, and
 * shows or hides the two together.
 */
#include "widgets/hearts/HeartPositionSprite.h"

#include "config/ConfigTables.h"
#include "config/XinfaTables.h"
#include "toolkit/Layout.h"

namespace wuxia {

HeartPositionSprite::HeartPositionSprite(bool isEquipSlot)
    : Sprite("icon_heart/xinfa_dikuang_002.png"), m_isEquipSlot(isEquipSlot),
      m_lock(add(sprite("xinfa_suodingkuang_001.png"),
                 {.at = {getWidth() / 2 + 2, 40}, .z = 1, .tag = 1, .visible = false})),
      m_opensAt(
          add(label("", 15, kPlainText), {.at = centerOf(this) + Point{2, -42}, .z = 2, .tag = 2, .visible = false}))
{}

void HeartPositionSprite::setLocked(bool locked, int slotNumber)
{
    // getIslocked() reads this visibility, so the picture itself is the slot's locked state.
    m_lock->setVisible(locked);
    m_opensAt->setVisible(locked);
    // Unlocking needs no slot number, so the default of 0 is not looked up.
    if (locked)
        m_opensAt->setText(
            Strprintf("lv%d%s", XinFaOpenCount::instance()->getMinOpenLevel(slotNumber), text("kaifang")));
}

} // namespace wuxia
