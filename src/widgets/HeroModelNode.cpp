/*
 * Shows a hero or a monster as layered, looping sprites and plays its skill on request or at a
 * tap. setHeroInfo() or setMonsterInfo() has to come first, since it stores the id that the skill,
 * the spirit bottle and the tap handling rely on. A skill hides the standing figure and plays once
 * on a copy placed in another node; when it ends, the figure returns and the owner is called. A
 * touch is claimed on the body, dropped once it drags, and acted on at release.
 */
#include "widgets/HeroModelNode.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "data/ResourceData.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "engine/action/Animate.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/resources/utilZelo.h"
#include "toolkit/views/CTableViewLayer.h"
#include "widgets/spirits/CMetaBottleEx.h"
#include "widgets/spirits/SpiritRules.h"

namespace wuxia {
namespace {

constexpr Point kBottleHome{70, 10};
constexpr float kTapSlack = 5;
constexpr int kMonsterSkillZ = 9;

struct CarriedSpirits {
    int kind = 0;
    int count = 0;
    int xuanRank = 0;
};

// Works on the player's own and on other players' hero records alike. A missing record gives kind
// 0, which hides the bottle.
CarriedSpirits spiritsOf(const auto* hero)
{
    if (!check(hero, "get heroInfo fail"))
        return {};
    return {hero->metaId, hero->metaCount, hero->xuanRank};
}

CarriedSpirits spiritsOfViewed(int heroId)
{
    const HeroViewing& viewing = *HeroViewing::instance();
    switch (viewing.m_heroPanelType) {
    case HeroViewing::Type::Own: return spiritsOf(heroes().GetHeroByID(heroId));
    case HeroViewing::Type::OtherPlayer: return spiritsOf(pvpHeroes().GetHeroInfo(viewing.m_pvpUserId, heroId));
    case HeroViewing::Type::NotRecruited: break;
    }
    return {};
}

// Leaves a running loop alone unless told to restart, so refreshing the same hero does not make
// its animation jump back to the first frame.
void keepLooping(Sprite* sprite, std::string_view animationFile, bool restart)
{
    if (sprite->runningActionCount() > 0 && !restart)
        return;
    sprite->stopAllActions();
    // The first frame is set at once, so that the sprite does not go on showing the previous
    // picture or none.
    sprite->setPicture(utilZelo::getAnimationSpriteFrameByIndex(animationFile, 0));
    sprite->run(act::forever(act::animate(animationFile)));
}

} // namespace

HeroModelNode::HeroModelNode()
    : m_backdrop(add(sprite(), {.at = {0, 110}, .z = 3, .tag = 1})), m_figure(add(sprite(), {.z = 4, .tag = 0})),
      m_aura(add(sprite(), {.at = {-5, 59}, .z = 5, .tag = 2, .scale = 0.8f})),
      m_bottle(add(create<CMetaBottleEx>(), {.at = kBottleHome, .z = 6, .tag = 3, .visible = false}))
{
    setAnchor(kBottomLeft);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void HeroModelNode::setHeroInfo(int heroId, int quality, bool showSpirit, bool restart)
{
    // An id without a model changes nothing, and the node keeps what it showed before.
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(heroId);
    if (!model)
        return;
    // The figure goes first because it stores the id by which showSpiritBottle() finds the hero.
    showFigure(heroId, *model, restart);
    showQuality(quality, restart);
    if (showSpirit)
        showSpiritBottle();
}

void HeroModelNode::setMonsterInfo(int monsterId, bool restart)
{
    const MonsterConfigData* monster = MonsterConfig::instance()->GetMonsterConfigData(monsterId);
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByMonsterId(monsterId);
    if (!monster || !model)
        return;
    m_figure->setFlipX(true);
    showFigure(monsterId, *model, restart);
    // The name label is made once and reused. As a child of the aura it also takes on the aura's
    // scale of 0.8.
    if (!m_monsterName)
        m_monsterName = m_aura->add(label("", 22), {.at = {0, -120}});
    m_monsterName->setText(monster->name);
    m_monsterName->setColor(ResourceData::GetColorByQua(monster->quality));
}

void HeroModelNode::setHeroVisible(bool visible)
{
    m_figure->setVisible(visible);
}

void HeroModelNode::showFigure(int id, const CharacterData& model, bool restart)
{
    // The exchange stores the new id and yields the old one for the comparison. It stands before
    // the `||` so that the id is stored even when `restart` is set.
    keepLooping(m_figure, model.standFile, std::exchange(m_id, id) != id || restart);
    // The model's ratio sets the height of the anchor within the picture, which brings the feet to
    // the node's position.
    m_figure->setAnchor({0.5f, model.standRatio});
}

void HeroModelNode::showQuality(int quality, bool restart)
{
    m_backdrop->setPicture(Strprintf("tx_pingzhi_01/tx_pingzhi_01_%d.png", quality));
    keepLooping(m_aura, Strprintf("texiao/ui/pinzhitx_%02d/pinzhitx_%02d.ani", quality, quality),
                std::exchange(m_quality, quality) != quality || restart);
}

void HeroModelNode::showSpiritBottle()
{
    const CarriedSpirits spirits = spiritsOfViewed(m_id);
    m_bottle->setVisible(spirits.kind != 0);
    // The bobbing is stopped as well, so a hidden bottle does not keep an endless action running.
    if (spirits.kind == 0)
        return m_bottle->stopAllActions();
    m_bottle->setMetaId(spirits.kind);
    m_bottle->setPercent(fillPercent(spirits.count, spiritCapacity(spirits.xuanRank)), false, true);
    m_bottle->setMethodNum(true, spirits.count);
    m_bottle->bobFrom(kBottleHome);
}

void HeroModelNode::setTouchCallbackRunSkill(Cast cast)
{
    // The model is looked up at the tap, by the id shown then. The cast must therefore match the
    // setter last used, as heroes and monsters are looked up separately.
    m_onTap = [this, cast] { cast == Cast::Hero ? runSkillAction() : monsterRunSkillAction(); };
}

void HeroModelNode::runSkillAction()
{
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(m_id);
    if (check(model, "runSkillAction"))
        playSkill(*model, GetGameSystemPtr(), 0);
}

void HeroModelNode::monsterRunSkillAction()
{
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByMonsterId(m_id);
    if (check(model, "monsterRunSkillAction"))
        playSkill(*model, GetCurScenePanel(), kMonsterSkillZ);
}

void HeroModelNode::playSkill(const CharacterData& model, Node* stage, int z)
{
    if (m_skillRunning || !stage)
        return;
    m_skillRunning = true;
    m_figure->setVisible(false);
    // The skill sprite belongs to the stage and can outlive this node, hence the weak reference in
    // its callback.
    Sprite* skill = playOnce(model.skillFile, [self = WeakRef(this)] {
        if (self)
            self->runSkillActionFinish();
    });
    skill->setPicture(m_figure->getPicture());
    skill->setFlipX(m_figure->isFlipX());
    // The copy takes over the figure's picture, flip and anchor, and its world position converted
    // to the stage's space, so it starts exactly where the figure stood.
    stage->add(skill, {.at = stage->toLocal(m_figure->getWorldPosition()), .anchor = m_figure->getAnchor(), .z = z});
    playSound(model.skillSoundEffectId);
}

void HeroModelNode::runSkillActionFinish()
{
    if (!getParent())
        return;
    // The callback may remove this node, which has to survive until the call returns. The flag is
    // cleared before that, so the callback can start the next skill.
    const KeepAlive alive(this);
    m_skillRunning = false;
    m_figure->setVisible(true);
    if (m_onSkillEnd)
        m_onSkillEnd();
}

bool HeroModelNode::onTouchBegan(const Touch& touch)
{
    if (!isShown() || !m_onTap)
        return false;
    // The tap area is 100 by 150 around a point 50 above the feet. In an unscaled node it reaches
    // from 25 below the feet to 125 above them.
    const Rect body(toWorld({0, 50}) - Point{50, 75}, {100, 150});
    // A figure of a table's cell: cell, container, table view, table.
    const Node* fourth = this;
    for (int up = 0; up < 4 && fourth; ++up)
        fourth = fourth->getParent();
    const auto* list = dynamic_cast<const CTableViewLayer*>(fourth);
    // A figure scrolled wholly out of its table's view must not take taps meant for what is shown
    // there.
    if (list && !body.intersects(list->getTableView()->getViewRect()))
        return false;
    m_isTap = body.contains(touch.location);
    return m_isTap;
}

void HeroModelNode::onTouchMoved(const Touch& touch)
{
    if (distance(touch.start, touch.location) >= kTapSlack)
        m_isTap = false;
}

void HeroModelNode::onTouchEnded(const Touch&)
{
    if (m_isTap && !m_ignoresTaps && m_id != 0 && m_onTap)
        m_onTap();
}

} // namespace wuxia
