/*
 * Plays the animation steps of a story on a fixed-size stage and moves the story on after each.
 * The timed animations schedule NextStep as an action on this layer, so clearing the layer also
 * cancels a step still pending.
 */
#include "features/story/StoryBackgroundLayer.h"

#include "config/CityTables.h"
#include "data/GameData.h"
#include "engine/action/Animate.h"
#include "features/story/StorySystem.h"
#include "protocol/messages/Guide.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/resources/utilZelo.h"

#include <cmath>

namespace wuxia {
namespace {

constexpr Size kStage{2048, 1280};
constexpr int kZoomIn = 1, kThreeStrikes = 2, kClearAndReport = 3;

Point centeredStageOrigin()
{
    return screenCenter() - kStage.center();
}

} // namespace

StoryBackgroundLayer::StoryBackgroundLayer()
{
    setContentSize(kStage);
}

void StoryBackgroundLayer::PlayAnimation(int kind)
{
    if (kind == kZoomIn)
        return zoomIn();
    if (kind == kThreeStrikes)
        return strikeThrice();
    // Falls through to NextStep, as does an unknown kind, so the story cannot stall here.
    if (kind == kClearAndReport) {
        ClearBack();
        send(msg::StoryMark{.mark = msg::StoryMark::kAnimationOver});
    }
    NextStep();
}

void StoryBackgroundLayer::ClearBack()
{
    removeAllChildren();
    stopAllActions();
}

void StoryBackgroundLayer::zoomIn()
{
    constexpr float kZoomSeconds = 2.5f;
    ClearBack();
    setPosition(centeredStageOrigin());
    // The larger ratio makes the stage cover the whole view: 1136 x 640 gives max(0.555, 0.5) =
    // 0.555.
    setScale(std::max(visibleSize().width / kStage.width, visibleSize().height / kStage.height));
    run(act::sequence(act::after(0.5f, [] { utilZelo::RaiseFpsMomently(kZoomSeconds); }),
                      act::scaleTo(kZoomSeconds, 1)));
    // The zoom ends at 0.5 + 2.5 = 3 seconds, leaving 0.9 before the next step.
    run(act::after(3.9f, [this] { NextStep(); }));
}

void StoryBackgroundLayer::strikeThrice()
{
    // The spots are screen positions, turned into stage ones on the assumption that the stage is
    // centred at scale 1, as zoomIn leaves it.
    const Point origin{std::floor(centeredStageOrigin().x), std::floor(centeredStageOrigin().y)};
    float wait = 0;
    for (const Point spot : {Point{232, 541}, Point{503, 429}, Point{715, 694}}) {
        add(sprite(), {.at = spot - origin})
            ->run(act::sequence(act::delay(wait), act::animate("texiao/ui/jntx_junshi3/jntx_junshi3.ani"),
                                act::removeSelf()));
        // The strikes start at 0, 0.3 and 0.6 seconds.
        wait += 0.3f;
    }
    run(act::after(2, [this] { NextStep(); }));
}

void StoryBackgroundLayer::PerLoadFullCityTexture()
{
    for (const std::string_view file :
         {"zhuchengchangjing.png", "main_02.jpg", "gameScene_building/panlongdao.png", "gameScene_building/fudao.png"})
        utilZelo::addImage(file);
    utilZelo::addAnimationsWithFile("texiao/ui/chuansongmen_03/chuansongmen_03.ani");
    for (const auto& [id, building] : gameData().GetBuildInfos())
        if (const BuildDetailConfigData* detail = building.GetBuildDetailConfigData())
            utilZelo::addImage("gameScene_building/" + detail->Pic);
}

void StoryBackgroundLayer::nextStepAfterShowPaperText()
{
    PerLoadFullCityTexture();
    NextStep();
}

void StoryBackgroundLayer::NextStep()
{
    // Moving the story on may remove this layer, so it is held until the call returns.
    const KeepAlive alive(this);
    StorySystem::NextStep();
}

} // namespace wuxia
