/*
 * Turns a server answer that carries a recorded fight into what the battle reads: the two sides in
 * user(), and the replay on the manager that serves the fight type. Everything comes from one
 * stream in a fixed order, so each read relies on those before it. The detail id and the fight
 * type are set last, so a result other than Started leaves both as they were, though the sides may
 * already have been overwritten.
 */
#include "features/arena/FightDetail.h"

#include "base/Check.h"
#include "features/battle/FightManager.h"
#include "fight/FightLog.h"
#include "fight/record/FightReplay.h"
#include "protocol/MessageIn.h"
#include "protocol/messages/Arena.h"

namespace wuxia {

bool takeFightSide(const msg::ArenaSide& from, UserFightInfo& side)
{
    side.userId = from.userId;
    side.name = from.name;
    side.level = from.level;
    side.sex = from.sex;
    side.face = from.face;
    return side.FillInfo(from.fight);
}

DetailStart readRecordedFight(const SFightDetailData& detail, FightType type)
{
    utilNet::MessageIn in(detail);
    in.readInt16();
    // The melee's result board looks its streak and reward up by it.
    const std::int64_t detailId = in.readInt64();
    const int count = in.readInt8();
    check(count == 2, "showFightDetail: %d participants", count);

    bool swapped = false;
    int firstCount = 0, secondCount = 0;
    for (int k = 0; k < count && k < 2; ++k) {
        const auto side = msg::read<msg::ArenaSide>(in, msg::HeroHasQuality{UserFightInfo::heroHasQuality});
        const bool own = side.userId == user().userId;
        // The first participant alone decides the swap. For user 5 and participants 7 then 5,
        // swapped is true: 7 fills the opponent's side and 5 the player's own.
        if (k == 0)
            swapped = !own;
        UserFightInfo& into = own ? user().ownSide : user().opponentSide;
        if (in.overrun() || !takeFightSide(side, into))
            return DetailStart::Broken;
        (k == 0 ? firstCount : secondCount) = into.GetCharacterCount();
    }
    in.readInt8();

    if (firstCount == 0 || secondCount == 0) {
        if (secondCount == 0 && firstCount != 0)
            return DetailStart::SecondHasNobody;
        if (firstCount == 0 && secondCount != 0)
            return DetailStart::FirstHasNobody;
        // With both sides empty, the result names the player's own: second when swapped, first
        // otherwise.
        return swapped ? DetailStart::SecondHasNobody : DetailStart::FirstHasNobody;
    }
    std::optional<FightReplay> replay = SetQunYingFightRecord(in, swapped, FightLog::instance());
    if (!check(replay.has_value(), "showFightDetail: the record cannot be read"))
        return DetailStart::Broken;
    ReplayFightManager* manager = type == FightType::ArenaReplay
                                      ? static_cast<ReplayFightManager*>(PvpVideoFightManger::instance())
                                      : QunYingFightManager::instance();
    manager->replay = std::move(*replay);
    user().fightDetailId = detailId;
    user().fightType = type;
    return DetailStart::Started;
}

const char* noCharacterText(DetailStart start)
{
    return start == DetailStart::SecondHasNobody ? "qunYingNoCharacter1" : "qunYingNoCharacter2";
}

} // namespace wuxia
