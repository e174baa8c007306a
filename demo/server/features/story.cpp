#include "config/CampaignTables.h"
#include "config/GuideTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"
#include "demo/server/features/Guides.h"
#include "protocol/messages/Guide.h"

#include <algorithm>

namespace wuxia::demo {
namespace {

constexpr int kBeforeTheBeginning = -1;

template <int CopyId>
bool cleared(const Session& session)
{
    const msg::CopyRecord* copy = find(session.player.copies, CopyId);
    return copy && copy->state == 1;
}

/// The guide that follows the fourth copy comes with its five gates won, past level 8.
bool fourthCopyWon(const Session& session)
{
    const msg::CopyRecord* copy = find(session.player.copies, 4);
    return copy && copy->gatesCleared >= 5 && session.player.user.level > 8;
}

bool merchantCame(const Session& session)
{
    return levelOpens<&NewOpenLevelConfigData::Shop>(session);
}

/// What makes a guide due for a player, as the client decides it, as far as the server knows the player: the guide
/// that must have been passed, and the level, the building or the copy that opens what it teaches. What the server
/// does not know, such as what the heroes wear or the stamina the player had then, it takes on the client's word; so
/// it does a guide that no rule brings, which another guide or a screen starts. A guide with several rows is due when
/// any of them holds.
struct Due {
    int guideId;
    int after = 0;
    bool (*holds)(const Session&) = nullptr;
};

// clang-format off
constexpr Due kDue[] = {
    {1004, 0,    built<4>},
    {1017, 1004},
    {1005, 0,    levelOpens<&Levels::Equip>},
    {1006, 0,    levelOpens<&Levels::Equip>},
    {1007, 0,    built<building::kHeartHill>},
    {1019, 1031, levelOpens<&Levels::Synthe>},
    {1008, 0,    built<building::kArena>},
    {1009, 0,    merchantCame},
    {1010, 0,    levelOpens<&Levels::Unity>},
    {1012, 0,    built<building::kTower>},
    {1013, 0,    levelOpens<&Levels::Aptitude>},
    {1014, 0,    built<5>},
    {1015, 0,    built<7>},
    {1016, 0,    levelOpens<&Levels::Exercise>},
    {1020, 1029},
    {1021, 0,    built<building::kPoemPavilion>},
    {1024, 1033, cleared<2>},
    {1025, 1032},
    {1022, 1004},
    {1026, 0,    cleared<3>},
    {1034, 1026},
    {1031, 0,    fourthCopyWon},
    {1023, 1022},
    {1029, 0,    cleared<6>},
    {1033, 1006},
    {1035, 1019},
    {1032, 1024},
    // A tap on the third copy passes the letter's guide, and the map shows that copy once the second can be played.
    {1032, 0,    cleared<1>},
};
// clang-format on

bool couldBeDue(const Session& session, int guideId)
{
    const auto holds = [&](const Due& due) {
        return due.guideId == guideId && (due.after == 0 || session.player.passedGuides.contains(due.after)) &&
               (!due.holds || due.holds(session));
    };
    return std::ranges::none_of(kDue, [&](const Due& due) { return due.guideId == guideId; }) ||
           std::ranges::any_of(kDue, holds);
}

/// The client reports some guides twice, at their start and at their end; the gifts go out once. A guide that could
/// not have come due is a request that no screen sends.
void finishGuide(Session& session, const msg::FinishGuide& request)
{
    const NewStepConfigData* guide = session.table<NewStepConfig>().GetNewStepConfigData(request.guideId);
    if (!guide || (!session.player.passedGuides.contains(request.guideId) && !couldBeDue(session, request.guideId)))
        return session.refuse<msg::FinishGuideReply>(kNotAllowed);
    if (!session.player.passedGuides.insert(request.guideId).second)
        return session.refuse<msg::FinishGuideReply>(msg::FinishGuideReply::kFinishedBefore);

    const msg::GoodsList gifts = grant(session, goodsOf(guide->goods));
    const msg::CharacterInfo& user = session.player.user;
    session.send(msg::FinishGuideReply{.copper = user.copper,
                                       .ingots = user.ingots,
                                       .lumber = user.lumber,
                                       .stone = user.stone,
                                       .stamina = user.stamina,
                                       .items = gifts.items});
}

void setProgress(Session& session, const msg::SetStoryProgress& request)
{
    session.player.user.copyStory = {request.copyId, request.stage};
    session.send(msg::SetStoryProgressReply{});
}

void setGateProgress(Session& session, const msg::SetGateStoryProgress& request)
{
    session.player.user.gateStory = {request.copyId, request.gateNumber, request.stage};
    session.send(msg::SetGateStoryProgressReply{});
}

/// A veteran has heard all that comes before the end of the last copy that they have begun.
void beginStory(Session& session)
{
    Player& player = session.player;
    int copy = 0;
    for (const int id : std::views::keys(player.copies))
        if (const auto* row = session.table<CopyConfig>().find(id); row && row->CopyType == kNormalCopy)
            copy = id;
    player.user.copyStory =
        player.veteran ? msg::CopyStoryProgress{copy, 1} : msg::CopyStoryProgress{kBeforeTheBeginning};
    player.user.gateStory = {copy};
}

} // namespace

bool guideMayRun(const Session& session, int guideId)
{
    return !session.player.passedGuides.contains(guideId) && couldBeDue(session, guideId);
}

void serveStory(Handlers& handlers)
{
    handlers.newPlayer.add(beginStory);
    const Opens story = Opens::fromStart("the story and the guide");
    handlers.on<msg::FinishGuide>(story, finishGuide);
    handlers.on<msg::SetStoryProgress>(story, setProgress);
    handlers.on<msg::SetGateStoryProgress>(story, setGateProgress);
    handlers.on<msg::StoryMark>(story, [](Session&, const msg::StoryMark&) {});
}

} // namespace wuxia::demo
