/*
 * Feeds the replies of a table to the handlers that the features register, and checks whether each
 * leaves the game locker held or hidden. One test compares the table with the handlers in both
 * directions; the other goes through it row by row. A row gets its scene first, then whatever its
 * reply must find waiting, then one hold, and then its bytes through the network's own dispatch.
 * The locker belongs to the game system and outlives a row, so the hold is set afresh before each
 * delivery.
 */
#include "tests/protocol/ReplyLockers.h"

#include "app/Features.h"
#include "data/contests/MeleeFightInfo.h"
#include "protocol/NetCmdBuf.h"
#include "shell/net/Network.h"
#include "shell/system/CGameLocker.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Wire.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace wuxia::test {
namespace {

using lockers::kRows;

/// The main ids whose every message has a row.
const std::set<int> kFamilies{1,   2,   3,   50,  201, 211, 221, 230, 231, 232, 233, 235, 236,
                              237, 238, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250,
                              251, 252, 254, 255, 256, 257, 258, 259, 260, 261, 262};

std::string nameOf(const ReplyLocker& row)
{
    return fmt::format("{}/{} {}", row.id.main, row.id.sub, row.handler);
}

std::string_view said(Locker locker)
{
    return locker == Locker::Hidden ? "hidden" : "kept";
}

/// Every feature's handlers in a bare scene without a link, each reply arriving on the real dispatch.
class ReplyLockers : public ShellFixture {
protected:
    ReplyLockers() { registerFeatures(); }

    /// Runs another scene in place of the one that runs.
    void enter(Scene scene)
    {
        // `at` throws for a scene that is missing here, so a row with a new `Scene` value needs
        // its pair added.
        static const std::map<Scene, sceneState> states{{Scene::City, sceneState::City},
                                                        {Scene::Campaign, sceneState::Campaign},
                                                        {Scene::Arena, sceneState::Arena},
                                                        {Scene::Tower, sceneState::Tower}};
        m_scene = driver.show(createScene(states.at(scene)));
    }

    static CGameLocker& locker()
    {
        for (const auto& child : GetGameSystemPtr()->getChildren())
            if (auto* found = dynamic_cast<CGameLocker*>(child.get()))
                return *found;
        throw std::logic_error("no locker");
    }

    /// Releases every hold, then takes one as a request would on a live link, which this fixture has not.
    static void holdOnce()
    {
        // A hold left over from an earlier row would outlast a handler that releases once, and the
        // reply would read as kept; so the loop goes on until none is left.
        while (GetGameSystemPtr()->isLocked())
            locker().HideGameLocker();
        locker().ShowGameLocker();
    }

    // Sets up what the reply must find waiting. It has to run before `holdOnce`, which wipes any
    // hold that the request or the window may take here.
    void prepare(const ReplyLocker& row)
    {
        if (row.waiting == Waiting::FightRecord)
            meleeFight().requestDetail(row.id.main == 245 ? eDetailType::ArenaReport : eDetailType::Melee, 9);
        else if (row.waiting == Waiting::TopPlayers) {
            m_board = std::make_unique<WindowBinding>(EWindowShowId::HeroList, m_scene->add(create<Layer>()));
            windows().show(EWindowShowId::HeroList);
        }
    }

    /// The locker after the reply, from one hold.
    Locker deliver(const ReplyLocker& row, std::string_view body)
    {
        prepare(row);
        holdOnce();
        const Body bytes = hex(body);
        if (row.sentInParts)
            sendInParts(bytes, [&](BodyView part) {
                network().OnReceiveData(row.id, part);
                return true;
            });
        else
            network().OnReceiveData(row.id, bytes);
        // The window's binding lasts from `prepare` until the reply is handled; dropped here, it
        // does not reach into the next row.
        m_board.reset();
        return GetGameSystemPtr()->isLocked() ? Locker::Kept : Locker::Hidden;
    }

    void expectPath(const ReplyLocker& row, std::string_view path, std::string_view body, Locker expected)
    {
        const Locker after = deliver(row, body);
        EXPECT_EQ(after, expected) << nameOf(row) << ": the locker is " << said(after) << " after " << path;
    }

private:
    WeakRef<Node> m_scene;
    std::unique_ptr<WindowBinding> m_board;
};

TEST_F(ReplyLockers, EveryMessageOfTheFamiliesHasItsRowAndEveryRowItsHandler)
{
    std::set<MessageId> rows;
    for (const ReplyLocker& row : kRows) {
        EXPECT_TRUE(kFamilies.contains(row.id.main)) << nameOf(row) << " is of no family here";
        EXPECT_TRUE(rows.insert(row.id).second) << nameOf(row) << " has two rows";
    }
    std::set<MessageId> handled;
    // Handlers of other main ids are passed over, so they need no row.
    for (const MessageId id : network().handledMessages())
        if (kFamilies.contains(id.main))
            handled.insert(id);
    for (const MessageId id : handled)
        EXPECT_TRUE(rows.contains(id)) << id.main << "/" << id.sub << " is handled without a row";
    for (const ReplyLocker& row : kRows)
        EXPECT_TRUE(handled.contains(row.id)) << nameOf(row) << " has no handler";
}

TEST_F(ReplyLockers, EachReplyLeavesTheLockerAsItsRowSays)
{
    // The handlers report what their bare scene lacks; only the locker is looked at here.
    for (const ReplyLocker& row : kRows) {
        enter(row.scene);
        // The scene is entered once for these three paths. Each gets a fresh hold, but a refusal
        // or a failing code meets whatever the success before it left in the scene.
        expectPath(row, "success", row.body, row.success);
        if (row.soft)
            expectPath(row, "its refusal", row.soft->body, row.soft->after);
        if (row.failing)
            expectPath(row, "a failing code", row.failBody, *row.failing);
        if (row.elsewhere) {
            // A row of the city is replayed in the campaign, and a row of another scene in the
            // city, so the scene differs from the row's own.
            enter(row.scene == Scene::City ? Scene::Campaign : Scene::City);
            expectPath(row, "success in another scene", row.body, *row.elsewhere);
        }
    }
    enter(Scene::City);
    log.clear();
}

} // namespace
} // namespace wuxia::test
