#include "protocol/messages/Contests.h"

#include "config/ContestTables.h"
#include "config/PoemTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Lineups.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "demo/server/features/Arenas.h"
#include "protocol/messages/Arena.h"

#include <algorithm>
#include <charconv>

namespace wuxia::demo {

WUXIA_SAVED(msg::MeleeFighter, userId, name, sex, face)
WUXIA_SAVED(msg::MeleeResult, detailId, leftWon, left, right)

namespace {

constexpr int kMeleeRounds = 3;
constexpr int kPoemPoints = 5;
constexpr int kPoemQuestionsADay = 20;
constexpr int kSubstituteKinds = 3;

enum class MeleePhase { Ended, Registration, Running };

/// The melee of the day as its player has seen it. The server fights the rounds itself, against the computer fighters
/// that also hold the arena's lower places, and keeps each round's record for its replay.
struct MeleeRecord {
    static constexpr std::string_view kName = "melee";
    std::int64_t day = 0;
    bool registered = false;
    std::vector<msg::MeleeResult> results;
    /// The phase that the player was last told of.
    int phase = -1;
    /// The answers to requests for the rounds' records, ready to send, by detail id.
    std::map<std::int64_t, Body> details;
};
WUXIA_SAVED(MeleeRecord, day, registered, results, phase, details)

struct PoemRound {
    static constexpr std::string_view kName = "poemRound";
    /// The question that is asked and not yet answered; 0 for none.
    int questionId = 0;
};
WUXIA_SAVED(PoemRound, questionId)

int minuteOf(std::string_view text)
{
    int hour = 0, minute = 0;
    const auto colon = text.find(':');
    std::from_chars(text.data(), text.data() + std::min(colon, text.size()), hour);
    if (colon != std::string_view::npos)
        std::from_chars(text.data() + colon + 1, text.data() + text.size(), minute);
    return 60 * hour + minute;
}

const PlayerFightConfData* todaysMelee(const Session& session)
{
    const auto& rows = session.table<PlayerFightConf>().GetPlayerFightConfData();
    return rows.empty() ? nullptr : &rows.begin()->second;
}

MeleePhase phaseOf(const Session& session)
{
    const PlayerFightConfData* melee = todaysMelee(session);
    if (!melee)
        return MeleePhase::Ended;
    const int minute = secondOfDay(session.now()) / 60;
    if (minute >= minuteOf(melee->Regist_Time) && minute < minuteOf(melee->Start_Time))
        return MeleePhase::Registration;
    if (minute >= minuteOf(melee->Start_Time) && minute < minuteOf(melee->End_Time))
        return MeleePhase::Running;
    return MeleePhase::Ended;
}

/// Today's record, empty on a new day.
MeleeRecord& meleeOf(Session& session)
{
    MeleeRecord& melee = session.state<MeleeRecord>();
    if (const std::int64_t today = serverDay(session.now()); melee.day != today)
        melee = {.day = today, .phase = melee.phase};
    return melee;
}

void registerForMelee(Session& session, const msg::RegisterForMelee&)
{
    if (phaseOf(session) != MeleePhase::Registration || fieldedHeroes(session.player).empty())
        return session.refuse<msg::RegisterForMeleeReply>(kNotAllowed);
    meleeOf(session).registered = true;
    session.send(msg::RegisterForMeleeReply{});
}

Envelope newsOf(MeleePhase phase)
{
    switch (phase) {
    case MeleePhase::Registration: return msg::MeleeRegistrationOpened{};
    case MeleePhase::Running: return msg::MeleeStarted{};
    case MeleePhase::Ended: break;
    }
    return msg::MeleeEnded{};
}

/// Announces a new phase to a player who is playing.
void announcePhase(Session& session)
{
    MeleeRecord& melee = meleeOf(session);
    const MeleePhase phase = phaseOf(session);
    if (session.playing() && std::exchange(melee.phase, static_cast<int>(phase)) != static_cast<int>(phase))
        session.push(newsOf(phase));
}

/// A client's state starts from nothing at each login, so each link is told the phase.
void tellPhase(Session& session)
{
    const MeleePhase phase = phaseOf(session);
    meleeOf(session).phase = static_cast<int>(phase);
    session.send(newsOf(phase));
}

/// Another player who signed up, fields a hero, has not fought this round yet and has not met the player today: the
/// player meets such a one before any computer fighter.
Session* signedUpRival(Session& session, int round)
{
    const int me = session.player.id();
    const auto metMe = [me](const msg::MeleeResult& result) {
        return result.left.userId == me || result.right.userId == me;
    };
    for (Session* other : session.realm().players()) {
        const MeleeRecord& theirs = meleeOf(*other);
        if (other != &session && theirs.registered && static_cast<int>(theirs.results.size()) == round &&
            std::ranges::none_of(theirs.results, metMe) && !fieldedHeroes(other->player).empty())
            return other;
    }
    return nullptr;
}

/// A round is due every pause from the start, for as long as the contest runs. A round between two players is fought
/// once, and goes into both records. While the player's formation holds nobody, the rounds wait.
void fightDueRounds(Session& session)
{
    const PlayerFightConfData* row = todaysMelee(session);
    if (!row || phaseOf(session) == MeleePhase::Registration)
        return;
    const MeleeRecord& melee = meleeOf(session);
    const int sinceStart = secondOfDay(session.now()) - 60 * minuteOf(row->Start_Time);
    if (!melee.registered || sinceStart < 0 || fieldedHeroes(session.player).empty())
        return;
    const int due = std::min(kMeleeRounds, 1 + sinceStart / std::max(1, row->Pause_Time));
    const Player& me = session.player;
    while (static_cast<int>(melee.results.size()) < due) {
        const int round = static_cast<int>(melee.results.size());
        // Else each round meets a stronger computer fighter, from the weakest of the ladder up.
        Session* rivalPlayer = signedUpRival(session, round);
        const msg::ArenaSide own = arenaSideOf(session, me.id());
        const msg::ArenaSide rival =
            arenaSideOf(session, rivalPlayer ? rivalPlayer->player.id() : kArenaComputers - 2 * round);
        const ServerFight fight = fightArenaSides(session, own, rival);
        const msg::MeleeResult result{.detailId = serverDay(session.now()) * 100 + round + 1,
                                      .leftWon = fight.leftWon,
                                      .left = {me.id(), me.user.name, me.user.sex != 0, me.user.face},
                                      .right = {rival.userId, rival.name, rival.sex != 0, rival.face}};
        const Body detail = msg::encode(
            msg::MeleeFightDetail{.detailId = result.detailId, .record = {fight.record.begin(), fight.record.end()}});
        for (Session* fighter : {&session, rivalPlayer}) {
            if (!fighter)
                continue;
            session.realm().changed(*fighter);
            MeleeRecord& record = meleeOf(*fighter);
            record.details[result.detailId] = detail;
            record.results.push_back(result);
            fighter->push(msg::MeleeFightOver{.fight = result});
        }
    }
}

void sendMeleeInfo(Session& session, const msg::GetMeleeInfo&)
{
    fightDueRounds(session);
    const MeleeRecord& melee = meleeOf(session);
    msg::MeleeInfo info{
        .state = static_cast<int>(phaseOf(session)), .registered = melee.registered, .results = melee.results};
    // The player heads the board with the streak that ended the day, once the contest is over.
    if (info.state == static_cast<int>(MeleePhase::Ended) && !melee.results.empty()) {
        int streak = 0;
        for (const msg::MeleeResult& result : melee.results)
            streak = result.leftWon ? streak + 1 : 0;
        const Player& me = session.player;
        info.ranks.push_back({me.id(), me.user.name, me.user.sex != 0, me.user.face, 1, streak});
    }
    session.sendPushes();
    session.send(info);
}

/// The records are the day's, as the results are.
void sendMeleeDetail(Session& session, const msg::GetMeleeFightDetail& request)
{
    const MeleeRecord& melee = meleeOf(session);
    const auto stored = melee.details.find(request.detailId);
    if (stored == melee.details.end())
        return session.refuse<msg::MeleeFightDetail>(msg::kNoSuchFight);
    session.send(Envelope(msg::MeleeFightDetail::kId, stored->second, true));
}

/// A substitute is paid for when it is sent; calling it back returns nothing.
void useSubstitute(Session& session, const msg::UseSubstitute& request)
{
    if (request.kind < 0 || request.kind >= kSubstituteKinds)
        return session.refuse<msg::UseSubstituteReply>(kNotAllowed);
    bool& engaged = session.player.substitutes[static_cast<std::size_t>(request.kind)];
    if (request.use && !engaged) {
        const ReplaceBabyData* row =
            session.table<ReplaceBaby>().getReplaceBabyData(request.kind + 1, session.player.user.level);
        if (!row || !charge(session, PureNumType::Ingots, row->UseYuanBao))
            return session.refuse<msg::UseSubstituteReply>(kNotAllowed);
    }
    engaged = request.use;
    session.send(msg::UseSubstituteReply{.kind = request.kind, .engaged = engaged});
}

int poemCount(const Session& session)
{
    int count = 0;
    while (session.table<PoemConf>().GetPoemConfData(count + 1))
        ++count;
    return count;
}

void askQuestion(Session& session, const msg::AskPoemQuestion&)
{
    msg::PoemProgress& poem = session.player.poem;
    const int poems = poemCount(session);
    if (poem.questionsToday >= kPoemQuestionsADay || poems == 0)
        return session.refuse<msg::PoemQuestion>(kNotAllowed);
    ++poem.questionsToday;
    // The pavilion's guide, which the client reports as it begins, leads through the day's first question: that one
    // is a couplet of five characters a line.
    int question = session.random().randInt(1, poems);
    if (poem.questionsToday == 1 && poem.score == 0)
        while (question > 1 && session.table<PoemConf>().GetPoemConfData(question)->Type == 1)
            --question;
    session.state<PoemRound>().questionId = question;
    session.send(msg::PoemQuestion{.questionId = question});
}

/// The second line, which the player puts together.
/// The characters from `first` to the end of the couplet.
std::string charactersOf(const PoemConfData& poem, int first)
{
    std::string line;
    for (int place = first; place < poem.length(); ++place)
        line += poem.chars[static_cast<std::size_t>(place)].text;
    return line;
}

void answer(Session& session, const msg::AnswerPoem& request)
{
    const int asked = std::exchange(session.state<PoemRound>().questionId, 0);
    const PoemConfData* poem = session.table<PoemConf>().GetPoemConfData(request.questionId);
    if (asked == 0 || asked != request.questionId || !poem)
        return session.refuse<msg::AnswerPoemReply>(msg::kPoemRefused);

    msg::PoemProgress& progress = session.player.poem;
    // The client sends both lines as they stand; the second line alone is taken too.
    bool correct =
        request.answer == charactersOf(*poem, 0) || request.answer == charactersOf(*poem, poem->length() / 2);
    if (request.paid) {
        const PoemYuanBaoConfData* price =
            session.table<PoemYuanBaoConf>().GetPoemYuanBaoConfData(progress.paidAnswersToday + 1);
        if (!price || !charge(session, PureNumType::Ingots, price->YuanBao))
            return session.refuse<msg::AnswerPoemReply>(msg::kPoemRefused);
        ++progress.paidAnswersToday;
        correct = true;
    }
    if (correct)
        progress.score = static_cast<std::int8_t>(progress.score + kPoemPoints);
    countDailyTask(session, DailyTask::Poem);
    session.send(msg::AnswerPoemReply{
        .correct = correct, .paidAnswersToday = progress.paidAnswersToday, .ingots = session.player.user.ingots});
}

/// The ladder's next step, once the score reaches it; VIP players take its better reward.
void takeReward(Session& session, const msg::TakePoemReward&)
{
    msg::PoemProgress& poem = session.player.poem;
    const auto& steps = session.table<PoemRewardConf>().GetPoemRewardConfDatas();
    if (poem.rewardsTaken < 0 || poem.rewardsTaken >= static_cast<int>(steps.size()))
        return session.refuse<msg::TakePoemRewardReply>(kNotAllowed);
    const PoemRewardConfData& step = std::next(steps.begin(), poem.rewardsTaken)->second;
    if (poem.score < step.Score)
        return session.refuse<msg::TakePoemRewardReply>(kNotAllowed);
    const std::vector<SGoods> goods = goodsOf(session.player.user.vipLevel > 0 ? step.VIP_Reward : step.Normal_Reward);
    if (roomFor(session, goods) != msg::kSuccess)
        return session.refuse<msg::TakePoemRewardReply>(kBagFull);
    ++poem.rewardsTaken;
    session.send(msg::TakePoemRewardReply{.rewardsTaken = poem.rewardsTaken, .items = grant(session, goods).items});
}

} // namespace

void serveContests(Handlers& handlers)
{
    // The melee's entrance opens with the boss's.
    constexpr auto kMelee = &Levels::Boss;
    handlers.on<msg::RegisterForMelee>(Opens::atLevel<msg::RegisterForMeleeReply>(kMelee), registerForMelee);
    handlers.on<msg::GetMeleeInfo>(Opens::atLevel<msg::MeleeInfo>(kMelee), sendMeleeInfo);
    handlers.on<msg::GetMeleeFightDetail>(Opens::atLevel<msg::MeleeFightDetail>(kMelee), sendMeleeDetail);
    handlers.on<msg::UseSubstitute>(Opens::atLevel<msg::UseSubstituteReply>(kMelee), useSubstitute);
    constexpr int kPoems = building::kPoemPavilion;
    handlers.on<msg::AskPoemQuestion>(Opens::withBuilding<msg::PoemQuestion>(kPoems), askQuestion);
    handlers.on<msg::AnswerPoem>(Opens::withBuilding<msg::AnswerPoemReply>(kPoems), answer);
    handlers.on<msg::TakePoemReward>(Opens::withBuilding<msg::TakePoemRewardReply>(kPoems), takeReward);
    handlers.duringLoginStream.add(tellPhase);
    handlers.tick.add([](Session& session) {
        announcePhase(session);
        fightDueRounds(session);
    });
    handlers.newDay.add([](Session& session) {
        session.player.poem = {};
        session.state<PoemRound>() = {};
        session.push(msg::PoemDayStarted{});
    });
}

} // namespace wuxia::demo
