/*
 * Runs the ceremony as a chain in which each step starts the next: the constructor's short delay
 * leads to senderSkill, the end of that skill to flyStar, a fixed second to receiverSkill, and the
 * end of the second skill, after one more second, to flash. The constructor makes both figures,
 * and the steps share them through m_sender and m_receiver. The owner hands over m_gains after
 * construction, and enabled touch doubles as the sign that the chain is still running.
 */
#include "features/growth/passing/PassExpAnimationLayer.h"

#include "config/CharacterManager.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "engine/assets/Animation.h"
#include "features/growth/passing/PassExpParts.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/effects/FlyStar.h"
#include "widgets/HeroModelNode.h"

namespace wuxia {

using namespace act;
namespace {

constexpr std::string_view kBurst = "texiao/ui/tx_jianzaook_01/tx_jianzaook_01.ani";
constexpr std::string_view kFlash = "texiao/ui/tx_kezhanshuaxin/tx_kezhanshuaxin.ani";
constexpr Point kAboveFeet{0, 50};

} // namespace

PassExpAnimationLayer::PassExpAnimationLayer(int senderId, int receiverId)
    : m_senderId(senderId), m_receiverId(receiverId)
{
    setTouchPriority(priority::kPassExpAnimation);
    m_sender = drawHero(senderId, 190, 1);
    m_receiver = drawHero(receiverId, 530, 2);
    setTouchEnabled(true);
    // The delay also leaves the owner time to call setVecHeroAtrInfo, since m_gains is not read
    // before receiverSkill.
    run(sequence(delay(0.3f), call(this, [this] { senderSkill(); })));
}

HeroModelNode* PassExpAnimationLayer::drawHero(int heroId, float x, int tag)
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    // A hero that is not found is still drawn, with quality 1, an empty level text and rank 0.
    const int quality = hero ? hero->quality : 1;
    add(label(passExp::heroName(heroId), 20, ResourceData::GetColorByQua(quality)), {.at = fromTopLeft(x, 98)});
    add(label(text("dengji"), 20), {.at = fromTopLeft(x - 24, 123)});
    add(label(hero ? passExp::levelText(hero->level) : "", 20, ResourceData::GetColorByQua(5)),
        {.at = fromTopLeft(x + 3, 123), .anchor = kLeft});
    add(label(text("xuanjie"), 20), {.at = fromTopLeft(x - 24, 148)});
    add(passExp::rankPicture(hero ? hero->xuanRank : 0), {.at = fromTopLeft(x + 30, 148)});
    add(sprite("xiakecaoz_xiakedi_02.png"), {.at = fromTopLeft(x + 3, 368)});
    auto* figure = add(create<HeroModelNode>(), {.at = fromTopLeft(x + 3, 363), .z = 1, .tag = tag});
    figure->setHeroInfo(heroId, quality, true, false);
    figure->setIgnoreHeroClick(true);
    return figure;
}

void PassExpAnimationLayer::senderSkill()
{
    // The callback is set before the skill starts, because nothing else leads on to flyStar.
    m_sender->setSkillFinishCallback([this] { flyStar(); });
    m_sender->runSkillAction();
}

void PassExpAnimationLayer::flyStar()
{
    auto* star = add(create<FlyStar>(), {.z = 3});
    star->setParticlePostion(m_sender->getPosition() + kAboveFeet, m_receiver->getPosition() + kAboveFeet);
    star->runFightPowerUp(0);
    // The wait is a fixed second and does not ask the star whether it has arrived.
    run(sequence(delay(1), call(this, [this] { receiverSkill(); })));
}

void PassExpAnimationLayer::receiverSkill()
{
    m_receiver->setSkillFinishCallback([this] { run(sequence(delay(1), call(this, [this] { flash(); }))); });
    m_receiver->runSkillAction();
    add(playOnce(kBurst), {.at = m_receiver->getPosition(), .anchor = {0.5f, 0.143f}, .z = 0});
    if (CGameSystem* system = GetGameSystemPtr())
        HeroAtrNode::runHeroAtr(m_receiver->getPosition() + Point{0, 80}, system, m_gains);
}

void PassExpAnimationLayer::flash()
{
    for (const HeroModelNode* figure : {m_sender, m_receiver})
        add(playOnce(kFlash), {.at = figure->getPosition() + kAboveFeet, .z = 3});
    // Disabling touch makes isRunning false; the layer itself stays in place.
    run(sequence(delay(1.5f), call(this, [this] { setTouchEnabled(false); })));
}

} // namespace wuxia
