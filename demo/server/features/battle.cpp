#include "demo/server/CampaignRules.h"
#include "demo/server/Handlers.h"
#include "demo/server/Lineups.h"
#include "demo/server/Rules.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Gates.h"

namespace wuxia::demo {
namespace {

/// The gate that has been paid for and not yet reported on.
struct OpenAttack {
    static constexpr std::string_view kName = "openAttack";
    int copyId = 0;
    int gateNumber = 0;
};
WUXIA_SAVED(OpenAttack, copyId, gateNumber)

void attack(Session& session, const msg::AttackGate& request)
{
    const Player& player = session.player;
    const GateConfigData* gate = attackableGate(session, request.copyId, request.gateIndex);
    const bool anyHero = std::ranges::any_of(request.lineup.positions, [](int heroId) { return heroId != 0; });
    if (!gate || !anyHero || !storeLineup(session, request.lineup, true) ||
        !charge(session, PureNumType::Stamina, gate->staminaCost))
        return session.refuse<msg::AttackGateReply>(kNotAllowed);
    session.state<OpenAttack>() = {request.copyId, request.gateIndex};

    msg::AttackGateReply reply{.stamina = player.user.stamina};
    for (const int heroId : request.lineup.positions)
        if (const msg::HeroRecord* hero = find(player.heroes, heroId))
            reply.heroes.push_back({heroId, hero->spiritId, hero->spiritCount});
    for (const auto& [id, spirit] : player.spirits)
        reply.stocks.push_back({id, spirit.stock});
    session.send(reply);
}

/// Each fallen hero costs a star, but for the last. None when the report names a hero who did not fight, or one twice.
std::optional<int> starsFor(const msg::GateVictory& victory, const std::vector<int>& fighters)
{
    std::set<int> named;
    int fallen = 0;
    for (const msg::GateHeroOutcome& outcome : victory.heroes) {
        if (std::ranges::find(fighters, outcome.heroId) == fighters.end() || !named.insert(outcome.heroId).second)
            return std::nullopt;
        fallen += outcome.dead ? 1 : 0;
    }
    return std::max(1, 3 - fallen);
}

/// Takes the client's word for the outcome, as long as it is the outcome of the attack that it made, by the heroes
/// whom it put on the field.
void judge(Session& session, const msg::GateFightResult& report)
{
    const OpenAttack open = std::exchange(session.state<OpenAttack>(), {});
    if (open.copyId == 0 || open.copyId != report.copyId || open.gateNumber != report.gateIndex)
        return session.refuse<msg::GateVerdict>(msg::kFightDisputed);
    if (!report.won)
        return session.send(msg::GateVerdict{.won = false});
    // Nobody wins with nobody on the field, as a formation emptied since the attack would have it.
    const std::vector<int> fighters = fieldedHeroes(session.player);
    const std::optional<int> stars = starsFor(report.victory, fighters);
    if (!stars || fighters.empty())
        return session.refuse<msg::GateVerdict>(msg::kFightDisputed);

    for (const msg::GateHeroOutcome& outcome : report.victory.heroes)
        if (msg::HeroRecord* hero = find(session.player.heroes, outcome.heroId))
            hero->spiritCount = outcome.dead ? 0 : std::clamp(outcome.spirits, 0, hero->spiritCount);
    const msg::GateWin win = winGate(session, open.copyId, open.gateNumber, *stars);
    // The result panel shows the new prestige and level as soon as it has the verdict.
    session.sendPushes();
    session.send(msg::GateVerdict{.won = true, .win = win});
}

} // namespace

void serveBattle(Handlers& handlers)
{
    const Opens campaign = Opens::fromStart("the campaign's gates");
    handlers.on<msg::AttackGate>(campaign, attack);
    handlers.on<msg::GateFightResult>(campaign, judge);
}

} // namespace wuxia::demo
