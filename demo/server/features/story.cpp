#include "config/CampaignTables.h"
#include "config/GuideTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Guide.h"

namespace wuxia::demo {
namespace {

constexpr int kBeforeTheBeginning = -1;

/// The client reports some guides twice, at their start and at their end; the gifts go out once.
void finishGuide(Session& session, const msg::FinishGuide& request)
{
    const NewStepConfigData* guide = session.table<NewStepConfig>().GetNewStepConfigData(request.guideId);
    if (!guide)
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

void serveStory(Handlers& handlers)
{
    handlers.newPlayer.add(beginStory);
    handlers.on<msg::FinishGuide>(finishGuide);
    handlers.on<msg::SetStoryProgress>(setProgress);
    handlers.on<msg::SetGateStoryProgress>(setGateProgress);
    handlers.on<msg::StoryMark>([](Session&, const msg::StoryMark&) {});
}

} // namespace wuxia::demo
