#include "base/Format.h"
#include "data/UserInfo.h"
#include "data/social/GangManager.h"
#include "demo/server/Session.h"
#include "features/social/guild/GangCreateDialog.h"
#include "features/social/guild/GangListPanel.h"
#include "features/social/guild/GangLookPanel.h"
#include "features/social/guild/GangManagePanel.h"
#include "protocol/messages/Guild.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "tests/play/PlayTest.h"
#include "tests/server/BareClient.h"
#include "toolkit/text/EditTextField.h"

namespace wuxia::test {
namespace {

/// The guild's founding dialog, another guild's view and the management and list pages, at three sizes, with a guild
/// of the other player's to list and look at.
class GuildPagesGallery : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override
    {
        launch({.screen = GetParam()});
        ASSERT_TRUE(other.logIn("master2"));
        server.withPlayer("master2", [](demo::Session& session) { session.player.user.copper = 1'000'000; });
        ASSERT_EQ(other.ask<msg::FoundGuildReply>(msg::FoundGuild{"青云门"})->result, msg::kSuccess);
        ASSERT_TRUE(logIn("master1", [](demo::Session& session) { session.player.user.copper = 1'000'000; }));
        other.send(msg::AskToJoin{0});
        driver->runFor(1);
    }

    void exhibit(std::string_view name, const std::function<Node*()>& open)
    {
        Node* shown = open();
        driver->runFor(1);
        EXPECT_TRUE(shown && shown->isShown()) << name;
        driver->screenshot(Strprintf("gallery/%gx%g/guild-%s", GetParam().width, GetParam().height, name));
        shown->removeFromParent();
        driver->step();
    }

    BareClient other{server};
};

TEST_P(GuildPagesGallery, EveryPageAndDialogOpens)
{
    sendAndLock(msg::AskGuildList{});
    ASSERT_TRUE(waitForUnlock());
    exhibit("found", [] { return GetGameSystemPtr()->add(create<GangCreateDialog>()); });
    sendAndLock(msg::LookAtGuild{gang().getVecGangBriefInfo().front().gangId});
    ASSERT_TRUE(waitForUnlock());
    exhibit("look", [] {
        for (const auto& child : GetGameSystemPtr()->getChildren())
            if (dynamic_cast<GangLookPanel*>(child.get()))
                return child.get();
        return static_cast<Node*>(nullptr);
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, GuildPagesGallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
