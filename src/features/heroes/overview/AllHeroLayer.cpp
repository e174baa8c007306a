/*
 * Shows the hero catalogue: quality tabs, a scrolling list of heads and the details of the chosen
 * hero. Control runs from a tab to _selectQuality, which rebuilds the list and chooses its first
 * hero, and on to selectHero, which replaces the details. A tap on a head and a hero's return also
 * end in selectHero. Heads and details read a hero's state while they are being built, so a later
 * change shows only once the node is built again.
 */
#include "features/heroes/overview/AllHeroLayer.h"

#include "base/Format.h"
#include "config/CharacterManager.h"
#include "config/GuideTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "engine/action/Animate.h"
#include "features/heroes/HeroMessages.h"
#include "features/heroes/overview/HeroInfoLayer.h"
#include "features/heroes/overview/HeroOverviewRules.h"
#include "protocol/messages/Heroes.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/resources/ResPerInitManager.h"
#include "toolkit/resources/utilZelo.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/views/ScrollView.h"

#include <algorithm>

namespace wuxia {
namespace {

// The list and the details are found and replaced by these tags, so they must differ. The quality
// tabs carry tags 1 to 5 as well, but under the button menu.
constexpr int kListTag = 1;
constexpr int kDetailsTag = 2;
constexpr int kScrollBarTag = 3;
constexpr float kRowHeight = 152;
// The height of 456 holds exactly three rows of 152, which is why the scroll bar appears only from
// the fourth row on.
constexpr Size kListView{321, 456};
constexpr int kLockedLevel = 120;
constexpr int kDialogZ = 9;

Node* placeBacking(Node* parent)
{
    // At z 2 the strip lies over the head and under the name, which its callers add at z 3.
    auto* backing = parent->add(sprite("t_shuzhiditu_001.png"), {.at = {86, 20}, .z = 2});
    backing->setScaleX(0.76f);
    return backing;
}

/// The place after the heroes that opens at a later level.
Node* lockedSlot()
{
    auto* slot = sprite("shilianzhen_suo_001.png");
    placeBacking(slot);
    slot->add(label(Strprintf("%d%s", kLockedLevel, text("jikaiqi")), 18, kPlainText), {.at = {70, 20}, .z = 3});
    return slot;
}

} // namespace

// --- a head

HeroIconLayer::HeroIconLayer(int heroId) : m_heroId(heroId)
{
    m_frame = add(sprite("shilianzhen_xianshianniu_001.png"), {.anchor = kBottomLeft});
    // The node takes the frame's size, which _selectQuality needs to centre the head on its slot.
    setContentSize(m_frame->getContentSize());
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(heroId);
    auto* head = add(sprite(model ? model->headPicture : ""), {.at = centerOf(m_frame), .z = 1});
    head->setGray(!heroes().getIsHeroRecruited(heroId));
    placeBacking(this);
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    add(label(row ? row->Hero_Name : "", 18, ResourceData::GetColorByQua(row ? row->Hero_Qua : 1)),
        {.at = {70, 20}, .z = 3});
    setTouchPriority(allHeroesPriority::kControls);
    setTouchEnabled(true);
}

bool HeroIconLayer::onTouchBegan(const Touch& touch)
{
    if (!isShown() || !m_frame->getWorldBounds().contains(touch.location))
        return false;
    // Kept for onTouchEnded, which tells a tap from a drag by it.
    m_touchStartY = touch.location.y;
    return true;
}

void HeroIconLayer::onTouchEnded(const Touch& touch)
{
    // The list scrolls vertically, so only vertical travel counts: from 300 to 303 is a tap, from
    // 300 to 310 a scroll. Choosing a hero replaces the details and not the list, so this head
    // outlives its own call.
    if (std::abs(touch.location.y - m_touchStartY) < 5)
        if (AllHeroLayer* catalogue = AllHeroLayer::getSingletonPtr())
            catalogue->selectHero(m_heroId);
}

// --- the details

HeroBriefInfoNode::HeroBriefInfoNode(int heroId) : m_heroId(heroId)
{
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(heroId);
    // Row and model are used below without further tests. If either is missing the node stays
    // empty, but it still knows its hero id and can be replaced like any other.
    if (!check(row && model, "GetHeroConfig failed"))
        return;
    add(sprite("t_shuzhiditu_001.png"), {.at = {709, -313}});
    // The figure changes with every hero chosen, so the catalogue's next opening does not load it beforehand.
    ResPerInitManager::instance()->StartIgnoreRes();
    // The anchor puts the point at standRatio of the picture's height on the given spot: with
    // 0.25, a quarter of the figure hangs below it. The first frame is also what an unrecruited
    // hero keeps, in grey.
    auto* figure = add(sprite(utilZelo::getAnimationSpriteFrameByIndex(model->standFile, 0)),
                       {.at = {706, -231}, .anchor = Point{0.5f, model->standRatio}, .z = 4});
    if (heroes().getIsHeroRecruited(heroId))
        figure->run(act::forever(act::animate(model->standFile)));
    else
        figure->setGray(true);
    // Closes the span begun above. A return added between the two calls would leave it open for
    // the pictures that follow.
    ResPerInitManager::instance()->EndIgnoreRes();
    add(sprite(Strprintf("tx_pingzhi_01/tx_pingzhi_01_%d.png", row->Hero_Qua)), {.at = {706, -121}, .z = 3});
    auto* glow = add(sprite(), {.at = {701, -172}, .z = 5, .scale = 0.8f});
    // Quality 3 gives texiao/ui/pinzhitx_03/pinzhitx_03.ani.
    const std::string effect = Strprintf("texiao/ui/pinzhitx_%02d/pinzhitx_%02d.ani", row->Hero_Qua, row->Hero_Qua);
    glow->setPicture(utilZelo::getAnimationSpriteFrameByIndex(effect, 0));
    glow->run(act::forever(act::animate(effect)));
    add(sprite("kezhan_dizuo_001.png"), {.at = {706, -249}, .z = 2});
    if (const ProfessInfoConfigData* career = ProfessInfoConfig::instance()->GetProfessInfoConfigData(row->Hero_Type))
        add(sprite(Strprintf("icon_zhiye/%s", career->Icon)), {.at = {706, -252}, .z = 6});

    auto* buttons = add(menu(allHeroesPriority::kControls), {.z = 2});
    // Dismissal is tested first, so a dismissed hero gets the button for the way back whatever the
    // active list says. An active hero gets a mark, and any other a line of text.
    if (heroes().getIsHeroFired(heroId)) {
        buttons->add(captionButton("t_anniu_047.png", {.key = "guidui", .size = 20, .color = kPaleText},
                                   [this] { _inviteBack(); }),
                     {.at = {803, -278}});
    } else if (heroes().getIsHeroActive(heroId)) {
        add(sprite("kezhan_yizhaomu_001.png"), {.at = {574, -89}, .anchor = kTopLeft});
    } else {
        auto* backing = add(sprite("t_shuzhiditu_001.png"), {.at = {539, -71}, .anchor = kTopLeft});
        backing->add(label(text("kezhanshuaxinkehuode"), 18, kPlainText), {.at = centerOf(backing)});
    }
    add(label(row->Hero_Name, 20, ResourceData::GetColorByQua(row->Hero_Qua)), {.at = {700, -312}});
    add(richLabel(NewStepTextConfig::getVecSegByString(row->Desc), 18, 313), {.at = {553, -338}});
    buttons->add(
        captionButton("t_anniu_047.png", {.key = "chakan", .size = 20, .color = kPlainText}, [this] { _look(); }),
        {.at = {632, -511}, .anchor = kTopLeft});
}

void HeroBriefInfoNode::_look() const
{
    showHeroInfoLayer(m_heroId, AllHeroLayer::getSingletonPtr());
}

void HeroBriefInfoNode::_inviteBack()
{
    // Only the server limits the number of heroes, so neither check lets the invitation through.
    if (!heroes().IsTotalHeroFull() || !heroes().IsActiveHeroFull())
        return;
    const int cost = AttributeLimitConfig::instance()->record().HeroReJoinYuanBao;
    askToConfirmIn(GetCurScenePanel(), kDialogZ,
                   {.text = {{text("guiduixuyaoxiaohao"), ResourceData::GetColorByQua(1)},
                             {std::to_string(cost), ResourceData::GetColorByQua(5)},
                             {text("yuanbao"), ResourceData::GetColorByQua(1)}},
                    .onConfirm = [heroId = m_heroId] { _confirmInviteBack(heroId); },
                    .cost = cost});
}

void HeroBriefInfoNode::_confirmInviteBack(int heroId)
{
    // Nothing changes locally yet. The reply's handler stores the hero and posts
    // kSelectRejoinedHero, which brings the catalogue back to selectHero.
    sendAndLock(msg::RejoinHero{.heroId = heroId});
}

// --- the catalogue

AllHeroLayer::AllHeroLayer()
{
    loadAtlas("inn_panel.plist");
    add(sprite("img/t_shuyebeijing_001.png"), {.at = fromTopLeft(87, 8), .anchor = kTopLeft, .z = -1});
    add(mirroredSprite("img/t_shuyebeijing_001.png"), {.at = fromTopLeft(500, 8), .anchor = kTopLeft, .z = -1});
    add(sprite("xiakepu_wenzi_xiakexuanze.png"), {.at = fromTopLeft(291, 50)});
    add(sprite("img/t_longbeijing_001.png"), {.at = fromTopLeft(696, 114)});
    // The shade lies under the frame, which comes later at its z.
    auto* shade = add(create<ColorLayer>(kBlack, 128), {.at = fromTopLeft(530, 286 + 231), .z = 3});
    // The shade is placed by its lower edge, 286 + 231 = 517 from the top, and the frame by its
    // upper edge at 286, so both cover the same area.
    shade->setContentSize({350, 231});
    add(nineSlice("img/t_zhuangshi_001.png", {350, 231}), {.at = fromTopLeft(530, 286), .anchor = kTopLeft, .z = 3});

    auto* buttons = add(menu(allHeroesPriority::kControls), {.z = 2});
    buttons->add(button("t_anniu_020.png", [this] { HideAllHeroLayer(); }), {.at = fromTopLeft(856, 46)});
    for (int quality = 1; quality <= 5; ++quality) {
        auto* tab = button(
            "under_xkp_02.png", [this, quality] { _selectQuality(quality); }, Press::Still);
        // _selectQuality disables the chosen tab, so the disabled picture is what marks the
        // choice.
        tab->setDisabledImage(sprite("under_xkp_03.png"));
        tab->add(sprite(Strprintf("t_xkp_%02d.png", quality)), {.at = centerOf(tab) + Point{5, 0}, .z = 1});
        // The tag keeps the quality itself and the array index is one less. The tabs stand 110
        // apart, so quality 1 is at 28 from the top and quality 5 at 468.
        m_qualities[quality - 1] = buttons->add(
            tab,
            {.at = fromTopLeft(51, 28 + 110.0f * static_cast<float>(quality - 1)), .anchor = kTopLeft, .tag = quality});
    }

    m_scrollBar = add(group(), {.z = 1, .tag = kScrollBarTag});
    auto* top = m_scrollBar->add(sprite("t_xkp_huadong_03.png"), {.at = fromTopLeft(446, 74), .anchor = kTopLeft});
    top->setFlipY(true);
    m_scrollBar->add(sprite("t_xkp_huadong_03.png"), {.at = fromTopLeft(446, 492)});
    m_scrollBar->add(sprite("t_xkp_huadong_02.png"), {.at = fromTopLeft(446, 73)});
    m_thumb = m_scrollBar->add(sprite("t_huakuai_002.png"), {.anchor = kTopLeft});

    observe(kSelectRejoinedHero, [this](int heroId) { selectHero(heroId); });
    // The thumb follows the list by reading its offset on each update.
    scheduleUpdate();
}

std::vector<int> AllHeroLayer::getVecHeroIdWithQuality(int)
{
    return {};
}

void AllHeroLayer::ShowAllHeroLayer()
{
    // Each showing starts at quality 1, whatever was chosen the last time.
    open([this] { _selectQuality(1); });
}

void AllHeroLayer::_selectQuality(int quality)
{
    // Disabling the chosen tab also keeps a second press from rebuilding the same list.
    for (MenuItemScale* tab : m_qualities)
        tab->setEnabled(tab->getTag() != quality);
    if (Node* old = findChild(kListTag))
        old->removeFromParent();

    std::vector<int> ids = getVecHeroIdWithQuality(quality);
    // Recruited heroes come first, and within each group the higher id. Recruited 3 and 7 with
    // unrecruited 5 and 9 give 7, 3, 9, 5. Equal ids compare as false, as a sort needs.
    std::ranges::sort(ids, [](int a, int b) {
        const bool ra = heroes().getIsHeroRecruited(a), rb = heroes().getIsHeroRecruited(b);
        return ra != rb ? ra : a > b;
    });
    const int count = static_cast<int>(ids.size());
    const int rows = catalogueRows(count);

    m_list = add(create<ScrollView>(kListView, ScrollDirection::Vertical, allHeroesPriority::kList),
                 {.at = fromTopLeft(126, 518), .z = 0, .tag = kListTag});
    m_list->setContentSize({kListView.width, kRowHeight * static_cast<float>(rows)});
    // The loop runs one past the heroes: six of them fill slots 0 to 5, and slot 6 is the locked
    // place. Without heroes the locked place is slot 0.
    for (int slot = 0; slot <= count; ++slot) {
        const SlotPlace place = catalogueSlot(slot, rows);
        Node* node = slot < count ? static_cast<Node*>(create<HeroIconLayer>(ids[slot])) : lockedSlot();
        const Point at{place.x, place.y};
        // A slot's place is its centre. A head is positioned by its bottom left corner, so half
        // its size comes off: a 100 by 100 head for (80, 76) goes to (30, 26). The locked place is
        // a sprite centred on its position already.
        m_list->getContainer()->add(node, {.at = slot < count ? at - node->getContentSize().center() : at});
    }
    m_list->scrollToStart();
    m_list->setAutoAdapt(true, kRowHeight);
    m_scrollBar->setVisible(rows > 3);
    // An empty list has no front to choose, and the details shown before stay.
    if (count > 0)
        selectHero(ids.front());
}

void AllHeroLayer::selectHero(int heroId)
{
    if (auto* old = findChild<HeroBriefInfoNode>(kDetailsTag)) {
        // Read before the removal, which may destroy the node.
        const int oldHero = old->getHeroId();
        old->removeFromParent();
        // The old figure's pictures can count as unused only after its node is gone, so they are
        // released here and not earlier.
        if (const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(oldHero))
            utilZelo::removeUnusedAnimationResByFileName(model->standFile);
    }
    add(create<HeroBriefInfoNode>(heroId), {.at = fromTopLeft(0, 0), .z = 4, .tag = kDetailsTag});
}

int AllHeroLayer::chosenHeroId() const
{
    const auto* details = findChild<HeroBriefInfoNode>(kDetailsTag);
    // 0 stands for no hero chosen yet.
    return details ? details->getHeroId() : 0;
}

void AllHeroLayer::update(float)
{
    // There is no list until the first quality has been chosen.
    if (!m_list || !isShown())
        return;
    // Four rows make 608, so the range is 608 - 456 = 152. An offset of -152 gives p = 1 and a
    // thumb 90 from the top, -76 gives 258, and 0 gives 426. The clamp keeps the thumb on its bar
    // when the list is pulled past an end, and a list that fits has no range to divide by.
    const float range = m_list->getContainer()->getHeight() - kListView.height;
    const float p = range > 0 ? std::clamp(-m_list->getContentOffset().y / range, 0.0f, 1.0f) : 0;
    m_thumb->setPosition(fromTopLeft(446, 426 - 336 * p));
}

} // namespace wuxia
