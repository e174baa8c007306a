/*
 * Draws a spirit bottle from stacked sprites and moves its level. The base class has two modes:
 * showLevel() shows the bottle at rest with looping animations, while pour() replaces the resting
 * liquid with a moving bar and ends in the virtual update(), where the subclass returns to
 * showLevel() with its own value. CMetaBottle keeps a hero's count and capacity, turns them into a
 * percentage and greys the bottle while it is switched off.
 */
#include "widgets/spirits/CMetaBottle.h"

#include "base/Check.h"
#include "data/heroes/HeroInfo.h"
#include "engine/nodes/ProgressTimer.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "widgets/spirits/SpiritRules.h"

namespace wuxia {
namespace {

constexpr std::string_view kClearGlass = "icon_zd_yuanshen_null.png";
constexpr std::string_view kGreyGlass = "icon_zd_yuanshen_0.png";
/// The liquids' files are numbered in an order of their own.
constexpr std::array kLiquidOfKind{5, 1, 2, 4, 3};

bool isKind(int kind)
{
    return kind >= 1 && kind <= std::ssize(kLiquidOfKind);
}

std::string bottlePicture(std::string_view pattern, int kind)
{
    return check(isKind(kind), "GetMetaBottleFile failed") ? Strprintf(pattern, kind) : "";
}

std::string bottleAnimation(int kind, std::string_view number)
{
    return isKind(kind) ? Strprintf("texiao/ui/tx_yuanshen/tx_yuanshen_%s.ani", number) : "";
}

} // namespace

// Every part must exist before showLevel(0) at the end, which touches nearly all of them. The
// parts hang in a group of their own, so a subclass can scale them without scaling what it adds to
// the node itself.
SpiritBottle::SpiritBottle(int kind) : m_kind(kind), m_parts(add(group()))
{
    loadAtlas("buzhen_panel.plist");
    m_brimming = m_parts->add(sprite(), {.z = 0});
    m_fullGlow = m_parts->add(sprite(), {.z = 1});
    m_background = m_parts->add(sprite(CMetaBottle::GetMetaBottleBgFile(kind)), {.z = kLiquidZ});
    m_level = m_parts->add(risingBar(CMetaBottle::GetMetaBottleFile(kind)), {.z = kLiquidZ});
    m_liquid = m_parts->add(sprite(), {.z = kLiquidZ});
    m_glass = m_parts->add(sprite(kClearGlass), {.z = 3});
    m_splash = m_parts->add(sprite(), {.z = 4});
    showLevel(0);
}

ProgressTimer* SpiritBottle::risingBar(std::string_view picture)
{
    auto* bar = create<ProgressTimer>(picture);
    // With the midpoint at the bottom and a change rate in y only, the bar grows upwards at full
    // width.
    bar->setMidpoint(kBottom);
    bar->setBarChangeRate({0, 1});
    return bar;
}

bool SpiritBottle::isHit(Point world) const
{
    return m_glass->containsWorldPoint(world);
}

// Changes only the two still pictures. The looping animations keep the old kind until the caller
// calls update().
void SpiritBottle::setKind(int kind)
{
    m_kind = kind;
    m_background->setPicture(CMetaBottle::GetMetaBottleBgFile(kind));
    m_level->setPicture(CMetaBottle::GetMetaBottleFile(kind));
}

void SpiritBottle::showLevel(float percent)
{
    // A count equal to the capacity gives exactly 100, as in 100 * 80 / 80, so comparing for
    // equality works here.
    const bool full = percent == 100;
    // Ends a pour that is still running, so that its closing update() does not come later.
    m_level->stopAllActions();
    m_level->setVisible(false);
    m_background->setVisible(full);
    loopAnimation(m_liquid, CMetaBottle::GetMetaLiquidActionFile(m_kind, liquidBucket(percent)));
    loopAnimation(m_fullGlow, full ? CMetaBottle::GetMetaMetaEnoughFile(m_kind) : "");
    loopAnimation(m_splash, {});
    loopAnimation(m_brimming, {});
}

void SpiritBottle::pour(float fromPercent, float toPercent)
{
    loopAnimation(m_liquid, {});
    m_level->stopAllActions();
    m_level->setPercentage(fromPercent);
    m_level->setVisible(true);
    // The call is virtual: the subclass's update() puts the bottle to rest at the value it holds
    // by then, which may differ from toPercent.
    m_level->run(act::sequence(act::progressTo(kPourSeconds, toPercent), act::call([this] { update(0); })));
    if (toPercent > fromPercent) {
        loopAnimation(m_splash, CMetaBottle::GetMetaFillEffectFile(m_kind));
        loopAnimation(m_brimming, toPercent >= 100 ? CMetaBottle::GetMetaFillEnoughFile(m_kind) : "");
    }
}

std::string CMetaBottle::GetMetaBottleFile(int kind)
{
    return bottlePicture("icon_zd_yuanshen_%02d.png", kind);
}

std::string CMetaBottle::GetMetaBottleBgFile(int kind)
{
    return bottlePicture("icon_zd_yuanshen_%d.png", kind);
}

std::string CMetaBottle::GetMetaFillEffectFile(int kind)
{
    return bottleAnimation(kind, "0101");
}

std::string CMetaBottle::GetMetaFillEnoughFile(int kind)
{
    return bottleAnimation(kind, "0301");
}

std::string CMetaBottle::GetMetaMetaEnoughFile(int kind)
{
    return bottleAnimation(kind, "0401");
}

std::string CMetaBottle::GetMetaLiquidActionFile(int kind, int bucket)
{
    if (!isKind(kind) || bucket < 20 || bucket > 100 || bucket % 20 != 0)
        return {};
    // Kind 2 at bucket 60 gives "020301": the third of five levels, then liquid 1 from
    // kLiquidOfKind.
    return bottleAnimation(kind, Strprintf("02%02d%02d", bucket / 20, kLiquidOfKind[kind - 1]));
}

CMetaBottle::CMetaBottle(const HeroInfo& hero, Filler filler)
    : SpiritBottle(hero.metaId), m_value(hero.metaCount), m_max(spiritCapacity(hero.xuanRank)),
      m_filler(std::move(filler)), m_greyLevel(parts()->add(risingBar("icon_zd_yuanshen_00.png"), {.z = kLiquidZ})),
      m_percentLabel(add(label("", 8), {.at = {30, 0}, .visible = false}))
{
    setContentSize({50, 50});
    update();
}

void CMetaBottle::setEnable(bool enabled)
{
    m_enabled = enabled;
    update();
}

void CMetaBottle::setValue(int value, bool animated)
{
    if (value == m_value)
        return;
    check(value <= m_max && m_enabled, "setValue failed");
    // The new value is stored before the animation starts, because playUp() and the closing
    // update() read it from m_value.
    const int oldValue = std::exchange(m_value, value);
    if (animated)
        playUp(oldValue);
    else
        update();
}

void CMetaBottle::update(float)
{
    const float percent = percentOf(m_value);
    // A bottle that is switched off shows no coloured liquid; the grey bar below carries the true
    // percentage instead.
    showLevel(m_enabled ? percent : 0);
    glass()->setPicture(m_enabled ? kClearGlass : kGreyGlass);
    m_greyLevel->setVisible(!m_enabled);
    m_greyLevel->setPercentage(percent);
    m_percentLabel->setText(std::to_string(static_cast<int>(percent)));
}

void CMetaBottle::fillMeta()
{
    // The filler takes spirits out of the reserve, so it must not be called for a bottle that is
    // switched off. If it returns 0, setValue() sees an unchanged value and does nothing.
    if (m_enabled)
        setValue(m_value + m_filler(), true);
}

float CMetaBottle::percentOf(int value) const
{
    return m_max > 0 ? 100.f * static_cast<float>(value) / static_cast<float>(m_max) : 0;
}

} // namespace wuxia
