#pragma once

#include "base/DamagedFiles.h"
#include "base/Subscription.h"
#include "engine/Ref.h"
#include "engine/graph/Node.h"

namespace wuxia {

class CGameMessageDlg;

/// What the player is told of these files: of each saved one what was kept and where its damaged copy lies, then
/// which resources want reinstalling or updating.
std::string damageReport(const std::vector<DamagedFiles::File>& files, bool needed);

/// Tells the player which files are damaged, as damageReport() words it. Where the game cannot be played without one
/// of them, confirming ends it.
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
