#pragma once

#include "base/DamagedFiles.h"
#include "engine/Node.h"
#include "engine/Ref.h"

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

} // namespace wuxia
