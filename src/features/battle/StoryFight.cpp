/*
 * Reads a stored fight into user()'s two sides and the melee manager's replay, then builds a
 * FightScene to show it. The data is put in place before the screen is created and reset, and
 * FightLogic() starts the fight last, once the button and the bars are up.
 */
#include "features/battle/StoryFight.h"

#include "base/Check.h"
#include "base/Files.h"
#include "features/battle/Battlefield.h"
#include "features/battle/FightManager.h"
#include "features/battle/FightScene.h"
#include "features/battle/FightSceneLayer.h"
#include "features/story/PaperTextLayer.h"
#include "fight/FightLog.h"
#include "protocol/messages/Opponents.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr float kSecondsBeforeSkip = 10;

bool readSide(utilNet::MessageIn& in, UserFightInfo& side)
{
    // This integer is read only to move past it; the fight data follows.
    in.readInt32();
    return side.FillInfo(msg::read<msg::FightData>(in, msg::HeroHasQuality{UserFightInfo::heroHasQuality}));
}

/// The file is a melee fight's detail, as the server sends one.
bool loadFight()
{
    const std::optional<std::string> file = utilFile::getFileData("fightdata.ini");
    if (!check(file, "fightdata.ini is missing"))
        return false;

    const Body body(file->begin(), file->end());
    utilNet::MessageIn in(body);
    // The reads follow the order of the message, so even a value that is not used must be read.
    // The replay is replaced only if the record can be read.
    in.readInt64();
    in.readInt8();
    if (!readSide(in, user().ownSide) || !readSide(in, user().opponentSide))
        return false;
    in.readInt8();
    std::optional<FightReplay> replay = SetQunYingFightRecord(in, false, FightLog::instance());
    if (replay)
        QunYingFightManager::instance()->replay = std::move(*replay);
    return replay.has_value();
}

/// Half of what the screen has beyond that size.
Size marginsAround(Size size)
{
    // A screen of 1136 by 640 around a size of 960 by 640 gives {88, 0}. A screen smaller than the
    // size gives 0, not a negative margin.
    return {std::max(0.f, visibleSize().width - size.width) / 2, std::max(0.f, visibleSize().height - size.height) / 2};
}

} // namespace

StoryFight::StoryFight()
{
    user().fightType = FightType::Story;
    if (!loadFight())
        return;

    m_screen = add(create<FightScene>(), {.visible = true});
    m_screen->Reset();
    addSkipButton();
    addBlackBars();
    m_screen->field().FightLogic();
}

void StoryFight::addSkipButton()
{
    const Size margins = marginsAround(kBattleSize);
    const Point at{visibleSize().width - 42 - margins.width, visibleSize().height - 75 - margins.height};
    add(menu())
        ->add(button("t_anniu_055.png", [this] { skip(); }), {.at = at, .visible = false})
        ->run(act::sequence(act::delay(kSecondsBeforeSkip), act::show()));
}

void StoryFight::addBlackBars()
{
    const Size screen = visibleSize();
    const Size margins = marginsAround(kDesignSize);
    // Spare height puts the bars below and above, otherwise they stand at the sides. One corner
    // formula serves both cases, because a full-width bar gets x = 0 and a full-height bar gets y
    // = 0.
    const Size bar = margins.height > 0 ? Size{screen.width, margins.height} : Size{margins.width, screen.height};
    for (const Point corner : {Point{}, Point{screen.width - bar.width, screen.height - bar.height}})
        add(dimmer(255), {.at = corner})->setContentSize(bar);
}

void StoryFight::skip()
{
    // The button is added only after m_screen is set, so no null test is needed.
    m_screen->field().stopAllActions();
    m_screen->field().SetPauseFightLogic(false);
    PaperTextLayer::showLast();
}

} // namespace wuxia
