/*
 * Compares the server clock with each place's next free time; place 1 also needs free draws left.
 */
#include "data/heroes/InnManager.h"

#include "data/GameData.h"

namespace wuxia {

bool InnManager::getIsPlace_1_free() const
{
    return m_normal.freeDraws > 0 && gameData().GetServerTime() >= m_normal.nextFreeTime;
}

bool InnManager::getIsPlace_2_free() const
{
    return gameData().GetServerTime() >= m_special.nextFreeTime;
}

} // namespace wuxia
