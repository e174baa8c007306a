/*
 * Turns the record of damaged files into a message and keeps one dialog in step with it. The
 * notice polls the record through its scheduled update, has damageReport word the untold files and
 * shows the result. m_shown links showing and confirming: update stores how many files the text
 * covered, and confirm hands that number back to the record. Confirming ends the game if a needed
 * file is missing.
 */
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

std::string damageReport(const std::vector<DamagedFiles::File>& files, bool needed)
{
    // Reinstalling brings back a resource; a file that the game saved has been mended already, and its damaged copy
    // stays where the player or the support can find it.
    std::string report;
    // Paths gather here so that the resources share one closing sentence after the saves, wherever
    // they stand in the list: a.png and b.png become "a.png、b.png".
    std::string resources;
    for (const DamagedFiles::File& file : files) {
        if (!file.saved) {
            resources += (resources.empty() ? "" : "、") + file.path;
            continue;
        }
        report += Strprintf(text(file.saved->partRead ? "cundangsunhuai" : "cundangsunhuai_kong"), file.path);
        report += file.saved->keptAs.empty() ? text("sunhuaiyuanjian_shibai")
                                             : Strprintf(text("sunhuaiyuanjian"), file.saved->keptAs);
    }
    if (!resources.empty())
        report += Strprintf(text(needed ? "wenjiansunhuai_buneng" : "wenjiansunhuai"), resources);
    return report;
}

DamageNotice::DamageNotice()
{
    scheduleUpdate();
}

void DamageNotice::update(float)
{
    const DamagedFiles* damaged = DamagedFiles::existing();
    const std::vector<DamagedFiles::File> untold = damaged ? damaged->untold() : std::vector<DamagedFiles::File>{};
    // An open dialog is left alone while the count stands still; when it goes from 2 to 3, the
    // text is rewritten with all three.
    if (untold.empty() || (m_dialog && untold.size() == m_shown))
        return;

    // damaged cannot be null here: without a record the list is empty, and the method has
    // returned.
    const bool needed = std::ranges::any_of(untold, &DamagedFiles::File::needed) || damaged->missesNeededFile();

    const bool fresh = !m_dialog;
    if (fresh) {
        // A loading may have let the dialog's atlases go since the scene began.
        loadAtlases({"gameSystem.plist", "scale9sprite.plist"});
        m_dialog = add(create<CGameMessageDlg>(true));
        m_dialog->SetItemVisible(true, false);
        m_dialog->setShrinkToFit(true);
    }
    m_dialog->RegisterCallBack([this] { confirm(); }, {});
    m_shown = untold.size();
    m_dialog->ShowGameMessageDlg(damageReport(untold, needed), fresh);
}

void DamageNotice::confirm()
{
    // The count must be handed over before it is reset.
    DamagedFiles::instance()->confirm(m_shown);
    m_shown = 0;
    if (DamagedFiles::instance()->missesNeededFile())
        utilZelo::Exit();
}

Subscription installDamageNotice()
{
    return observe(kSceneCreated, [](Scene* scene) {
        // A scene without a system layer gets no notice.
        if (CGameSystem* system = systemLayerOf(*scene))
            system->add(create<DamageNotice>(), {.z = CGameSystem::kDamageNoticeZ});
    });
}

} // namespace wuxia
