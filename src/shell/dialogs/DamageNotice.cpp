#include "shell/dialogs/DamageNotice.h"

#include "base/DamagedFiles.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/resources/utilZelo.h"

#include <algorithm>

namespace wuxia {

DamageNotice::DamageNotice()
{
    scheduleUpdate();
}

void DamageNotice::update(float)
{
    const DamagedFiles* damaged = DamagedFiles::existing();
    const std::vector<DamagedFiles::File> untold = damaged ? damaged->untold() : std::vector<DamagedFiles::File>{};
    if (untold.empty() || (m_dialog && untold.size() == m_shown))
        return;

    std::string names;
    for (const DamagedFiles::File& file : untold)
        names += (names.empty() ? "" : "、") + file.path;
    const bool needed = std::ranges::any_of(untold, &DamagedFiles::File::needed) || damaged->missesNeededFile();

    const bool fresh = !m_dialog;
    if (fresh) {
        // A loading may have let the dialog's atlases go since the scene began.
        loadAtlases({"gameSystem.plist", "scale9sprite.plist"});
        m_dialog = add(create<CGameMessageDlg>(true));
        m_dialog->SetItemVisible(true, false);
    }
    m_dialog->RegisterCallBack([this] { confirm(); }, {});
    m_shown = untold.size();
    m_dialog->ShowGameMessageDlg(Strprintf(text(needed ? "wenjiansunhuai_buneng" : "wenjiansunhuai"), names), fresh);
}

void DamageNotice::confirm()
{
    DamagedFiles::instance()->confirm(m_shown);
    m_shown = 0;
    if (DamagedFiles::instance()->missesNeededFile())
        utilZelo::Exit();
}

Subscription installDamageNotice()
{
    return observe(kSceneCreated, [](Scene* scene) {
        if (CGameSystem* system = systemLayerOf(*scene))
            system->add(create<DamageNotice>(), {.z = CGameSystem::kDamageNoticeZ});
    });
}

} // namespace wuxia
