/*
 * Draws the merchant as a looping figure with a name plate and makes him speak. A repeating timer
 * shows the bubble and starts one of two lines, and when the text is fully out a callback lets it
 * stand briefly before hiding it. A click on him leads to the shop panel.
 */
#include "features/city/map/ShopBusinessman.h"

#include "base/Random.h"
#include "data/city/CityRecords.h"
#include "engine/action/Animate.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {
namespace {

constexpr float kSecondsBetweenLines = 15;
constexpr float kSecondsToRead = 2;

} // namespace

ShopBusinessman::ShopBusinessman(PhysicsWorld* world) : BuildSceneObject(building::kMerchant, world)
{
    setContentSize({100, 100});
    m_figure = add(sprite(), {.at = {50, 50}, .tag = 0});
    m_figure->setContentSize({100, 100});
    manRunNormalAction();
    addNamePlate("shenmishangren_wenzi_shenmishangren.png", {50, -20}, {.name = 1, .padlock = 2, .redDot = 3, .z = 0});

    m_bubble = add(mirroredSprite("t_duihua_01.png"), {.at = {22, 58}, .anchor = kBottomLeft, .visible = false});
    m_bubble->setFlipY(true);
    m_speech = m_bubble->add(richLabel({}, 18, 226), {.at = {50, 50}});

    schedule("businessManTalk", kSecondsBetweenLines, [this] { businessManTalk(); });
}

void ShopBusinessman::manRunNormalAction()
{
    // Stopping first keeps a repeated call from stacking a second endless animation on the figure.
    m_figure->stopAllActions();
    m_figure->run(act::forever(act::animate("gameScene_building/shenmishangren/shenmishangren.ani")));
}

void ShopBusinessman::businessManTalk()
{
    m_bubble->setVisible(true);
    m_speech->setVecSegment({{text(utilRandom::unit() < 0.5 ? "shangrenshuohua2" : "shangrenshuohua1"), kBlack}});
    m_speech->showContentGradually([this] { talkOverCallback(); });
}

void ShopBusinessman::talkOverCallback()
{
    // The reading time starts only when the text is complete, so the bubble is gone before the
    // next line as long as the text takes less than 15 - 2 = 13 seconds to appear.
    m_bubble->run(act::sequence(act::delay(kSecondsToRead), act::hide()));
}

void ShopBusinessman::onClickMan()
{
    if (isVisible())
        openShopPanel();
}

void ShopBusinessman::openShopPanel()
{
    showPanel(RecordId::Shop);
}

} // namespace wuxia
