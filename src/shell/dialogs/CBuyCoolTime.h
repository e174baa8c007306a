#pragma once

#include "shell/dialogs/GameCommonDialog.h"

namespace wuxia {

enum class BuyCoolType { Spirit = 100, Method, Hill, Arena };

/// Offers to end a cool-down for ingots. Its price follows the time left, and it goes when that is over.
class CBuyCoolTime : public GameCommonDialog {
public:
    /// On the system layer. The id is the spirit's, the method's or the resource building's.
    static void show(BuyCoolType kind, int id);

    CBuyCoolTime(BuyCoolType kind, int id);

    void update(float dt) override;

private:
    void purchase();

    BuyCoolType m_kind;
    int m_id;
    int m_cost = 0;
};

} // namespace wuxia
