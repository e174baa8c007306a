/*
 * Shows one chapter and rebuilds its copy items from the player's progress whenever Update runs. A
 * tap on an open copy goes through a hook to the gate selection, so the map does not depend on
 * that panel, and then moves the guide on. The table of guided copies links both directions:
 * Update registers items for their steps, and the scene looks up which copy a step rings.
 */
#include "features/campaign/map/CFBMap.h"

#include "base/Check.h"
#include "features/battle/BattleGuideSteps.h"
#include "features/campaign/map/CFBItem.h"
#include "features/campaign/map/CFBScene.h"
#include "features/campaign/map/MapHooks.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "toolkit/Layout.h"
#include "toolkit/resources/utilZelo.h"

namespace wuxia {
namespace {

constexpr int kBackgrounds = 12;
/// The hint under every chapter's map that it turns by a swipe, as the map's picture has it.
constexpr Size kChapterHintSize{300, 30};
constexpr float kChapterHintBelowCenter = 262;

struct GuidedCopy {
    int copyId;
    GuideStep at;
};
// A copy may serve several steps, but each step stands here once, because copyRingedAt returns the
// first match.
constexpr GuidedCopy kGuidedCopies[] = {
    {1, kFirstGateFirstCopy}, {1, kSecondGateFirstCopy},    {2, kStrengthenSecondCopy},
    {3, kAfterMailThirdCopy}, {4, kAfterPromoteFourthCopy}, {5, kAfterCombineFifthCopy},
};

std::string backgroundOf(int mapIndex)
{
    return Strprintf("fbmap/fb_map_path_%02d.jpg", mapIndex);
}

} // namespace

MapHooks& mapHooks()
{
    static MapHooks hooks;
    return hooks;
}

void showGates(int copyId, int gateId)
{
    // With no hook set, the check fails and the call opens nothing.
    if (const auto& show = mapHooks().showGates; check(show != nullptr, "the gate selection is not registered"))
        show(copyId, gateId);
}

CFBMap::CFBMap(MapId id) : m_id(id)
{
    add(sprite(backgroundOf(id.index)), {.at = screenCenter()});
    keepClearOfGuideWords(
        add(group(kChapterHintSize), {.at = screenCenter() - Point{0, kChapterHintBelowCenter}, .anchor = kCenter}));
    m_tint = add(create<ColorLayer>(kRed, 20, shownMapSize()), {.at = mapMargin()});
    m_copies = add(create<CFBItemMenu>(CFBScene::kCopyMenuPriority));
    showTint(true);
    // Comes last, as it fills the menu created above.
    Update();
}

int CFBMap::copyRingedAt(GuideStep at)
{
    const auto* guided = std::ranges::find(kGuidedCopies, at, &GuidedCopy::at);
    return guided != std::end(kGuidedCopies) ? guided->copyId : 0;
}

void CFBMap::Update()
{
    m_copies->removeAllChildren();
    const int highlighted = copyToPlayNext(m_id);
    const int firstClosed = GetFirstDebarFB(m_id.type);
    for (const CopyConfigData* copy : CopyConfig::instance()->copiesToShow(m_id.type, m_id.index)) {
        const int id = copy->CopyID;
        // Closed copies are built too, but of these just the first is visible, with its lock: if
        // copies 1 to 3 are open, 4 shows locked and 5 stays hidden. The guide steps are
        // registered again below because the former items are gone.
        const bool open = CheckOpenFB(id);
        auto* item = m_copies->add(create<CFBItem>(*copy, open, id == highlighted, [id] { menu_FBItem(id); }),
                                   {.at = fromMapCorner(copy->BuildCenterPos), .visible = open || id == firstClosed});
        for (const GuidedCopy& guided : kGuidedCopies)
            if (guided.copyId == id)
                guide().registerButton(guided.at, item);
    }
}

void CFBMap::Release(int shownIndex)
{
    // The map may be destroyed here, so the rest uses no member. Its own picture also has to be
    // off the screen before it can count as unused. With `shownIndex` 5, backgrounds 4 to 6 stay.
    removeFromParent();
    for (int index = 0; index < kBackgrounds; ++index)
        if (std::abs(index - shownIndex) > 1)
            utilZelo::removeUnusedTextureForKey(backgroundOf(index));
}

void CFBMap::moveGuideOn(int copyId)
{
    if (copyId == 1 && guide().isAt(kFirstGateFirstCopy)) {
        guide().removeCurrentPanel();
        guide().deactivateButton(kFirstGateFirstCopy);
    }
    // This step and the fourth copy's step below are reported whichever copy was tapped.
    guide().advance(kSecondGateFirstCopy);
    if (copyId == 2)
        guide().advance(kStrengthenSecondCopy);
    guide().finishAt(kAfterPromoteFourthCopy);
    if (copyId == 3 && !guide().getIsIdPassed(GuideId::Mail))
        guide().finishId(GuideId::Mail);
}

void CFBMap::menu_FBItem(int copyId)
{
    // A tap during a slide or an effect is dropped whole, guide included. Past this test the guide
    // moves on even if the copy is closed.
    if (CFBScene::getSingletonPtr()->isBusy())
        return;
    if (CheckOpenFB(copyId, true))
        showGates(copyId, 0);
    moveGuideOn(copyId);
}

} // namespace wuxia
