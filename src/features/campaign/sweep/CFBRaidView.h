#pragma once

#include "toolkit/views/CTableViewLayer.h"

namespace wuxia {

/// The list from which the player picks how often to sweep.
class CFBRaidView : public CTableViewLayer {
public:
    explicit CFBRaidView(int touchPriority);

    /// Offers 1 to `limit` rounds, with the last selected.
    void setLimit(int limit);
    void SetSelectRaidNum(int rounds);
    int selectedRounds() const { return m_selected; }

private:
    int m_selected = 0;
};

} // namespace wuxia
