/*
 * Draws a blood bar with a slower copy of itself behind: the front bar takes the new share at
 * once, and the trail drains down to it. setBlood turns points into a percentage for
 * setBloodPercent, then writes the numbers and calls back. setBloodMax redraws nothing and only
 * changes what later calls divide by, so it has to come before setBlood.
 */
#include "features/battle/hud/BossBloodProgress.h"

#include "base/Check.h"
#include "base/Text.h"
#include "engine/action/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/battle/Battlefield.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

// For a drain over the whole bar. Shorter ones take their share of it, so the pace stays the same:
// from 80 to 60 is 20 / 100 * 3 = 0.6 seconds.
constexpr float kFullDrainSeconds = 3;
constexpr int kDrainTag = 101;

} // namespace

BossBloodProgress::BossBloodProgress()
{
    loadBattleAtlases();
    setContentSize(add(sprite("under_xuetiao_09.png"), {.anchor = kBottomLeft})->getContentSize());
    m_trail = add(create<ProgressTimer>("under_xuetiao_07.png"), {.anchor = kBottomLeft});
    m_bar = add(create<ProgressTimer>("under_xuetiao_08.png"), {.anchor = kBottomLeft});
    m_trail->setMidpoint(kBottomRight);
    m_bar->setMidpoint(kBottomRight);
    m_numbers = add(label("", 18), {.at = {160, 76}});
    m_name = add(label("", 18), {.at = {158, 92}, .anchor = kBottomRight});
    m_level = add(label("", 18), {.at = {165, 92}, .anchor = kBottomLeft});
    // Needs both bars and the numbers to exist, so it comes last.
    setBlood(m_maximum);
}

void BossBloodProgress::setBloodMax(int maximum)
{
    if (check(maximum > 0, "BloodMax can not be 0"))
        m_maximum = maximum;
}

void BossBloodProgress::setBlood(int blood)
{
    if (blood > m_maximum)
        return;
    const double percent = 100.0 * blood / m_maximum;
    setBloodPercent(static_cast<float>(percent));
    m_numbers->setText(Strprintf("%d / %d", blood, m_maximum));
    // The fraction is cut off: 299 of 300 reports 99.
    if (m_onBlood)
        m_onBlood(static_cast<int>(percent));
}

void BossBloodProgress::setBloodPercent(float percent)
{
    // Stores the new percentage and compares it with the old one in a single step. An unchanged
    // one leaves a drain under way alone.
    if (percent == std::exchange(m_percent, percent))
        return;
    m_bar->setPercentage(percent);
    // A heal stops the drain too: else it would take the trailing bar on down beneath the blood, and the next blow
    // would show no trail.
    m_trail->stopAction(kDrainTag);
    const float behind = m_trail->getPercentage() - percent;
    if (behind < 0)
        m_trail->setPercentage(percent);
    else
        m_trail->run(act::progressTo(behind / 100 * kFullDrainSeconds, percent), kDrainTag);
}

void BossBloodProgress::Reset(float percent)
{
    m_percent = percent;
    // Else the drain under way would take the trailing bar back at the next frame.
    m_trail->stopAction(kDrainTag);
    m_trail->setPercentage(percent);
}

void BossBloodProgress::setFace(Node* face)
{
    if (m_face)
        m_face->removeFromParent();
    m_face = add(face, {.at = {305, 65}});
}

void BossBloodProgress::setBossName(std::string_view name)
{
    m_name->setText(name);
}

void BossBloodProgress::setBossLevel(int level)
{
    m_level->setText(Strprintf("%d%s", level, text("ji")));
}

void BossBloodProgress::setBossInfo(Node* face, std::string_view name, int level)
{
    setFace(face);
    setBossName(name);
    setBossLevel(level);
}

} // namespace wuxia
