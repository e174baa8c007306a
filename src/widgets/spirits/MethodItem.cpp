/*
 * Runs the formation button and the tip that sits on it. Each frame in which the button is shown,
 * UpdateMethodItem() asks the formation for free places and missing spirits, and from that
 * switches the red point and the tip. A tap on the tip asks for confirmation if the settings want
 * it, then FillHeroMeta() sends the heroes who are short and plays the effect on the button. The
 * tip finds its button through getParent(), so it has to be a direct child.
 */
#include "widgets/spirits/MethodItem.h"

#include "base/Check.h"
#include "data/GameData.h"
#include "data/SettingInfo.h"
#include "data/UserInfo.h"
#include "data/heroes/MethodManager.h"
#include "engine/action/Animate.h"
#include "protocol/messages/Spirits.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "widgets/spirits/CMetaBottle.h"
#include "widgets/spirits/SpiritRules.h"

namespace wuxia {
namespace {

constexpr int kRedPointFromLevel = 5;

Sprite* face(Color tint = kWhite, bool gray = false)
{
    Sprite* picture = sprite("button_kuaijie_20.png");
    picture->setColor(tint);
    picture->setGray(gray);
    return picture;
}

} // namespace

MetaTipNode::MetaTipNode() : Node({110, 110}), m_menu(add(menu()))
{
    setAnchor(kBottomRight);
    setScale(0.9f);
    m_tapArea = m_menu->add(tapArea({80, 110}, [this] { menu_TipItem(); }), {.anchor = kBottomLeft});
    m_ground = add(sprite(), {.at = {6, 4}, .anchor = kBottomLeft});
    m_figure = add(sprite(), {.anchor = kBottomLeft});
    m_message = add(label(text("yuanshenbuzu_1"), 18, kLackText));
    setShown(false);
}

// Called every frame while spirits are short, so a tip already shown must return early, or its
// animations would start afresh each time.
void MetaTipNode::show()
{
    if (m_shown)
        return;
    setShown(true);
    m_figure->run(act::forever(act::animate("texiao/ui/tx_tips_01/tx_tips_01.ani")));
    m_ground->run(act::forever(act::animate("texiao/ui/under_tips_01/under_tips_01.ani")));
    // One round takes 3.2 seconds: the text rises for 0.2, stays for 1 and is hidden for 2.
    m_message->run(act::forever(act::sequence(act::place({120, 60}), act::show(), act::moveTo(0.2f, {120, 80}),
                                              act::delay(1), act::hide(), act::delay(2))));
    setScale(0);
    run(act::scaleTo(0.2f, 0.7f));
}

void MetaTipNode::hide()
{
    if (m_shown)
        setShown(false);
}

void MetaTipNode::setShown(bool shown)
{
    m_shown = shown;
    for (Node* part : std::initializer_list<Node*>{m_tapArea, m_ground, m_figure, m_message}) {
        // The actions started by show() repeat forever, so they are stopped here, or the next
        // show() would add a second set.
        part->stopAllActions();
        part->setVisible(shown);
    }
}

void MetaTipNode::setTouch(int priority)
{
    m_menu->setTouchPriority(priority);
}

void MetaTipNode::menu_TipItem()
{
    if (!dynamic_cast<MethodItem*>(getParent()))
        return;
    if (!settingInfo().isShowYuanshenFill())
        return menu_FillMeta_Certain();
    // The dialog's callback holds a reference to the tip, which keeps it alive until the player
    // has answered.
    askToConfirm({.text = {{text("zidongbucongyuanshen"), kValueText}},
                  .onConfirm = [self = Ref(this)] { self->menu_FillMeta_Certain(); },
                  .onRemind = [](bool remind) { settingInfo().setShowYuanshenFill(remind); }});
}

// Sends one request for all heroes who are short, even if the stock cannot fill them all; the
// messages afterwards tell the player what remains. If the only gap is a hero who carries no kind
// of spirit, the list is empty and the function returns before any message.
bool MetaTipNode::FillHeroMeta()
{
    const HoldMethodInfo* method = methods().GetCurMethod();
    if (!check(method, "GetCurMethod failed"))
        return false;
    const SpiritShortage shortage = spiritShortageOf(method->positions);
    if (shortage.heroIds.empty())
        return false;

    send(msg::FillSpirits{shortage.heroIds});
    if (auto* item = dynamic_cast<MethodItem*>(getParent()))
        item->ShowFillMetaEffect();
    if (!shortage.stockSuffices)
        showMessage("bufenxiakeweibuman");
    if (shortage.someoneCarriesNone && gameData().CheckBuildOpen(building::kSpiritHall))
        showMessage("youshangzhenxiakeweidaiyuanshen");
    return true;
}

MethodItem::MethodItem(Callback callback)
    : MenuItemScale(face(), face(kPressedTint), face(kWhite, true), std::move(callback), Press::Still),
      m_tip(add(create<MetaTipNode>(), {.at = centerOf(this) - Point{10, 5}}))
{
    scheduleUpdate();
}

// The tip has a menu of its own, which takes the touch priority of the button's parent. That
// parent is not there yet in the constructor.
void MethodItem::onEnter()
{
    m_tip->setTouch(getParent()->getTouchPriority());
}

// Switching off hides the tip at once; switching on takes effect at the next UpdateMethodItem().
void MethodItem::SetIsShowMetaTip(bool on)
{
    m_showsTip = on;
    if (!on)
        m_tip->hide();
}

void MethodItem::update(float)
{
    if (isShown())
        UpdateMethodItem();
}

void MethodItem::UpdateMethodItem()
{
    // The tip needs a full formation and the red point a free place, so the two do not appear
    // together. With a free place below level 5, neither does.
    const bool hasRoom = methods().MethodLastHeroNum() > 0;
    if (m_showsTip && !hasRoom && !methods().MethodFullMetaHero())
        m_tip->show();
    else
        m_tip->hide();
    SetRedPointSpr(hasRoom && user().level >= kRedPointFromLevel);
}

void MethodItem::ShowFillMetaEffect()
{
    const Action brim = act::animate(CMetaBottle::GetMetaFillEnoughFile(1));
    // Each call adds a new sprite, which removes itself after five rounds, so none pile up on the
    // button.
    add(sprite(), {.at = centerOf(this), .scale = 2})->run(act::sequence(act::repeat(brim, 5), act::removeSelf()));
}

} // namespace wuxia
