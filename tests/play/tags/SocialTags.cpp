/*
 * Lists the chat, friends and guild screens, each with an opener and the tagged nodes expected
 * inside it. The data managers are filled with made-up players and a made-up guild before a window
 * opens, so that its lists have something to show. The made-up people keep their ids throughout:
 * 90001 is the guild's vice leader, the helper at the stove and the friend, and 90002 is the elite
 * member and the recommended player.
 */
#include "data/UserInfo.h"
#include "data/social/GangManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/social/chat/GameChatPrompt.h"
#include "features/social/friends/FriendChatPanel.h"
#include "features/social/friends/GameFriendPanel.h"
#include "features/social/friends/RecommendFriendDialog.h"
#include "features/social/guild/GameGangPanel.h"
#include "features/social/guild/GangCreateDialog.h"
#include "features/social/guild/GangListPanel.h"
#include "features/social/guild/GangLookPanel.h"
#include "features/social/guild/GangManagePanel.h"
#include "features/social/guild/GangPlayPanel.h"
#include "features/social/guild/MyGangPanel.h"
#include "shell/scene/Scenes.h"
#include "shell/window/Panels.h"
#include "tests/play/ScreenTags.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia::test {
namespace {

/// The player leads a guild of three, with a vice leader and an elite member.
GangInfo sampleGuild()
{
    // Built anew on each call, because the leader's entry is copied from the current user(). Using
    // the player's own id is what makes the player the leader in the guild window; the other two
    // members are fixed.
    GangInfo guild{.gangId = 7, .name = "青云", .level = 3, .exp = 1200, .rank = 2};
    guild.members.push_back({user().userId, user().name, GangOccupation::Leader, user().level, 900});
    guild.members.push_back({90001, "侠客1", GangOccupation::ViceLeader, 21, 700});
    guild.members.push_back({90002, "侠客2", GangOccupation::Elite, 22, 600});
    return guild;
}

// Fills the guild manager first and opens the window last, so the window finds its data in place
// when it is built. Gives null if the city cannot be entered, before any guild data is touched.
Node* guildWindow(ScreenTags& test)
{
    if (!test.enter(sceneState::City))
        return nullptr;
    // Clears what an earlier entry may have left in the manager. It has to come first, or it would
    // wipe the values set below.
    gang().reset();
    gang().setMyGangInfo(true, sampleGuild());
    // This flag and the two after it mark the guild's data as already asked for or received, so
    // the sample stands in for an answer from the server.
    gang().setIsAskedMyGangInfo(true);
    gang().setIsReceivedGangPlayInfo(true);
    gang().setIsAskedGangPlayerInfo(true);
    // A member fans at the stove's first place.
    gang().setBlastInfo(0, {.playerId = 90001, .head = 1, .nickname = "侠客1"});
    // Opened directly, since the city has already been entered above; the other windows of this
    // table go through the window helper.
    openWindow(EWindowShowId::Guild);
    test.driver->runFor(1);
    return GameGangPanel::getSingletonPtr();
}

/// With one friend on the list.
Node* friendsWindow(ScreenTags& test)
{
    // Loaded before the window opens. The FriendItem rows of the table depend on it: with an empty
    // list there would be no item to look into.
    friends().loadFriendInfo({.playerId = 90001, .nickname = "侠客1", .level = 20, .fightNum = 1000});
    // The window helper returns an opener, which is called at once with the same test.
    return window<GameFriendPanel>(EWindowShowId::Friends)(test);
}

/// Over the friends window, whose pictures it shares.
std::function<Node*(ScreenTags&)> overFriends(Node* (*make)())
{
    // Uses the plain window opener and not friendsWindow, so it adds no friend to the list itself.
    // The friends window has to be open underneath for as long as the made node needs its
    // pictures.
    return over(window<GameFriendPanel>(EWindowShowId::Friends), make);
}

// Longer paths are read from the outside in: {1001, 2, 1}, 2 goes from the guild window to my
// guild, to its member control, to that control's menu, and ends at the promote button. The same
// small tags come back under other parents, so 2 is the member control under 1001 but the thumb
// under 1004. When a tag changes, look at the paths that pass through it as well as at the row
// that ends in it.
const TagTable kSocialTags{
    "social",
    {
        {"the chat ticker",
         [](ScreenTags& test) -> Node* {
             // The ticker belongs to the city's own interface, so no window is opened; entering
             // the scene is enough.
             return test.enter(sceneState::City) ? static_cast<Node*>(GameChatPrompt::getSingletonPtr()) : nullptr;
         },
         {
             {"the chat button's menu", {}, 3, is<Menu>},
             {"the strip's background", {is<GameChatPrompt_2>}, 1},
         }},
        {"the friends window",
         friendsWindow,
         {
             {"the sliding node", {}, 1},
             {"the private chat", {}, 2, is<FriendChatPanel>},
             {"the requests' count", {is<RequestMsgPrompt>, is<MenuItem>}, 1, is<Label>},
             {"a friend's background", {is<FriendItem>}, 1},
             {"a friend's choice", {is<FriendItem>}, 2},
             {"a friend's level", {is<FriendItem>}, 3, is<Label>},
             {"a friend's portrait", {is<FriendItem>}, 4, is<Sprite>},
             {"a friend's VIP level", {is<FriendItem>}, 5},
             {"a friend's name", {is<FriendItem>}, 6, is<Label>},
             {"a friend's fight number", {is<FriendItem>}, 7, is<Label>},
             {"a friend's new message", {is<FriendItem>}, 8, is<Sprite>},
         }},
        {"the recommendations",
         overFriends([]() -> Node* { return create<RecommendFriendDialog>(); }),
         {
             {"the frame", {}, 1},
             {"the menu", {1}, 2, is<Menu>},
         }},
        {"a recommended player",
         overFriends([]() -> Node* { return create<RecommendFriendItem>(RecommendFriendInfo{.playerId = 90002}); }),
         {
             {"the background", {}, 1},
         }},
        {"the guild window",
         guildWindow,
         {
             {"the menu", {}, 1, is<Menu>},
             {"the first tab", {1}, 1, is<MenuItem>},
             {"the fourth tab", {1}, 4, is<MenuItem>},
             {"my guild", {}, 1001, is<MyGangPanel>},
             {"the stove", {}, 1002, is<GangPlayPanel>},
             {"the pickings left", {1002}, 1, is<Label>},
             {"the stove's log", {1002}, 2, is<ScrollView>},
             {"the pill store", {1002}, 3, is<ScrollView>},
             {"the stove's level", {1002}, 4, is<Label>},
             {"a fanning place's time", {1002, is<BlastPositionNode>}, 1, is<Label>},
             {"the guild list", {}, 1003, is<GangListPanel>},
             {"the management", {}, 1004, is<GangManagePanel>},
             {"my guild's members", {1001}, 1, is<ScrollView>},
             {"my guild's member control", {1001}, 2},
             {"the member control's menu", {1001, 2}, 1, is<Menu>},
             {"the promote button", {1001, 2, 1}, 2, is<MenuItem>},
             {"the demote button", {1001, 2, 1}, 3, is<MenuItem>},
             {"the befriend button", {1001, 2, 1}, 4, is<MenuItem>},
             {"the expel button", {1001, 2, 1}, 5, is<MenuItem>},
             {"my guild's thumb", {1001}, 3},
             {"the guild's name", {1001}, 4, is<Label>},
             {"the guild's rank", {1001}, 5, is<Label>},
             {"the guild's level", {1001}, 6, is<Label>},
             {"the guild's experience", {1001}, 7, is<Label>},
             {"the head count", {1001}, 8, is<Label>},
             {"the player's job", {1001}, 9, is<Label>},
             {"the player's rank", {1001}, 10, is<Label>},
             {"the player's contribution", {1001}, 11, is<Label>},
             {"the sign-in copper", {1001}, 12, is<Label>},
             {"the leaders", {1001}, 13},
             {"the pickings left", {1002}, 1, is<Label>},
             {"the stove's log", {1002}, 2, is<ScrollView>},
             {"the stove's store", {1002}, 3, is<ScrollView>},
             {"the stove's level", {1002}, 4, is<Label>},
             {"the list's thumb", {1003}, 1},
             {"the list's guilds", {1003}, 2, is<ScrollView>},
             {"the requests", {1004}, 1, is<ScrollView>},
             {"the requests' thumb", {1004}, 2},
         }},
        {"the guild's creation",
         made([] { return create<GangCreateDialog>(); }),
         {
             {"the tick", {}, 1, is<Sprite>},
             {"the cross", {}, 2, is<Sprite>},
         }},
        {"another guild's view",
         made([] {
             // Stored before the panel is created, so the panel can find it while it builds
             // itself. The sample guild serves here as a stranger's guild, although its leader is
             // the player.
             gang().setLookGangInfo(sampleGuild());
             return create<GangLookPanel>();
         }),
         {
             {"the thumb", {}, 1},
             {"the members", {}, 2, is<ScrollView>},
             {"the guild's name", {}, 3, is<Label>},
             {"the guild's rank", {}, 4, is<Label>},
             {"the guild's level", {}, 5, is<Label>},
             {"the guild's experience", {}, 6, is<Label>},
             {"the head count", {}, 7, is<Label>},
             {"the leaders", {}, 8},
         }},
    }};

} // namespace
} // namespace wuxia::test
