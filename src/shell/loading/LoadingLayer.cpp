#include "shell/loading/LoadingLayer.h"

#include "config/GuideTables.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/director/Director.h"
#include "engine/nodes/ProgressTimer.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/resources/utilZelo.h"

namespace wuxia {
namespace {

/// A frame's work, in pixels of pictures asked for: a millisecond or two on a phone.
constexpr std::size_t kFrameWork = 150'000;
/// What a step costs besides: reading and parsing its file.
constexpr std::size_t kStepWork = 10'000;
/// Reading a picture's file costs a fraction of decoding it and handing it to GL.
constexpr std::size_t kReadShare = 4;
/// The pixels of the pictures asked for and not yet in GL, beyond which no step is taken: the bytes read of their
/// files wait for the loader meanwhile.
constexpr std::size_t kAwaitedPixels = 4 << 20;

/// A picture is otherwise decoded and handed to GL from the first frame that draws it, which then goes without it.
/// The loading asks for it first, and waits until it is in GL.
std::vector<TexturePtr> prepare(const TexturePtr& texture)
{
    if (!texture || !director().getRenderer().prepare(*texture) || !director().getRenderer().isLoading(*texture))
        return {};
    return {texture};
}

std::size_t pixelsOf(const std::vector<TexturePtr>& pictures)
{
    std::size_t pixels = 0;
    for (const TexturePtr& picture : pictures)
        pixels += static_cast<std::size_t>(picture->size().width * picture->size().height);
    return pixels;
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

std::size_t LoadingLayer::doneParts() const
{
    return m_nextStep + m_asked - m_awaited.size();
}

float LoadingLayer::fraction() const
{
    const std::size_t parts = m_steps.size() + m_asked + m_planAt.value_or(0);
    const std::size_t left = parts - m_doneAtPlan;
    const float share = left == 0 ? 1 : static_cast<float>(doneParts() - m_doneAtPlan) / static_cast<float>(left);
    return m_shownAtPlan + (1 - m_shownAtPlan) * share;
}

float LoadingLayer::GetProgress() const
{
    return isDone() ? 100 : 100 * fraction();
}

void LoadingLayer::addPlanningStep(std::function<void()> plan)
{
    m_planAt = m_steps.size();
    addStep([this, plan = std::move(plan)] {
        const float shown = fraction();
        plan();
        m_planAt.reset();
        m_shownAtPlan = shown;
        m_doneAtPlan = doneParts();
    });
}

LoadingLayer::Pictures LoadingLayer::loadImage(const std::string& file)
{
    return prepare(utilZelo::addImage(file));
}

LoadingLayer::Pictures LoadingLayer::loadAtlas(const std::string& file)
{
    utilZelo::addSpriteFramesWithFile(file);
    return prepare(FrameCache::instance()->texture(file));
}

LoadingLayer::Pictures LoadingLayer::loadAnimation(const std::string& file)
{
    const AnimationPtr animation = AnimationCache::instance()->load(file);
    if (!animation)
        return {};
    Pictures pictures;
    for (const Animation::Frame& frame : animation->frames)
        if (frame.picture)
            for (TexturePtr& picture : prepare(frame.picture->texture))
                if (std::ranges::find(pictures, picture) == pictures.end())
                    pictures.push_back(std::move(picture));
    return pictures;
}

void LoadingLayer::workForOneFrame()
{
    Renderer& renderer = director().getRenderer();
    std::erase_if(m_awaited, [&](const TexturePtr& picture) { return !renderer.isLoading(*picture); });
    std::size_t awaited = pixelsOf(m_awaited);
    for (std::size_t work = 0; m_nextStep < m_steps.size() && work < kFrameWork && awaited < kAwaitedPixels;) {
        const Weighed& step = m_steps[m_nextStep++];
        if (step.counted) {
            work += kStepWork + step.counted();
            continue;
        }
        const Pictures asked = step.step();
        const std::size_t pixels = pixelsOf(asked);
        work += kStepWork + static_cast<std::size_t>(step.share * kFrameWork) + pixels / kReadShare;
        awaited += pixels;
        m_asked += asked.size();
        m_awaited.insert(m_awaited.end(), asked.begin(), asked.end());
    }
    m_indicator->setPercentage(GetProgress());
    m_percentage->setText(Strprintf("%d%%", static_cast<int>(GetProgress())));
}

} // namespace wuxia
