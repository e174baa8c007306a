#include "features/social/mail/MailScreens.h"

#include "base/Service.h"
#include "features/campaign/map/CFBUi.h"
#include "features/mainui/MainUiHooks.h"
#include "features/social/friends/FlowerBoards.h"
#include "features/social/mail/GameMailPanel.h"
#include "features/social/mail/MailDialogs.h"

namespace wuxia {
namespace {

/// Opens the boxes that the menu bar and the campaign map ask for, in whichever scene is running.
struct MailBoxes : Service<MailBoxes> {
    Subscription online = observe(kShowAwardDialog, [](int awardId) {
        if (awardId != 0)
            AwardDialog::create(awardId);
    });
    Subscription chapter = observe(kShowChapterAward, [](int id) { FBAwardDialog::create(id); });
};

} // namespace

void registerMailScreens()
{
    MailBoxes::instance();
    mainUiHooks().makeTempBagDialog = [] { return create<TempBagDialog>(); };
    registerPanel(&GameMailPanel::ShowMailPanel);
    // The world board first: the two share their record, by which the city opens the world board.
    registerPanel(&WorldFlowerBoard::ShowWorldFlowerBoard);
    registerPanel<FriendFlowerBoard>([](FriendFlowerBoard& board, int previous) {
        board.ShowFriendFlowerBoard(previous == static_cast<int>(FriendFlowerPrevLayer::FriendsWindow)
                                        ? FriendFlowerPrevLayer::FriendsWindow
                                        : FriendFlowerPrevLayer::WorldBoard);
    });
}

} // namespace wuxia
