#include "shell/loading/LoadingLayer.h"

#include "base/Clock.h"
#include "config/GuideTables.h"
#include "engine/nodes/ProgressTimer.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr std::chrono::milliseconds kFrameBudget{30};

} // namespace

LoadingLayer::LoadingLayer()
{
    setZ(layer::kLoading);
    listenToTouches({.priority = priority::kLoading, .began = [](const Touch&) { return true; }});
}

void LoadingLayer::buildRing()
{
    add(dimmer());
    m_indicator =
        add(create<ProgressTimer>("changSeneEffect/jiemianqiehuan_gundongquan_001.png", ProgressTimer::Type::Radial),
            {.at = fromCenter(0, -58), .scale = 0.8f});
    m_percentage = add(label("0%", 20), {.at = fromCenter(0, -58)});
}

void LoadingLayer::buildFullScreen()
{
    add(dimmer(255));
    add(sprite("img/loding_logo3.png"), {.at = fromCenter(0, 10)});
    add(sprite("changSeneEffect/t_jindu_zhuanchang_01.png"), {.at = fromCenter(0, -135)});
    m_indicator = add(create<ProgressTimer>("changSeneEffect/t_jindu_zhuanchang_02.png"), {.at = fromCenter(0, -135)});
    m_percentage = add(label("0%", 20), {.at = fromCenter(0, -155)});
    add(label(TipsConfig::instance()->GetRandomText(), 22), {.at = fromCenter(0, -200)});
}

float LoadingLayer::GetProgress() const
{
    return isDone() ? 100 : 100.f * static_cast<float>(m_nextStep) / static_cast<float>(m_steps.size());
}

void LoadingLayer::workForOneFrame()
{
    const SteadyTime deadline = steadyTime() + kFrameBudget;
    while (!isDone()) {
        m_steps[m_nextStep++]();
        if (steadyTime() >= deadline)
            break;
    }
    m_indicator->setPercentage(GetProgress());
    m_percentage->setText(Strprintf("%d%%", static_cast<int>(GetProgress())));
}

} // namespace wuxia
