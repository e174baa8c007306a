#include "features/city/map/BuildObject.h"

#include "config/CityTables.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

namespace wuxia {
namespace {

constexpr int kHopAction = 1;
constexpr int kSignAction = 2;
/// The grey that a building waiting for a tap fades to and back.
constexpr Color kSignFade{150, 150, 150};

} // namespace

BuildObject::BuildObject(const BuildConfigData& row, PhysicsWorld* world)
    : BuildSceneObject(row.BuildID, world), m_row(row), m_picture(add(sprite(), {.tag = 0}))
{
    setBuildTexture("gameScene_building/" + row.BuildPic);
    ShowName();
}

void BuildObject::setBuildTexture(const Picture& picture)
{
    m_picture->setPicture(picture);
    setContentSize(picture.size());
    m_picture->setPosition(centerOf(this));
}

void BuildObject::ShowName()
{
    // A building without a place of its own for the plate, such as the main hall, carries it on its middle.
    addNamePlate(m_row.BuildIcon, centerOf(this) + m_row.namePosition, {.name = 7, .padlock = 8, .redDot = 9});
}

void BuildObject::setSelect(bool selected)
{
    if (selected && m_picture->isRunningAction(kHopAction))
        return;
    const Point home = centerOf(this);
    // A new hop also drops the glow of the last one, which would otherwise pulse twice over, out of step.
    m_picture->stopAction(kHopAction);
    m_picture->stopAction(kSignAction);
    m_picture->setColor(kWhite);
    m_picture->setScale(1);
    m_picture->setPosition(home);
    if (selected)
        m_picture->run(
            act::sequence(act::spawn(act::scaleTo(0.1f, 1.02f, 1.06f), act::moveTo(0.1f, home + Point{0, 16})),
                          act::spawn(act::scaleTo(0.05f, 1), act::moveTo(0.05f, home)),
                          act::call([this] { setSelectSign(); })),
            kHopAction);
}

void BuildObject::setSelectSign()
{
    m_picture->run(act::forever(act::sequence(act::tintTo(1, kSignFade), act::tintTo(1, kWhite))), kSignAction);
}

void BuildObject::ShowLevelUpEffect()
{
    if (!m_builders)
        m_builders = add(playLooped("texiao/ui/tx_jianzao_01/tx_jianzao_01.ani"), {.anchor = {0.5, 0.055}, .tag = 1});
    m_builders->setPosition(centerOf(this) + m_row.levelPos + Point{0, 18});
}

void BuildObject::ShowLevelUpFinEffect()
{
    if (m_builders)
        std::exchange(m_builders, nullptr)->removeFromParent();
    add(playOnce("texiao/ui/tx_jianzaook_01/tx_jianzaook_01.ani"),
        {.at = centerOf(this) + m_row.BuildFinAniPos, .anchor = {0.5, 0.143}});
}

} // namespace wuxia
