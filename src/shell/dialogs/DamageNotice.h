#pragma once

#include "base/Subscription.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace wuxia {

class CGameMessageDlg;

/// Tells the player which resource files are damaged and that the game wants reinstalling or updating. Where the
/// game cannot be played without one of them, confirming ends it.
class DamageNotice : public Node {
public:
    DamageNotice();

    void update(float dt) override;

private:
    void confirm();

    WeakRef<CGameMessageDlg> m_dialog;
    std::size_t m_shown = 0;
};

/// Puts a DamageNotice on the system layer of every scene made from now on, while the handle lives.
Subscription installDamageNotice();

} // namespace wuxia
