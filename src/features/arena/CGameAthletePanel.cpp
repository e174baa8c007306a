#include "features/arena/CGameAthletePanel.h"

#include "base/Log.h"
#include "base/Text.h"
#include "data/contests/PvpHeroManager.h"
#include "features/arena/ArenaMessages.h"
#include "features/arena/FightDetail.h"
#include "features/battle/PerFightLoading.h"
#include "protocol/messages/Arena.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"

namespace wuxia {

void CGameAthletePanel::PvpDetail(int userId)
{
    if (userId == 0)
        return;
    if (const std::vector<pvpHeroInfo>* heroes = pvpHeroes().GetHeroInfo(userId)) {
        if (heroes->empty())
            return showMessage("duifangmeiyouxike");
        return notify(kShowOtherPlayersHeroes, {userId});
    }
    sendAndLock(msg::GetArenaPlayerHeroes{userId});
}

void CGameAthletePanel::goOnShowDetail(std::int64_t detailId)
{
    writeLog(LogLevel::Normal, "goOnShowDetail");
    if (const SFightDetailData* detail = meleeFight().getFightDetailById(detailId))
        return showFightDetail(*detail);
    showMessage("huoquzhanbaoxinxicuowu");
    notify(kShowPvpMainPanel);
}

void CGameAthletePanel::showFightDetail(const SFightDetailData& detail)
{
    const DetailStart start = readRecordedFight(detail, FightType::ArenaReplay);
    if (start == DetailStart::Started)
        return PerFightLoading::start();
    if (start != DetailStart::Broken) {
        CGameMessageDlg* dialog = CGameMessageDlg::create(true, {});
        dialog->SetItemVisible(true, false);
        dialog->ShowGameMessageDlg("%cffea00" + text(noCharacterText(start)), true);
    }
    // No battle hides the board, so it takes up its clock and touches again.
    notify(kShowPvpMainPanel);
}

} // namespace wuxia
