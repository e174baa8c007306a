/*
 * Draws the anger bar of the left side, its skill icons and the automatic button, and turns taps
 * into skills. ChangeAngerValue runs the change through ShownAnger, and setAngerValue passes the
 * result to bar, number and flame, then asks the field for the skill states. setSkillState stores
 * those in m_icons, from which _upDateSkillState picks each icon's look and offerIconsToGuide
 * decides where the beginner's guide points. setHeroImg has to fill m_icons first, since until
 * then states have nowhere to go and the button does nothing.
 */
#include "features/battle/hud/AngerSkillNode.h"

#include "base/Check.h"
#include "base/Text.h"
#include "config/LimitTables.h"
#include "engine/director/Director.h"
#include "features/battle/BattleGuideSteps.h"
#include "features/battle/FightManager.h"
#include "features/battle/FightSceneLayer.h"
#include "features/battle/hud/BattleButtons.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/effects/FlyStar.h"

#include <array>

namespace wuxia {
namespace {

constexpr int kSkillTapSound = 5042;
/// The bar catches fire from here on.
constexpr int kBlazingAnger = 90;

/// The guides that teach one hero's skill each. Without that hero they point at the first icon.
struct SkillLesson {
    int heroId;
    GuideStep at;
};
constexpr SkillLesson kSkillLessons[] = {{150007, kSecondGateSkillIcon}, {140009, kSecondSkillIcon}};

} // namespace

void ShownAnger::change(int delta)
{
    // A loss larger than what is shown is kept in pending and taken from later gains. From 10, a
    // change of -15 shows 0 and leaves -5 pending; a following +20 shows 15 and clears it.
    const int wanted = value + delta;
    if (wanted < 0) {
        pending += wanted;
        value = 0;
    } else if (wanted > kMaxAnger) {
        pending += kMaxAnger - wanted;
        value = kMaxAnger;
    } else {
        value = std::clamp(wanted + pending, 0, kMaxAnger);
        pending -= value - wanted;
    }
}

AngerFireSprite::AngerFireSprite() : ProgressTimer("zhandou_nuqitiao_001.png")
{
    scheduleUpdate();
}

void AngerFireSprite::update(float dt)
{
    if (m_shown < m_anger)
        m_shown = std::min(m_anger, m_shown + static_cast<int>(50 * dt));
    else if (m_shown > m_anger)
        m_shown = std::max(m_anger, m_shown - static_cast<int>(100 * dt));
    setPercentage(static_cast<float>(m_shown));
}

AngerSkillNode::AngerSkillNode(FightSceneLayer& field) : m_field(field)
{
    m_autoButton =
        add(menu(kBattleMenuPriority), {.z = 1, .tag = 1})
            ->add(button("ico_zidong_01.png", [this] { _autoCallback(); }), {.at = {visibleSize().width / 2 - 85, 0}});
    add(sprite("zhandou_nuqidi_001.png"), {.at = {30, -35}, .z = 3});
    m_fill = add(create<AngerFireSprite>(), {.at = {30, -35}, .z = 4, .tag = 2});

    const Point caption(-m_fill->getWidth() / 2 - 60, -32);
    add(sprite("zhandou_wenzi_nuqizhi.png"), {.at = caption, .z = 5});
    m_number = add(digitLabel("0", "chongzhi_shuzi_001.png", {18, 24}),
                   {.at = caption + Point(62, 0), .anchor = kCenter, .z = 5, .tag = 4});
    m_flame = add(playLooped("texiao/ui/texiaohuo/texiaohuo.ani"),
                  {.at = {-260, -18}, .anchor = kLeft, .z = 5, .tag = 3, .visible = false});
}

void AngerSkillNode::setHeroImg(std::span<const AngerSkillHeroInfo> heroes)
{
    // Only the first list that is not empty counts; later calls change nothing.
    if (!m_icons.empty())
        return;
    for (float x = 65 * static_cast<float>(std::ssize(heroes) - 1); const AngerSkillHeroInfo& hero : heroes) {
        // The callback keeps an index and not a reference, because m_icons still grows while the
        // icons are made. Icons run from right to left: three heroes stand at x 130, 0 and -130.
        auto* node = create<SkillIconNode>(hero, [this, index = m_icons.size()] { _useSkillCallback(m_icons[index]); });
        m_icons.push_back({hero, add(node, {.at = {x, 30}, .z = 3})});
        x -= 130;
    }
}

void AngerSkillNode::ChangeAngerValue(int delta)
{
    m_anger.change(delta);
    setAngerValue(m_anger.value);
}

void AngerSkillNode::setAngerValue(int value)
{
    m_fill->setAnger(value);
    m_number->setText(std::to_string(value));
    m_flame->setVisible(value >= kBlazingAnger);
    // The flame is anchored at its left end and stretches with the value: 1.05 at 90 and about
    // 1.17 at 100.
    m_flame->setScaleX(1.05f * static_cast<float>(value) / kBlazingAnger);
    setSkillState(m_field.GetSkillStates(FightSide::Left));
}

void AngerSkillNode::runBackAnger(Point from, int delta)
{
    ChangeAngerValue(delta);
    auto* star = add(create<FlyStar>(), {.z = kTopmostZ});
    // AngerFireSprite moves the bar in update, so the star is aimed at the end of the bar as
    // drawn, not at the new value.
    star->setParticlePostion(toLocal(from), toLocal(GetBackAngerPos()));
    star->runFightPowerUp(0);
}

void AngerSkillNode::setSkillState(std::span<const SkillStateData> states)
{
    // States match icons by position. With fewer states than icons, the remaining icons keep what
    // they had.
    for (std::size_t i = 0; i < std::min(states.size(), m_icons.size()); ++i)
        m_icons[i].state = states[i];
    _upDateSkillState();
    offerIconsToGuide();
}

void AngerSkillNode::_upDateSkillState()
{
    for (const Icon& icon : m_icons) {
        if (!icon.state.alive) {
            // Checked before setState, so the icon shatters once, when the hero falls, and not at
            // each refresh.
            if (icon.node->getState() != SkillIconState::Fallen)
                showSkillBreakAni(*icon.node);
            icon.node->setState(SkillIconState::Fallen);
        } else if (m_auto || !icon.state.isReady()) {
            // On automatic every living hero's icon looks unready, while its stored state may
            // still be ready.
            icon.node->setState(SkillIconState::NotReady);
        } else if (icon.state.affordable == AttackKind::Combination) {
            icon.node->setState(SkillIconState::CombinationReady);
        } else {
            icon.node->setState(SkillIconState::Ready);
            for (const SkillLesson& lesson : kSkillLessons)
                guide().advance(lesson.at.previous());
        }
    }
}

void AngerSkillNode::showSkillBreakAni(const Node& icon)
{
    add(playOnce("texiao/ui/tx_touxiangsuilie/tx_touxiangsuilie.ani"),
        {.at = icon.getPosition() + Point(20, 0), .z = 6});
}

void AngerSkillNode::offerIconsToGuide()
{
    const auto offer = [](GuideStep at, SkillIconNode* node) {
        // The offer is repeated with each change of anger, so a button that is already registered
        // is left alone.
        if (guide().getButtonWithIdStep(at) != node)
            guide().registerButton(at, node);
    };
    // The lessons go to their heroes' icons while those cannot be used yet, the first guide to the first that can.
    std::array<bool, std::size(kSkillLessons)> offered{};
    for (const Icon& icon : m_icons) {
        // The first icon that is ready ends the pass, so the icons behind it and the fallback to
        // the first icon wait for a call in which none is ready.
        if (icon.state.isReady()) {
            // It stops the fight until an icon is tapped, which on automatic none can be.
            if (m_auto || guide().getIsIdPassed(GuideId::AngerSkill) || guide().isAt(GuideId::AngerSkill))
                return;
            // _useSkillCallback lifts this pause when a tap finishes kAngerSkillIcon.
            m_field.SetPauseFightLogic(true);
            guide().registerButton(kAngerSkillIcon, icon.node);
            guide().showNewbieGuidePanel(kAngerSkillIcon);
            return;
        }
        for (std::size_t i = 0; i < std::size(kSkillLessons); ++i)
            if (icon.hero.heroId == kSkillLessons[i].heroId) {
                offer(kSkillLessons[i].at, icon.node);
                offered[i] = true;
            }
    }
    // Without its hero a lesson points at the first icon.
    for (std::size_t i = 0; i < std::size(kSkillLessons); ++i)
        if (!offered[i] && !m_icons.empty())
            offer(kSkillLessons[i].at, m_icons.front().node);
}

void AngerSkillNode::_useSkillCallback(const Icon& icon)
{
    playSound(kSkillTapSound);
    // Only the first guide held the fight.
    if (guide().finishAt(kAngerSkillIcon))
        m_field.SetPauseFightLogic(false);
    guide().finishAt(kSecondSkillIcon);
    guide().advance(kSecondGateSkillIcon);
    icon.node->runClickCircleEffect();
    m_field.PlayerUseSkill(icon.hero.slot);
}

void AngerSkillNode::_autoCallback()
{
    if (m_icons.empty())
        return;
    if (user().IsAutoSkillOpen())
        return setAuto(!m_auto);
    showText(Strprintf(text("autoSkillNotOpen"), NewOpenLevelConfig::instance()->GetNewOpenLevelConfigData().FightPRI));
}

void AngerSkillNode::setAuto(bool automatic)
{
    // Set first, because _upDateSkillState reads it; once it is switched off, the icons regain the
    // looks of their stored states.
    m_auto = automatic;
    setButtonPicture(*m_autoButton, automatic ? "ico_zidong_02.png" : "ico_zidong_01.png");
    _upDateSkillState();
    m_field.manager()->GetGroupFightManager().SetAutoSkill(FightSide::Left, automatic);
    user().SetAutoSkill(automatic);
}

Point AngerSkillNode::getCanUseSkillIconPos() const
{
    // Goes by the stored state, so an icon counts here even when automatic play shows it as
    // unready. With none ready the failure is reported and a default Point returned.
    const auto ready = std::ranges::find_if(m_icons, &SkillStateData::isReady, &Icon::state);
    return check(ready != m_icons.end(), "can not find can use skill") ? ready->node->getWorldPosition() : Point();
}

Point AngerSkillNode::GetBackAngerPos() const
{
    // A bar drawn at 40 percent gives the point at 0.4 of its width.
    return m_fill->toWorld(m_fill->getContentSize().at({m_fill->getPercentage() / 100, 1}));
}

} // namespace wuxia
