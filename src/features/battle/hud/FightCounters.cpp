/*
 * Shows the round number and a picture for the wave being fought; both change when they are told
 * to.
 */
#include "features/battle/hud/FightCounters.h"

#include "base/Check.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr std::array kWavePictures{"under_boshu_003.png", "under_boshu_004.png", "under_boshu_007.png"};

} // namespace

FightRoundControl::FightRoundControl()
{
    m_number = add(digitLabel("1", "font/t_shuzi_004.png", {32, 38}), {.anchor = kRight});
    add(sprite("zhandou_wenzi_huihe.png"), {.anchor = kLeft});
}

void FightRoundControl::SetCurRound(int round)
{
    m_number->setText(std::to_string(round));
}

FightGroupCountControl::FightGroupCountControl(int waveCount)
    : m_waveCount(waveCount), m_picture(add(sprite(kWavePictures.front())))
{
    setVisible(waveCount > 1);
}

void FightGroupCountControl::PlaySuccess(int wave)
{
    const int next = wave + 1;
    // Beating wave 0 of 3 shows picture 1. Beating wave 2 gives 3, the wave count, and the picture
    // stays. The check keeps the index inside kWavePictures.
    if (next != m_waveCount && check(next >= 1 && next < std::ssize(kWavePictures), "wrong index"))
        m_picture->setPicture(kWavePictures[next]);
}

} // namespace wuxia
