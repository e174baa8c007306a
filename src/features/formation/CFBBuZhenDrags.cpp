/*
 * Turns touches into edits of the shown draft. A touch drags either a hero, from a slot or from
 * the list, or the gourd of the reserve, and m_drag holds its state from the press to endDrag.
 * Moves only record the slot under the finger and light it up; onTouchEnded takes the finished
 * drag and chooses between placing, swapping and taking off. Edits change the draft first, then
 * bring board and fight number up to date through showEdit.
 */
#include "base/Check.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "features/formation/CFBBuZhen.h"
#include "features/formation/FormationGuideSteps.h"
#include "features/formation/ScreenParts.h"
#include "features/formation/board/CBZHeroView.h"
#include "features/formation/board/FormationBoard.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/effects/StarParticle.h"
#include "toolkit/resources/utilZelo.h"

namespace wuxia {
namespace {

// Above the hero list's 3, so that a dragged head is not hidden by the list it comes from.
constexpr int kDragIconZ = 10;
constexpr float kPouringTilt = -45;

// The children take on the icon's scale, so frame and background end up at 0.5 x 1.5 = 0.75. The
// background's z of -1 puts it behind the head.
Node* createDragHeroIcon(const HeroInfo& hero)
{
    Sprite* icon = heroHead(hero.heroId);
    icon->setScale(0.5f);
    icon->add(sprite(ResourceData::GetHeroIconBgByQua(hero.quality)), {.at = centerOf(icon), .z = -1, .scale = 1.5f});
    icon->add(sprite("hero_head_01.png"), {.at = centerOf(icon), .scale = 1.5f});
    return icon;
}

} // namespace

bool CFBBuZhen::onTouchBegan(const Touch& touch)
{
    if (!isShown())
        return false;
    // The list takes touches first and may have set a hero through grabFromList; a slot under the
    // same finger must not replace it.
    if (const int slot = m_board->heroSlotAt(touch.location); slot != kNoSlot && m_drag.heroId == 0) {
        // The circle under the finger is taken at a move: a tap sends the hero back to the list.
        grab(draft().heroAt(slot), slot);
        m_drag.icon->setPosition(touch.location);
        m_board->fadeHeroes(true, slot);
    } else if (m_gourd->isShown() && m_gourd->containsWorldPoint(touch.location)) {
        m_drag.reserve = ReserveDrag::Pressed;
        m_trail->onTouchBegan(touch);
        m_board->fadeHeroes(true);
    }
    // Remembered beside any drag, since a press on a bottle becomes a click only if it is released
    // there.
    m_drag.pressedBottle = m_board->bottleAt(touch.location);
    return true;
}

void CFBBuZhen::grabFromList(int heroId)
{
    // A hero that has just been placed may still be waiting to leave the list.
    if (m_visit.methodId == 0 || m_drag.heroId != 0 || draft().contains(heroId))
        return;
    // No touch position is known here, so the icon stays hidden until the first move. Without a
    // move overSlot remains kNoSlot, and the release edits nothing.
    grab(heroId, kNoSlot);
    m_heroList->setDraggedHero(heroId);
    m_drag.icon->setVisible(false);
}

void CFBBuZhen::grab(int heroId, int slot)
{
    const HeroInfo* hero = m_visit.reserve.hero(heroId);
    m_drag.heroId = heroId;
    m_drag.fromSlot = slot;
    // A hero that the reserve does not know gets an empty group, because onTouchMoved takes a
    // missing icon to mean that no hero is dragged.
    m_drag.icon = add(hero ? createDragHeroIcon(*hero) : group(), {.z = kDragIconZ});
}

void CFBBuZhen::onTouchMoved(const Touch& touch)
{
    if (m_drag.reserve != ReserveDrag::None)
        return moveReserve(touch);
    if (!m_drag.icon)
        return;
    m_drag.icon->setPosition(touch.location);
    m_drag.icon->setVisible(true);
    // A closed slot is recorded too, though it is not lit: a drop there still reaches placeHero,
    // which can answer with a refusal.
    m_drag.overSlot = m_board->slotAt(touch.location);
    m_board->highlight(m_drag.overSlot != kNoSlot && isSlotOpen(draft(), m_drag.overSlot) ? m_drag.overSlot : kNoSlot);
}

void CFBBuZhen::moveReserve(const Touch& touch)
{
    // Until a move passes the distance test the gourd counts as pressed, and its release is a tap.
    // Once it is moving, the test no longer applies.
    if (m_drag.reserve == ReserveDrag::Pressed && !utilZelo::CheckDistanceFromPointToInch(touch.delta()))
        return;
    m_drag.reserve = ReserveDrag::Moving;
    m_trail->onTouchMoved(touch);
    m_gourd->setPosition(touch.location);
    m_gourd->setRotation(kPouringTilt);
    m_gourdGlow->setVisible(false);
    if (CMetaBottle* bottle = m_board->bottleAt(touch.location))
        bottle->ontouch();
}

// From slot 4, a release over no slot sends the hero to the list, over 4 changes nothing, and over
// 2 swaps. A hero from the list is placed on the slot below the finger. Without a hero overSlot is
// never set, so no case applies.
void CFBBuZhen::onTouchEnded(const Touch& touch)
{
    if (m_drag.reserve != ReserveDrag::None)
        m_trail->onTouchEnded(touch);
    // Follows the trail's own ending, since endDrag cancels the trail. It also clears m_drag
    // before the edits run, which work from the returned copy.
    const Drag drag = endDrag();

    if (drag.fromSlot != kNoSlot) {
        if (drag.overSlot == kNoSlot)
            ResetHeroItem(drag.fromSlot);
        else if (drag.overSlot != drag.fromSlot)
            SwapHeroItem(drag.fromSlot, drag.overSlot);
    } else if (drag.overSlot != kNoSlot) {
        SetupHeroItem(drag.overSlot, drag.heroId);
    }
    if (drag.reserve == ReserveDrag::Pressed)
        onClickMetaBigBottle();
    // The edits above redraw the board, so the bottle is held by a weak reference and tested
    // before use.
    if (drag.pressedBottle && drag.pressedBottle->isHit(touch.location))
        drag.pressedBottle->onclick();
}

void CFBBuZhen::onTouchCancelled(const Touch&)
{
    endDrag();
}

// Puts icon, list, board and gourd back to rest and returns what the drag had reached. Cancelled
// and lost touches and update call it as well and ignore the result, which leaves the draft as it
// was. It has to work with no drag running and before the first hero list exists.
CFBBuZhen::Drag CFBBuZhen::endDrag()
{
    if (m_drag.icon)
        removeChild(std::exchange(m_drag.icon, nullptr));
    if (m_heroList)
        m_heroList->setDraggedHero(0);
    m_board->highlight(kNoSlot);
    m_board->fadeHeroes(false);
    m_trail->onTouchCancelled({});
    m_gourd->setPosition(reserveHome());
    m_gourd->setRotation(0);
    m_gourdGlow->setVisible(true);
    return std::exchange(m_drag, {});
}

void CFBBuZhen::SetupHeroItem(int slot, int heroId)
{
    if (!check(slot >= 0 && slot < kSlots && heroes().GetHeroByID(heroId), "SetupHeroItem failed"))
        return;
    // Read before placeHero changes the draft, as the hero who stood there has to return to the
    // list.
    const int occupant = draft().heroAt(slot);
    const int limit = heroLimitAt(user().level);
    const Placing placing = placeHero(draft(), slot, heroId, limit);
    if (placing == Placing::Sealed)
        return showMessage("gaiweizhiyifengbi");

    if (occupant != 0)
        _ResetHeroItem(occupant);
    showEdit(slot);
    // At the limit the dragged hero stays in the list, and the guide does not move on.
    if (placing == Placing::LimitReached)
        return showText(Strprintf("%s%d%s", text("shangzhenxiakexianzhi_1"), limit, text("shangzhenxiakexianzhi_2")));
    m_heroList->RemoveHeroFromHeroList(heroId);
    guideAfterPlacing();
}

void CFBBuZhen::ResetHeroItem(int slot)
{
    if (!check(slot >= 0 && slot < kSlots && draft().heroAt(slot) != 0, "ResetHeroItem failed"))
        return;
    // The draft must still name the hero here; takeOffHero comes after.
    _ResetHeroItem(draft().heroAt(slot));
    takeOffHero(draft(), slot);
    showEdit(slot);
}

void CFBBuZhen::_ResetHeroItem(int heroId)
{
    if (check(m_heroList && heroes().GetHeroByID(heroId), "_ResetHeroItem failed"))
        m_heroList->AddHeroToHeroList(heroId);
}

// The list is left alone, because the move stays within the board.
void CFBBuZhen::SwapHeroItem(int from, int to)
{
    moveHero(draft(), from, to);
    showEdit(to);
}

void CFBBuZhen::showEdit(int slot)
{
    m_board->show(draft());
    UpdateFightValue(FormationBoard::GetCirclePosition(slot), slot);
}

// Runs only after a successful placing, and moves each guide on by one step at most.
void CFBBuZhen::guideAfterPlacing()
{
    if (!guide().getIsIdPassed(GuideId::Formation))
        guide().sendFinishMessage(GuideId::Formation);

    // A player whose every hero stands on the method has nobody left for the second drag.
    const auto placed = std::ranges::count_if(draft().positions, [](int heroId) { return heroId != 0; });
    if (m_scene == sceneState::City) {
        // Nor is there a second drag when the first has filled the places that the player's level allows.
        const bool nobodyLeft = heroes().GetActiveHeros().size() == 2 || placed >= heroLimitAt(user().level);
        // With a limit of 1, the first placing already makes nobodyLeft true, and the guide jumps
        // to the close button.
        if (guide().isAt(kFormationFirstDrag) && nobodyLeft) {
            // The fingers go; the close button stays registered for the step that points at it.
            guide().deactivateButton(kFormationFirstDrag);
            guide().deactivateButton(kFormationSecondDrag);
            guide().showNewbieGuidePanel(kFormationCloseButton);
        } else if (!guide().advance(kFormationFirstDrag)) {
            guide().advance(kFormationSecondDrag);
        }
    }
    // Unlike the steps above, this guide is not tied to the city.
    if (guide().isAt(kMethodsFirstDrag) && placed >= heroes().getActiveHeroCount())
        guide().finishAt(kMethodsFirstDrag);
    else if (!guide().advance(kMethodsFirstDrag))
        guide().finishAt(kMethodsSecondDrag);
}

int CFBBuZhen::ImitationFillMeta(int heroId)
{
    const int added = m_visit.reserve.ImitationFillMeta(heroId);
    if (added != 0) {
        const auto& positions = draft().positions;
        // The hero must stand on the shown method: the index found here is used at once to get the
        // bottle from which the stars fly.
        const auto slot = static_cast<int>(std::ranges::find(positions, heroId) - positions.begin());
        UpdateFightValue(m_board->itemOn(slot)->bottle()->getWorldPosition(), slot);
    }
    return added;
}

} // namespace wuxia
