#include "shell/loading/LoadingLayer.h"

#include "config/GuideTables.h"
#include "engine/Director.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/nodes/ProgressTimer.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/resources/utilZelo.h"

namespace wuxia {
namespace {

/// A frame's work, in pixels handed to GL: a few milliseconds on a phone.
constexpr std::size_t kFrameWork = 250'000;
/// What a step costs besides: reading and parsing its file.
constexpr std::size_t kStepWork = 10'000;

/// A picture is otherwise decoded and handed to GL in the first frame that draws it, which for an effect sheet costs
/// that frame tens of milliseconds. The loading's steps take that work into their slices.
std::size_t prepare(const TexturePtr& texture)
{
    if (!texture || !director().getRenderer().prepare(*texture))
        return 0;
    return static_cast<std::size_t>(texture->size().width * texture->size().height);
}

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

std::size_t LoadingLayer::loadImage(const std::string& file)
{
    return prepare(utilZelo::addImage(file));
}

std::size_t LoadingLayer::loadAtlas(const std::string& file)
{
    utilZelo::addSpriteFramesWithFile(file);
    return prepare(FrameCache::instance()->texture(file));
}

std::size_t LoadingLayer::loadAnimation(const std::string& file)
{
    const AnimationPtr animation = AnimationCache::instance()->load(file);
    if (!animation)
        return 0;
    std::size_t pixels = 0;
    for (const Animation::Frame& frame : animation->frames)
        if (frame.picture)
            pixels += prepare(frame.picture->texture);
    return pixels;
}

void LoadingLayer::workForOneFrame()
{
    for (std::size_t work = 0; !isDone() && work < kFrameWork;)
        work += kStepWork + m_steps[m_nextStep++]();
    m_indicator->setPercentage(GetProgress());
    m_percentage->setText(Strprintf("%d%%", static_cast<int>(GetProgress())));
}

} // namespace wuxia
