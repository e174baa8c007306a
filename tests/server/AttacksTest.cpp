#include "config/CampaignTables.h"
#include "config/HeroTables.h"
#include "config/XinfaTables.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "demo/server/state/Archive.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Guide.h"
#include "protocol/messages/Hearts.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Tower.h"
#include "protocol/messages/User.h"
#include "tests/server/BareClient.h"
#include "tests/server/ShippedWorld.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace wuxia::test {
namespace {

using namespace testing;

/// A crafted request that a player in some state sends, which the server must refuse without changing anything.
struct Attack {
    const char* what;
    /// Brings the player into the state that the attack needs, on the server's thread, and crafts the request.
    std::function<demo::Envelope(demo::Session&)> prepare;
    /// Whether the client has the refusal that it expects.
    std::function<bool(BareClient&)> refused;
};

template <msg::Message Reply>
std::function<bool(BareClient&)> refusedWith(int code)
{
    return [code](BareClient& client) {
        const auto reply = client.last<Reply>();
        return reply && reply->result == code;
    };
}

/// Dismisses a hero of the demo pack other than the first, and fills every place of the troop.
int dismissedIntoAFullTroop(demo::Session& session)
{
    const int first = session.limits().InitHero;
    int dismissed = 0;
    for (const int id : session.table<HeroConfig>().getVecAllHeroId()) {
        if (id == first)
            continue;
        demo::addHero(session, id);
        if (dismissed == 0) {
            dismissed = id;
            session.player.heroes.at(id).fired = true;
            session.player.firedHeroes.insert(id);
        }
    }
    session.player.user.heroLimit = static_cast<int>(session.player.heroes.size()) - 1;
    session.player.user.ingots = 1'000'000;
    return dismissed;
}

/// Has the first fight of the tower's first floor won, and the highest floor too close above it for a sweep.
msg::SweepTower sweepTooCloseToTheTop(demo::Session& session)
{
    session.player.buildings[demo::building::kTower] = {demo::building::kTower, 1};
    const int fight = session.table<TowerConfig>().GetTowerConfigData(1)->gates.at(0);
    msg::TowerProgress& tower = session.player.tower;
    tower.fightsWon = {fight};
    tower.fightsWonToday.clear();
    tower.highestFloor = 1 + kTowerSweepDistance;
    return {1, fight};
}

/// Rewrites the player's saved state, as a file of an older game might hold it.
void editSaved(demo::Session& session, const std::function<void(nlohmann::json&)>& edit)
{
    auto saved =
        nlohmann::json::parse(demo::Archive::save([&](demo::Archive archive) { demo::keep(archive, session.player); }));
    edit(saved);
    demo::Archive::load(saved.dump(), [&](demo::Archive archive) { demo::keep(archive, session.player); });
}

/// Another player, whose list of friends is full, has asked to be the player's friend.
msg::AcceptFriend askedByOneWithAFullList(demo::Session& session)
{
    demo::Session& other = session.realm().createAccount("master of many friends", "secret");
    const int otherId = other.player.id();
    editSaved(other, [&](nlohmann::json& saved) {
        auto friends = nlohmann::json::array();
        for (int id = 1; id <= session.limits().MaxFriend; ++id)
            friends.push_back(100'000 + id);
        saved["features"]["friends"]["friends"] = friends;
    });
    editSaved(session, [&](nlohmann::json& saved) {
        saved["features"]["friends"]["requests"][std::to_string(otherId)] = {
            {"playerId", otherId}, {"nickname", other.player.user.name}, {"time", 1}};
    });
    return {otherId};
}

/// Below the VIP and player levels that offer the one-key hunt, with its guide passed, and the hill built.
msg::AutoFindHearts oneKeyHuntNotOffered(demo::Session& session)
{
    session.player.buildings[demo::building::kHeartHill] = {demo::building::kHeartHill, 1};
    session.player.user.level = kOneKeyLevel - 1;
    session.player.user.vipLevel = kOneKeyVip - 1;
    session.player.user.copper = 1'000'000;
    session.player.passedGuides.insert(1029);
    return {};
}

/// The server as it ships, over the demo pack, with a newcomer who has the levels that open everything.
class Attacks : public ShippedWorld {
protected:
    Attacks()
    {
        EXPECT_TRUE(m_client.logIn("li"));
        EXPECT_EQ(m_client.ask<msg::CreateRoleReply>(msg::CreateRole{{true, 1, "新人"}})->result, msg::kSuccess);
    }

    /// The player's whole saved state.
    std::string saved()
    {
        std::string text;
        m_server.withPlayer("li", [&](demo::Session& session) {
            text = demo::Archive::save([&](demo::Archive archive) { demo::keep(archive, session.player); });
        });
        return text;
    }
};

TEST_F(Attacks, WhatTheRequestClaimsBeyondThePlayersOwnStateIsRefusedAndChangesNothing)
{
    const Attack attacks[] = {
        {"inviting a dismissed hero back into a full troop",
         [](demo::Session& session) -> demo::Envelope { return msg::InviteBackHero{dismissedIntoAFullTroop(session)}; },
         refusedWith<msg::InviteBackHeroReply>(demo::kNotAllowed)},
        {"paying a dismissed hero to rejoin a full troop",
         [](demo::Session& session) -> demo::Envelope { return msg::RejoinHero{dismissedIntoAFullTroop(session)}; },
         refusedWith<msg::RejoinHeroReply>(demo::kNotAllowed)},
        {"sweeping a tower fight on a floor too close below the highest",
         [](demo::Session& session) -> demo::Envelope { return sweepTooCloseToTheTop(session); },
         refusedWith<msg::SweepTowerReply>(demo::kNotAllowed)},
        {"accepting a friend whose list is full, which keeps the request for later",
         [](demo::Session& session) -> demo::Envelope { return askedByOneWithAFullList(session); },
         refusedWith<msg::AcceptFriendReply>(msg::kTheirFriendListFull)},
        {"a one-key heart hunt below the levels that offer it",
         [](demo::Session& session) -> demo::Envelope { return oneKeyHuntNotOffered(session); },
         refusedWith<msg::AutoFindHeartsReply>(demo::kNotAllowed)},
    };
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(attack.what);
        std::optional<demo::Envelope> request;
        m_server.withPlayer("li", [&](demo::Session& session) {
            session.player.user.level = 80;
            request = attack.prepare(session);
        });
        if (!m_client.connected()) {
            EXPECT_TRUE(m_client.logIn("li"));
        }
        // What the prepared state brings about by itself, such as the tasks of the new level, comes first.
        m_client.send(msg::StoryMark{});
        const std::string before = saved();
        m_client.forget();
        m_client.send(*request);
        EXPECT_TRUE(attack.refused(m_client));
        EXPECT_EQ(nlohmann::json::diff(nlohmann::json::parse(before), nlohmann::json::parse(saved())),
                  nlohmann::json::array())
            << "nothing changed";
    }
}

} // namespace
} // namespace wuxia::test
